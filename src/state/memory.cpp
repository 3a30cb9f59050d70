// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/memory.h"

#include "bank/questionbank.h"
#include "platform/textfile.h"
#include "state/fsrs.h"
#include "state/userstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <cmath>

namespace memory {

namespace {

// Keeps a learner's memory of the questions in one text file per category and question bank, and
// updates it with each answer. recordAnswer() reads the file, lets Memory::review() work the
// answer in through the FSRS model and writes the whole file back. Reading goes line by line, and
// a line that fails its checks is skipped while the rest is kept. bankId() hashes the question
// files, so a changed bank gets a memory file of its own. Cache avoids rereading; it notices
// changes by a counter that write() raises and by the file's size and time.
const QString heading = QStringLiteral("kelvana-pamiec 1");
const QString dailyKey = QStringLiteral("nowych-dziennie");
// The bins of all reviews (read by earlier versions too), then those by the number of choices
// (lines an earlier version drops as unknown).
const QString calibrationKey = QStringLiteral("kalibracja");
const QString calibration2Key = QStringLiteral("kalibracja-2");
const QString calibration3Key = QStringLiteral("kalibracja-3");

constexpr int maxNumber = 99999;
// Two counts at this limit add up to 2,000,000,000, which still fits in an int.
constexpr int maxCount = 1000000000;

QString stamp(const QDateTime& at) {
    return at.toUTC().toString(Qt::ISODate);
}

// A moment as the file writes it, and nothing else.
std::optional<QDateTime> parseStamp(const QString& text) {
    const QDateTime at = QDateTime::fromString(text, Qt::ISODate);
    // Writing the moment again and comparing refuses the other spellings that Qt would accept,
    // such as local times or other offsets.
    if (!at.isValid() || at.timeSpec() != Qt::UTC || stamp(at) != text)
        return std::nullopt;
    return at;
}

// Gives each number a single spelling: "7" passes, while "07", "+7" and " 7" do not. Ten digits
// fit easily in a qlonglong, so the range is checked before the value is narrowed to int.
std::optional<int> parseCount(const QString& text, int low, int high) {
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    if (text.size() > 1 && text.front() == u'0')
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return int(value);
}

std::optional<bool> parseFlag(const QString& text) {
    if (text == u"1")
        return true;
    if (text == u"0")
        return false;
    return std::nullopt;
}

// Writes the shortest digits that read back as the same double, so saving and loading lose
// nothing.
QString number(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> parseNumber(const QString& text, double low, double high) {
    if (text.isEmpty() || text.size() > 32)
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // NaN would pass both range comparisons, hence the test for finiteness. The last test demands
    // the spelling number() gives: "2.5" passes, "2.50" does not.
    if (!ok || !std::isfinite(value) || value < low || value > high || number(value) != text)
        return std::nullopt;
    return value;
}

std::optional<Record> parseRecord(const QString& line) {
    QStringList f = line.split(u' ');
    // The eleven fields stand in the order recordLine() writes them; change both together.
    if (f.size() != 11)
        return std::nullopt;
    const QDate since = QDate::fromString(f[6], Qt::ISODate);
    if (!since.isValid() || since.toString(Qt::ISODate) != f[6])
        return std::nullopt;
    // With the date at index 6 taken out, the later fields move down by one: f[6] is now the
    // last-answer flag and f[9] the count of wrong answers.
    f.removeAt(6);
    Record r;
    const auto n = parseCount(f[0], 1, maxNumber);
    // The cast to State below relies on this range.
    const auto state = parseCount(f[1], 2, 3);
    const auto s = parseNumber(f[2], fsrs::minStability, 1e9);
    const auto d = parseNumber(f[3], fsrs::minDifficulty, fsrs::maxDifficulty);
    const auto due = parseStamp(f[4]);
    const auto last = parseStamp(f[5]);
    const auto lastRight = parseFlag(f[6]);
    const auto firstRight = parseFlag(f[7]);
    const auto right = parseCount(f[8], 0, maxCount);
    const auto wrong = parseCount(f[9], 0, maxCount);
    if (!n || !state || !s || !d || !due || !last || !lastRight || !firstRight || !right || !wrong)
        return std::nullopt;
    r.number = *n;
    r.state = State(*state);
    r.stability = *s;
    r.difficulty = *d;
    r.due = *due;
    r.last = *last;
    r.since = since;
    r.lastRight = *lastRight;
    r.firstRight = *firstRight;
    r.right = *right;
    r.wrong = *wrong;
    // The answers counted must agree with the last and the first one.
    if (r.right + r.wrong < 1 || (r.lastRight ? r.right < 1 : r.wrong < 1) ||
        (r.firstRight ? r.right < 1 : r.wrong < 1) || (r.state == State::Review) != r.lastRight)
        return std::nullopt;
    return r;
}

// "<key> " and ten bins of three numbers each: count, sum of predictions, right answers.
std::optional<Memory::Calibration> parseBins(const QString& line) {
    const QStringList f = line.split(u' ');
    if (f.size() != 31)
        return std::nullopt;
    Memory::Calibration bins{};
    for (size_t b = 0; b < 10; ++b) {
        // Bin b starts at field 1 + 3 * b, after the key: bin 2 takes fields 7 to 9.
        const auto count = parseCount(f[int(1 + 3 * b)], 0, maxCount);
        const auto right = parseCount(f[int(3 + 3 * b)], 0, maxCount);
        if (!count || !right || *right > *count)
            return std::nullopt;
        // A prediction is a probability of at most 1, so the sum of a bin cannot exceed its count.
        const auto predicted = parseNumber(f[int(2 + 3 * b)], 0, double(*count));
        if (!predicted && !(*count == 0 && f[int(2 + 3 * b)] == u"0"))
            return std::nullopt;
        bins[b] = {*count, predicted ? *predicted : 0.0, *right};
    }
    return bins;
}

QString binsLine(const QString& key, const Memory::Calibration& calibration) {
    QStringList f{key};
    for (const Memory::CalibrationBin& bin : calibration)
        f << QString::number(bin.count) << number(bin.predicted) << QString::number(bin.right);
    return f.join(u' ');
}

void addToBins(Memory::Calibration& calibration, double predicted, bool right) {
    // A prediction of 0.87 falls into bin 8; 1.0 would give index 10 and is clamped to 9.
    Memory::CalibrationBin& bin = calibration[size_t(std::clamp(int(predicted * 10), 0, 9))];
    // A full bin takes nothing more at all, so its count, sum and right answers go on describing
    // the same set of answers.
    if (bin.count < maxCount) {
        ++bin.count;
        bin.predicted += predicted;
        bin.right += right ? 1 : 0;
    }
}

QString recordLine(const Record& r) {
    return QStringList{QString::number(r.number),
                       QString::number(int(r.state)),
                       number(r.stability),
                       number(r.difficulty),
                       stamp(r.due),
                       stamp(r.last),
                       r.since.toString(Qt::ISODate),
                       r.lastRight ? QStringLiteral("1") : QStringLiteral("0"),
                       r.firstRight ? QStringLiteral("1") : QStringLiteral("0"),
                       QString::number(r.right),
                       QString::number(r.wrong)}
        .join(u' ');
}

// The file stores whole seconds, so the moment is cut down before use and the record in memory
// equals the one read back later. The double remainder rounds down before 1970 too: -1 ms has
// remainder 999 and becomes -1000 ms.
QDateTime wholeSeconds(const QDateTime& at) {
    const qint64 ms = at.toMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(ms - ((ms % 1000) + 1000) % 1000, Qt::UTC);
}

// Keeps fractions of a day, so predicted recall falls smoothly; review() counts whole days
// separately for scheduling.
double elapsedDays(const QDateTime& from, const QDateTime& to) {
    return double(from.msecsTo(to)) / 86400000.0;
}

} // namespace

Memory Memory::parse(const QStringList& lines) {
    Memory memory;
    bool dailySeen = false;
    for (const QString& line : lines) {
        if (line.startsWith(dailyKey + u' ')) {
            const auto count = parseCount(line.mid(dailyKey.size() + 1), 1, 999);
            // The first valid line wins. If none is valid, the default limit stays.
            if (count && !dailySeen) {
                memory.dailyNew_ = *count;
                dailySeen = true;
            }
            continue;
        }
        const QString key = line.section(u' ', 0, 0);
        if (key == calibrationKey || key == calibration2Key || key == calibration3Key) {
            // A damaged line leaves the bins as they were; a later valid line with the same key
            // replaces an earlier one.
            if (const auto bins = parseBins(line))
                (key == calibrationKey    ? memory.calibration_
                 : key == calibration2Key ? memory.calibration2_
                                          : memory.calibration3_) = *bins;
            continue;
        }
        // The heading ends up here as well: it has two fields instead of eleven and is skipped
        // like an unknown line.
        const std::optional<Record> record = parseRecord(line);
        if (!record)
            continue;
        // When a question appears twice, the record with more answers is kept: 3 right and 1 wrong
        // replaces 2 and 1, and on a tie the earlier line stays.
        auto [at, inserted] = memory.records_.try_emplace(record->number, *record);
        if (!inserted &&
            qint64(record->right) + record->wrong > qint64(at->second.right) + at->second.wrong)
            at->second = *record;
    }
    return memory;
}

QStringList Memory::lines() const {
    QStringList lines{heading, dailyKey + u' ' + QString::number(dailyNew_)};
    lines << binsLine(calibrationKey, calibration_) << binsLine(calibration2Key, calibration2_)
          << binsLine(calibration3Key, calibration3_);
    for (const auto& [n, record] : records_)
        lines << recordLine(record);
    return lines;
}

// The result points into this Memory, so it must not be used after the Memory is replaced or
// destroyed. It is nullptr for a question never answered.
const Record* Memory::find(int number) const {
    const auto at = records_.find(number);
    return at == records_.end() ? nullptr : &at->second;
}

void Memory::review(int number, bool right, const QDateTime& when, Choices choices) {
    const QDateTime now = wholeSeconds(when);
    const fsrs::Rating rating = right ? fsrs::Rating::Good : fsrs::Rating::Again;
    auto [at, inserted] = records_.try_emplace(number);
    Record& r = at->second;
    std::optional<fsrs::Memory> before;
    int elapsed = 0;
    // The prediction has to come from the stored stability and last moment, before the lines
    // further down overwrite them. A first answer has no prediction to compare, so it enters no
    // bin.
    if (!inserted) {
        // The model's prediction for this answer, against the answer.
        const double predicted = recall(r, now);
        addToBins(calibration_, predicted, right);
        addToBins(choices == Choices::Three ? calibration3_ : calibration2_, predicted, right);
        before = fsrs::Memory{r.stability, r.difficulty};
        // Whole days since the last review; a clock set back counts as none.
        elapsed = int(std::max<qint64>(0, r.last.secsTo(now) / 86400));
    } else {
        // The first result and the starting day are set here once and left alone by later answers;
        // startedOn() and firstTries() count on that.
        r.number = number;
        r.firstRight = right;
        r.since = localDay(now);
    }
    // For a first answer `before` is still empty, which makes the model start from its initial
    // values.
    const fsrs::Step step = fsrs::review(before, elapsed, rating);
    r.stability = step.memory.stability;
    r.difficulty = step.memory.difficulty;
    // The state must go with lastRight below, since parseRecord() drops a record in which the two
    // disagree.
    r.state = right ? State::Review : State::Relearning;
    r.last = now;
    // A first right answer gets stability 2.3065 and is due in 2 days; a first wrong one gets
    // 0.212, which rounds to 0 and is raised to 1 day.
    r.due = now.addDays(step.intervalDays);
    r.lastRight = right;
    if (right)
        r.right = std::min(r.right + 1, maxCount);
    else
        r.wrong = std::min(r.wrong + 1, maxCount);
}

double Memory::recall(const Record& record, const QDateTime& now) {
    return fsrs::retrievability(record.stability, elapsedDays(record.last, now));
}

std::optional<double> Memory::recall(int number, const QDateTime& now) const {
    const Record* record = find(number);
    if (!record)
        return std::nullopt;
    return recall(*record, now);
}

void Memory::setDailyNew(int count) {
    // The same limits as in parse(), so a saved value is accepted when it is read back.
    dailyNew_ = std::clamp(count, 1, 999);
}

Memory::FirstTries Memory::firstTries() const {
    FirstTries tries;
    for (const auto& [n, record] : records_) {
        ++tries.total;
        if (record.firstRight)
            ++tries.right;
    }
    return tries;
}

int Memory::startedOn(const QDate& day) const {
    int count = 0;
    for (const auto& [n, record] : records_)
        if (record.since == day)
            ++count;
    return count;
}

QDate localDay(const QDateTime& at) {
    return at.toLocalTime().date();
}

// Compares local calendar days rather than moments: a question due at 20:00 today already counts
// as due in the morning.
bool isDue(const Record& record, const QDate& today) {
    return localDay(record.due) <= today;
}

QString stateText(const Record* record, const QDateTime& now) {
    if (!record)
        return QStringLiteral("nowe");
    const QDate today = localDay(now);
    if (isDue(*record, today))
        return QStringLiteral("do powtórki dziś");
    // At least 1 here, because anything due today or earlier has returned above.
    const qint64 days = today.daysTo(localDay(record->due));
    const QString when =
        days == 1 ? QStringLiteral("jutro") : QStringLiteral("za %1 dni").arg(days);
    if (isKnown(*record, now))
        return QStringLiteral("opanowane, następna powtórka ") + when;
    return QStringLiteral("w nauce, następna powtórka ") + when;
}

namespace {

QByteArray hashOf(const QStringList& files) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    bool any = false;
    for (const QString& name : files) {
        QFile file(QDir(bank::programFolder()).filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            // An unreadable file leaves a mark in the hash, so a bank with one file missing gets a
            // different id from the complete one.
            hash.addData(QByteArrayView("-"));
            continue;
        }
        any = true;
        hash.addData(&file);
        hash.addData(QByteArrayView("|"));
    }
    // If neither file could be read, the id is the fixed text "0"; otherwise it is the first ten
    // hex digits of the hash.
    return any ? hash.result().toHex().left(10) : QByteArray("0");
}

} // namespace

QString bankId(const QString& kategoria) {
    const QStringList files{bank::basicFileName, bank::specialistFileName(kategoria)};
    // The files are read once while they stay as they are.
    QString key;
    // Path, size and modification time stand in for the contents, so a repeated call costs two
    // file lookups instead of hashing both files.
    for (const QString& name : files) {
        const QFileInfo info(QDir(bank::programFolder()).filePath(name));
        key += info.absoluteFilePath() + u':' + QString::number(info.size()) + u':' +
               QString::number(info.lastModified().toMSecsSinceEpoch()) + u';';
    }
    // Shared by all calls and not locked, so bankId() and whatever uses it must stay on one
    // thread.
    static QHash<QString, QString> known;
    const auto at = known.constFind(key);
    if (at != known.constEnd())
        return *at;
    const QString id = QString::fromLatin1(hashOf(files));
    known.insert(key, id);
    return id;
}

// Category "C" with id "0123456789" gives "pamiec-c-0123456789.txt".
QString fileName(const QString& kategoria, const QString& bankId) {
    return QStringLiteral("pamiec-") + kategoria.toLower() + u'-' + bankId + QStringLiteral(".txt");
}

Memory read(const UserStore& store, const QString& kategoria, const QString& bankId) {
    const QString path = store.path(fileName(kategoria, bankId));
    // No file yet means nothing has been learned: the result has no records and the default daily
    // limit.
    if (!QFileInfo(path).isFile())
        return {};
    return Memory::parse(TextFile::readLines(path).lines);
}

namespace {
// Writes of memory files by this program, so that a cache sees them whatever the file's time.
quint64 memoryWrites = 0;
} // namespace

void write(const UserStore& store, const QString& kategoria, const QString& bankId,
           const Memory& memory) {
    // Counted before writing, so caches reload even if the write breaks off with an exception.
    ++memoryWrites;
    TextFile::writeLines(store.path(fileName(kategoria, bankId)), memory.lines(),
                         TextEncoding::Ansi);
}

Choices choicesOf(const QString& kategoria, int number) {
    try {
        const auto location = bank::locate(kategoria, number);
        return location && location->layout == bank::Layout::Specialist ? Choices::Three
                                                                        : Choices::Two;
    } catch (...) {
        // A question that cannot be looked up is counted as having two choices, so the answer is
        // still recorded.
        return Choices::Two;
    }
}

void recordAnswer(const UserStore& store, const QString& kategoria, int number, bool right,
                  const QDateTime& when) {
    // parseRecord() accepts numbers from 1 up, so a record with a lower one would be lost at the
    // next read.
    if (number <= 0)
        return;
    const QString id = bankId(kategoria);
    // Read afresh from the file, so a daily limit saved in the meantime survives the rewrite
    // below.
    Memory memory = read(store, kategoria, id);
    memory.review(number, right, when, choicesOf(kategoria, number));
    write(store, kategoria, id, memory);
}

const Memory& Cache::get(const UserStore& store, const QString& kategoria) {
    const QString path = store.path(fileName(kategoria, bankId(kategoria)));
    const QFileInfo info(path);
    // The path changes with the category and with the question files. The counter catches this
    // program's own writes, even two so close together that size and time stay equal; size and
    // time catch changes from outside.
    if (path != path_ || writes_ != memoryWrites || info.size() != size_ ||
        info.lastModified() != modified_) {
        path_ = path;
        writes_ = memoryWrites;
        // Size and time are noted before the file is read, so a change during the read shows up as
        // a difference at the next call and causes another reload.
        size_ = info.size();
        modified_ = info.lastModified();
        memory_ = read(store, kategoria, bankId(kategoria));
    }
    // The reference stays bound to the cache's single Memory; a later call, also for another
    // category, may replace what it shows.
    return memory_;
}

// Leaves the cached copy alone: write() raises the counter, and the next get() then loads the new
// limit.
void Cache::setDailyNew(const UserStore& store, const QString& kategoria, int count) {
    const QString id = bankId(kategoria);
    Memory memory = read(store, kategoria, id);
    memory.setDailyNew(count);
    write(store, kategoria, id, memory);
}

} // namespace memory
