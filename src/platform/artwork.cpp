// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/artwork.h"

#include <QGuiApplication>
#include <utility>

// The pictures are compiled into this static library, whose resources a program registers by
// name (outside any namespace, as the macro asks).
static void registerPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace artwork {

namespace {

// A stored picture at `size` on a screen of `ratio`, scaled when it was drawn for another size:
// above the ratio of 1 from its version for twice the scale (NAME@2x), where there is one.
QPixmap scaledTo(const QString& name, const QSize& size, qreal ratio) {
    if (size.isEmpty() || ratio <= 0)
        return QPixmap();
    QImage stored;
    if (ratio > 1)
        stored = image(name + QStringLiteral("@2x"));
    if (stored.isNull())
        stored = image(name);
    if (stored.isNull())
        return QPixmap();
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    QImage shown = stored.size() == pixels
                       ? stored
                       : stored.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(shown);
}

} // namespace

QImage image(const QString& name) {
    static const bool registered = (registerPictures(), true);
    Q_UNUSED(registered);
    return QImage(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
}

QPixmap pixmap(const QString& name, qreal ratio) {
    if (ratio > 1) {
        QImage twice = image(name + QStringLiteral("@2x"));
        if (!twice.isNull()) {
            twice.setDevicePixelRatio(2);
            return QPixmap::fromImage(std::move(twice));
        }
    }
    return QPixmap::fromImage(image(name));
}

QPixmap pixmap(const QString& name) {
    return pixmap(name, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QPixmap mainBackground(const QSize& size, qreal ratio) {
    return scaledTo(QStringLiteral("window-background"), size, ratio);
}

QPixmap pageBackground(const QSize& size, qreal ratio) {
    return scaledTo(QStringLiteral("page-background"), size, ratio);
}

QRectF pixelsOf(const QPixmap& picture, const QRect& area) {
    const qreal ratio = picture.devicePixelRatio();
    return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
}

QPixmap logo() {
    return pixmap(QStringLiteral("logo"));
}

QPixmap menuIcon(MenuIcon icon) {
    static const char* const names[] = {"learn", "exam",     "code", "vehicles",
                                        "signs", "category", "more"};
    return pixmap(QStringLiteral("menu-") + QLatin1String(names[int(icon)]));
}

QPixmap categoryPicture(QChar code) {
    const QChar upper = code.toUpper();
    return pixmap(QStringLiteral("ABCDT").contains(upper)
                      ? QStringLiteral("category-") + upper
                      : QStringLiteral("category-card")); // the licence card of the others
}

QPixmap moreIcon(MoreIcon icon) {
    static const char* const names[] = {"statistics", "updates", "about", "bank"};
    return pixmap(QStringLiteral("more-") + QLatin1String(names[int(icon)]));
}

QPixmap minimizeGlyph() {
    return pixmap(QStringLiteral("glyph-minimize"));
}

QPixmap closeGlyph() {
    return pixmap(QStringLiteral("glyph-close"));
}

QPixmap rewindGlyph() {
    return pixmap(QStringLiteral("glyph-rewind"));
}

QPixmap replayGlyph() {
    return pixmap(QStringLiteral("glyph-replay"));
}

} // namespace artwork
