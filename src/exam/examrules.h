#pragma once

#include <QLocale>
#include <QString>
#include <array>

class Random;

// The pure rules of an examination: slot ranges, the draw, points and the verdict.
namespace exam {

inline constexpr int slotCount = 32;
inline constexpr int basicSlots = 20;
inline constexpr int maxPoints = 74;
inline constexpr int passMark = 68;

struct Range {
    int low;  // inclusive
    int high; // inclusive
};

// The range slot k (1..32) draws from in a category. Basic slots are the same for every
// category. Specialist slots: B and C have fixed ranges; A, D and T, whose banks hold 36
// specialist questions, draw slot 21 + i from numbers 1298 + 3i .. 1300 + 3i.
// Returns {0, 0} for a specialist slot of an unknown category.
Range slotRange(const QString& kategoria, int slot);

// Whether the category has specialist slot ranges at all.
bool hasSpecialistRanges(const QString& kategoria);

// One uniform number of each range for slots first..last (1-based, inclusive), in slot order.
void drawSlots(const QString& kategoria, int first, int last, Random& random,
               std::array<int, slotCount + 1>& pnr);

// A slot scores its points when the given answer equals the correct one exactly.
inline bool scores(const QString& given, const QString& correct) { return given == correct; }

inline bool passed(int points) { return points >= passMark; }

// points / 74 * 100 rounded to one decimal (ties to even), shortest text, the locale's decimal
// separator: 68 -> "91,9" in Polish, 74 -> "100", 0 -> "0".
QString procent(int points, const QLocale& locale = QLocale());

// "68 na 74 (91,9 %)".
QString punktowText(int points, const QLocale& locale = QLocale());

// "POZYTYWNY" from 68 points up, "NEGATYWNY" below.
QString wynik(int points);

} // namespace exam
