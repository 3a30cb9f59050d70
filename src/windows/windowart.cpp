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

// A stored picture at `size` on a screen of `ratio` device pixels to each, scaled when it was
// drawn for another size: above the ratio of 1 from its version for twice the scale (NAME@2x),
// where there is one.
QPixmap scaledTo(const QString& name, const QSize& size, qreal ratio = 1) {
    QImage stored;
    if (ratio > 1)
        stored = artwork::image(name + QStringLiteral("@2x"));
    if (stored.isNull()) {
        stored = artwork::image(name);
        ratio = 1;
    }
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (stored.size() != pixels && !stored.isNull())
        stored = stored.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    stored.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(stored);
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

QPixmap updateBackground(const QSize& size, qreal ratio) {
    return scaledTo(QStringLiteral("update-background"), size, ratio);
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
