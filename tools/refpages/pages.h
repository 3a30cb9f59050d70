// SPDX-License-Identifier: GPL-3.0-or-later
// The reference pages and the pictures they use.
#pragma once

#include "html.h"

#include <QImage>
#include <QList>
#include <QString>

namespace pages {

struct Page {
    QString file; // in obrazki_kelvac
    QString html;
};

struct Picture {
    QString file; // in obrazki_kelvac/strony
    QImage image;
};

// Sign rows are described by code, name and meaning; the picture comes from the catalogue.
struct Sign {
    const char* code;
    const char* name;
    const char* meaning;
};
html::SignRow signRow(const Sign& sign, QList<Picture>& pictures, int height = 72);

QList<Page> signPages(QList<Picture>& pictures);
QList<Page> vehiclePages(QList<Picture>& pictures);
QList<Page> codePages(QList<Picture>& pictures);

// Links between the sign pages.
QList<html::Link> signLinks(const QString& except);

} // namespace pages

// Pictures that are not signs (pictures.cpp).
namespace art {
QImage handSignal(int pose); // 0 side, 1 front, 2 arm raised, 3 arm across, 4 stop disc
QImage dashboardLamp(const QString& id, int size);
QImage carSide(const QColor& body, int style, const QSize& size);
QImage cockpit(const QSize& size);
QImage speedSign(int limit, int size);
} // namespace art
