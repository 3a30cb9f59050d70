#pragma once

#include "catalogue/catalogue.h"

#include <QString>
#include <vector>

// Placing the catalogue's questions into the bank's fixed numbering, so that every examination
// slot draws a question of its own points.
namespace catalogue {

enum class Kind { Basic, Specialist };

// Points of the questions examination slot k (1..32) draws: 1-10 three, 11-16 two, 17-20 one;
// 21-26 three, 27-30 two, 31-32 one.
int slotPoints(int slot);

// A question named in the report: its "Numer pytania" (or its row when it has none) and why.
struct Note {
    int question = -1; // index into the catalogue's questions
    QString reason;
};

struct Group {
    Kind kind = Kind::Basic;
    int points = 0;
    int questions = 0; // questions of the group that can be imported
    int places = 0;    // bank numbers its slots draw from
    int repeats = 0;   // places filled by a question placed already
    int spare = 0;     // questions beyond the places, put on numbers no slot draws
    int leftOut = 0;   // questions beyond the places for which no number was left
};

struct Placement {
    QString kategoria;
    // Question index placed at each bank number: basic[n] for n in 1..1297, specialist[n - 1297]
    // for n from 1298 to the category's total; -1 at index 0.
    std::vector<int> basic, specialist;
    std::vector<Group> groups; // basic 3, 2, 1 points, then specialist 3, 2, 1
    int otherCategories = 0;   // questions whose categories do not include the category
    int spareRepeats = 0;      // numbers no slot draws, filled by a question placed already
    std::vector<Note> leftOut; // in the order of the sheet
    // Every question that stands at more than one number, and the numbers.
    struct Repeat {
        int question;
        std::vector<int> numbers;
    };
    std::vector<Repeat> repeated;

    // The question at bank number n (1..total), -1 for none.
    int at(int n) const;
};

// Places the questions of category `kategoria` ("C"; the category's slot ranges must be fixed).
// Kind follows the answer (T/N basic, A/B/C specialist); a question whose scope is not one of
// the two known words or contradicts its answer, whose points are not 1, 2 or 3, or whose
// number is missing or repeated, is left out with the reason. Each points group fills the
// ranges of its slots in the order of the question numbers, repeating its questions when it has
// too few; extra basic questions take the numbers no slot draws, then are left out. Numbers no
// slot draws that remain are filled with questions repeated, so every line holds a question.
// ImportError when a group has no question at all (no examination could be drawn).
Placement place(const Catalogue& catalogue, const QString& kategoria = QStringLiteral("C"));

} // namespace catalogue
