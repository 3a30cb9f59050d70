// kelvana-artbake OUTDIR: draws the program's fixed-size pictures (bakelist.h) and writes each
// in the baked form (bakedart.h) to OUTDIR/NAME, with OUTDIR/baked.qrc listing them for rcc.
// It runs at build time, on the offscreen platform, with the fonts of the build machine.
#include "artbake/bakelist.h"
#include "platform/bakedart.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

bool save(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        std::fprintf(stderr, "kelvana-artbake: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvana-artbake OUTDIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bakedart::setEnabled(false);

    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kelvana-artbake: cannot make %s\n", argv[1]);
        return 1;
    }
    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/art\">\n";
    for (const artbake::Picture& picture : artbake::pictures()) {
        const QImage image = picture.draw();
        const QByteArray data = bakedart::encode(image);
        if (data.isEmpty()) {
            std::fprintf(stderr, "kelvana-artbake: %s: no picture in a stored format\n",
                         qPrintable(picture.name));
            return 1;
        }
        if (!save(out.filePath(picture.name), data))
            return 1;
        qrc += "    <file>" + picture.name.toUtf8() + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    return save(out.filePath(QStringLiteral("baked.qrc")), qrc) ? 0 : 1;
}
