// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/windowart.h"

#include "platform/artwork.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace windowart {

QImage splash() {
    return artwork::image(QStringLiteral("splash"));
}

namespace {

// A stored picture at `size`, scaled when it was drawn for another.
QPixmap scaledTo(const QString& name, const QSize& size) {
    const QImage stored = artwork::image(name);
    if (stored.size() == size || stored.isNull())
        return QPixmap::fromImage(stored);
    return QPixmap::fromImage(stored.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

QPixmap aboutBackground(const QSize& size) {
    return scaledTo(QStringLiteral("about-background"), size);
}

QPixmap aboutPicture() {
    return artwork::pixmap(QStringLiteral("about-picture"));
}

QPixmap updatePicture() {
    return artwork::pixmap(QStringLiteral("update-picture"));
}

QPixmap updateBackground(const QSize& size) {
    return scaledTo(QStringLiteral("update-background"), size);
}

QPixmap tick() {
    return artwork::pixmap(QStringLiteral("tick"));
}

QPixmap cross() {
    return artwork::pixmap(QStringLiteral("cross"));
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

} // namespace windowart
