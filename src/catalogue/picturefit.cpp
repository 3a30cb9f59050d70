// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/picturefit.h"

#include "platform/errors.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace catalogue {

bool jpegIsWhole(const QByteArray& bytes) {
    if (!bytes.startsWith("\xFF\xD8"))
        return true; // not a JPEG: its own reader judges it
    // The image's end marker follows the last start of scan (an embedded thumbnail's end comes
    // before it); a file cut short ends inside the scan's data, where no such marker can stand.
    const qsizetype scan = bytes.lastIndexOf("\xFF\xDA");
    return scan >= 0 && bytes.indexOf("\xFF\xD9", scan) > scan;
}

QImage fitPicture(const QByteArray& bytes) {
    QByteArray data = bytes;
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // A picture claiming more than 64 megapixels is refused before it is decoded.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > 64LL * 1000 * 1000)
        return {};
    // A larger picture is scaled while it is decoded (a JPEG decodes straight at a fraction
    // of its size), which is most of the work saved.
    if (size.isValid() && (size.width() > pictureWidth || size.height() > pictureHeight))
        reader.setScaledSize(size.scaled(pictureWidth, pictureHeight, Qt::KeepAspectRatio));
    const QImage source = reader.read();
    if (source.isNull())
        return {};
    const QImage scaled =
        source.scaled(pictureWidth, pictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage canvas(pictureWidth, pictureHeight, QImage::Format_RGB32);
    canvas.fill(QColor(128, 128, 128));
    QPainter painter(&canvas);
    painter.drawImage((pictureWidth - scaled.width()) / 2, (pictureHeight - scaled.height()) / 2,
                      scaled);
    painter.end();
    return canvas;
}

bool writeFittedPicture(const QByteArray& bytes, const QString& path, QString* reason) {
    if (!jpegIsWhole(bytes)) {
        *reason = QStringLiteral("plik jest ucięty (obraz JPEG bez końca)");
        return false;
    }
    const QImage picture = fitPicture(bytes);
    if (picture.isNull()) {
        *reason = QStringLiteral("plik nie jest obrazem, który da się odczytać");
        return false;
    }
    // Encoded in memory first, so that a failed write is told by the file's own error (a full
    // or read-only disk), in Polish.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "jpeg");
    writer.setQuality(90);
    if (!writer.write(picture)) {
        *reason = QStringLiteral("nie można zakodować obrazu JPEG");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encoded.data()) != encoded.size() ||
        !file.flush()) {
        *reason = QStringLiteral("nie można zapisać \"%1\": %2").arg(path, fileErrorText(file));
        file.close();
        file.remove();
        return false;
    }
    return true;
}

} // namespace catalogue
