// SPDX-License-Identifier: GPL-3.0-or-later
// refpages: writes the reference pages of the sample program folder and their pictures.
//
//   refpages OUTDIR      writes OUTDIR/obrazki_kelvac/*.htm(l) and
//   OUTDIR/obrazki_kelvac/strony/*.png
#include "pages.h"

#include "../gendata/draw.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>
#include <cstdio>

// Builds every page and picture in memory first, then clears out stale pictures and writes the new
// ones, and the pages last. A wrong call returns 64, a missing font or a failed directory or file
// opening returns 1, and files written before a failure stay in place.
int main(int argc, char** argv) {
    // Must exist before fonts are loaded or text is painted. It also takes Qt's own options out of
    // the arguments, so the count below sees only the rest.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: refpages OUTDIR\n");
        return 64;
    }
    if (!draw::loadFonts()) {
        std::fprintf(stderr, "refpages: DejaVu fonts missing (fonts-dejavu-core)\n");
        return 1;
    }
    const QDir out(args[1] + QStringLiteral("/obrazki_kelvac"));
    // Creates the output folder and its picture folder in one step, and succeeds if they already
    // exist.
    if (!QDir().mkpath(out.filePath(QStringLiteral("strony")))) {
        std::fprintf(stderr, "refpages: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    QList<pages::Picture> pictures;
    // Each call adds its pictures to the shared list, so all three must finish before the list is
    // compared with the folder.
    QList<pages::Page> all = pages::signPages(pictures);
    all += pages::vehiclePages(pictures);
    all += pages::codePages(pictures);

    // Pictures no page uses any more are removed, so the folder holds exactly what is used.
    QDir folder(out.filePath(QStringLiteral("strony")));
    QStringList used;
    for (const pages::Picture& picture : pictures)
        used << picture.file;
    // The names are read once before the loop, so removing files does not disturb it. Only PNG
    // files are considered.
    for (const QString& old : folder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        if (!used.contains(old))
            folder.remove(old);
    }
    for (const pages::Picture& picture : pictures) {
        QImageWriter writer(folder.filePath(picture.file), "png");
        writer.setQuality(0); // for PNG: the strongest compression
        if (!writer.write(picture.image.convertToFormat(QImage::Format_ARGB32))) {
            std::fprintf(stderr, "refpages: cannot write %s\n", qPrintable(picture.file));
            return 1;
        }
    }
    for (const pages::Page& page : all) {
        QFile file(out.filePath(page.file));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "refpages: cannot write %s\n", qPrintable(page.file));
            return 1;
        }
        // UTF-8 matches the charset declared in the page head.
        file.write(page.html.toUtf8());
    }
    std::printf("refpages: %lld pages, %lld pictures in %s\n", qlonglong(all.size()),
                qlonglong(pictures.size()), qPrintable(out.path()));
    return 0;
}
