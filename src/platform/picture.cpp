#include "platform/picture.h"

#include "platform/errors.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <cerrno>

namespace picture {

void load(QLabel* area, const QString& path) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (!QFileInfo::exists(path))
            throw FileOpenError(path, systemErrorText(ENOENT));
        throw KelvanaError(
            QStringLiteral("Nie można wczytać obrazu \"%1\". %2").arg(path, reader.errorString()));
    }
    area->setPixmap(QPixmap::fromImage(image));
    area->setProperty("picture", QFileInfo(path).fileName());
}

void loadIfPresent(QLabel* area, const QString& path) {
    if (!QFileInfo(path).isFile())
        return;
    const QImage image(path);
    if (image.isNull())
        return;
    area->setPixmap(QPixmap::fromImage(image));
    area->setProperty("picture", QFileInfo(path).fileName());
}

} // namespace picture
