// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/shell.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <span>

// What the reference buttons are: their place on their menu page, their caption, the text of
// the hover label, the page file they load and the viewer that shows it.
struct ReferenceButton {
    int number;          // the button is AdvSmoothButton<number>
    const char* caption; // UTF-8
    QPoint place;
    QSize size;
    const char* hover; // UTF-8; nullptr on the code menu page, which has no hover label
    const char* file;  // in obrazki_kelvac
    Page viewer;       // Page::SignViewer, Page::VehicleViewer or Page::CodeViewer

    QString name() const { return QStringLiteral("AdvSmoothButton%1").arg(number); }
    QString captionText() const { return QString::fromUtf8(caption); }
    QString hoverText() const { return hover ? QString::fromUtf8(hover) : QString(); }
    QString fileName() const { return QString::fromLatin1(file); }
};

namespace reference {

// AdvSmoothButton1 .. AdvSmoothButton10 on the sign menu page (TabSheet7).
std::span<const ReferenceButton> signButtons();
// AdvSmoothButton11 .. AdvSmoothButton16 on the vehicle menu page (TabSheet9).
std::span<const ReferenceButton> vehicleButtons();
// AdvSmoothButton17 .. AdvSmoothButton21 on the code menu page (TabSheet4).
std::span<const ReferenceButton> codeButtons();

// Texts of the hover labels at rest.
inline const QString signLabelAtRest = QStringLiteral("Wybierz grupę znaków...");
inline const QString vehicleLabelAtRest = QStringLiteral("Wybierz pojazd egzaminacyjny");

// The address a button loads: the current directory at this moment, then "/obrazki_kelvac/"
// and the file name ("C:\Data" gives "C:\Data/obrazki_kelvac/zakazu.htm").
QString address(const QString& file);

} // namespace reference
