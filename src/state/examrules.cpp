// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/examrules.h"

#include "platform/errors.h"
#include "platform/random.h"

namespace exam {

// Works out an examination's question draw, points, verdict texts and clock in functions that keep
// no state of their own. Slot ranges come from bank::numbering() or from a numbering the caller
// passes. The texts build on one another: resultText() uses wynik() and punktowText(), which in
// turn uses procent().
bool hasSpecialistRanges(const QString& kategoria) {
    return bank::numbering().hasSpecialistRanges(kategoria);
}

Range slotRange(const QString& kategoria, int slot) {
    return bank::numbering().slotRange(kategoria, slot);
}

void drawSlots(const QString& kategoria, int first, int last, Random& random,
               std::array<int, slotCount + 1>& pnr) {
    drawSlots(bank::numbering(), kategoria, first, last, random, pnr);
}

void drawSlots(const bank::Numbering& numbering, const QString& kategoria, int first, int last,
               Random& random, std::array<int, slotCount + 1>& pnr) {
    for (int k = first; k <= last; ++k) {
        // pnr is indexed by the slot number itself, so first must be at least 1 and last at most
        // slotCount. Slots outside first..last keep their numbers.
        const Range range = numbering.slotRange(kategoria, k);
        pnr[k] = random.uniform(range.low, range.high);
    }
}

QString procent(int points, const QLocale& locale) {
    // Tenths of a percent, rounded exactly: points * 1000 / 74, ties to the even neighbour.
    const qint64 numerator = qint64(points) * 1000;
    const qint64 denominator = maxPoints;
    qint64 tenths = numerator / denominator;
    qint64 remainder = numerator % denominator;
    // Division truncates toward zero; this makes it a floor, so the remainder is 0..73 and the
    // rounding below also holds for negative points.
    if (remainder < 0) {
        remainder += denominator;
        --tenths;
    }
    // For 68 points, 68000 / 74 is 918 with remainder 68; 136 > 74 rounds up to 919, shown as
    // 91,9.
    if (2 * remainder > denominator || (2 * remainder == denominator && (tenths & 1)))
        ++tenths;
    const qint64 whole = tenths / 10;
    const qint64 fraction = tenths % 10;
    QString text = locale.toString(whole);
    if (fraction != 0) {
        text += locale.decimalPoint() + QString::number(qAbs(fraction));
        if (whole == 0 && tenths < 0)
            text.prepend(locale.negativeSign());
    }
    return text;
}

QString punktowText(int points, const QLocale& locale) {
    return QString::number(points) + QStringLiteral(" na 74 (") + procent(points, locale) +
           QStringLiteral(" %)");
}

QString wynik(int points) {
    return passed(points) ? QStringLiteral("POZYTYWNY") : QStringLiteral("NEGATYWNY");
}

QString resultText(int points, const QLocale& locale) {
    return QStringLiteral("Wynik ") + wynik(points) + QStringLiteral(". Punktów ") +
           punktowText(points, locale);
}

int slotPoints(const QString& given, const QString& correct, const QString& pointsField) {
    // An unanswered slot never earns points, even against a record whose answer field is empty.
    return !given.isEmpty() && scores(given, correct) ? StrToInt(pointsField) : 0;
}

Dial dialFor(int slot) {
    return slot >= 1 && slot <= basicSlots ? dial15 : dial50;
}

ClockReading clockTick(int min, int sec) {
    ClockReading reading{min, sec, false, false};
    // From 10:00 the seconds go through 60 to 59 and the minute drops to 9. Stop ticking once
    // ended is set: a further tick from 0:00 gives minute -1, second 59 and ended false.
    if (reading.sec < 1) {
        reading.sec = 60;
        --reading.min;
        reading.minuteTurned = true;
    }
    --reading.sec;
    reading.ended = reading.min < 1 && reading.sec < 1;
    return reading;
}

QString twoDigits(int value) {
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

} // namespace exam
