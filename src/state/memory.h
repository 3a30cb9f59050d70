// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>

class UserStore;

// The memory of every question of one category and one bank: how well each question is known,
// by the FSRS-6 model (state/fsrs.h), and when it is due again. Every checked answer is a
// review: right = Good, wrong = Again.
namespace memory {

enum class State {
    New = 0,        // never answered (such questions have no line)
    Review = 2,     // the last answer was right
    Relearning = 3, // the last answer was wrong
};

struct Record {
    int number = 0;
    State state = State::New;
    double stability = 0;
    double difficulty = 0;
    QDateTime due;  // UTC, whole seconds
    QDateTime last; // the last review, UTC, whole seconds
    QDate since;    // the learner's day of the first answer
    bool lastRight = false;
    bool firstRight = false; // the first answer ever given
    int right = 0;
    int wrong = 0;
    bool operator==(const Record&) const = default;
};

// A question is known when its last answer was right and its predicted recall is at least this
// (just after a wrong answer the recall of the answer shown is high for a few hours, but the
// question was not known).
inline constexpr double knownRecall = 0.9;

inline constexpr int defaultDailyNew = 20;

// How many answers a question offers: TAK/NIE (a basic question) or A/B/C (a specialist one).
enum class Choices { Two = 2, Three = 3 };
// The chance of a right answer by a blind guess: 1/2 or 1/3.
inline double guessChance(Choices choices) {
    return 1.0 / double(int(choices));
}

class Memory {
public:
    // Lines of a memory file. A line that is not a whole, valid question line (or the daily
    // number, or a line of calibration bins) is dropped; the rest is kept. Of two lines for one
    // question the one with more answers is kept (the first on a tie); of two valid lines of the
    // same bins, the last.
    static Memory parse(const QStringList& lines);
    // The file's lines: a heading, the daily number, the calibration bins ("kalibracja" of all
    // reviews, then "kalibracja-2" and "kalibracja-3" by the number of choices; a reader that
    // knows only the first drops the others as junk), then one line a question by number:
    // number, state (2 last answer right, 3 wrong), stability (days), difficulty (1..10), due
    // and last review (UTC), the day of the first answer, last answer (1 right, 0 wrong), first
    // answer, right answers, wrong answers.
    QStringList lines() const;

    const std::map<int, Record>& records() const { return records_; }
    const Record* find(int number) const;

    // A review of question `number`, of `choices` answers to choose from, at `when`.
    void review(int number, bool right, const QDateTime& when, Choices choices = Choices::Two);

    // Predicted recall now; nullopt for a question never answered.
    std::optional<double> recall(int number, const QDateTime& now) const;
    static double recall(const Record& record, const QDateTime& now);

    // How many new questions "Na dziś" brings in a day (1..999).
    int dailyNew() const { return dailyNew_; }
    void setDailyNew(int count);

    // First answers over all questions answered: right ones and all.
    struct FirstTries {
        int right = 0;
        int total = 0;
    };
    FirstTries firstTries() const;
    // Questions first answered on `day`.
    int startedOn(const QDate& day) const;

    // How the predicted recall has fared against this learner's answers: reviews of questions
    // answered before, in ten bins of the recall predicted at the time (0-10 %, ..., 90-100 %),
    // with the sum of the predictions and the right answers. All reviews together, and by the
    // number of choices of the question.
    struct CalibrationBin {
        int count = 0;
        double predicted = 0;
        int right = 0;
        bool operator==(const CalibrationBin&) const = default;
    };
    using Calibration = std::array<CalibrationBin, 10>;
    const Calibration& calibration() const { return calibration_; }
    const Calibration& calibration(Choices choices) const {
        return choices == Choices::Three ? calibration3_ : calibration2_;
    }

    bool operator==(const Memory&) const = default;

private:
    std::map<int, Record> records_;
    int dailyNew_ = defaultDailyNew;
    Calibration calibration_{};
    Calibration calibration2_{};
    Calibration calibration3_{};
};

inline bool isKnown(const Record& record, const QDateTime& now) {
    return record.lastRight && Memory::recall(record, now) >= knownRecall;
}

// The learner's local calendar day of a moment.
QDate localDay(const QDateTime& at);
// Whether a question answered before is due on `today` (its due day is today or earlier).
bool isDue(const Record& record, const QDate& today);

// "nowe", "do powtórki dziś", "opanowane, następna powtórka za 12 dni" (or "do nauki, następna
// powtórka jutro" while its recall is below 0.9).
QString stateText(const Record* record, const QDateTime& now);

// Which bank a program folder holds, as a short id: a hash of the bytes of its basic bank file
// and the category's specialist file ("0" when neither can be read). A changed bank gets a new
// id, so its memory starts anew and an old one is never mixed in.
QString bankId(const QString& kategoria);

// "pamiec-c-<bank id>.txt".
QString fileName(const QString& kategoria, const QString& bankId);

// The memory file of a category and bank in the user data folder: an empty memory when it does
// not exist; junk lines dropped. FileOpenError when it exists and cannot be read.
Memory read(const UserStore& store, const QString& kategoria, const QString& bankId);
// Replaces the file atomically; FileWriteError when it cannot be written.
void write(const UserStore& store, const QString& kategoria, const QString& bankId,
           const Memory& memory);

// The choices of question `number` of the program folder's bank: three for a specialist
// question, two otherwise (and when the bank cannot be read).
Choices choicesOf(const QString& kategoria, int number);

// Reads, reviews, writes: each checked answer goes through here. Does nothing for question 0.
void recordAnswer(const UserStore& store, const QString& kategoria, int number, bool right,
                  const QDateTime& when);

// The memory of the current category and bank as last read, read again only when its file was
// written since (by this program or another).
class Cache {
public:
    const Memory& get(const UserStore& store, const QString& kategoria);
    void setDailyNew(const UserStore& store, const QString& kategoria, int count);

private:
    QString path_;
    quint64 writes_ = 0;
    qint64 size_ = -1;
    QDateTime modified_;
    Memory memory_;
};

} // namespace memory
