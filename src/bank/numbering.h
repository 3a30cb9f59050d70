// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/errors.h"

#include <QString>
#include <array>

// How a program folder numbers its questions. A folder of the original layout (the sample)
// has the fixed numbering: 1297 basic questions, totals B 1479 and C 1498, and fixed slot
// ranges. A folder made by the catalogue import says in "numeracja.txt" which category and
// language its bank holds, how many basic questions and questions in all, and the range of
// bank numbers each of the 32 examination slots draws from.
namespace bank {

inline const QString numberingFileName = QStringLiteral("numeracja.txt");

struct Range {
    int low = 0;  // inclusive
    int high = 0; // inclusive
    friend bool operator==(const Range&, const Range&) = default;
};

inline constexpr int slotCount = 32;
inline constexpr int basicSlots = 20;

// The fixed numbering's counts: basic questions, and the totals of B and C.
namespace fixed {
inline constexpr int basic = 1297;
inline constexpr int totalB = 1479;
inline constexpr int totalC = 1498;
} // namespace fixed

struct Numbering {
    // True when read from the folder's numeracja.txt; false for the fixed numbering.
    bool own = false;
    // The bank's category ("A".."T"); empty for the fixed numbering, which serves every code.
    QString kategoria;
    // The language of the bank's texts: "pl", "en", "de" or "uk".
    QString jezyk = QStringLiteral("pl");
    // Count of basic questions (wspolnych): numbers 1..podstawowych are basic.
    int podstawowych = 0;
    // Highest number of the bank's category (own numbering only).
    int wszystkich = 0;
    // Slot k's range at index k (own numbering only; index 0 unused).
    std::array<Range, slotCount + 1> ranges{};

    // Highest valid question number of a category: the fixed totals (B 1479, C 1498; A, D and
    // T from the lines of their specialist file, which is then read), or wszystkich for the
    // bank's own category; podstawowych for a category the folder's bank does not hold.
    // 0 for an unknown code.
    int total(const QString& kategoria) const;
    // The highest number the learning page's number holder takes: 1498 in the fixed numbering,
    // wszystkich in a folder's own.
    int highest() const;
    // The range slot k (1..32) draws from; {0, 0} where the category has none.
    Range slotRange(const QString& kategoria, int slot) const;
    // Whether the category has specialist slot ranges at all.
    bool hasSpecialistRanges(const QString& kategoria) const;
};

// The fixed numbering of a folder without numeracja.txt.
const Numbering& fixedNumbering();

// A numeracja.txt that cannot be read or says something inconsistent; names the file.
class NumberingError : public KelvanaError {
public:
    NumberingError(const QString& path, const QString& reason);
};

// Reads the text of a numeracja.txt (`path` only names it in errors). NumberingError when a
// line is malformed, a key is missing or repeated, or the ranges do not fit the counts.
Numbering parseNumbering(const QByteArray& text, const QString& path);

// The numbering of the program folder (the current directory, now): its numeracja.txt when the
// folder has one, else the fixed numbering. The file is read again whenever its size or time
// of change differs from the last read. NumberingError for a file that cannot be used.
Numbering numbering();

// The catalogue's "Numer pytania" of bank number n, from the folder's numery.txt; empty where
// the folder has no such file or no line for n.
QString officialNumber(int n);

// What a learner reads to answer, in the bank's language: the answers of a yes/no question and
// the points of a question.
struct AnswerWords {
    QString jezyk;
    QString yes;
    QString no;
    // A points field with its unit: on the learning page "2 pkt.", on the exam page "2 pkt";
    // "1 pt" / "2 pts", "2 Pkt.", "2 бал." in the other languages, on both pages.
    QString points(const QString& field, bool examPage) const;
};
AnswerWords answerWords(const QString& jezyk);

} // namespace bank
