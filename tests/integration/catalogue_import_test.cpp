// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <random>
#include <set>
#include <zip.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

using namespace catalogue;
namespace wb = workbooks;
using samplecatalogue::Question;

// The ground for each import test: a fresh temporary folder that holds a generated workbook, while
// the media stay in memory until a test writes them out. A test changes its copy of the questions
// or `mediaFiles` first, then calls mediaFolder() or writes a zip, then run(), and last reads the
// new folder and its report. The order matters: what is changed after the workbook or the media
// are written does not reach the import.
class Import : public ::testing::Test {
protected:
    // Runs before each test, and once more for each case of AFailedImportLeavesNothingBehind, so
    // it has to be repeatable: the workbook is written over and `mediaFiles` filled anew. The
    // target is named here but not made.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        workbook = dir.filePath("katalog 2026.xlsx");
        samplecatalogue::writeWorkbook(workbook, questions);
        film = samplecatalogue::film();
        mediaFiles = samplecatalogue::media(film);
        target = dir.filePath("nowy folder");
    }

    // Writes out `mediaFiles` as they stand at the call and returns the root. Entries may carry
    // folders ("filmy/FILM 3.mp4"), so the parent folder is made first. Files of an earlier call
    // stay where they are.
    QString mediaFolder() {
        const QString root = dir.filePath("media");
        for (const auto& [name, bytes] : mediaFiles) {
            QDir().mkpath(QFileInfo(root + "/" + name).path());
            writeAll(root + "/" + name, bytes);
        }
        return root;
    }

    // Imports with the request's own category and language, which checkFolder() expects to be C
    // and Polish; tests of another category or language build an ImportRequest themselves. Mind
    // the order of the last two arguments: `cancel` comes before `progress` here, the other way
    // round in importCatalogue().
    ImportResult run(const QString& media, const std::atomic<bool>* cancel = nullptr,
                     std::function<void(const ImportProgress&)> progress = {}) {
        return importCatalogue({workbook, media, target, KELVANA_SAMPLE_DATA, 2}, progress, cancel);
    }

    // What the test folder holds besides what the test put there: the new folder, if any.
    QStringList leftInFolder() const {
        // Hidden entries have to be listed, because an import builds in a folder whose name starts
        // with a dot (".nowy folder.import-" and a suffix). Without QDir::Hidden a build folder
        // left behind would go unnoticed.
        QStringList names =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const char* mine : {"katalog 2026.xlsx", "media", "media.zip"})
            names.removeAll(mine);
        return names;
    }

    // Removed with all it holds when the fixture object goes, and googletest makes a new object
    // for each test, so no test sees another's files.
    QTemporaryDir dir;
    QString workbook, target;
    QByteArray film;
    // Path below the media root and bytes. Tests change entries by position (0 and 1 are the two
    // pictures checkFolder() measures, 2 another picture, 3 the film), so the order of
    // samplecatalogue::media() matters to them.
    std::vector<std::pair<QString, QByteArray>> mediaFiles;
    // Const, so that the expected questions stay as generated; a test that needs other media or
    // texts changes a copy and writes the workbook again from it.
    const std::vector<Question> questions = samplecatalogue::questions();
};

// An imported folder's numbering file, read as the format says.
struct FolderNumbering {
    QString kategoria, jezyk;
    int podstawowych = 0, wszystkich = 0;
    // Indexed by the slot's own number from 1, hence one element more than there are slots;
    // element 0 stays empty.
    std::array<exam::Range, exam::slotCount + 1> ranges{};
};

// Reads "key=value" lines, skipping empty ones and those that start with '#'. A line "slot7=61-70"
// sets ranges[7] to 61 and 70. A wrong file is recorded as a failure but what was read is still
// returned, so the caller's checks run on it.
FolderNumbering readNumbering(const QString& folder) {
    FolderNumbering f;
    std::set<QString> keys;
    for (const QString& line : QString::fromUtf8(readAll(folder + "/numeracja.txt")).split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString key = line.section('=', 0, 0), value = line.section('=', 1);
        // insert() tells whether the key is new, so a key written twice fails here instead of
        // quietly overwriting the first value.
        EXPECT_TRUE(keys.insert(key).second) << key.toStdString();
        if (key == "kategoria")
            f.kategoria = value;
        else if (key == "jezyk")
            f.jezyk = value;
        else if (key == "podstawowych")
            f.podstawowych = value.toInt();
        else if (key == "wszystkich")
            f.wszystkich = value.toInt();
        else if (key.startsWith("slot"))
            f.ranges[key.mid(4).toInt()] = {value.section('-', 0, 0).toInt(),
                                            value.section('-', 1).toInt()};
    }
    // Four named keys and one for each slot. As `keys` also takes in keys that no branch knows, a
    // missing key and a surplus one both change the count.
    EXPECT_EQ(keys.size(), 4u + exam::slotCount);
    return f;
}

// numery.txt: bank number -> "Numer pytania".
std::map<int, QString> readOfficialNumbers(const QString& folder) {
    // Two lines with the same bank number would fall into one entry, so callers that compare the
    // map's size with `wszystkich` also find repeated numbers.
    std::map<int, QString> out;
    for (const QString& line : QString::fromUtf8(readAll(folder + "/numery.txt")).split('\n'))
        if (!line.isEmpty())
            out[line.section('\t', 0, 0).toInt()] = line.section('\t', 1);
    return out;
}

// The record at bank number n of an imported folder (the current directory), through the bank's
// own line reader; `prefix` "pl-" for the Polish originals.
QStringList recordAt(const FolderNumbering& f, int n, const QString& prefix = {}) {
    // Bank numbers run on through both files, but the specialist file counts its own records from
    // 1: with 20 basic questions, number 20 is the last basic record and number 21 is specialist
    // record 1. The file names are relative, so the current directory must be the imported folder.
    return n <= f.podstawowych ? bank::readRecord(prefix + bank::basicFileName, n)
                               : bank::readRecord(prefix + bank::specialistFileName(f.kategoria),
                                                  n - f.podstawowych);
}

// The numbering's shape: ranges from 1 without gap or overlap, basic ones to podstawowych, the
// sizes of a points group's ranges within one, and every bank line there.
void checkNumberingShape(const FolderNumbering& f) {
    // `next` is the number at which the coming range has to start. Asking for equality rules out a
    // gap and an overlap at once, and after the last slot `next` - 1 is the highest number in use.
    int next = 1;
    std::map<int, std::vector<int>> sizes;
    for (int slot = 1; slot <= exam::slotCount; ++slot) {
        const auto range = f.ranges[slot];
        ASSERT_EQ(range.low, next) << slot;
        ASSERT_GE(range.high, range.low) << slot;
        if (slot == exam::basicSlots) {
            EXPECT_EQ(range.high, f.podstawowych);
        }
        next = range.high + 1;
        // Basic and specialist questions of equal points are separate groups, so the specialist
        // key is raised by 10: three points give key 3 or 13. Under a shared key the sizes of two
        // unrelated groups would be compared.
        sizes[slotPoints(slot) + (slot > exam::basicSlots ? 10 : 0)].push_back(range.high -
                                                                               range.low + 1);
    }
    EXPECT_EQ(next - 1, f.wszystkich);
    // Questions are spread evenly over a group's slots. In category B of the big catalogue, 830 +
    // 7 basic questions of three points share ten slots, which makes seven ranges of 84 and three
    // of 83; a difference of two or more would make some questions likelier to be drawn than an
    // even split does.
    for (const auto& [group, list] : sizes)
        EXPECT_LE(*std::max_element(list.begin(), list.end()) -
                      *std::min_element(list.begin(), list.end()),
                  1)
            << group;
    // readLines() gives one entry more than there are records, so 20 basic questions make 21 here.
    EXPECT_EQ(bank::readLines(bank::basicFileName).size(), f.podstawowych + 1);
    EXPECT_EQ(bank::readLines(bank::specialistFileName(f.kategoria)).size(),
              f.wszystkich - f.podstawowych + 1);
}

// Examinations drawn from the folder's ranges: 32 different numbers, 74 points.
void checkDraws(const FolderNumbering& f, int draws) {
    // A fixed seed gives the same draws in each run, so a failing draw can be repeated.
    QRandomGenerator random(26);
    // Each record is read once beforehand, with the index equal to its bank number; the draws then
    // touch no file. Element 0 is unused.
    std::vector<QStringList> records(size_t(f.wszystkich) + 1);
    for (int n = 1; n <= f.wszystkich; ++n)
        records[size_t(n)] = recordAt(f, n);
    for (int d = 0; d < draws; ++d) {
        int points = 0;
        std::set<int> numbers;
        for (int slot = 1; slot <= exam::slotCount; ++slot) {
            // The upper bound of bounded() is exclusive, hence the + 1: without it the last number
            // of a range would not be drawn, and a range of a single number would be empty.
            const int n = int(random.bounded(f.ranges[slot].low, f.ranges[slot].high + 1));
            numbers.insert(n);
            const QStringList& r = records[size_t(n)];
            points += r[slot <= exam::basicSlots ? bank::basic::points : bank::specialist::points]
                          .toInt();
        }
        ASSERT_EQ(points, exam::maxPoints) << d;
        // The set drops repeats, so its size equals the slot count only if each slot gave a number
        // of its own, which ranges without overlap guarantee.
        ASSERT_EQ(numbers.size(), size_t(exam::slotCount)) << d;
    }
}

// The new folder as the trainer reads it: every line through the bank's own line reader.
void checkFolder(const QString& folder, const std::vector<Question>& questions,
                 const QByteArray& film) {
    // The bank's functions open files by relative name, so the folder becomes the current
    // directory for the checks and the former one is put back at the end. `folder` must be an
    // absolute path, since it is still used after the change.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder));
    const FolderNumbering f = readNumbering(folder);
    EXPECT_EQ(f.kategoria, "C");
    EXPECT_EQ(f.jezyk, "pl");
    // Fewer questions than slots in every group: one number a slot.
    EXPECT_EQ(f.podstawowych, 20);
    // One number for each of the 32 slots, although only 15 questions were imported: where a group
    // has fewer questions than slots, some of them stand at several numbers.
    EXPECT_EQ(f.wszystkich, 32);
    checkNumberingShape(f);
    const auto official = readOfficialNumbers(folder);
    EXPECT_EQ(official.size(), size_t(f.wszystkich));
    // Records are found again by their text. A record takes up one line, so a line break inside a
    // question is expected as a space, and the key is changed the same way.
    std::map<QString, Question> byText;
    for (const auto& q : questions)
        byText[QString(q.text).replace('\n', ' ')] = q;
    std::set<QString> seen;
    for (int slot = 1; slot <= exam::slotCount; ++slot) {
        const auto range = f.ranges[slot];
        for (int n = range.low; n <= range.high; ++n) {
            const QStringList r = recordAt(f, n);
            const bool basic = n <= f.podstawowych;
            // A basic record holds text, correct answer, media and points. A specialist one has
            // the three answers after the text, which moves the correct answer from index 1 to
            // index 4 and makes seven fields.
            ASSERT_EQ(r.size(), basic ? 4 : 7) << n;
            ASSERT_TRUE(byText.count(r[0])) << n << " " << r[0].toStdString();
            const Question& q = byText[r[0]];
            seen.insert(q.number);
            EXPECT_EQ(official.at(n), q.number) << n;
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

    // Pictures are stored under lower-case names, and the ".jpeg" one as ".jpg", so the bank is
    // asked for the stored names and not for those in the catalogue.
    const auto picture = bank::resolveMedia("znak a-7.jpg");
    EXPECT_EQ(picture.kind, bank::MediaKind::Picture);
    const QImage wide(picture.path);
    // Pictures are fitted into 480 by 360 with their proportions kept. A 16:9 picture becomes 480
    // by 270, which leaves 45 rows of grey above and below: row 10 lies in the grey, row 180 in
    // the picture. The picture's colour is tested by a threshold because JPEG does not keep exact
    // values.
    EXPECT_EQ(wide.size(), QSize(480, 360));
    EXPECT_EQ(QColor(wide.pixel(240, 10)).red(), 128); // grey above a 16:9 picture
    EXPECT_GT(QColor(wide.pixel(240, 180)).red(), 200);
    const QImage tall(bank::resolveMedia("skrzyżowanie w łodzi.jpg").path);
    EXPECT_EQ(tall.size(), QSize(480, 360));
    EXPECT_EQ(QColor(tall.pixel(10, 180)).blue(), 128); // grey beside a portrait picture
    EXPECT_EQ(bank::resolveMedia("film 12.wmv").kind, bank::MediaKind::Film);
    // Films are copied byte for byte, unlike the pictures, which are drawn anew.
    EXPECT_EQ(readAll(bank::resolveMedia("film 12.wmv").path), film);
    EXPECT_EQ(bank::resolveMedia("brak.jpg").kind, bank::MediaKind::None);
    EXPECT_FALSE(QFileInfo::exists("obrazki_kelvac/filmy/niepotrzebny.jpg"));
    EXPECT_TRUE(QFileInfo::exists("obrazki_kelvac/empty.jpg"));
    EXPECT_TRUE(QFileInfo::exists("obrazki_kelvac/kodeks.html"));

    // The UTF-8 mark is decided for each bank file separately: here the basic file has none while
    // the specialist file of the same folder starts with one.
    EXPECT_FALSE(readAll("0wx.dll").startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(readAll("02xc.dll").startsWith("\xEF\xBB\xBF"));
    // The "pl-" originals accompany a translated bank; a Polish one is its own original. The lock
    // file belongs to the build and must be gone from the finished folder.
    EXPECT_FALSE(QFileInfo::exists("pl-0wx.dll"));
    EXPECT_FALSE(QFileInfo::exists(".import-lock"));
    const QString about = QString::fromUtf8(readAll("o-katalogu.txt"));
    for (const char* line : {"skoroszyt=", "kategoria=C\n", "jezyk=pl\n", "data="})
        EXPECT_TRUE(about.contains(line)) << line << about.toStdString();
    QDir::setCurrent(previous);
}

TEST_F(Import, FromAMediaFolderMakesAFolderTheBankReadsAsWritten) {
    const ImportResult result = run(mediaFolder());
    EXPECT_EQ(leftInFolder(), QStringList{"nowy folder"});
    checkFolder(target, questions, film);
    // The counts add up to the catalogue: 15 imported, 3 left out for errors and 1 of another
    // category make the 19 questions named in the report. The question whose picture is missing is
    // still imported.
    EXPECT_EQ(result.questionsImported, 15);
    EXPECT_EQ(result.leftOut, 3);
    EXPECT_EQ(result.missingMedia, 1);
    EXPECT_EQ(result.pictures, 3);
    EXPECT_EQ(result.films, 1);

    const QString report = QString::fromUtf8(readAll(target + "/" + reportFileName));
    const QString sha =
        QCryptographicHash::hash(readAll(workbook), QCryptographicHash::Sha256).toHex();
    // Row numbers in the report count the header as row 1, so the first question is in row 2. The
    // group line reads: 4 questions for 10 slots, numbers 1-10, so 6 of those numbers hold a
    // repeated question.
    for (const QString& expected : QStringList{
             QString("Plik katalogu: katalog 2026.xlsx"), "SHA-256: " + sha,
             QString("Pytań w katalogu: 19"), QString("Pytań innych kategorii (pominięte): 1"),
             QString("106 (wiersz 18): nieznany zakres struktury „PODSTAWOWYY”"),
             QString("107 (wiersz 19): zakres struktury „SPECJALISTYCZNY” przeczy"),
             QString("108 (wiersz 20): liczba punktów „trzy” nie jest 1, 2 ani 3"),
             QString("103 (wiersz 4): brak pliku „brak.jpg” w mediach"),
             QString("podstawowe, 3 pkt: 4 / 10; numery 1-10; za mało pytań, 6 powtórzonych"),
             QString("specjalistyczne, 1 pkt: 2 / 2; numery 31-32\n")})
        EXPECT_TRUE(report.contains(expected)) << expected.toStdString() << "\n"
                                               << report.toStdString();
    EXPECT_FALSE(report.contains("9999"));
}

// A catalogue of the official size for two categories: B and C share the basic questions (save
// a few of one category only), each has its own specialist questions; a few rows of neither,
// of "B1" or "C1,CE" only, and a few that cannot be judged. Rows are shuffled; numbers unique.
struct BigCatalogue {
    std::vector<QStringList> rows;
    // What an import of a category has to contain, gathered while the rows are made. Rows that
    // cannot be judged are not entered, so the sets can be compared directly with the folder.
    std::map<QString, std::set<QString>> numbersOf; // category -> valid question numbers
};

BigCatalogue bigCatalogue() {
    BigCatalogue out;
    int number = 1000;
    auto add = [&](bool basic, int points, const QString& categories, bool valid = true) {
        QStringList cells(wb::catalogueHeader().size());
        // `number` moves on here, so the expressions below already see the next one: the row
        // numbered 1000 computes its answer from 1001 and gets "T".
        const QString n = QString::number(number++);
        cells[wb::Number] = n;
        cells[wb::Text] = "Pytanie " + n;
        if (!basic) {
            cells[wb::AnswerA] = "A " + n;
            cells[wb::AnswerB] = "B " + n;
            cells[wb::AnswerC] = "C " + n;
        }
        cells[wb::Correct] = basic ? (number % 2 ? "T" : "N") : QString(QChar(u'A' + number % 3));
        // A misspelt scope is what makes a row impossible to judge; its other cells are as in a
        // valid row, so nothing else can be the reason it is left out.
        cells[wb::Scope] = valid ? (basic ? "PODSTAWOWY" : "SPECJALISTYCZNY") : "PODSTAWOWYY";
        cells[wb::Points] = QString::number(points);
        cells[wb::Categories] = categories;
        out.rows.push_back(cells);
        // Categories are split and compared whole, so "C1,CE" adds nothing to C and "B1" nothing
        // to B. An importer that searched for the letter alone would bring in 20 questions too
        // many.
        if (valid)
            for (const QString& k : categories.split(','))
                out.numbersOf[k.trimmed()].insert(n);
    };
    // The sums give the numbers the test expects. C has 830 + 560 + 355 + 5 = 1750 basic and 199 +
    // 121 + 77 = 397 specialist questions; B has 830 + 560 + 355 + 7 = 1752 and 150 + 131 + 99 =
    // 380.
    const struct {
        bool basic;
        int points, count;
        QString categories;
    } groups[] = {
        {true, 3, 830, "A,B,C,D,T"}, {true, 2, 560, "A,B,C,D,T"}, {true, 1, 355, "A,B,C,D,T"},
        {true, 3, 7, "B"},           {true, 1, 5, "C"},           {false, 3, 199, "C"},
        {false, 2, 121, "C"},        {false, 1, 77, "C"},         {false, 3, 150, "B"},
        {false, 2, 131, "B"},        {false, 1, 99, "B"},         {false, 3, 20, "B1"},
        {false, 2, 20, "C1,CE"},
    };
    for (const auto& g : groups)
        for (int i = 0; i < g.count; ++i)
            add(g.basic, g.points, g.categories);
    // Three basic and three specialist rows, listed for both B and C, so each of the two imports
    // has to leave out six.
    for (int i = 0; i < 6; ++i)
        add(i % 2, 3, "B,C", false);
    // Shuffling with a fixed seed parts the order of the rows from the order of the question
    // numbers; otherwise an importer that kept the rows as they came would pass the check of the
    // order.
    QRandomGenerator random(2026);
    std::shuffle(out.rows.begin(), out.rows.end(), std::mt19937(random.generate()));
    // The running number follows the shuffled rows, so it agrees with the row and not with the
    // question's number.
    for (size_t r = 0; r < out.rows.size(); ++r)
        out.rows[r][wb::Lp] = QString::number(r + 1);
    return out;
}

TEST_F(Import, ACatalogueLargerThanTheFixedNumberingHasEveryQuestionOfTheCategoryAtOneNumber) {
    const BigCatalogue big = bigCatalogue();
    wb::Sheet sheet{"katalog", false, wb::catalogueHeader(), big.rows, {wb::Lp, wb::Number}};
    wb::writeXlsx(workbook, {sheet});
    // No question of this catalogue names a picture or film, so an empty media folder is enough.
    QDir().mkpath(dir.filePath("media"));
    const struct {
        QString kategoria;
        int basic, specialist;
    } cases[] = {{"C", 1750, 397}, {"B", 1752, 380}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kategoria.toStdString());
        const QString folder = dir.filePath("bank " + c.kategoria);
        ImportRequest request{workbook, dir.filePath("media"), folder, KELVANA_SAMPLE_DATA, 2};
        request.kategoria = c.kategoria;
        const ImportResult result = importCatalogue(request);
        EXPECT_EQ(result.questionsImported, c.basic + c.specialist);
        EXPECT_EQ(result.leftOut, 6);
        const QString previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder));
        const FolderNumbering f = readNumbering(folder);
        EXPECT_EQ(f.kategoria, c.kategoria);
        EXPECT_EQ(f.podstawowych, c.basic);
        EXPECT_EQ(f.wszystkich, c.basic + c.specialist);
        checkNumberingShape(f);
        // Every valid question of the category at exactly one number, its points its slot's.
        const auto official = readOfficialNumbers(folder);
        // Counts how many bank numbers hold each question. Here each group has more questions than
        // slots, so nothing may be repeated to fill one.
        std::map<QString, int> count;
        for (int slot = 1; slot <= exam::slotCount; ++slot)
            for (int n = f.ranges[slot].low; n <= f.ranges[slot].high; ++n) {
                const QStringList r = recordAt(f, n);
                ASSERT_EQ(r[0], "Pytanie " + official.at(n)) << n;
                ASSERT_EQ(r.size(), slot <= exam::basicSlots ? 4 : 7) << n;
                // The points are the last field of both kinds of record, so one check serves for
                // both.
                ASSERT_EQ(r.last(), QString::number(slotPoints(slot))) << n;
                ++count[official.at(n)];
            }
        std::set<QString> numbers;
        for (const auto& [number, times] : count) {
            EXPECT_EQ(times, 1) << number.toStdString();
            numbers.insert(number);
        }
        // Comparing whole sets finds a question that was lost as well as one of another category
        // that slipped in.
        EXPECT_EQ(numbers, big.numbersOf.at(c.kategoria));
        // Within a group, the order of "Numer pytania".
        for (int n = 2; n <= f.wszystkich; ++n)
            if (n != f.podstawowych + 1 && recordAt(f, n).last() == recordAt(f, n - 1).last()) {
                // Neighbours are compared only inside one group: a pair with different points is
                // passed over, and so is the pair where the specialist questions begin.
                EXPECT_LT(official.at(n - 1).toInt(), official.at(n).toInt()) << n;
            }
        checkDraws(f, 300);
        QDir::setCurrent(previous);
    }
}

// The sample catalogue with translations: English for all but 202 (none) and 501 (its answer B
// missing), German for none, Ukrainian for all but 301.
void writeTranslatedWorkbook(const QString& path, const std::vector<Question>& questions) {
    wb::Sheet sheet{"katalog", false, wb::catalogueHeader(), {}, {wb::Lp, wb::Number}};
    const QStringList header = wb::catalogueHeader();
    // Each language has its question column followed by those of answers A, B and C, so the
    // answers are reached as offsets 1 to 3 from it.
    const int en = int(header.indexOf("Pytanie ENG")), uk = int(header.indexOf("Pytanie UA"));
    for (const auto& q : questions) {
        QStringList cells = samplecatalogue::rowCells(q, int(sheet.rows.size()) + 1);
        const bool specialist = !q.a.isEmpty();
        if (q.number != "202") {
            cells[en] = "EN " + q.number;
            if (specialist) {
                cells[en + 1] = "EN a " + q.number;
                // One empty answer is enough for the importer to treat 501 as untranslated,
                // although its text and two other answers are there.
                cells[en + 2] = q.number == "501" ? QString() : "EN b " + q.number;
                cells[en + 3] = "EN c " + q.number;
            }
        }
        if (q.number != "301") {
            cells[uk] = "Питання " + q.number;
            if (specialist)
                for (int k = 1; k <= 3; ++k)
                    cells[uk + k] = QString("Відповідь %1 %2").arg(k).arg(q.number);
        }
        sheet.rows.push_back(cells);
    }
    wb::writeXlsx(path, {sheet});
}

TEST_F(Import, EnglishAndUkrainianBanksHoldTheTranslationsAndThePolishOriginals) {
    writeTranslatedWorkbook(workbook, questions);
    const QString media = mediaFolder();
    // The Polish text by question number, with line breaks as spaces, as the "pl-" files hold it.
    std::map<QString, QString> polish;
    for (const auto& q : questions)
        polish[q.number] = QString(q.text).replace('\n', ' ');
    const struct {
        Language language;
        QString code, prefix;
        std::set<QString> untranslated;
        bool utf8;
    } cases[] = {
        {Language::En, "en", "EN ", {"202", "501"}, false},
        {Language::Uk, "uk", "Питання ", {"301"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const QString folder = dir.filePath("bank " + c.code);
        ImportRequest request{workbook, media, folder, KELVANA_SAMPLE_DATA, 2};
        request.language = c.language;
        const ImportResult result = importCatalogue(request);
        EXPECT_EQ(result.questionsImported, 15);
        EXPECT_EQ(result.untranslated, int(c.untranslated.size()));
        const QString previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder));
        const FolderNumbering f = readNumbering(folder);
        EXPECT_EQ(f.jezyk, c.code);
        const auto official = readOfficialNumbers(folder);
        for (int n = 1; n <= f.wszystkich; ++n) {
            const QString number = official.at(n);
            const QStringList r = recordAt(f, n), original = recordAt(f, n, "pl-");
            ASSERT_EQ(original.size(), r.size()) << n;
            EXPECT_EQ(original[0], polish[number]) << n;
            if (c.untranslated.count(number)) {
                // The whole record stays Polish: for 501 the English text and answers that do
                // exist must not be mixed with the Polish answer B.
                EXPECT_EQ(r, original) << n;
            } else {
                EXPECT_EQ(r[0], c.prefix + number) << n;
                // The last three fields, correct answer, media and points, do not depend on the
                // language. Counting from the end suits both kinds of record: index 1 of four
                // fields and index 4 of seven.
                EXPECT_EQ(r.mid(r.size() - 3), original.mid(original.size() - 3)) << n;
            }
        }
        // The Ukrainian basic file needs the mark for its Cyrillic text and the English one does
        // without; the Polish original beside it has none in either case.
        EXPECT_EQ(readAll("0wx.dll").startsWith("\xEF\xBB\xBF"), c.utf8);
        EXPECT_FALSE(readAll("pl-0wx.dll").startsWith("\xEF\xBB\xBF"));
        const QString report = QString::fromUtf8(readAll(reportFileName));
        EXPECT_TRUE(report.contains(
            QString("Pytań bez tłumaczenia (po polsku): %1").arg(c.untranslated.size())))
            << report.toStdString();
        for (const QString& number : c.untranslated)
            EXPECT_TRUE(report.contains(number + " (wiersz")) << number.toStdString();
        QDir::setCurrent(previous);
    }
}

TEST_F(Import, Mp4FilmsAndFilmsOfAnyNameAreKeptAsTheyAre) {
    auto changed = questions;
    // The length is given because the bytes start with zeros, at which a plain C string would end:
    // 4 length bytes and 8 letters make 12. The literal is in two pieces because the 'f' of "ftyp"
    // would otherwise be read as one more hex digit of the escape before it.
    const QByteArray mp4 = QByteArray("\0\0\0\x18"
                                      "ftypmp42",
                                      12) +
                           QByteArray(3000, 'm');
    // Sets the media name of one question in the copy. A number that is not in the catalogue
    // changes nothing, so the later checks would fail and not this call.
    auto set = [&](const QString& number, const QString& media) {
        for (auto& q : changed)
            if (q.number == number)
                q.media = media;
    };
    set("202", "Film 3.MP4");
    set("203", "Film 4.wmv"); // an mp4 under a .wmv name
    set("301", "plan.pdf");   // a kind the program does not show
    samplecatalogue::writeWorkbook(workbook, changed);
    // The names differ in case from those the questions give ("Film 3.MP4", "Film 4.wmv"), so the
    // films are found only by a comparison that ignores case.
    mediaFiles.push_back({"filmy/FILM 3.mp4", mp4});
    mediaFiles.push_back({"filmy/Film 4.WMV", mp4});
    mediaFiles.push_back({"plan.pdf", "%PDF-1.4"});
    const ImportResult result = run(mediaFolder());
    // The sample's own film and the two added here. plan.pdf is counted apart from the missing
    // files, because it is there but of a kind that is not shown.
    EXPECT_EQ(result.films, 3);
    EXPECT_EQ(result.missingMedia, 1); // brak.jpg
    EXPECT_EQ(result.unsupportedMedia, 1);
    EXPECT_EQ(readAll(target + "/obrazki_kelvac/filmy/film 3.mp4"), mp4);
    EXPECT_EQ(readAll(target + "/obrazki_kelvac/filmy/film 4.wmv"), mp4);
    const QString report = QString::fromUtf8(readAll(target + "/" + reportFileName));
    EXPECT_TRUE(report.contains("301 (wiersz 9): plik „plan.pdf” ma rodzaj, którego program nie "
                                "pokazuje"))
        << report.toStdString();
    // The exact words matter, as Polish nouns change with the number: "15 pytań", "3 pytania", "1
    // pytanie". These counts go through all three forms.
    EXPECT_TRUE(result.summary.startsWith(
        "Zaimportowano 15 pytań kategorii C (język polski): obrazów 3, filmów 3.\n"
        "Pominięto 3 pytania z błędami w katalogu (powody w raporcie).\n"
        "1 pytanie bez obrazu lub filmu, bo pliku nie ma w mediach albo nie da się go odczytać.\n"
        "1 pytanie bez obrazu lub filmu, bo program nie pokazuje plików tego rodzaju.\n"
        "Raport: "))
        << result.summary.toStdString();
    // A film that was kept gets no note, so its catalogue name must not turn up in the report.
    EXPECT_FALSE(report.contains("Film 3.MP4")) << report.toStdString();
    EXPECT_FALSE(report.contains("Film 4.wmv")) << report.toStdString();
}

// The media field of the basic question `number` in the new folder (the current directory).
QString basicMediaOf(const QString& number) {
    const QStringList lines = bank::readLines(bank::basicFileName);
    // Records count from 1. A question may stand at several bank numbers, and the first one found
    // is taken; a question that is not there gives a text no media field equals, so the comparison
    // fails visibly.
    for (int n = 1; n < lines.size(); ++n) {
        const QStringList r = bank::readRecord(bank::basicFileName, n);
        if (r[0] == "Czy pytanie " + number + " jest podstawowe?")
            return r[bank::basic::media];
    }
    return "(brak pytania)";
}

TEST_F(Import, NamesDifferingInCaseDuplicateEntriesAndCodePage852NamesAreEachFound) {
    auto changed = questions;
    auto set = [&](const QString& number, const QString& media) {
        for (auto& q : changed)
            if (q.number == number)
                q.media = media;
    };
    set("202", "CASE.jpg");
    set("203", "case.jpg");
    set("301", "Łódź.jpg");
    samplecatalogue::writeWorkbook(workbook, changed);
    // Each file has its own colour, so that a test can tell from the stored picture which source
    // was used. 64 by 48 has the proportions of 480 by 360, so no grey border appears.
    const QByteArray red = samplecatalogue::jpeg(64, 48, Qt::red),
                     blue = samplecatalogue::jpeg(64, 48, Qt::blue),
                     green = samplecatalogue::jpeg(64, 48, Qt::green);
    auto colourOf = [](const QString& field) {
        // Samples the middle of the stored picture. A file that cannot be loaded gives an invalid
        // colour, whose parts are 0, so the "> 200" checks fail on it.
        const QImage image("obrazki_kelvac/filmy/" + field);
        return image.isNull() ? QColor() : QColor(image.pixel(240, 180));
    };

    // A folder: two files whose names differ only in case are two pictures.
    mediaFiles.push_back({"CASE.jpg", red});
    // The folder inside the media plays no part in the match, but exact case does: "CASE.jpg"
    // takes the red file and "case.jpg" the blue one.
    mediaFiles.push_back({"inne/case.jpg", blue});
    mediaFiles.push_back({"Łódź.jpg", green});
    run(mediaFolder());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(target));
    // Both names become "case.jpg" in lower case, so the second picture is stored as "case~2.jpg"
    // and the question's record has to follow it.
    EXPECT_EQ(basicMediaOf("202"), "case.jpg");
    EXPECT_EQ(basicMediaOf("203"), "case~2.jpg");
    EXPECT_GT(colourOf(basicMediaOf("202")).red(), 200);
    EXPECT_GT(colourOf(basicMediaOf("203")).blue(), 200);
    EXPECT_EQ(basicMediaOf("301"), "łódź.jpg");
    QDir::setCurrent(previous);
    // The second import uses the same target, and an import refuses a folder that is not empty.
    QDir(target).removeRecursively();
    QDir(dir.filePath("media")).removeRecursively();

    // A zip made on a Polish Windows: names in code page 852 without the UTF-8 mark, and one
    // name twice (the first is used, with a note).
    const QString zipPath = dir.filePath("media.zip");
    int code = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    // The list has to live until zip_close(): the sources made from it point into these arrays
    // without copying them. The Polish name is in two pieces so that the letter 'd' is not taken
    // as a hex digit of the escape before it.
    std::vector<std::pair<QByteArray, QByteArray>> entries = {
        {"a/CASE.jpg", red},
        {"b/CASE.jpg", blue},
        {"case.jpg", blue},
        {"\x9D\xA2"
         "d\xAB.jpg",
         green}, // "Łódź.jpg" in code page 852
    };
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source =
            zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        // With ZIP_FL_ENC_GUESS the name is handed over as raw bytes without a claim that it is
        // UTF-8, which is the case the importer has to recognise. The archive takes over the
        // source when the call succeeds.
        ASSERT_GE(zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_GUESS), 0);
    }
    // libzip reads the sources and writes the file at this point, so a failure to write would show
    // here.
    ASSERT_EQ(zip_close(archive), 0);
    run(zipPath);
    ASSERT_TRUE(QDir::setCurrent(target));
    // Question 202 gets the red "a/CASE.jpg", the first of the two equal names; 203 gets the entry
    // whose case fits exactly, not one of the capital ones.
    EXPECT_GT(colourOf(basicMediaOf("202")).red(), 200);
    EXPECT_GT(colourOf(basicMediaOf("203")).blue(), 200);
    EXPECT_EQ(basicMediaOf("301"), "łódź.jpg");
    EXPECT_GT(colourOf("łódź.jpg").green(), 200);
    const QString report = QString::fromUtf8(readAll(reportFileName));
    EXPECT_TRUE(report.contains("w mediach jest kilka plików „CASE.jpg”; użyto „a/CASE.jpg”, "
                                "pominięto „b/CASE.jpg”"))
        << report.toStdString();
    QDir::setCurrent(previous);
}

TEST_F(Import, MediaThatAreNoRegularFilesOrAreCutShortAreNotedAndLeftOut) {
    auto changed = questions;
    auto set = [&](const QString& number, const QString& media) {
        for (auto& q : changed)
            if (q.number == number)
                q.media = media;
    };
    set("202", "zero.jpg");
    set("203", "poza.jpg");
    set("301", "kolejka.jpg");
    set("302", "ucięty.jpg");
    set("501", "ogromny.jpg");
    set("502", "pusty film.wmv");
    samplecatalogue::writeWorkbook(workbook, changed);
    const QString media = mediaFolder();
    // A device without an end: an import that followed this link and read the file whole would not
    // finish.
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(media + "/zero.jpg").constData()), 0);
    // A perfectly good picture outside the media folder, so the link that leads to it is the one
    // reason for leaving it out.
    writeAll(dir.filePath("poza.jpg"), samplecatalogue::jpeg(64, 48, Qt::red));
    ASSERT_EQ(::symlink(QFile::encodeName(dir.filePath("poza.jpg")).constData(),
                        QFile::encodeName(media + "/poza.jpg").constData()),
              0);
    // Opening a pipe for reading waits until someone opens it for writing, which no one does here;
    // the import has to look at the kind of file before it opens it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(media + "/kolejka.jpg").constData(), 0600), 0);
    const QByteArray whole = samplecatalogue::jpeg(640, 480, Qt::yellow);
    // The first two thirds keep a valid JPEG header with the picture's size, so the fault shows
    // only when the picture data are looked at.
    writeAll(media + "/ucięty.jpg", whole.left(whole.size() * 2 / 3));
    {
        QFile huge(media + "/ogromny.jpg");
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // The file starts as a readable picture, so it is its size that rules it out. 100 shifted
        // by 30 bits is 100 GiB, the 102400 MB of the report, against a limit of 64 MB.
        ASSERT_TRUE(huge.write(whole) > 0);
        ASSERT_TRUE(huge.resize(100LL << 30)); // sparse: 100 GB claimed, nothing on disk
    }
    ASSERT_EQ(::symlink("/dev/null", QFile::encodeName(media + "/pusty film.wmv").constData()), 0);
    const ImportResult result = run(media);
    EXPECT_EQ(result.missingMedia, 7); // these six and brak.jpg
    const QString report = QString::fromUtf8(readAll(target + "/" + reportFileName));
    for (const char* expected : {
             "202 (wiersz 7): brak pliku „zero.jpg” w mediach",
             "203 (wiersz 8): brak pliku „poza.jpg” w mediach",
             "301 (wiersz 9): brak pliku „kolejka.jpg” w mediach",
             "302 (wiersz 10): obraz „ucięty.jpg”: plik jest ucięty",
             "501 (wiersz 13): obraz „ogromny.jpg”: plik ma 102400 MB, więcej niż 64 MB",
             "502 (wiersz 14): brak pliku „pusty film.wmv” w mediach",
         })
        EXPECT_TRUE(report.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                  << report.toStdString();
    // QDir::System adds pipes, devices and broken links to the list; with QDir::Files alone, such
    // an entry copied into the new folder would not be seen.
    const QStringList written =
        QDir(target + "/obrazki_kelvac/filmy").entryList(QDir::Files | QDir::System);
    for (const char* name :
         {"zero.jpg", "poza.jpg", "kolejka.jpg", "ucięty.jpg", "ogromny.jpg", "pusty film.wmv"})
        EXPECT_FALSE(written.contains(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(written.contains("film 12.wmv"));
}

TEST_F(Import, AQuestionWithAHugeTextIsLeftOutWithItsNumber) {
    auto changed = questions;
    // The limit counts bytes, not characters: 'ż' takes two bytes in UTF-8, so 30,000 characters
    // are 60,000 bytes, while the 5,000 plain letters below are 5,000 bytes. Both exceed 4096.
    changed[0].text = QString(30000, u'ż'); // 101: 60,000 bytes of UTF-8 (a cell holds 32,767)
    // The next line changes a question by its position; this makes sure that the position still
    // belongs to 402.
    ASSERT_EQ(changed[10].number, "402");
    changed[10].b = QString(5000, 'b'); // its answer B
    samplecatalogue::writeWorkbook(workbook, changed);
    const ImportResult result = run(mediaFolder());
    // The sample's 15 less the two questions that are too long.
    EXPECT_EQ(result.questionsImported, 13);
    const QString report = QString::fromUtf8(readAll(target + "/" + reportFileName));
    EXPECT_TRUE(report.contains("101 (wiersz 2): tekst pytania albo odpowiedzi ma 60000 bajtów, "
                                "a bank przyjmuje najwyżej 4096"))
        << report.left(3000).toStdString();
    EXPECT_TRUE(report.contains("402 (wiersz 12): tekst pytania albo odpowiedzi ma 5000 bajtów"));
    // With either long text inside, 0wx.dll would hold far more than 10,000 bytes, so its size
    // shows that the text was not written in part.
    EXPECT_LT(QFileInfo(target + "/0wx.dll").size(), 10000);
    EXPECT_LT(QFileInfo(target + "/02xc.dll").size(), 10000);
}

TEST_F(Import, BuildFoldersLeftByAKilledImportAreRemovedAndNothingElse) {
    // Left by a killed import: its lock file no longer held; made before lock files, ten
    // minutes unchanged. Kept: one being built (its lock held), a young one without a lock
    // file, folders of other names, another user's name pattern as a file.
    auto make = [&](const QString& name) {
        // Makes a folder that looks like a bank half built and returns its path, so the caller can
        // add a lock file or change its age.
        QDir().mkpath(dir.filePath(name + "/obrazki_kelvac"));
        writeAll(dir.filePath(name + "/0wx.dll"), "x");
        return dir.filePath(name);
    };
    writeAll(make(".stary.import-Ab12Cd") + "/.import-lock", "");
    const QString old = make(".dawny.import-XyZ987");
    // Access and modification time, both an hour back and so well past the ten minutes. They are
    // set after make() has put the files in, because a new entry in a folder renews the folder's
    // modification time.
    const timespec longAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(old).constData(), longAgo, 0), 0);
    const QString busy = make(".trwa.import-Qw12Er");
    writeAll(busy + "/.import-lock", "");
    // The lock lasts as long as this object keeps the file open, so it has to stay in scope until
    // run() is over. flock() ties a lock to one opening of the file, so the importer finds it held
    // even though it runs in the same process.
    QFile held(busy + "/.import-lock");
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);
    make(".młody.import-Zx34Cv");
    make(".inny.import-za-dlugi");
    make("moj.import-Ab12Cd");
    writeAll(dir.filePath(".plik.import-Ab12Cd"), "plik");

    run(mediaFolder());
    QStringList left = leftInFolder();
    // Sorted here so that the comparison does not depend on the order in which QDir lists names.
    left.sort();
    EXPECT_EQ(left,
              QStringList({".inny.import-za-dlugi", ".młody.import-Zx34Cv", ".plik.import-Ab12Cd",
                           ".trwa.import-Qw12Er", "moj.import-Ab12Cd", "nowy folder"}));
}

TEST_F(Import, FromAZipEntryNamesNeverLeadOutOfTheNewFolder) {
    const QString outside = dir.filePath("poza");
    // Three ways out of a folder: one step up, an absolute path and several steps up. The importer
    // matches by the last part of the name, so all three pictures are still found, which
    // checkFolder() confirms.
    mediaFiles[0].first = "../Znak A-7.JPG";
    mediaFiles[1].first = outside + "/Skrzyżowanie w Łodzi.jpeg"; // an absolute path
    mediaFiles[2].first = "../../../plansza.jpg";
    wb::writeZip(dir.filePath("media.zip"), mediaFiles);
    run(dir.filePath("media.zip"));
    EXPECT_EQ(leftInFolder(), QStringList{"nowy folder"});
    // The absolute entry name would have made this folder if it had been used as a path.
    EXPECT_FALSE(QFileInfo::exists(outside));
    checkFolder(target, questions, film);
}

TEST_F(Import, ABadFilmInAZipIsNotedAndTheImportGoesOn) {
    // 20 shifted by 20 bits is 20 MiB of zeros, which pack into a small part of that. For a film
    // this costs the film alone; the same bytes in the picture at position 2 make the whole import
    // fail, as AFailedImportLeavesNothingBehind expects.
    mediaFiles[3].second = QByteArray(20 << 20, '\0'); // inflates far past the archive
    wb::writeZip(dir.filePath("media.zip"), mediaFiles);
    const ImportResult result = run(dir.filePath("media.zip"));
    EXPECT_EQ(result.films, 0);
    EXPECT_FALSE(QFileInfo::exists(target + "/obrazki_kelvac/filmy/film 12.wmv"));
    const QString report = QString::fromUtf8(readAll(target + "/" + reportFileName));
    EXPECT_TRUE(
        report.contains("201 (wiersz 6): film „Film 12.WMV”: Nie można odczytać pliku "
                        "\"media.zip\": \"filmy/Film 12.wmv\" rozpakowuje się do więcej niż"))
        << report.toStdString();
    // Questions 201 and 402 name the same film in different case; each gets its own note, with the
    // name as it wrote it.
    EXPECT_TRUE(report.contains("402 (wiersz 12): film „FILM 12.wmv”"));
}

TEST_F(Import, AFailedImportLeavesNothingBehind) {
    struct Case {
        const char* what;
        std::function<QString()> prepare; // the media path
        QString message;
    };
    // The lambdas run inside the loop below and not here, so what they do to the workbook and
    // `mediaFiles` comes after SetUp() has restored both.
    const Case cases[] = {
        {"target not empty",
         [&] {
             // A file of the user's is in the way; the import has to refuse before it touches the
             // folder.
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
             // An xlsx file is a zip, whose directory stands at the end, so losing the last 200
             // bytes makes it unreadable. The message has to name the file.
             const QByteArray bytes = readAll(workbook);
             writeAll(workbook, bytes.left(bytes.size() - 200));
             return mediaFolder();
         },
         "katalog 2026.xlsx"},
    };
    for (const Case& c : cases) {
        // Puts back the workbook and the media that the case before may have spoilt.
        SetUp();
        const QString media = c.prepare();
        // Taken after the preparation, because the first case makes the target itself: nothing
        // left behind means the same names as before the import, not an empty list.
        const QStringList before = leftInFolder();
        try {
            run(media);
            ADD_FAILURE() << c.what << ": imported";
        } catch (const ImportError& e) {
            EXPECT_TRUE(e.message().contains(c.message))
                << c.what << ": " << e.message().toStdString();
        }
        EXPECT_EQ(leftInFolder(), before) << c.what;
        // Clears the way for the next case, which would otherwise meet the folder or zip of this
        // one and might fail for the wrong reason.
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
                         // Cancels once at least one picture or film is done, so the build folder
                         // already has contents that must be removed.
                         if (p.stage == "Obrazy i filmy" && p.done >= 1) {
                             sawMedia = true;
                             cancel = true;
                         }
                     }),
                 ImportCancelled);
    // Shows that the exception came out of the media stage and not from an earlier one.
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

    // The same command again: the first run has filled the target, so this one is refused with
    // exit code 1, for a failed import. Code 2, below, is for a wrong command line.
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

namespace {

// Media enough to keep one picture worker busy for seconds: one picture written many times.
QString slowMedia(const QString& root, std::vector<Question>& questions, int pictures) {
    // Far larger than the 480 by 360 the bank stores, so each picture has to be decoded, made
    // smaller and packed again. The bytes are made once and written under many names.
    const QByteArray bytes = samplecatalogue::jpeg(1600, 1200, Qt::darkCyan);
    QDir().mkpath(root);
    for (int i = 0; i < pictures; ++i) {
        const QString n = QString::number(5000 + i);
        // Adds to the caller's questions, so the workbook has to be written after this call. The
        // numbers from 5000 up keep clear of those in the sample.
        questions.push_back(
            {n, "Obraz " + n, {}, {}, {}, "T", "obraz " + n + ".jpg", "PODSTAWOWY", "3", "C"});
        writeAll(root + "/obraz " + n + ".jpg", bytes);
    }
    return root;
}

TEST_F(Import, TheCommandTakesTheCategoryAndLanguageAndRunsFromAnyFolder) {
    writeTranslatedWorkbook(workbook, questions);
    const QString media = mediaFolder();
    QProcess command;
    command.setWorkingDirectory(dir.path()); // no program pages here
    // Uses both ways to give an option, the value as the next argument and after '=', and a small
    // letter for the category, which the output then shows as "C".
    command.start(KELVANA_IMPORT, {"--jezyk", "en", "--kategoria=c", workbook, media, target});
    ASSERT_TRUE(command.waitForFinished(60000));
    EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(command.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Zaimportowano 15 pytań kategorii C (język angielski)"))
        << out.toStdString();
    EXPECT_TRUE(readAll(target + "/numeracja.txt").contains("jezyk=en\n"));
    EXPECT_TRUE(QFileInfo::exists(target + "/obrazki_kelvac/kodeks.html"));

    // Each of these stops before an import starts. The target "x" is the same throughout, and the
    // check after the loop shows that no case made it.
    const struct {
        QStringList args;
        int exit;
        QString text;
    } cases[] = {
        {{"--help"}, 0, "--kategoria K"},
        {{"--kategoria", "B1", workbook, media, dir.filePath("x")}, 2, "Nieznana kategoria „B1”"},
        {{"--jezyk", "fr", workbook, media, dir.filePath("x")}, 2, "Nieznany język „fr”"},
        {{"--watki", "0", workbook, media, dir.filePath("x")}, 2, "od 1 do 256"},
        {{"--cos", workbook, media, dir.filePath("x")}, 2, "Nieznana opcja „--cos”"},
        {{workbook, media}, 2, "Użycie: kelvana-import [--kategoria A|B|C|D|T]"},
    };
    for (const auto& c : cases) {
        command.start(KELVANA_IMPORT, c.args);
        ASSERT_TRUE(command.waitForFinished(60000));
        EXPECT_EQ(command.exitCode(), c.exit) << c.args.join(' ').toStdString();
        // Help and error texts may go to different outputs, so both are read and searched as one.
        const QString text =
            QString::fromUtf8(command.readAllStandardOutput() + command.readAllStandardError());
        EXPECT_TRUE(text.contains(c.text)) << text.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x")));
}

TEST_F(Import, AnInterruptedCommandLeavesNothingAndAKilledOnesFolderGoesAtTheNextImport) {
    auto many = questions;
    const QString media = slowMedia(dir.filePath("media"), many, 400);
    samplecatalogue::writeWorkbook(workbook, many);
    // Makes the later mediaFolder() call write nothing and just return the path of the folder that
    // is already there.
    mediaFiles.clear();
    // Started, then stopped once it is fitting pictures (one worker keeps it there for seconds).
    auto startAndStop = [&](int signal) {
        QProcess command;
        command.start(KELVANA_IMPORT, {"--watki", "1", workbook, media, target});
        EXPECT_TRUE(command.waitForStarted(10000));
        QByteArray out;
        // Waits until the command has announced the media stage, so that the signal meets it at
        // work. The loop also ends if nothing comes for 30 seconds or the command stops, and the
        // check below then fails with the output so far.
        while (!out.contains("Obrazy i filmy...") && command.waitForReadyRead(30000))
            out += command.readAllStandardOutput();
        EXPECT_TRUE(out.contains("Obrazy i filmy...")) << out.toStdString();
        // Building: the hidden folder is there.
        EXPECT_EQ(leftInFolder().filter(".nowy folder.import-").size(), 1) << out.toStdString();
        ::kill(pid_t(command.processId()), signal);
        EXPECT_TRUE(command.waitForFinished(30000));
        // The exit code means something for the signals the command handles; after SIGKILL the
        // caller ignores it.
        return std::make_pair(command.exitCode(),
                              QString::fromUtf8(command.readAllStandardError()));
    };
    for (const int signal : {SIGTERM, SIGINT}) {
        const auto [exit, err] = startAndStop(signal);
        // The shell's custom for a command ended by a signal: 143 for SIGTERM (15) and 130 for
        // SIGINT (2).
        EXPECT_EQ(exit, 128 + signal);
        EXPECT_TRUE(err.contains("Import przerwany")) << err.toStdString();
        EXPECT_EQ(leftInFolder(), QStringList()) << signal;
    }
    // Killed outright: its folder stays until the next import beside it.
    startAndStop(SIGKILL);
    // A killed process cannot clean up, but the system drops its file lock, and by that the next
    // import knows the folder as abandoned.
    EXPECT_EQ(leftInFolder().filter(".nowy folder.import-").size(), 1);
    samplecatalogue::writeWorkbook(workbook, questions);
    // Another target name in the same parent folder: the leftover of "nowy folder" has to go
    // although this import builds "inny". The workbook is the short one again; pictures it does
    // not find are noted and do not stop the import.
    ImportRequest request{workbook, mediaFolder(), dir.filePath("inny"), KELVANA_SAMPLE_DATA, 2};
    importCatalogue(request);
    EXPECT_EQ(leftInFolder(), QStringList({"inny"}));
}

} // namespace
