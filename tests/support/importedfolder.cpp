// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/importedfolder.h"

#include "bank/questionbank.h"
#include "platform/textfile.h"
#include "support/tempfolders.h"

#include <QStringList>

namespace {

// The first number of part i of `count` numbers split into `parts` parts from `first` on, the
// first count % parts parts one larger.
int partStart(int first, int count, int parts, int i) {
    // The remainder goes to the leading parts, so sizes differ by at most one. For 1750 numbers in
    // 20 parts size is 87 and more is 10: parts 0 to 9 hold 88 numbers, and part 10 starts at 1 +
    // 870 + 10 = 881.
    const int size = count / parts, more = count % parts;
    return first + i * size + std::min(i, more);
}

} // namespace

int ImportedBank::slotPoints(int slot) {
    if (slot <= 10 || (slot >= 21 && slot <= 26))
        return 3;
    // Slots up to 10 have already returned, so this covers 11 to 16 and 27 to 30.
    if (slot <= 16 || (slot >= 27 && slot <= 30))
        return 2;
    return 1;
}

// Slots count from 1 and parts from 0, and slot 21 is part 0 of the specialist numbers. With the
// default counts, 385 numbers fall into 12 parts, so slot 21 takes 33 of them, 1751 to 1783.
int ImportedBank::low(int slot) const {
    return slot <= 20 ? partStart(1, podstawowych, 20, slot - 1)
                      : partStart(podstawowych + 1, wszystkich - podstawowych, 12, slot - 21);
}

// Ending one before the next slot's start leaves no gaps. With fewer numbers than slots, a surplus
// slot gets high = low - 1, an empty range that slotOf() cannot match.
int ImportedBank::high(int slot) const {
    if (slot == 20)
        return podstawowych;
    if (slot == 32)
        return wszystkich;
    return low(slot + 1) - 1;
}

int ImportedBank::slotOf(int n) const {
    for (int slot = 1; slot <= 32; ++slot)
        if (n >= low(slot) && n <= high(slot))
            return slot;
    // For a number outside the bank, points() passes this 0 on to slotPoints(), which gives 3.
    return 0;
}

QString ImportedBank::text(int n) const {
    const char* word = jezyk == u"en"   ? "Question"
                       : jezyk == u"de" ? "Frage"
                       : jezyk == u"uk" ? "Питання"
                                        : "Pytanie";
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(word)).arg(n);
}

QString ImportedBank::correct(int n) const {
    if (n <= podstawowych)
        return n % 2 ? QStringLiteral("T") : QStringLiteral("N");
    // The remainder is 1 for the first specialist number, so with 1750 basic questions 1751 gets
    // B, 1752 C and 1753 A.
    return QString(QChar(u'A' + (n - podstawowych) % 3));
}

void ImportedBank::write(const TempProgramFolder& folder) const {
    QString numeracja = QStringLiteral("# Numeracja pytań folderu programu\nkategoria=%1\n"
                                       "jezyk=%2\npodstawowych=%3\nwszystkich=%4\n")
                            .arg(kategoria, jezyk)
                            .arg(podstawowych)
                            .arg(wszystkich);
    for (int slot = 1; slot <= 32; ++slot)
        numeracja += QStringLiteral("slot%1=%2-%3\n").arg(slot).arg(low(slot)).arg(high(slot));
    folder.write(bank::numberingFileName, numeracja.toUtf8());

    QString numery;
    for (int n = 1; n <= wszystkich; ++n)
        numery += QStringLiteral("%1\t%2\n").arg(n).arg(official(n));
    folder.write(QStringLiteral("numery.txt"), numery.toUtf8());

    // A bank in Ukrainian needs UTF-8; the others are written in Windows-1250.
    const TextEncoding encoding = jezyk == u"uk" ? TextEncoding::Utf8Bom : TextEncoding::Ansi;
    // A basic row has four fields and a specialist row seven, the three answers coming between
    // question and correct letter. Row ends are added by writeFile.
    auto line = [&](int n, const QString& question) {
        const QString field = media ? media(n) : QString(n <= podstawowych ? "p.jpg" : "s.jpg");
        if (n <= podstawowych)
            return QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\"")
                .arg(question, correct(n), field)
                .arg(points(n));
        const QString answer = jezyk == u"pl" ? QStringLiteral("odp") : QStringLiteral("ans");
        return QStringLiteral("\"%1\",\"%2 A %3\",\"%2 B %3\",\"%2 C %3\",\"%4\",\"%5\",\"%6\"")
            .arg(question, answer)
            .arg(n)
            .arg(correct(n), field)
            .arg(points(n));
    };
    auto writeFile = [&](const QString& name, int first, int last, bool original) {
        QString text = QStringLiteral("\"naglowek\"\r\n");
        for (int n = first; n <= last; ++n) {
            QString l = line(n, original ? polish(n) : this->text(n));
            // line() words the answers by jezyk, which is not Polish here, so they start with
            // "ans". Matching the opening quote as well limits the change to the start of a field.
            if (original)
                l.replace(QStringLiteral("\"ans "), QStringLiteral("\"odp "));
            text += l + QStringLiteral("\r\n");
        }
        folder.write(name, TextFile::encode(text, original ? TextEncoding::Ansi : encoding));
    };
    const QString specialist = bank::specialistFileName(kategoria);
    writeFile(bank::basicFileName, 1, podstawowych, false);
    writeFile(specialist, podstawowych + 1, wszystkich, false);
    if (jezyk != u"pl") {
        writeFile(QStringLiteral("pl-") + bank::basicFileName, 1, podstawowych, true);
        writeFile(QStringLiteral("pl-") + specialist, podstawowych + 1, wszystkich, true);
    }
}
