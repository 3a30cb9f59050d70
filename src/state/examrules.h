// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/numbering.h"

#include <QLocale>
#include <QString>
#include <array>

class Random;

// The pure rules of an examination: slot ranges, the draw, points and the verdict.
namespace exam {

inline constexpr int slotCount = bank::slotCount;
inline constexpr int basicSlots = bank::basicSlots;
inline constexpr int maxPoints = 74;
inline constexpr int passMark = 68;

using Range = bank::Range;

// The range slot k (1..32) draws from in a category, in the program folder's numbering
// (bank/numbering.h): the folder's own ranges, or the fixed ones (basic slots the same for
// every category; B and C their fixed specialist ranges; A, D and T, whose sample banks hold
// 36 specialist questions, three numbers a slot after the basic ones). {0, 0} for a specialist
// slot of a category without ranges.
Range slotRange(const QString& kategoria, int slot);

// Whether the category has specialist slot ranges at all in the program folder's numbering.
bool hasSpecialistRanges(const QString& kategoria);

// One uniform number of each range for slots first..last (1-based, inclusive), in slot order,
// in the program folder's numbering or in the one given.
void drawSlots(const QString& kategoria, int first, int last, Random& random,
               std::array<int, slotCount + 1>& pnr);
void drawSlots(const bank::Numbering& numbering, const QString& kategoria, int first, int last,
               Random& random, std::array<int, slotCount + 1>& pnr);

// A slot scores its points when the given answer equals the correct one exactly.
inline bool scores(const QString& given, const QString& correct) {
    return given == correct;
}

inline bool passed(int points) {
    return points >= passMark;
}

// points / 74 * 100 rounded to one decimal (ties to even), shortest text, the locale's decimal
// separator: 68 -> "91,9" in Polish, 74 -> "100", 0 -> "0".
QString procent(int points, const QLocale& locale = QLocale());

// "68 na 74 (91,9 %)".
QString punktowText(int points, const QLocale& locale = QLocale());

// "POZYTYWNY" from 68 points up, "NEGATYWNY" below.
QString wynik(int points);

// "Wynik POZYTYWNY. Punktów 68 na 74 (91,9 %)", "Wynik NEGATYWNY. Punktów 67 na 74 (90,5 %)".
QString resultText(int points, const QLocale& locale = QLocale());

// What a slot adds when it is left: the whole number of its record's points field when an answer
// was given and equals the correct one, else 0 (the field is then not looked at). ConvertError
// when a scoring slot's field is not a whole number.
int slotPoints(const QString& given, const QString& correct, const QString& pointsField);

// A dial of the answer-time gauge: its maximum and the upper ends of the light red and light
// yellow bands (the light green band runs from yellowTo to the maximum).
struct Dial {
    int maximum;
    int redTo;
    int yellowTo;
};
inline constexpr Dial dial15{15, 5, 10};
inline constexpr Dial dial50{50, 10, 30};
// The reading time of a basic question, and the short one that replaces it in the review.
inline constexpr int readingMs = 20000;
inline constexpr int reviewReadingMs = 100;
// The exam clock's start: 24:59, counted down to 00:00.
inline constexpr int clockStartMin = 24;
inline constexpr int clockStartSec = 59;
// The longest a film is watched in an examination (ticks of the one-second film watch): then
// the answer time opens even while it still plays.
inline constexpr int filmWatchCapSeconds = 180;
// The dial that opens the answer time: 15 seconds for slots 1 to 20, 50 for any other value.
Dial dialFor(int slot);

// The exam clock after one more second: at a minute boundary the minute turns over (and is shown
// anew); the examination ends on the second that reaches 00:00.
struct ClockReading {
    int min;
    int sec;
    bool minuteTurned;
    bool ended;
};
ClockReading clockTick(int min, int sec);
// Two digits, with a leading "0" below 10: 5 -> "05", 24 -> "24".
QString twoDigits(int value);

} // namespace exam
