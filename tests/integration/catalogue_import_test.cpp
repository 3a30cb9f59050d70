// Whole imports of generated catalogues: the new folder read back through the bank's own code,
// and imports that must leave nothing behind.
#include "bank/questionbank.h"
#include "catalogue/importer.h"
#include "catalogue/importerror.h"
#include "catalogue/placement.h"
#include "state/examrules.h"
#include "support/samplecatalogue.h"
#include "support/tempfolders.h"
#include "support/workbooks.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace catalogue;
namespace wb = workbooks;
using samplecatalogue::Question;

class Import : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        workbook = dir.filePath("katalog 2026.xlsx");
        samplecatalogue::writeWorkbook(workbook, questions);
        film = samplecatalogue::film();
        mediaFiles = samplecatalogue::media(film);
        target = dir.filePath("nowy folder");
    }

    QString mediaFolder() {
        const QString root = dir.filePath("media");
        for (const auto& [name, bytes] : mediaFiles) {
            QDir().mkpath(QFileInfo(root + "/" + name).path());
            writeAll(root + "/" + name, bytes);
        }
        return root;
    }

    ImportResult run(const QString& media, const std::atomic<bool>* cancel = nullptr,
                     std::function<void(const ImportProgress&)> progress = {}) {
        return importCatalogue({workbook, media, target, KELVANA_SAMPLE_DATA, 2}, progress, cancel);
    }

    // What the test folder holds besides what the test put there: the new folder, if any.
    QStringList leftInFolder() const {
        QStringList names =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const char* mine : {"katalog 2026.xlsx", "media", "media.zip"})
            names.removeAll(mine);
        return names;
    }

    QTemporaryDir dir;
    QString workbook, target;
    QByteArray film;
    std::vector<std::pair<QString, QByteArray>> mediaFiles;
    const std::vector<Question> questions = samplecatalogue::questions();
};

// The new folder as the trainer sees it: every line through the bank's own lookup.
void checkFolder(const QString& folder, const std::vector<Question>& questions,
                 const QByteArray& film) {
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder));
    std::map<QString, Question> byText;
    for (const auto& q : questions)
        byText[QString(q.text).replace('\n', ' ')] = q;
    std::set<QString> seen;
    for (int slot = 1; slot <= exam::slotCount; ++slot) {
        const auto range = exam::slotRange("C", slot);
        for (int n = range.low; n <= range.high; ++n) {
            const auto record = bank::readQuestion("C", n);
            ASSERT_TRUE(record) << n;
            const auto& r = *record;
            const bool basic = n <= bank::wspolnych;
            ASSERT_EQ(r.size(), basic ? 4 : 7) << n;
            ASSERT_TRUE(byText.count(r[0])) << n << " " << r[0].toStdString();
            const Question& q = byText[r[0]];
            seen.insert(q.number);
            EXPECT_EQ(r[basic ? bank::basic::points : bank::specialist::points],
                      QString::number(slotPoints(slot)))
                << n;
            EXPECT_EQ(r[basic ? 1 : 4], q.correct) << n;
            if (!basic) {
                EXPECT_EQ(r.mid(1, 3), QStringList({q.a, q.b, q.c})) << n;
            }
        }
    }
    // Every importable question is drawn somewhere; none of those left out is.
    EXPECT_EQ(seen, (std::set<QString>{"101", "102", "103", "104", "201", "202", "203", "301",
                                       "302", "401", "402", "501", "502", "601", "602"}));
    for (const int n : {708, 1297})
        EXPECT_TRUE(bank::readQuestion("C", n)) << n;

    const auto picture = bank::resolveMedia("znak a-7.jpg");
    EXPECT_EQ(picture.kind, bank::MediaKind::Picture);
    const QImage wide(picture.path);
    EXPECT_EQ(wide.size(), QSize(480, 360));
    EXPECT_EQ(QColor(wide.pixel(240, 10)).red(), 128); // grey above a 16:9 picture
    EXPECT_GT(QColor(wide.pixel(240, 180)).red(), 200);
    const QImage tall(bank::resolveMedia("skrzyżowanie w łodzi.jpg").path);
    EXPECT_EQ(tall.size(), QSize(480, 360));
    EXPECT_EQ(QColor(tall.pixel(10, 180)).blue(), 128); // grey beside a portrait picture
    EXPECT_EQ(bank::resolveMedia("film 12.wmv").kind, bank::MediaKind::Film);
    EXPECT_EQ(readAll(bank::resolveMedia("film 12.wmv").path), film);
    EXPECT_EQ(bank::resolveMedia("brak.jpg").kind, bank::MediaKind::None);
    EXPECT_FALSE(QFileInfo::exists("obrazki_kelvac/filmy/niepotrzebny.jpg"));
    EXPECT_TRUE(QFileInfo::exists("obrazki_kelvac/empty.jpg"));
    EXPECT_TRUE(QFileInfo::exists("obrazki_kelvac/kodeks.html"));

    EXPECT_FALSE(readAll("0wx.dll").startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(readAll("02xc.dll").startsWith("\xEF\xBB\xBF"));
    QDir::setCurrent(previous);
}

TEST_F(Import, FromAMediaFolderMakesAFolderTheBankReadsAsWritten) {
    const ImportResult result = run(mediaFolder());
    EXPECT_EQ(leftInFolder(), QStringList{"nowy folder"});
    checkFolder(target, questions, film);
    EXPECT_EQ(result.questionsImported, 15);
    EXPECT_EQ(result.leftOut, 3);
    EXPECT_EQ(result.missingMedia, 1);
    EXPECT_EQ(result.pictures, 3);
    EXPECT_EQ(result.films, 1);

    const QString report = QString::fromUtf8(readAll(target + "/" + reportFileName));
    const QString sha =
        QCryptographicHash::hash(readAll(workbook), QCryptographicHash::Sha256).toHex();
    for (const QString& expected : QStringList{
             QString("Plik katalogu: katalog 2026.xlsx"), "SHA-256: " + sha,
             QString("Pytań w katalogu: 19"), QString("Pytań innych kategorii (pominięte): 1"),
             QString("106 (wiersz 18): nieznany zakres struktury „PODSTAWOWYY”"),
             QString("107 (wiersz 19): zakres struktury „SPECJALISTYCZNY” przeczy"),
             QString("108 (wiersz 20): liczba punktów „trzy” nie jest 1, 2 ani 3"),
             QString("103 (wiersz 4): brak pliku mediów „brak.jpg”"),
             QString("podstawowe, 3 pkt: 4 / 752; powtórzeń 748")})
        EXPECT_TRUE(report.contains(expected)) << expected.toStdString() << "\n"
                                               << report.toStdString();
    EXPECT_FALSE(report.contains("9999"));
}

TEST_F(Import, FromAZipEntryNamesNeverLeadOutOfTheNewFolder) {
    const QString outside = dir.filePath("poza");
    mediaFiles[0].first = "../Znak A-7.JPG";
    mediaFiles[1].first = outside + "/Skrzyżowanie w Łodzi.jpeg"; // an absolute path
    mediaFiles[2].first = "../../../plansza.jpg";
    wb::writeZip(dir.filePath("media.zip"), mediaFiles);
    run(dir.filePath("media.zip"));
    EXPECT_EQ(leftInFolder(), QStringList{"nowy folder"});
    EXPECT_FALSE(QFileInfo::exists(outside));
    checkFolder(target, questions, film);
}

TEST_F(Import, AFailedImportLeavesNothingBehind) {
    struct Case {
        const char* what;
        std::function<QString()> prepare; // the media path
        QString message;
    };
    const Case cases[] = {
        {"target not empty",
         [&] {
             QDir().mkpath(target);
             writeAll(target + "/moje.txt", "moje");
             return mediaFolder();
         },
         "już istnieje i nie jest pusty"},
        {"media zip that is no zip",
         [&] {
             writeAll(dir.filePath("media.zip"), "to nie zip");
             return dir.filePath("media.zip");
         },
         "to nie jest archiwum zip"},
        {"media entry inflating past the archive",
         [&] {
             mediaFiles[2].second = QByteArray(20 << 20, '\0');
             wb::writeZip(dir.filePath("media.zip"), mediaFiles);
             return dir.filePath("media.zip");
         },
         "rozpakowuje się do więcej niż"},
        {"workbook without the catalogue's headers",
         [&] {
             wb::writeXlsx(workbook, {{"Arkusz1", false, {"A", "B"}, {{"1", "2"}}, {}}});
             return mediaFolder();
         },
         "brak kolumn katalogu pytań"},
        {"workbook cut short",
         [&] {
             const QByteArray bytes = readAll(workbook);
             writeAll(workbook, bytes.left(bytes.size() - 200));
             return mediaFolder();
         },
         "katalog 2026.xlsx"},
    };
    for (const Case& c : cases) {
        SetUp();
        const QString media = c.prepare();
        const QStringList before = leftInFolder();
        try {
            run(media);
            ADD_FAILURE() << c.what << ": imported";
        } catch (const ImportError& e) {
            EXPECT_TRUE(e.message().contains(c.message))
                << c.what << ": " << e.message().toStdString();
        }
        EXPECT_EQ(leftInFolder(), before) << c.what;
        QDir(target).removeRecursively();
        QFile::remove(dir.filePath("media.zip"));
    }
    EXPECT_EQ(readAll(dir.filePath("nowy folder/moje.txt")), QByteArray()); // removed above
}

TEST_F(Import, CancelledHalfWayLeavesNothingBehind) {
    const QString media = mediaFolder();
    std::atomic<bool> cancel{false};
    bool sawMedia = false;
    EXPECT_THROW(run(media, &cancel,
                     [&](const ImportProgress& p) {
                         if (p.stage == "Obrazy i filmy" && p.done >= 1) {
                             sawMedia = true;
                             cancel = true;
                         }
                     }),
                 ImportCancelled);
    EXPECT_TRUE(sawMedia);
    EXPECT_EQ(leftInFolder(), QStringList());
}

TEST_F(Import, TheCommandReportsInPolishAndExitsByTheOutcome) {
    const QString media = mediaFolder();
    QProcess command;
    command.setWorkingDirectory(KELVANA_SAMPLE_DATA);
    command.start(KELVANA_IMPORT, {workbook, media, target});
    ASSERT_TRUE(command.waitForFinished(60000));
    EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(command.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Zaimportowano 15 pytań kategorii C")) << out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(target + "/0wx.dll"));

    command.start(KELVANA_IMPORT, {workbook, media, target});
    ASSERT_TRUE(command.waitForFinished(60000));
    EXPECT_EQ(command.exitCode(), 1);
    const QString err = QString::fromUtf8(command.readAllStandardError());
    EXPECT_TRUE(err.contains("już istnieje i nie jest pusty")) << err.toStdString();

    command.start(KELVANA_IMPORT, {workbook});
    ASSERT_TRUE(command.waitForFinished(60000));
    EXPECT_EQ(command.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(command.readAllStandardError()).contains("Użycie"));
}

} // namespace
