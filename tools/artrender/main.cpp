// SPDX-License-Identifier: GPL-3.0-or-later
// kelvana-artrender OUTDIR: draws the program's pictures (picturelist.h) once and writes each as
// OUTDIR/pictures/NAME.png, with OUTDIR/pictures.qrc listing them. The program does not run it:
// its output is kept in resources/, and it is run by hand when a picture's drawing changes
// (tools/artrender/README.md).
#include "picturelist.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvana-artrender OUTDIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("pictures"))) {
        std::fprintf(stderr, "kelvana-artrender: cannot make %s/pictures\n", argv[1]);
        return 1;
    }
    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const artrender::Picture& picture : artrender::pictures()) {
        const QString file = QStringLiteral("pictures/") + picture.name + QStringLiteral(".png");
        const QImage image = picture.draw();
        QImageWriter writer(out.filePath(file), "png");
        writer.setQuality(0); // the smallest file: zlib's highest level
        if (!writer.write(image)) {
            std::fprintf(stderr, "kelvana-artrender: cannot write %s: %s\n", qPrintable(file),
                         qPrintable(writer.errorString()));
            return 1;
        }
        qrc += "    <file>" + file.toUtf8() + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    QSaveFile list(out.filePath(QStringLiteral("pictures.qrc")));
    if (!list.open(QIODevice::WriteOnly) || list.write(qrc) != qrc.size() || !list.commit()) {
        std::fprintf(stderr, "kelvana-artrender: cannot write pictures.qrc\n");
        return 1;
    }
    return 0;
}
