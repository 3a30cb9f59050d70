// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class TempProgramFolder;

// A program folder as the catalogue import leaves it, written by the tests themselves: its
// numeracja.txt, numery.txt, the basic bank file and the category's specialist file with one
// question at every bank number, and the Polish originals of a translated bank.
//
// Slots split their kind's numbers evenly (sizes within one); slots 1-10 and 21-26 give three
// points, 11-16 and 27-30 two, 17-20 and 31-32 one, so every draw totals 74. Question n reads
// "<Question> n" in the bank's language ("Pytanie" in Polish, "Question", "Frage", "Питання"),
// its Polish original "Pytanie n"; a basic question's answer is T for odd n, a specialist
// one's A, B, C in turn; its media field is media(n) ("p.jpg" / "s.jpg" unless given).
struct ImportedBank {
    QString kategoria = QStringLiteral("B");
    QString jezyk = QStringLiteral("pl");
    int podstawowych = 1750;
    int wszystkich = 2135;
    std::function<QString(int)> media;

    // The slot a number belongs to, its points, its official number in numery.txt.
    int slotOf(int n) const;
    static int slotPoints(int slot);
    int points(int n) const { return slotPoints(slotOf(n)); }
    static QString official(int n) { return QString::number(9000 + 3 * n); }
    // The range of slot k.
    int low(int slot) const;
    int high(int slot) const;
    // The question text of n in the bank's language, and in Polish.
    QString text(int n) const;
    static QString polish(int n) { return QStringLiteral("Pytanie %1").arg(n); }
    QString correct(int n) const;

    void write(const TempProgramFolder& folder) const;
};
