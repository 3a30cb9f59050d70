#include "state/examrules.h"

#include "platform/errors.h"
#include "platform/random.h"

namespace exam {

namespace {

constexpr Range basicRanges[basicSlots] = {
    {1, 109},     {110, 218},   {219, 387},   {388, 470},   {471, 535},
    {536, 599},   {600, 633},   {634, 669},   {670, 707},   {720, 764},
    {765, 813},   {814, 880},   {881, 950},   {951, 1014},  {1015, 1084},
    {1085, 1111}, {1112, 1158}, {1159, 1222}, {1223, 1232}, {1239, 1296},
};

constexpr Range rangesB[12] = {
    {1298, 1307}, {1308, 1315}, {1316, 1322}, {1336, 1355}, {1358, 1378}, {1379, 1385},
    {1386, 1392}, {1393, 1407}, {1408, 1429}, {1430, 1436}, {1437, 1443}, {1461, 1476},
};

constexpr Range rangesC[12] = {
    {1298, 1302}, {1303, 1307}, {1308, 1312}, {1313, 1316}, {1317, 1320}, {1321, 1323},
    {1324, 1338}, {1339, 1353}, {1354, 1368}, {1369, 1382}, {1383, 1440}, {1441, 1498},
};

} // namespace

bool hasSpecialistRanges(const QString& kategoria) {
    return kategoria == u"A" || kategoria == u"B" || kategoria == u"C" || kategoria == u"D" ||
           kategoria == u"T";
}

Range slotRange(const QString& kategoria, int slot) {
    if (slot >= 1 && slot <= basicSlots)
        return basicRanges[slot - 1];
    if (slot <= basicSlots || slot > slotCount)
        return {0, 0};
    const int i = slot - basicSlots - 1;
    if (kategoria == u"B")
        return rangesB[i];
    if (kategoria == u"C")
        return rangesC[i];
    if (hasSpecialistRanges(kategoria))
        return {1298 + 3 * i, 1300 + 3 * i};
    return {0, 0};
}

void drawSlots(const QString& kategoria, int first, int last, Random& random,
               std::array<int, slotCount + 1>& pnr) {
    for (int k = first; k <= last; ++k) {
        const Range range = slotRange(kategoria, k);
        pnr[k] = random.uniform(range.low, range.high);
    }
}

QString procent(int points, const QLocale& locale) {
    // Tenths of a percent, rounded exactly: points * 1000 / 74, ties to the even neighbour.
    const qint64 numerator = qint64(points) * 1000;
    const qint64 denominator = maxPoints;
    qint64 tenths = numerator / denominator;
    qint64 remainder = numerator % denominator;
    if (remainder < 0) {
        remainder += denominator;
        --tenths;
    }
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
