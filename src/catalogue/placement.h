// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/catalogue.h"
#include "state/examrules.h"

#include <QString>
#include <array>
#include <vector>

// Numbering the catalogue's questions for one category: every importable question at one bank
// number of its own, and the range of numbers each examination slot draws from.
namespace catalogue {

enum class Kind { Basic, Specialist };

// Points of the questions examination slot k (1..32) draws: 1-10 three, 11-16 two, 17-20 one;
// 21-26 three, 27-30 two, 31-32 one.
int slotPoints(int slot);

// The five categories a program folder can hold ("A", "B", "C", "D", "T").
const QStringList& categories();

// A question named in the report: its "Numer pytania" (or its row when it has none) and why.
struct Note {
    int question = -1; // index into the catalogue's questions
    QString reason;
};

struct Group {
    Kind kind = Kind::Basic;
    int points = 0;
    int questions = 0; // questions of the group that can be imported
    int positions = 0; // examination slots drawing this group's questions
    int repeats = 0;   // numbers given to a question placed already (fewer questions than slots)
};

struct Placement {
    QString kategoria;
    int podstawowych = 0; // basic questions: bank numbers 1..podstawowych
    int wszystkich = 0;   // every question: specialist ones podstawowych+1..wszystkich
    // Question index at each bank number: basic[n] for n in 1..podstawowych, specialist[k] for
    // bank number podstawowych + k; -1 at index 0.
    std::vector<int> basic, specialist;
    std::array<exam::Range, exam::slotCount + 1> ranges{}; // slot k's inclusive range, k 1..32
    std::vector<Group> groups; // basic 3, 2, 1 points, then specialist 3, 2, 1
    int otherCategories = 0;   // questions whose categories do not include the category
    std::vector<Note> leftOut; // in the order of the sheet
    // Questions standing at more than one number (only where a group has fewer questions than
    // slots), and the numbers.
    struct Repeat {
        int question;
        std::vector<int> numbers;
    };
    std::vector<Repeat> repeated;

    // The question at bank number n (1..wszystkich), -1 for none.
    int at(int n) const;
};

// Numbers the questions of category `kategoria` (one of categories(); an exact entry of the
// question's "Kategorie", so "B" is not "B1"). Kind follows the answer (T/N basic, A/B/C
// specialist); a question whose scope is not one of the two known words or contradicts its
// answer, whose points are not 1, 2 or 3, or whose number is missing or repeated, is left out
// with the reason, as is one whose text or an answer, in Polish or in `language`, is longer than
// maxTextBytes. Basic numbers come first, slot 1's range to slot 20's, then the specialist
// ones, slot 21's to slot 32's, with no number between ranges. Each points group is split over
// its slots in the order of "Numer pytania", the ranges' sizes differing by at most one; a group
// with fewer questions than slots gives each slot one number, repeating its questions.
// ImportError for an unknown category, or when a group has no question at all (no examination
// could be drawn).
Placement place(const Catalogue& catalogue, const QString& kategoria = QStringLiteral("C"),
                Language language = Language::Pl);

// The longest text of a question or an answer a bank takes, in bytes of UTF-8 (the catalogue's
// longest are a few hundred).
inline constexpr int maxTextBytes = 4096;

} // namespace catalogue
