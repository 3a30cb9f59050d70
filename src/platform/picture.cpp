#include "platform/picture.h"

#include "platform/errors.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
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

void makeArea(QLabel* area) {
    area->setScaledContents(true);
    area->setStyleSheet(QStringLiteral("background: #ffffff;"));
    auto* border = new QFrame(area);
    border->setObjectName(area->objectName() + QStringLiteral("Border"));
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    border->setStyleSheet(QStringLiteral("background: transparent; border: 1px solid #9fb6d3;"));
    border->setGeometry(area->rect());
    // The border follows the area's size.
    class FollowSize : public QObject {
    public:
        FollowSize(QFrame* border, QObject* parent) : QObject(parent), border_(border) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Resize)
                border_->setGeometry(static_cast<QWidget*>(watched)->rect());
            return false;
        }

    private:
        QFrame* border_;
    };
    area->installEventFilter(new FollowSize(border, area));
}

} // namespace picture
