// SPDX-License-Identifier: GPL-3.0-or-later
// gendata: writes the sample data folder of Kelvana.
//
//   gendata [--content DIR] [--frames DIR] OUTDIR   write banks, pictures and film frames
//   gendata --check OUTDIR                          verify a finished folder (after the films are
//   encoded) gendata --sheets DIR                            contact sheets of all question
//   pictures, for viewing gendata --pictures DIR                          the question pictures
//   alone, for viewing
//
// Output is deterministic: the same bytes on every run on the same machine.
#include "bank.h"
#include "draw.h"
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSet>
#include <QTextStream>

namespace {

// Builds the data folder from question tables and paint functions, or checks or previews it, as
// the command line asks. A full run reads the tables first and gathers their errors; writing
// starts when there are none, with bank files, then pictures, then film frames if a frames folder
// was given. Progress and errors go through two function-local streams, created on first use and
// shared by the whole program. The helpers report a failed write themselves and return false, so
// callers just stop and hand an exit code up to main.
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

// A short write counts as a failure just like a failed open, so a full disk is reported.
// Truncation matters when a new bank is shorter than the old one: the old tail would otherwise
// stay in the file.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        err() << "cannot write " << path << Qt::endl;
        return false;
    }
    return true;
}

// A negative quality leaves the writer at its format default; the JPEG callers pass 80, the PNG
// callers pass nothing.
bool writeImage(const QString& path, const QImage& img, const char* format, int quality = -1) {
    QImageWriter w(path, format);
    if (quality >= 0)
        w.setQuality(quality);
    if (!w.write(img)) {
        err() << "cannot write " << path << ": " << w.errorString() << Qt::endl;
        return false;
    }
    return true;
}

// Removes files with the given suffix that the generator no longer produces.
void removeStale(const QString& dir, const QString& pattern, const QSet<QString>& keep) {
    // The pattern limits the scan to one file type directly in the folder, so other formats and
    // subfolders are left alone.
    for (const QString& name : QDir(dir).entryList({pattern}, QDir::Files))
        if (!keep.contains(name))
            QFile::remove(dir + QLatin1Char('/') + name);
}

// Returns 0 on success, 2 when the content has errors and 1 when building or writing the output
// fails.
int generate(const QString& outDir, const QString& contentDir, const QString& framesDir) {
    QSet<QString> mediaNames;
    for (const Picture& p : questionPictures())
        mediaNames.insert(p.name);
    QSet<QString> filmNames;
    for (const Film& f : films())
        filmNames.insert(f.name);
    // Captures the two name sets by reference, so it must not outlive this call. A table may refer
    // to a film by name before that film has been encoded.
    const MediaKnown known = [&](const QString& m) {
        return mediaNames.contains(m) || filmNames.contains(m);
    };

    // ---- question tables -> bank files -------------------------------------------
    QStringList errors;
    std::vector<std::vector<QStringList>> banks;
    // After the first error the loop goes on reading tables but stops filling banks, so one run
    // reports the problems of several tables together.
    for (const BankFile& bank : bankFiles()) {
        auto rows =
            readTable(contentDir + QLatin1Char('/') + bank.table, bank.layout, known, errors);
        // Rows made from sign facts go behind the table's own rows, before the emptiness test, so
        // a bank may live on facts alone.
        if (!bank.facts.isEmpty()) {
            const auto facts =
                readSignFacts(contentDir + QLatin1Char('/') + bank.facts, known, errors);
            rows.insert(rows.end(), facts.begin(), facts.end());
        }
        if (rows.empty())
            errors << QStringLiteral("%1: no questions").arg(bank.table);
        // An empty list is pushed in the error case too. This keeps banks[i] lined up with
        // bankFiles()[i], which the writing loop below depends on.
        banks.push_back(errors.isEmpty() ? fillBank(bank, rows, errors)
                                         : std::vector<QStringList>{});
        if (errors.isEmpty())
            errors << duplicateLines(bank, banks.back());
        // a learner must not meet one picture again and again among the basic questions
        if (errors.isEmpty() && bank.layout == Layout::YesNo)
            errors << overusedMedia(bank, banks.back(), 12);
    }
    for (const QString& p : checkPointsTable())
        errors << p;
    // Nothing has been written up to here, so a content error leaves the existing output folder
    // untouched.
    if (!errors.isEmpty()) {
        for (const QString& e : errors)
            err() << "error: " << e << Qt::endl;
        return 2;
    }

    const QString picDir = outDir + QStringLiteral("/obrazki_kelvac");
    const QString mediaDir = picDir + QStringLiteral("/filmy");
    // Creating the deepest folder also creates its parents, so the bank files and screen pictures
    // written later find their folders.
    if (!QDir().mkpath(mediaDir)) {
        err() << "cannot create " << mediaDir << Qt::endl;
        return 1;
    }

    // Banks are written one at a time. A failure in a later bank leaves the earlier files already
    // replaced.
    for (size_t i = 0; i < bankFiles().size(); ++i) {
        const BankFile& bank = bankFiles()[i];
        const auto& records = banks[i];
        if (int(records.size()) != bank.count) {
            err() << bank.file << ": built " << records.size() << " questions, expected "
                  << bank.count << Qt::endl;
            return 1;
        }
        QString problem;
        const QByteArray bytes = encodeBank(bank, records, problem);
        if (!problem.isEmpty()) {
            err() << "error: " << problem << Qt::endl;
            return 1;
        }
        // read back what is about to be written: the fields must survive quoting and encoding
        const ParsedBank back = parseBank(bytes);
        // The size test comes first so that the loop can index both lists, and a parsed record is
        // tested for presence before it is dereferenced.
        bool same = back.errors.isEmpty() && back.records.size() == records.size();
        for (size_t r = 0; same && r < records.size(); ++r)
            same = back.records[r] && *back.records[r] == records[r];
        if (!same) {
            err() << bank.file << ": does not read back as written" << Qt::endl;
            return 1;
        }
        if (!writeFile(outDir + QLatin1Char('/') + bank.file, bytes))
            return 1;
    }

    // ---- pictures -------------------------------------------------------------------
    for (const Picture& p : questionPictures())
        if (!writeImage(mediaDir + QLatin1Char('/') + p.name, render(p.paint), "jpeg", 80))
            return 1;
    // Runs after the new pictures are in place. For films it works by name alone: encoded files of
    // films still on the list survive a new run.
    removeStale(mediaDir, QStringLiteral("*.jpg"), mediaNames);
    removeStale(mediaDir, QStringLiteral("*.wmv"), filmNames);
    for (const Picture& p : screenPictures())
        if (!writeImage(picDir + QLatin1Char('/') + p.name, render(p.paint), "jpeg", 80))
            return 1;
    // PNG keeps the transparent background of the stars, which JPEG cannot store.
    const std::pair<const char*, QColor> stars[] = {{"redstar.png", QColor(220, 30, 30)},
                                                    {"greenstar.png", QColor(40, 170, 60)},
                                                    {"greystar.png", QColor(150, 150, 150)}};
    for (const auto& [name, colour] : stars)
        if (!writeImage(picDir + QLatin1Char('/') + QLatin1String(name), starImage(colour), "png"))
            return 1;

    // ---- film frames ------------------------------------------------------------------
    if (!framesDir.isEmpty()) {
        for (const Film& f : films()) {
            const QString dir = framesDir + QLatin1Char('/') + QFileInfo(f.name).completeBaseName();
            // Old frames go first. If a film shrank from 75 to 60 frames, frame060 to frame074
            // would otherwise remain beside the new ones.
            QDir(dir).removeRecursively();
            if (!QDir().mkpath(dir)) {
                err() << "cannot create " << dir << Qt::endl;
                return 1;
            }
            for (int i = 0; i < f.frames; ++i) {
                // Time comes from the frame index and not from a running sum, so no rounding
                // builds up: at 15 frames per second, frame 30 is exactly t = 2.0.
                const double t = double(i) / f.fps;
                const QImage img = render([&](QPainter& p) { f.paint(p, t); });
                // Numbers are padded to three digits, as in frame007.png, so sorting by name gives
                // playing order up to 1000 frames.
                if (!writeImage(dir +
                                    QStringLiteral("/frame%1.png").arg(i, 3, 10, QLatin1Char('0')),
                                img, "png"))
                    return 1;
            }
            // Leaves the frame rate as a line of text beside the frames, so it need not be
            // repeated elsewhere.
            if (!writeFile(dir + QStringLiteral("/fps"), QByteArray::number(f.fps) + '\n'))
                return 1;
        }
    }

    out() << "wrote " << bankFiles().size() << " bank files, " << questionPictures().size()
          << " question pictures, " << screenPictures().size() << " screen pictures, 3 stars";
    if (!framesDir.isEmpty())
        out() << ", frames of " << films().size() << " films";
    out() << " to " << QDir(outDir).absolutePath() << Qt::endl;
    return 0;
}

// Contact sheets: the question pictures, 12 to a sheet (4 x 3 at half size), with their names.
int writeSheets(const QString& dir) {
    QDir().mkpath(dir);
    const auto& pics = questionPictures();
    const int perSheet = 12;
    // Steps by whole sheets; the last one may be partly filled and shows white in the unused
    // cells. Dividing the start index by 12 gives the file number, so index 24 starts sheet02.png.
    for (size_t first = 0; first < pics.size(); first += perSheet) {
        QImage sheet(4 * 240, 3 * 200, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        for (size_t i = first; i < std::min(pics.size(), first + perSheet); ++i) {
            const int k = int(i - first);
            // A cell is 200 high: 180 for the picture and 20 for its name. For k = 5 this gives
            // column 1, row 1, at (240, 200).
            const QRect cell((k % 4) * 240, (k / 4) * 200, 240, 180);
            p.drawImage(cell, render(pics[i].paint));
            draw::text(p, QRectF(cell.left(), cell.bottom(), 240, 20), pics[i].name, 12, Qt::black);
        }
        // The painter must let go of the sheet before it is saved and destroyed.
        p.end();
        if (!writeImage(
                dir + QStringLiteral("/sheet%1.png").arg(first / perSheet, 2, 10, QLatin1Char('0')),
                sheet, "png"))
            return 1;
    }
    return 0;
}

// The offscreen platform complains about a missing XDG_RUNTIME_DIR it never uses.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    // Both conditions are needed: other warnings, and messages of other types with this prefix,
    // still reach stderr.
    if (type == QtWarningMsg && msg.startsWith(QLatin1String("QStandardPaths:")))
        return;
    err() << msg << Qt::endl;
}

void usage() {
    err() << "usage: gendata [--content DIR] [--frames DIR] OUTDIR\n"
             "       gendata --check OUTDIR\n"
             "       gendata --sheets DIR\n"
             "       gendata --pictures DIR"
          << Qt::endl;
}

} // namespace

int main(int argc, char** argv) {
    // Installed before the application object exists, because the unwanted warning can appear
    // while it is being constructed.
    qInstallMessageHandler(quietMessages);
    // The platform plugin is chosen in the QGuiApplication constructor, so the default must be set
    // before it. A value set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // text drawing needs the font machinery of a GUI application

    QString outDir, framesDir, contentDir = QStringLiteral(GENDATA_CONTENT_DIR);
    bool check = false, sheets = false, picturesOnly = false;
    const QStringList args = app.arguments().mid(1);
    // An option that takes a value needs another argument after it; a trailing --content falls
    // through to the usage message, as does a second folder name.
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--check")) {
            check = true;
        } else if (a == QLatin1String("--sheets")) {
            sheets = true;
        } else if (a == QLatin1String("--pictures")) {
            picturesOnly = true;
        } else if ((a == QLatin1String("--content") || a == QLatin1String("--frames")) &&
                   i + 1 < args.size()) {
            (a == QLatin1String("--content") ? contentDir : framesDir) = args[++i];
        } else if (!a.startsWith(QLatin1String("--")) && outDir.isEmpty()) {
            outDir = a;
        } else {
            usage();
            return 64;
        }
    }
    if (outDir.isEmpty()) {
        usage();
        return 64;
    }
    // Loaded before the modes branch, since the pictures contain text.
    if (!draw::loadFonts()) {
        err() << "DejaVu fonts not found (Debian package fonts-dejavu-core)" << Qt::endl;
        return 1;
    }
    // If several mode options are given, --check wins over --sheets and --sheets over --pictures.
    // These modes do not use --content or --frames.
    if (check)
        return runCheck(outDir) ? 0 : 1;
    if (sheets)
        return writeSheets(outDir);
    if (picturesOnly) {
        QDir().mkpath(outDir);
        for (const Picture& p : questionPictures())
            if (!writeImage(outDir + QLatin1Char('/') + p.name, render(p.paint), "jpeg", 80))
                return 1;
        return 0;
    }
    return generate(outDir, contentDir, framesDir);
}
