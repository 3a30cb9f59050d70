// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/practice.h"

#include "bank/questionbank.h"
#include "bank/split.h"
#include "platform/textfile.h"
#include "state/examrules.h"
#include "state/fsrs.h"
#include "state/programstate.h"
#include "state/userstore.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <map>

namespace practice {

namespace {

// Turns a learner's question memory and the exam's layout into a daily practice queue, a pass
// probability and a small progress history kept on disk. The layout of a category is built from
// its bank files once per bank id and then served from a static table; the queue, group counts and
// estimates are computed from it and a memory::Memory passed in. For the estimate, predicted
// recalls become chances of a right answer, which are gathered per exam slot and combined into a
// distribution of points. The history is read, changed and written back as a whole, and an exam's
// prediction has to be taken before its answers are reviewed into the memory.
int categoryTotalOrZero(const QString& kategoria) {
    try {
        return bank::categoryTotal(kategoria);
    } catch (...) {
        return 0;
    }
}

// Yields 0 as the mark of unknown points: a record too short, text that is not a number, or a
// value outside 1..exam::maxPoints all end up there, so callers need only test for a positive
// number.
int pointsOf(const QStringList& record, bank::Layout layout) {
    const int field =
        layout == bank::Layout::Basic ? bank::basic::points : bank::specialist::points;
    if (field >= record.size())
        return 0;
    bool ok = false;
    const int points = record[field].trimmed().toInt(&ok);
    return ok && points > 0 && points <= exam::maxPoints ? points : 0;
}

} // namespace

// Builds the layout on the first call for a category and bank, then returns the stored one. A bank
// that fails to give its total yields a layout of 0 questions rather than an exception, and that
// result is stored too.
const ExamLayout& layoutOf(const QString& kategoria) {
    static QHash<QString, ExamLayout> known;
    // The bank id is part of the key, so changed bank files lead to a new layout while the program
    // runs instead of the stored one.
    const QString key = kategoria + u'/' + memory::bankId(kategoria);
    const auto at = known.constFind(key);
    if (at != known.constEnd())
        return *at;
    ExamLayout layout;
    layout.total = std::max(categoryTotalOrZero(kategoria), 0);
    // One element more than there are questions, so that a question number is its own index;
    // element 0 stays unused.
    layout.points.assign(size_t(layout.total) + 1, 0);
    layout.specialist.assign(size_t(layout.total) + 1, false);
    for (int k = 1; k <= exam::slotCount; ++k)
        layout.ranges[size_t(k - 1)] = exam::slotRange(kategoria, k);
    QHash<QString, QStringList> files;
    for (int n = 1; n <= layout.total; ++n) {
        try {
            const auto location = bank::locate(kategoria, n);
            if (!location)
                continue;
            // Set before the file is read: a question whose file then fails to read still counts
            // as specialist, only with 0 points.
            layout.specialist[size_t(n)] = location->layout == bank::Layout::Specialist;
            // Questions share files, so the lines of each file are kept for the length of the
            // build and not read again for the next question. A read that throws stores nothing,
            // so the next question of that file tries again.
            auto file = files.find(location->fileName);
            if (file == files.end())
                file = files.insert(location->fileName, bank::readLines(location->fileName));
            if (location->line < 0 || location->line >= file->size())
                continue;
            QStringList record;
            Split(file->at(location->line), &record);
            layout.points[size_t(n)] = pointsOf(record, location->layout);
        } catch (...) {
            // A bank that cannot be read gives no points; the trainer reports it where it shows
            // the question.
        }
    }
    return *known.insert(key, std::move(layout));
}

// Orders questions by the points they are expected to bring to one exam: points divided by the
// number of questions competing for the slot. A 3-point question in a slot of 10 weighs 0.3 and
// goes before a 1-point question in a slot of 4, which weighs 0.25. Questions that no slot draws
// weigh 0 and come last.
std::vector<int> newQuestionOrder(const ExamLayout& layout) {
    const int total = layout.total;
    std::vector<double> weight(size_t(std::max(total, 0)) + 1, 0.0);
    for (const exam::Range& range : layout.ranges) {
        if (range.low <= 0 || range.high < range.low)
            continue;
        const double size = range.high - range.low + 1;
        for (int n = range.low; n <= std::min(range.high, total); ++n) {
            // Unknown points count as 1 here, so a question whose record could not be read still
            // gets a place by its slot size.
            const int p = size_t(n) < layout.points.size() && layout.points[size_t(n)] > 0
                              ? layout.points[size_t(n)]
                              : 1;
            // Added rather than assigned, since a question lying in the ranges of several slots
            // can be drawn by each of them.
            weight[size_t(n)] += p / size;
        }
    }
    std::vector<int> order;
    for (int n = 1; n <= total; ++n)
        order.push_back(n);
    // The stable sort leaves questions of equal weight in rising number, so the order is the same
    // on each run.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return weight[size_t(a)] > weight[size_t(b)]; });
    return order;
}

// Puts due reviews first and unlimited in number, then new questions in the order of newOrder up
// to what is left of the daily number.
std::vector<int> todayQueue(const memory::Memory& memory, const QDateTime& now,
                            const std::vector<int>& newOrder) {
    const QDate today = memory::localDay(now);
    std::vector<std::pair<double, int>> due;
    for (const auto& [n, record] : memory.records())
        if (memory::isDue(record, today))
            due.emplace_back(memory::Memory::recall(record, now), n);
    // The pairs sort by recall first, so the question most likely forgotten leads; equal recalls
    // fall back to the lower number.
    std::sort(due.begin(), due.end());
    std::vector<int> queue;
    for (const auto& [recall, n] : due)
        queue.push_back(n);
    // With a daily number of 20 and 5 questions first answered today, 15 are left. The result is
    // negative when the daily number was lowered below what was already started, hence the test
    // for <= 0 below.
    int room = memory.dailyNew() - memory.startedOn(today);
    for (int n : newOrder) {
        if (room <= 0)
            break;
        // Questions already answered are passed over without using up room.
        if (!memory.find(n)) {
            queue.push_back(n);
            --room;
        }
    }
    return queue;
}

int knownCount(const memory::Memory& memory, const QDateTime& now, int total) {
    int count = 0;
    for (const auto& [n, record] : memory.records())
        if (n <= total && memory::isKnown(record, now))
            ++count;
    return count;
}

// Groups 0, 1, 2 are basic questions of 3, 2, 1 points and 3, 4, 5 specialist ones in the same
// order: a specialist question of 2 points gives 3 + (3 - 2) = 4. Points outside 1..3, including
// the 0 of unknown points, give -1, which callers must test before indexing.
int groupOf(bool specialist, int points) {
    if (points < 1 || points > 3)
        return -1;
    return (specialist ? 3 : 0) + (3 - points);
}

// Undoes the numbering of groupOf, so the two must change together: group 4 gives 3 - 4 % 3 = 2
// points and the specialist wording.
QString groupName(int group) {
    if (group < 0 || group >= groupCount)
        return QString();
    return (group < 3 ? QStringLiteral("podstawowe za ") : QStringLiteral("specjalistyczne za ")) +
           QString::number(3 - group % 3) + QStringLiteral(" pkt");
}

std::array<int, groupCount> groupSizes(const ExamLayout& layout) {
    std::array<int, groupCount> sizes{};
    for (int n = 1; n <= layout.total; ++n) {
        const int group = groupOf(layout, n);
        if (group >= 0)
            ++sizes[size_t(group)];
    }
    return sizes;
}

// Counts by the same groups as groupSizes, so each count can be set against the size of its group.
// Records numbered above the layout's total are left out.
std::array<int, groupCount> knownByGroup(const memory::Memory& memory, const QDateTime& now,
                                         const ExamLayout& layout) {
    std::array<int, groupCount> known{};
    for (const auto& [n, record] : memory.records()) {
        if (n > layout.total)
            continue;
        const int group = groupOf(layout, n);
        if (group >= 0 && memory::isKnown(record, now))
            ++known[size_t(group)];
    }
    return known;
}

// Acts as if 10 more questions had been tried with 5 right, which keeps a few answers from
// swinging the result: no tries give 0.5, and 8 right of 10 give 13 / 20 = 0.65.
double priorRecall(const memory::Memory::FirstTries& tries) {
    return (tries.right + 5.0) / (tries.total + 10.0);
}

// Element 0 holds questions of two choices, element 1 those of three; examSlots indexes by the
// same rule. A number beyond the layout counts as two choices.
std::array<memory::Memory::FirstTries, 2> firstTriesByChoices(const memory::Memory& memory,
                                                              const ExamLayout& layout) {
    std::array<memory::Memory::FirstTries, 2> tries{};
    for (const auto& [n, record] : memory.records()) {
        const bool three = size_t(n) < layout.specialist.size() && layout.specialist[size_t(n)];
        memory::Memory::FirstTries& t = tries[three ? 1 : 0];
        ++t.total;
        t.right += record.firstRight ? 1 : 0;
    }
    return tries;
}

namespace {

double logistic(double x) {
    return 1.0 / (1.0 + std::exp(-x));
}

// The clamp keeps the logarithm finite at a probability of exactly 0 or 1.
double logit(double p) {
    const double q = std::clamp(p, 1e-9, 1.0 - 1e-9);
    return std::log(q / (1.0 - q));
}

// The chance of knowing the answer (rightChance).
double knowing(double recall, double shift) {
    // Written as a negation so that a NaN recall also ends here.
    if (!(recall > 0))
        return 0;
    if (recall >= 1)
        return 1;
    // The curve turns about the desired retention: with a shift of 0, a recall equal to it comes
    // out unchanged, and recallSlope sets how fast the result moves away on either side. The shift
    // moves the whole curve in log-odds.
    const double pivot = logit(fsrs::desiredRetention);
    return logistic(pivot + shift + recallSlope * (logit(recall) - pivot));
}

} // namespace

// A learner who does not know the answer still guesses right with chance g. With knowing at 0.8,
// two choices give 0.5 + 0.5 * 0.8 = 0.9 and three give about 0.87; the result never falls below g
// for a recall of 0.
double rightChance(double recall, double shift, memory::Choices choices) {
    const double g = memory::guessChance(choices);
    return g + (1.0 - g) * knowing(recall, shift);
}

// Fits one number, the shift used by rightChance, to how this learner's reviews turned out against
// their predictions. The -shift^2 / 2 term pulls it towards 0, so a few reviews move it little and
// many can move it far, within -maxShift..maxShift.
double learnerShift(const memory::Memory& memory, memory::Choices choices) {
    const memory::Memory::Calibration& bins = memory.calibration(choices);
    if (std::all_of(bins.begin(), bins.end(),
                    [](const memory::Memory::CalibrationBin& bin) { return bin.count == 0; }))
        return 0;
    const double g = memory::guessChance(choices);
    // The log of the posterior at a shift, but for a constant: -shift^2 / 2 plus, for each bin
    // of n reviews with y right at mean recall r, y log p + (n - y) log(1 - p) with
    // p = rightChance(r, shift).
    auto logPosterior = [&](double shift) {
        double sum = -shift * shift / 2;
        for (const memory::Memory::CalibrationBin& bin : bins) {
            if (bin.count == 0)
                continue;
            // The bin holds the sum of its predictions, so dividing by the count gives the mean;
            // empty bins were skipped above to avoid a division by zero.
            const double p = g + (1.0 - g) * knowing(bin.predicted / bin.count, shift);
            const double wrong = bin.count - bin.right;
            if (bin.right > 0)
                sum += bin.right * std::log(std::max(p, 1e-300));
            // The floor matters when the mean recall reaches 1: then 1 - p is 0 and its logarithm
            // would be minus infinity.
            if (wrong > 0)
                sum += wrong * std::log(std::max(1.0 - p, 1e-300));
        }
        return sum;
    };
    // The guess makes the posterior not always single-peaked: the best of a grid over the whole
    // range first, then the peak near it by golden sections.
    constexpr double step = 0.05;
    // Starting from 0 with a strict comparison means another shift wins only when it is really
    // better than no shift.
    double best = 0, bestValue = logPosterior(0);
    for (double shift = -maxShift; shift <= maxShift; shift += step) {
        const double value = logPosterior(shift);
        if (value > bestValue) {
            best = shift;
            bestValue = value;
        }
    }
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    // One grid step to either side of the best point brackets the peak, cut off at the ends of the
    // allowed range.
    double low = std::max(-maxShift, best - step), high = std::min(maxShift, best + step);
    // Each round keeps about 0.618 of the bracket, so 60 rounds shrink its width of at most 0.1 to
    // around 1e-14.
    for (int i = 0; i < 60; ++i) {
        const double left = high - ratio * (high - low), right = low + ratio * (high - low);
        if (logPosterior(left) < logPosterior(right))
            low = left;
        else
            high = right;
    }
    return (low + high) / 2;
}

// Builds the distribution of the total score slot by slot, treating slots as independent and each
// candidate of a slot as equally likely to be drawn. Empty slots add no points and change nothing.
double passProbability(const std::vector<Slot>& exam, int passMark) {
    // dist[v]: the chance of v points after the slots so far.
    std::vector<double> dist{1.0};
    for (const Slot& slot : exam) {
        if (slot.empty())
            continue;
        std::map<int, double> earn; // points -> chance, the slot's own distribution
        double none = 0;
        for (const Candidate& c : slot) {
            // The chance that this candidate is drawn and answered right. Two 3-point candidates
            // with recalls 1 and 0.5 give earn[3] = 0.5 + 0.25 = 0.75 and leave 0.25 for none.
            const double r = std::clamp(c.recall, 0.0, 1.0) / double(slot.size());
            if (c.points > 0)
                earn[c.points] += r;
            // A candidate without points puts its whole share here, so none and the chances in
            // earn add up to 1 and no probability is lost.
            none += 1.0 / double(slot.size()) - (c.points > 0 ? r : 0.0);
        }
        int most = 0;
        for (const auto& [p, chance] : earn)
            most = std::max(most, p);
        // The highest total so far is dist.size() - 1; adding the slot's largest points to it
        // gives the last index written below.
        std::vector<double> next(dist.size() + size_t(most), 0.0);
        for (size_t v = 0; v < dist.size(); ++v) {
            if (dist[v] == 0)
                continue;
            next[v] += dist[v] * none;
            for (const auto& [p, chance] : earn)
                next[v + size_t(p)] += dist[v] * chance;
        }
        dist = std::move(next);
    }
    double pass = 0;
    // A pass mark above the highest reachable total leaves the sum at 0.
    for (size_t v = size_t(std::max(passMark, 0)); v < dist.size(); ++v)
        pass += dist[v];
    // Rounding in the many additions can carry the sum slightly past 1.
    return std::clamp(pass, 0.0, 1.0);
}

// Gives each answered question its calibrated chance of a right answer, and each new one the
// learner's share of right first answers for that number of choices. That share already contains
// lucky guesses, so it does not go through rightChance.
std::vector<Slot> examSlots(const memory::Memory& memory, const QDateTime& now,
                            const ExamLayout& layout) {
    const auto tries = firstTriesByChoices(memory, layout);
    const std::array<double, 2> prior{priorRecall(tries[0]), priorRecall(tries[1])};
    const std::array<double, 2> shift{learnerShift(memory, memory::Choices::Two),
                                      learnerShift(memory, memory::Choices::Three)};
    std::vector<Slot> drawn;
    for (const exam::Range& range : layout.ranges) {
        Slot slot;
        for (int n = std::max(range.low, 1); n <= range.high && range.low > 0; ++n) {
            const std::optional<double> recall = memory.recall(n, now);
            const int p = size_t(n) < layout.points.size() ? layout.points[size_t(n)] : 0;
            const bool three = size_t(n) < layout.specialist.size() && layout.specialist[size_t(n)];
            slot.push_back(
                {p, recall ? rightChance(*recall, shift[three ? 1 : 0],
                                         three ? memory::Choices::Three : memory::Choices::Two)
                           : prior[three ? 1 : 0]});
        }
        // A slot without a valid range is pushed empty rather than skipped: chanceToday pairs
        // drawn[k] with layout.ranges[k] by position.
        drawn.push_back(std::move(slot));
    }
    return drawn;
}

// Besides the pass chance, spreads the points expected to be lost over the question groups and
// names up to two groups that cost the most.
Chance chanceToday(const memory::Memory& memory, const QDateTime& now, const ExamLayout& layout) {
    Chance chance;
    const std::vector<Slot> drawn = examSlots(memory, now, layout);
    chance.pass = passProbability(drawn, exam::passMark);
    for (size_t k = 0; k < drawn.size(); ++k) {
        const exam::Range& range = layout.ranges[k];
        for (size_t i = 0; i < drawn[k].size(); ++i) {
            const Candidate& c = drawn[k][i];
            // Candidates were added in rising number from range.low, so the position in the slot
            // gives back the question number.
            const int group = groupOf(layout, range.low + int(i));
            if (group >= 0)
                chance.expectedLoss[size_t(group)] +=
                    (1.0 - c.recall) * c.points / double(drawn[k].size());
        }
    }
    std::array<int, groupCount> order{0, 1, 2, 3, 4, 5};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return chance.expectedLoss[size_t(a)] > chance.expectedLoss[size_t(b)];
    });
    // A group that loses nothing is not named, so costliest keeps its initial value there.
    for (size_t i = 0; i < 2; ++i)
        if (chance.expectedLoss[size_t(order[i])] > 0)
            chance.costliest[i] = order[i];
    return chance;
}

QString chanceText(double pass) {
    return QStringLiteral("Szansa na zdanie egzaminu dziś: %1 %")
        .arg(int(std::lround(std::clamp(pass, 0.0, 1.0) * 100.0)));
}

namespace {

constexpr size_t maxDays = 400;
constexpr size_t maxExams = 100;
// Written as the first line of the file; parse does not check it and passes over it like any other
// line that matches neither kind.
const QString historyHeading = QStringLiteral("kelvana-postep 1");

// Refuses leading zeros, so "0" passes and "07" does not: an accepted number is written back
// exactly as it was read. The length limit also keeps toInt within its range.
bool digitsOnly(const QString& text, int most) {
    if (text.isEmpty() || text.size() > most || (text.size() > 1 && text.front() == u'0'))
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// Accepts a line only if its values would be written back in the same form, and drops the others
// without an error. Splitting on single spaces means a doubled space changes the field count and
// the line is dropped.
History History::parse(const QStringList& lines) {
    History history;
    std::map<QDate, Day> days;
    for (const QString& line : lines) {
        const QStringList f = line.split(u' ');
        if (f.size() == 2 + groupCount && f[0] == u"dzien") {
            Day day;
            day.day = QDate::fromString(f[1], Qt::ISODate);
            // The round trip through text refuses dates that the parser accepts but lines() would
            // write differently.
            if (!day.day.isValid() || day.day.toString(Qt::ISODate) != f[1])
                continue;
            bool ok = true;
            for (int g = 0; g < groupCount; ++g) {
                ok = ok && digitsOnly(f[2 + g], 6);
                day.known[size_t(g)] = f[2 + g].toInt();
            }
            if (ok)
                days[day.day] = day;
        } else if (f.size() == 4 && f[0] == u"egzamin") {
            Exam exam;
            exam.at = QDateTime::fromString(f[1], Qt::ISODate);
            // Only moments marked as UTC are accepted, which is the form lines() writes.
            if (!exam.at.isValid() || exam.at.timeSpec() != Qt::UTC ||
                exam.at.toString(Qt::ISODate) != f[1] || !digitsOnly(f[2], 2))
                continue;
            exam.points = f[2].toInt();
            bool ok = false;
            exam.predicted = f[3].toDouble(&ok);
            // The negated comparison also refuses NaN.
            if (!ok || exam.points > exam::maxPoints || !(exam.predicted >= 0) ||
                exam.predicted > 1 ||
                QString::number(exam.predicted, 'g', QLocale::FloatingPointShortest) != f[3])
                continue;
            history.exams.push_back(exam);
        }
    }
    for (const auto& [d, day] : days)
        history.days.push_back(day);
    // Days are in rising order here, so cutting at the front drops the oldest.
    if (history.days.size() > maxDays)
        history.days.erase(history.days.begin(), history.days.end() - std::ptrdiff_t(maxDays));
    if (history.exams.size() > maxExams)
        history.exams.erase(history.exams.begin(), history.exams.end() - std::ptrdiff_t(maxExams));
    return history;
}

QStringList History::lines() const {
    QStringList lines{historyHeading};
    for (const Day& day : days) {
        QStringList f{QStringLiteral("dzien"), day.day.toString(Qt::ISODate)};
        for (int known : day.known)
            f << QString::number(known);
        lines << f.join(u' ');
    }
    for (const Exam& exam : exams)
        lines << QStringList{QStringLiteral("egzamin"), exam.at.toUTC().toString(Qt::ISODate),
                             QString::number(exam.points),
                             QString::number(exam.predicted, 'g', QLocale::FloatingPointShortest)}
                     .join(u' ');
    return lines;
}

// Relies on the days being sorted for the binary search and inserts so that they stay sorted. A
// second call for a day replaces its counts; when the list is over its limit the earliest day
// goes.
void History::setDay(const Day& day) {
    auto at = std::lower_bound(days.begin(), days.end(), day.day,
                               [](const Day& d, const QDate& when) { return d.day < when; });
    if (at != days.end() && at->day == day.day)
        *at = day;
    else
        days.insert(at, day);
    if (days.size() > maxDays)
        days.erase(days.begin());
}

// Exams stay in the order they were added, not sorted by time, so the one dropped at the limit is
// the one added first.
void History::addExam(const Exam& exam) {
    exams.push_back(exam);
    if (exams.size() > maxExams)
        exams.erase(exams.begin());
}

QString historyFileName(const QString& kategoria, const QString& bankId) {
    return QStringLiteral("postep-") + kategoria.toLower() + u'-' + bankId + QStringLiteral(".txt");
}

// A history that does not exist yet reads as empty. The bank id in the name gives a changed bank a
// history of its own.
History readHistory(const UserStore& store, const QString& kategoria) {
    const QString path = store.path(historyFileName(kategoria, memory::bankId(kategoria)));
    if (!QFileInfo(path).isFile())
        return {};
    return History::parse(TextFile::readLines(path).lines);
}

void writeHistory(const UserStore& store, const QString& kategoria, const History& history) {
    TextFile::writeLines(store.path(historyFileName(kategoria, memory::bankId(kategoria))),
                         history.lines(), TextEncoding::Ansi);
}

// Replaces today's entry with counts taken at this moment, so it can be called repeatedly in a
// day. An empty memory leaves the file alone.
void noteToday(const UserStore& store, const QString& kategoria, const memory::Memory& memory,
               const QDateTime& now) {
    if (memory.records().empty())
        return;
    History history = readHistory(store, kategoria);
    history.setDay({memory::localDay(now), knownByGroup(memory, now, layoutOf(kategoria))});
    writeHistory(store, kategoria, history);
}

// Stores an exam in both places: its answers as reviews in the memory, its points and the
// prediction in the history.
void recordExam(const UserStore& store, const QString& kategoria, const ExamSheet& sheet,
                int points, const QDateTime& now) {
    const QString id = memory::bankId(kategoria);
    memory::Memory memory = memory::read(store, kategoria, id);
    // Taken before the reviews below, which change the recalls; afterwards the exam's own answers
    // would be part of its prediction.
    const double predicted = chanceToday(memory, now, layoutOf(kategoria)).pass;
    for (int k = 1; k <= ExamSheet::count; ++k)
        if (sheet.pnr[size_t(k)] > 0 && !sheet.odp[size_t(k)].isEmpty())
            memory.review(sheet.pnr[size_t(k)], sheet.odp[size_t(k)] == sheet.prawodp[size_t(k)],
                          now, memory::choicesOf(kategoria, sheet.pnr[size_t(k)]));
    memory::write(store, kategoria, id, memory);
    History history = readHistory(store, kategoria);
    // Cut to whole seconds in UTC, the precision the history file keeps, so the entry equals what
    // is read back later.
    history.addExam({QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch(), Qt::UTC),
                     std::clamp(points, 0, exam::maxPoints), predicted});
    // Uses the memory after the reviews, so today's counts include what the exam changed.
    history.setDay({memory::localDay(now), knownByGroup(memory, now, layoutOf(kategoria))});
    writeHistory(store, kategoria, history);
}

} // namespace practice
