// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

namespace {

// Turns tab-separated question tables into numbered question banks and reads such banks back.
// Table rows and sign facts become content rows, which fillBank repeats and shuffles until each
// points range is full; encodeBank then writes the records as quoted CSV, and parseBank takes such
// bytes apart again. The points ranges are shared by the filling and the checks, so numbering,
// order and points depend on them together. Problems are gathered as messages, and rows with
// errors may still be returned, so the error list has to be looked at before the next step.
const char kCodec[] = "windows-1250";
const char kHeaderTitle[] = "Kelvana - baza pytań przykładowych";

// Points by question number.
//
// An exam is 32 slots: basic slots 1-10 are worth 3 points, 11-16 two points and
// 17-20 one point; category slots 21-26 three, 27-30 two and 31-32 one. Each slot
// draws from the range of question numbers carrying its own value, so every
// draw adds up to 10*3 + 6*2 + 4*1 + 6*3 + 4*2 + 2*1 = 74 points.
//
// Basic question n is line n of 0wx.dll; category question n is line n - 1297
// of its category file (A, D and T: lines 1-18 three points, 19-30 two, 31-36 one).
// Heavier questions are the more safety-relevant ones: the tables in
// tools/content/ mark each row with the range it belongs to.
struct PointsRange {
    // Both ends of a range count: 1386 to 1436 is 51 questions. The file name is the key that ties
    // a range to its bank.
    const char* file;
    int first;
    int last;
    int points;
};
// Within a file the ranges must follow one another without gaps, highest value first, because
// fillBank lays out its records in the order 3, 2, 1 and a record's position is its question
// number.
constexpr PointsRange kPoints[] = {
    {"0wx.dll", 1, 764, 3},       {"0wx.dll", 765, 1111, 2},    {"0wx.dll", 1112, 1297, 1},

    {"02xc.dll", 1298, 1323, 3},  {"02xc.dll", 1324, 1382, 2},  {"02xc.dll", 1383, 1498, 1},

    {"02x.dll", 1298, 1385, 3},   {"02x.dll", 1386, 1436, 2},   {"02x.dll", 1437, 1479, 1},

    {"bazaa.txt", 1298, 1315, 3}, {"bazaa.txt", 1316, 1327, 2}, {"bazaa.txt", 1328, 1333, 1},
    {"bazad.txt", 1298, 1315, 3}, {"bazad.txt", 1316, 1327, 2}, {"bazad.txt", 1328, 1333, 1},
    {"bazat.txt", 1298, 1315, 3}, {"bazat.txt", 1316, 1327, 2}, {"bazat.txt", 1328, 1333, 1},
};

// Exam slots and what each is worth; `basic` slots draw from 0wx.dll.
struct SlotRange {
    // Both ends count here too, so slots 27 to 30 are four slots.
    int first;
    int last;
    int points;
    bool basic;
};
constexpr SlotRange kExamSlots[] = {
    {1, 10, 3, true},   {11, 16, 2, true},  {17, 20, 1, true},
    {21, 26, 3, false}, {27, 30, 2, false}, {31, 32, 1, false},
};

// Gives a seed that depends on nothing but the text, so the shuffles in fillBank repeat from run
// to run. The multiplication is meant to wrap around at 64 bits. Changing anything here reorders
// the questions of the banks.
uint64_t fnv1a(const QString& s) {
    uint64_t h = 1469598103934665603ull;
    for (QChar c : s) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return h;
}

// Small deterministic generator: the same output on every run and every library.
struct Lcg {
    uint64_t state;
    // Returns a number from 0 to bound - 1; bound must not be 0. The low bits of such a generator
    // repeat after short periods, so the upper ones are used.
    uint32_t next(uint32_t bound) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return uint32_t((state >> 33) % bound);
    }
};

bool isFilmName(const QString& name) {
    return name.endsWith(QLatin1String(".wmv"));
}

} // namespace

// The two numbers ending an entry are its first question number and its question count: 1298 and
// 182 cover 1298 to 1479. They have to agree with kPoints, which checkPointsTable verifies.
const std::vector<BankFile>& bankFiles() {
    static const std::vector<BankFile> files = {
        {"0wx.dll", "basic.tsv", "signs.tsv", "pytania podstawowe", Layout::YesNo, 1, 1297},
        {"02x.dll", "cat_b.tsv", "", "kategoria B", Layout::ThreeAnswer, 1298, 182},
        {"02xc.dll", "cat_c.tsv", "", "kategoria C", Layout::ThreeAnswer, 1298, 201},
        {"bazaa.txt", "cat_a.tsv", "", "kategoria A", Layout::ThreeAnswer, 1298, 36},
        {"bazad.txt", "cat_d.tsv", "", "kategoria D", Layout::ThreeAnswer, 1298, 36},
        {"bazat.txt", "cat_t.tsv", "", "kategoria T", Layout::ThreeAnswer, 1298, 36},
    };
    return files;
}

// Gives 0 for a number outside the bank's ranges. Question 1386 of 02x.dll, for example, falls in
// 1386-1436 and is worth 2.
int pointsFor(const BankFile& bank, int number) {
    for (const PointsRange& r : kPoints)
        if (bank.file == QLatin1String(r.file) && number >= r.first && number <= r.last)
            return r.points;
    return 0;
}

// Finds the first range with this value, so a file can have just one range for each value; a
// second one would be ignored here.
std::optional<std::pair<int, int>> numberRange(const BankFile& bank, int points) {
    for (const PointsRange& r : kPoints)
        if (bank.file == QLatin1String(r.file) && r.points == points)
            return std::pair{r.first, r.last};
    return std::nullopt;
}

int examTotal() {
    int total = 0;
    for (const SlotRange& s : kExamSlots)
        total += (s.last - s.first + 1) * s.points;
    return total;
}

// An empty result means that the exam total, the points ranges and the banks agree with each
// other.
QStringList checkPointsTable() {
    QStringList problems;
    if (examTotal() != 74)
        problems << QStringLiteral("exam slots add up to %1 points, not 74").arg(examTotal());
    for (const BankFile& bank : bankFiles()) {
        // every number of the bank has exactly one value, and the ranges are in descending value
        // order
        int previous = 4;
        // The previous value starts at 4, above the highest real one, so the first question cannot
        // count as a rise. A number in no range is worth 0, so the covered number after it is
        // reported as a rise as well.
        for (int n = bank.firstNumber; n <= bank.lastNumber(); ++n) {
            int hits = 0;
            for (const PointsRange& r : kPoints)
                hits += bank.file == QLatin1String(r.file) && n >= r.first && n <= r.last;
            const int pts = pointsFor(bank, n);
            if (hits != 1)
                problems << QStringLiteral("%1: question %2 is in %3 points ranges")
                                .arg(bank.file)
                                .arg(n)
                                .arg(hits);
            if (pts > previous)
                problems
                    << QStringLiteral("%1: points rise again at question %2").arg(bank.file).arg(n);
            previous = pts;
        }
        // each slot value the exam needs has questions to draw from
        for (const SlotRange& s : kExamSlots) {
            // Basic slots are checked against the yes/no bank and category slots against the
            // three-answer banks.
            if (s.basic != (bank.layout == Layout::YesNo))
                continue;
            // The range must hold at least as many numbers as there are slots of that value: the
            // six numbers 1328-1333 are enough for slots 31-32.
            const auto range = numberRange(bank, s.points);
            if (!range || range->second - range->first + 1 < s.last - s.first + 1)
                problems << QStringLiteral("%1: too few %2-point questions for slots %3-%4")
                                .arg(bank.file)
                                .arg(s.points)
                                .arg(s.first)
                                .arg(s.last);
        }
    }
    return problems;
}

// One film among the alternatives is enough, even if the other options are still pictures.
bool ContentRow::isFilm() const {
    return std::any_of(media.begin(), media.end(), [](const QString& m) {
        const QStringList options = m.split(QLatin1Char('/'));
        return std::any_of(options.begin(), options.end(), isFilmName);
    });
}

namespace {

// Reads the lines of a UTF-8 table: (line number, tab-separated columns) of every line that is
// neither empty nor a comment.
std::vector<std::pair<int, QStringList>> tableLines(const QString& path, QStringList& errors) {
    std::vector<std::pair<int, QStringList>> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        errors << QStringLiteral("%1: cannot open").arg(path);
        return out;
    }
    QByteArray bytes = f.readAll();
    // The byte order mark has to go, or it would stick to the first line and hide a "#" there.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Storing the result in a QString is what runs the decoder, so the error test has to come
    // after it. A single bad sequence rejects the whole table.
    const QString all = utf8(bytes);
    if (utf8.hasError()) {
        errors << QStringLiteral("%1: not valid UTF-8").arg(path);
        return out;
    }
    const QStringList lines = all.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Splitting at LF leaves the CR of a CR LF ending behind, so tables with either ending are
        // read alike.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A "#" marks a comment only in the first column of the line; after a space it is data.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Empty cells are kept, so a stray or missing tab changes the column count and the readers
        // can report it.
        QStringList cols = line.split(QLatin1Char('\t'));
        for (QString& c : cols)
            c = c.trimmed();
        // Skipped lines still count, so the number in an error message is the one an editor shows.
        out.emplace_back(i + 1, cols);
    }
    return out;
}

} // namespace

// Columns are points, answer, media and question, then three answers in the three-answer layout. A
// row with the wrong column count is dropped, but one with any other fault is reported and still
// returned. fillBank relies on valid answers, so the rows are fit for it only if no error was
// added.
std::vector<ContentRow> readTable(const QString& path, Layout layout, const MediaKnown& known,
                                  QStringList& errors) {
    std::vector<ContentRow> rows;
    const QString name = QFileInfo(path).fileName();
    const int columns = layout == Layout::YesNo ? 4 : 7;
    for (const auto& [lineNo, cols] : tableLines(path, errors)) {
        const QString where = QStringLiteral("%1:%2").arg(name).arg(lineNo);
        auto bad = [&](const QString& why) { errors << QStringLiteral("%1: %2").arg(where, why); };
        if (cols.size() != columns) {
            bad(QStringLiteral("expected %1 tab-separated columns, found %2")
                    .arg(columns)
                    .arg(cols.size()));
            continue;
        }
        ContentRow row;
        row.where = where;
        bool okPoints = false;
        row.points = cols[0].toInt(&okPoints);
        if (!okPoints || row.points < 1 || row.points > 3)
            bad(QStringLiteral("points must be 1, 2 or 3, not '%1'").arg(cols[0]));
        row.answer = cols[1];
        const QStringList codes =
            layout == Layout::YesNo ? QStringList{"T", "N"} : QStringList{"A", "B", "C"};
        if (!codes.contains(row.answer))
            bad(QStringLiteral("answer must be one of %1, not '%2'")
                    .arg(codes.join(QLatin1Char('/')), row.answer));
        // "-" alone: no media; "-" among alternatives: no media on that use. "|" separates
        // situations (the row may come back once with each), "/" pictures that show the same
        // situation equally well (one of them is used, the least used one so far).
        if (cols[2] != QLatin1String("-")) {
            // "a.jpg/b.jpg|-" becomes two situations, "a.jpg/b.jpg" and an empty one, so the row
            // can fill two question numbers. The "/" choice stays unsplit until chooseMedia.
            row.media = cols[2].split(QLatin1Char('|'));
            QStringList all;
            for (QString& m : row.media) {
                if (m == QLatin1String("-")) {
                    // The entry is emptied, not removed, as the number of entries tells fillBank
                    // how often the row may be used.
                    m.clear();
                    continue;
                }
                for (const QString& option : m.split(QLatin1Char('/'))) {
                    all << option;
                    if (!known(option))
                        bad(QStringLiteral("unknown media '%1'").arg(option));
                }
            }
            // The comparison runs across all situations of the row, so "a.jpg/b.jpg|a.jpg" is
            // refused too. Uses without media were skipped above and may repeat.
            if (all.removeDuplicates() != 0)
                bad(QStringLiteral("the same media twice among the alternatives"));
        }
        row.question = cols[3];
        if (row.question.isEmpty())
            bad(QStringLiteral("empty question"));
        if (layout == Layout::ThreeAnswer) {
            row.answers = cols.mid(4, 3);
            for (const QString& a : row.answers)
                if (a.isEmpty())
                    bad(QStringLiteral("empty answer"));
            // Works on a copy, because removeDuplicates would shorten the row's own answers.
            QStringList distinct = row.answers;
            if (distinct.removeDuplicates() != 0)
                bad(QStringLiteral("two answers are the same"));
        }
        rows.push_back(row);
    }
    return rows;
}

// Columns are points, sign, statement and the signs for which the statement is false. A line with
// sign x and false signs "y z" gives three yes/no rows with the same question: T with the picture
// of x, N with those of y and z. Unlike in readTable, a line with bad points or a bad statement
// gives no rows.
std::vector<ContentRow> readSignFacts(const QString& path, const MediaKnown& known,
                                      QStringList& errors) {
    std::vector<ContentRow> rows;
    const QString name = QFileInfo(path).fileName();
    for (const auto& [lineNo, cols] : tableLines(path, errors)) {
        const QString where = QStringLiteral("%1:%2").arg(name).arg(lineNo);
        auto bad = [&](const QString& why) { errors << QStringLiteral("%1: %2").arg(where, why); };
        if (cols.size() != 4) {
            bad(QStringLiteral("expected 4 tab-separated columns, found %1").arg(cols.size()));
            continue;
        }
        bool okPoints = false;
        const int points = cols[0].toInt(&okPoints);
        if (!okPoints || points < 1 || points > 3) {
            bad(QStringLiteral("points must be 1, 2 or 3, not '%1'").arg(cols[0]));
            continue;
        }
        // a statement is a phrase ("oznacza ...") or a whole question about the sign ("Czy za tym
        // znakiem ...?")
        const QString statement = cols[2];
        const bool wholeQuestion =
            statement.startsWith(QLatin1String("Czy ")) && statement.endsWith(QLatin1Char('?'));
        // A phrase is put into a question that brings its own question mark, so a phrase ending in
        // one would get two.
        if (statement.isEmpty() || (!wholeQuestion && statement.endsWith(QLatin1Char('?')))) {
            bad(QStringLiteral("the statement must be a phrase without the question mark or a "
                               "question starting with \"Czy\""));
            continue;
        }
        // A sign without a picture costs only its own row; the other signs of the line are still
        // used.
        auto picture = [&](const QString& code) -> std::optional<QString> {
            const QString media = QStringLiteral("znak_%1.jpg").arg(code);
            if (!known(media)) {
                bad(QStringLiteral("no picture of sign '%1'").arg(code));
                return std::nullopt;
            }
            return media;
        };
        const QString question =
            wholeQuestion ? statement : QStringLiteral("Czy ten znak %1?").arg(statement);
        // "-" in the sign column: the statement is true for none of the signs shown
        if (cols[1] != QLatin1String("-"))
            if (const auto media = picture(cols[1]))
                rows.push_back({where, points, QStringLiteral("T"), {*media}, question, {}});
        if (cols[3] == QLatin1String("-"))
            continue;
        // Extra spaces between the sign codes leave empty parts, which are skipped.
        for (const QString& other : cols[3].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Otherwise the same question with the same picture would appear once as true and once
            // as false.
            if (other == cols[1]) {
                bad(QStringLiteral("a statement cannot be false for its own sign"));
                continue;
            }
            if (const auto media = picture(other))
                rows.push_back({where, points, QStringLiteral("N"), {*media}, question, {}});
        }
    }
    return rows;
}

namespace {

// Media fields offering several pictures ("a.jpg/b.jpg") get the one used least so far in the
// bank, counting the lines with a single picture first, then choosing for the lines with the
// fewest choices first (in line order among equals); ties go to the first picture named.
void chooseMedia(const BankFile& bank, std::vector<QStringList>& records) {
    // The media field follows the answer: index 2 after question and answer, index 5 after
    // question, three answers and letter.
    const int mediaAt = bank.layout == Layout::YesNo ? 2 : 5;
    std::map<QString, int> uses;
    std::vector<int> choosing;
    for (int i = 0; i < int(records.size()); ++i) {
        if (records[i][mediaAt].contains(QLatin1Char('/')))
            choosing.push_back(i);
        else
            ++uses[records[i][mediaAt]];
    }
    // The sort must be stable to keep line order among equals. Lines with few options go first
    // because the later ones have more room to avoid a picture already used.
    std::stable_sort(choosing.begin(), choosing.end(), [&](int a, int b) {
        return records[a][mediaAt].count(QLatin1Char('/')) <
               records[b][mediaAt].count(QLatin1Char('/'));
    });
    for (int i : choosing) {
        QStringList& r = records[i];
        const QStringList options = r[mediaAt].split(QLatin1Char('/'));
        QString best = options.first();
        // Only a strictly smaller count replaces the choice, which gives ties to the first name.
        // With lines "a", "a/b" and "a/b", the first pair takes b (0 uses against 1), and the
        // second, now at one each, takes a.
        for (const QString& o : options)
            if (uses[o] < uses[best])
                best = o;
        ++uses[best];
        r[mediaAt] = best;
    }
}

} // namespace

// Expects records whose pictures are already chosen, as fillBank returns them; an open "a/b" would
// count as a name of its own. Lines without media are not counted, and exactly `most` uses are
// still accepted.
QStringList overusedMedia(const BankFile& bank, const std::vector<QStringList>& records, int most) {
    const int mediaAt = bank.layout == Layout::YesNo ? 2 : 5;
    std::map<QString, int> uses;
    for (const QStringList& r : records)
        if (r.size() > mediaAt && !r[mediaAt].isEmpty())
            ++uses[r[mediaAt]];
    QStringList found;
    for (const auto& [media, count] : uses)
        if (count > most)
            found << QStringLiteral("%1: %2 serves %3 questions, more than %4")
                         .arg(bank.file, media)
                         .arg(count)
                         .arg(most);
    return found;
}

// Makes one record for each question number of the bank, in number order, so the first record
// belongs to the bank's first number. If a range cannot be filled exactly, an error is added and
// its records are left out, which shifts those after it; the result is a usable bank only when no
// error was added.
std::vector<QStringList> fillBank(const BankFile& bank, const std::vector<ContentRow>& rows,
                                  QStringList& errors) {
    std::vector<QStringList> records;
    for (int points : {3, 2, 1}) {
        const auto range = numberRange(bank, points);
        if (!range)
            continue;
        const int need = range->second - range->first + 1;

        // Holds pointers into `rows`, which must stay unchanged while the bank is filled.
        std::vector<const ContentRow*> pool;
        for (const ContentRow& r : rows)
            if (r.points == points)
                pool.push_back(&r);
        if (int(pool.size()) > need) {
            errors << QStringLiteral(
                          "%1: %2 questions worth %3 points, but only %4 numbers carry %3 points: "
                          "give some of them other points")
                          .arg(bank.file)
                          .arg(pool.size())
                          .arg(points)
                          .arg(need);
            continue;
        }

        // How often each row is used: once, and then once more for each further picture it
        // offers, going through the rows in a fixed shuffled order, until the range is full.
        std::vector<int> uses(pool.size(), 1);
        // With 6 numbers to fill and 4 rows, 2 are missing, and the first pass hands them to rows
        // that have a second situation.
        int missing = need - int(pool.size());
        for (int pass = 1; missing > 0; ++pass) {
            std::vector<int> order;
            // Pass 1 gives second uses and needs two media entries, pass 2 gives third uses and
            // needs three. So a row is never used more often than it has entries, apart from the
            // single use of a row without media.
            for (int i = 0; i < int(pool.size()); ++i)
                if (pool[i]->media.size() > pass)
                    order.push_back(i);
            // No row has another situation to offer, so further passes would add nothing; the
            // shortage is reported below.
            if (order.empty())
                break;
            // Mixing in the points and the pass gives each pass its own order, yet the same one on
            // every run.
            Lcg rng{fnv1a(bank.file) ^ (uint64_t(points) << 40) ^
                    (uint64_t(pass) * 0x9E3779B97F4A7C15ull)};
            // Swaps each position with a random one at or below it, from the end down, so each row
            // stays in the order exactly once.
            for (int i = int(order.size()) - 1; i > 0; --i)
                std::swap(order[i], order[rng.next(uint32_t(i + 1))]);
            for (int i : order) {
                if (missing == 0)
                    break;
                ++uses[i];
                --missing;
            }
        }
        // Here need - missing is the number of records the rows could supply.
        if (missing > 0) {
            errors
                << QStringLiteral(
                       "%1: %2 numbers carry %3 points, but the %3-point questions of %4 with all "
                       "their alternative pictures fill only %5")
                       .arg(bank.file)
                       .arg(need)
                       .arg(points)
                       .arg(bank.table)
                       .arg(need - missing);
            continue;
        }

        // Rows in a fixed shuffled order, so that every exam slot draws from a mix of topics;
        // the uses of one row stay next to each other, so one exam rarely meets a question twice.
        std::vector<int> order(pool.size());
        for (int i = 0; i < int(order.size()); ++i)
            order[i] = i;
        // Seeded apart from the passes above, so the order of the questions does not follow the
        // order in which extra uses were given out.
        Lcg rng{fnv1a(bank.file + bank.table) ^ (uint64_t(points) * 0x2545F4914F6CDD1Dull)};
        for (int i = int(order.size()) - 1; i > 0; --i)
            std::swap(order[i], order[rng.next(uint32_t(i + 1))]);

        const QString pts = QString::number(points);
        for (int i : order) {
            const ContentRow* r = pool[i];
            for (int use = 0; use < uses[i]; ++use) {
                // The index stays in range because of the limit on uses set by the passes. The
                // field may still offer several pictures with "/".
                const QString media = r->media.isEmpty() ? QString() : r->media[use];
                if (bank.layout == Layout::YesNo) {
                    records.push_back({r->question, r->answer, media, pts});
                } else {
                    // a repeated three-answer question also moves its correct letter
                    const int rot = use % 3;
                    // Turns the letter into 0, 1 or 2, which holds only for the answers A, B and C
                    // that readTable accepts.
                    const int correct = r->answer[0].unicode() - 'A';
                    QStringList answers;
                    for (int a = 0; a < 3; ++a)
                        answers << r->answers[(a + rot) % 3];
                    // Moves the letter along with the answers. On the second use rot is 1: the
                    // answers become B, C, A, and a correct C (2) gives (2 - 1 + 3) % 3 = 1, the
                    // letter B. Adding 3 keeps the difference from going negative.
                    const QString letter(QChar('A' + (correct - rot + 3) % 3));
                    records.push_back(
                        {r->question, answers[0], answers[1], answers[2], letter, media, pts});
                }
            }
        }
    }
    // Has to wait until all three values are in, since the uses of a picture are balanced over the
    // whole bank.
    chooseMedia(bank, records);
    return records;
}

// Compares question, media and answer code; in three-answer banks that is the letter, not the
// answer texts. The same question with another picture is no repeat. Lines are counted from 1
// without the header, and records too short to hold media are passed over.
QStringList duplicateLines(const BankFile& bank, const std::vector<QStringList>& records) {
    const int answerAt = bank.layout == Layout::YesNo ? 1 : 4, mediaAt = answerAt + 1;
    QStringList found;
    std::map<std::tuple<QString, QString, QString>, int> seen;
    for (int i = 0; i < int(records.size()); ++i) {
        const QStringList& r = records[i];
        if (r.size() <= mediaAt)
            continue;
        const auto key = std::make_tuple(r[0], r[mediaAt], r[answerAt]);
        // A failed insert leaves the first line number in place, so a third copy is also reported
        // against the first.
        const auto [it, fresh] = seen.emplace(key, i + 1);
        if (!fresh)
            found << QStringLiteral("%1: line %2 repeats line %3 (%4 / %5 / %6)")
                         .arg(bank.file)
                         .arg(i + 1)
                         .arg(it->second)
                         .arg(r[0], r[mediaAt].isEmpty() ? QStringLiteral("no media") : r[mediaAt],
                              r[answerAt]);
    }
    return found;
}

// Quotes all fields, even empty ones, and doubles the quotes inside: a"b becomes "a""b". Each
// field is taken by copy because replace changes it.
QString quoteCsv(const QStringList& fields) {
    QStringList quoted;
    for (QString f : fields)
        quoted << QLatin1Char('"') + f.replace(QLatin1Char('"'), QLatin1String("\"\"")) +
                      QLatin1Char('"');
    return quoted.join(QLatin1Char(','));
}

// Undoes quoteCsv and accepts nothing looser: an empty line, an unquoted field, a space beside a
// comma or a comma at the end gives no result.
std::optional<QStringList> parseQuotedCsv(const QString& line) {
    QStringList out;
    const qsizetype n = line.size();
    qsizetype i = 0;
    for (;;) {
        if (i >= n || line[i] != QLatin1Char('"'))
            return std::nullopt;
        ++i;
        QString field;
        for (;;) {
            if (i >= n)
                return std::nullopt; // unterminated field
            if (line[i] == QLatin1Char('"')) {
                // Two quotes in a row stand for one inside the field; a single one closes it. The
                // length is tested first so that a quote at the very end is not read past.
                if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            field += line[i++];
        }
        out << field;
        // After a closing quote only the end of the line or a comma may follow. After a comma the
        // loop demands another opening quote.
        if (i == n)
            return out;
        if (line[i] != QLatin1Char(','))
            return std::nullopt;
        ++i;
    }
}

// Gives an empty array and sets `error` if the encoder is missing or a character does not fit the
// code page; no partial bank is returned.
QByteArray encodeBank(const BankFile& bank, const std::vector<QStringList>& records,
                      QString& error) {
    QStringEncoder enc(kCodec);
    if (!enc.isValid()) {
        error = QStringLiteral("this Qt has no %1 encoder").arg(QLatin1String(kCodec));
        return {};
    }
    QStringList lines;
    lines << quoteCsv(
        {QString::fromUtf8(kHeaderTitle), bank.title,
         QStringLiteral("pytania %1-%2").arg(bank.firstNumber).arg(bank.lastNumber())});
    for (const QStringList& r : records)
        lines << quoteCsv(r);
    QByteArray out;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray encoded = enc(lines[i]);
        if (enc.hasError()) {
            error = QStringLiteral("%1 line %2: text not representable in %3: %4")
                        .arg(bank.file)
                        .arg(i)
                        .arg(QLatin1String(kCodec), lines[i]);
            return {};
        }
        out += encoded;
        // The last line is ended as well, which parseBank insists on.
        out += "\r\n";
    }
    return out;
}

// Collects as many problems as it can instead of stopping at the first. A malformed line becomes
// an empty optional in the records, so the positions of the others still match their line numbers.
ParsedBank parseBank(const QByteArray& bytes) {
    ParsedBank parsed;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        parsed.errors << QStringLiteral("starts with a UTF-8 byte order mark");
    if (!bytes.endsWith("\r\n"))
        parsed.errors << QStringLiteral("last line is not ended by CR LF");
    // Both directions are tested: an LF needs a CR before it and a CR needs an LF after it. One
    // report is enough, as a file with wrong line ends would otherwise give one for each line.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool lf = bytes[i] == '\n', cr = bytes[i] == '\r';
        if ((lf && (i == 0 || bytes[i - 1] != '\r')) ||
            (cr && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
            parsed.errors << QStringLiteral("bare CR or LF at byte %1").arg(i);
            break;
        }
    }
    QStringDecoder dec(kCodec);
    const QString text = dec(bytes);
    if (dec.hasError())
        parsed.errors << QStringLiteral("not valid %1").arg(QLatin1String(kCodec));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The final CR LF leaves an empty piece after it. Just one is removed, so an extra blank line
    // at the end stays and shows up as a malformed record.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Reached for input without any bytes, whose single empty piece was removed just above.
    if (lines.isEmpty()) {
        parsed.errors << QStringLiteral("empty file");
        return parsed;
    }
    // The header is kept as raw text, quotes included; only the lines after it are parsed.
    parsed.header = lines.first();
    for (int i = 1; i < lines.size(); ++i)
        parsed.records.push_back(parseQuotedCsv(lines[i]));
    return parsed;
}
