// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/resultstars.h"
#include "state/userstore.h"
#include "support/tempfolders.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Writes the three star pictures into a temporary program folder and keeps the user's results in a
// second one. A test sets a history, calls gwiazdki() and compares the names from shown().
class Stars : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"redstar.png", "greenstar.png", "greystar.png"}) {
            // The three files look the same; the tests tell stars apart by the recorded file name,
            // not by pixels.
            QImage image(16, 16, QImage::Format_ARGB32);
            image.fill(Qt::yellow);
            // Comes before save(), because QImage::save() does not create a missing folder.
            program.write(QStringLiteral("obrazki_kelvac/") + name, {});
            image.save(program.file(QStringLiteral("obrazki_kelvac/") + name));
        }
    }
    QStringList shown() {
        QStringList pictures;
        // Stars count from 1, so the first entry of the list is star 1.
        for (int k = 1; k <= 5; ++k)
            pictures << stars.star(k)->property("picture").toString();
        return pictures;
    }
    // Sets the history of category C only; other categories have files of their own.
    void history(const QString& value) { store.writeini("statsc.ini", "stats", "wyniki", value); }

    TempProgramFolder program;
    QTemporaryDir userFolder;
    // Must stay below userFolder: members are built in order of declaration, and the store needs
    // its path.
    UserStore store{userFolder.path()};
    ResultStars stars;
};

// Character k decides star k: "1" is green, "0" is red, and anything else, or no character, is
// grey.
TEST_F(Stars, HistoryCharactersChooseThePictures) {
    history("10000");
    stars.gwiazdki("C", store);
    EXPECT_EQ(shown(), (QStringList{"greenstar.png", "redstar.png", "redstar.png", "redstar.png",
                                    "redstar.png"}));
    // A short history: the examinations not taken are grey, whatever was shown before.
    history("01");
    stars.gwiazdki("C", store);
    EXPECT_EQ(shown(), (QStringList{"redstar.png", "greenstar.png", "greystar.png", "greystar.png",
                                    "greystar.png"}));
    EXPECT_EQ(stars.star(3)->accessibleName(), "Egzamin 3: brak wyniku");
    EXPECT_EQ(stars.star(2)->accessibleName(), "Egzamin 2: zdany");
    history("22222");
    stars.gwiazdki("C", store);
    EXPECT_EQ(shown(), QStringList(5, "greystar.png"));
    // Stars 2 and 3 are grey for unknown characters, stars 4 and 5 because the text has ended.
    history("1x2");
    stars.gwiazdki("C", store);
    EXPECT_EQ(shown(), (QStringList{"greenstar.png", "greystar.png", "greystar.png", "greystar.png",
                                    "greystar.png"}));
}

TEST_F(Stars, NoHistoryIsFiveExaminationsNotTaken) {
    stars.gwiazdki("C", store);
    EXPECT_EQ(shown(), QStringList(5, "greystar.png"));
    EXPECT_EQ(stars.star(1)->accessibleName(), "Egzamin 1: brak wyniku");
}

// A stored history is shown as stored, old zeros included.
TEST_F(Stars, AStoredHistoryAsStored) {
    history("10000");
    stars.gwiazdki("C", store);
    EXPECT_EQ(shown(), (QStringList{"greenstar.png", "redstar.png", "redstar.png", "redstar.png",
                                    "redstar.png"}));
    // An empty history counts as none, and the coloured stars from the first call are cleared.
    history("");
    stars.gwiazdki("C", store);
    EXPECT_EQ(shown(), QStringList(5, "greystar.png"));
}

TEST_F(Stars, OtherCategoryAndUnknownCode) {
    store.writeini("statsb.ini", "stats", "wyniki", "11111");
    stars.gwiazdki("B", store);
    EXPECT_EQ(shown(), QStringList(5, "greenstar.png"));
    // An unknown code leaves the stars as they were. Had "X" fallen back to category C, these
    // zeros would have turned them red.
    history("00000");
    stars.gwiazdki("X", store);
    EXPECT_EQ(shown(), QStringList(5, "greenstar.png"));
}

TEST_F(Stars, MissingPictureKeepsThePreviousOne) {
    history("11111");
    stars.gwiazdki("C", store);
    // Removed after the first call, so the second one asks for a red star that cannot be loaded.
    // Both picture and recorded name stay green.
    QFile::remove(program.file("obrazki_kelvac/redstar.png"));
    history("00000");
    stars.gwiazdki("C", store);
    EXPECT_EQ(shown(), QStringList(5, "greenstar.png"));
}

TEST_F(Stars, Hints) {
    EXPECT_EQ(stars.toolTip(), "Wynik ostatnich 5 testów w danej kategorii.");
    // Star 1 is the latest examination, so a history is stored newest first: "10000" means the
    // last one was passed.
    EXPECT_EQ(stars.star(1)->toolTip(), "Wynik ostatniego testu.");
    EXPECT_EQ(stars.star(5)->toolTip(), "Wynik piątego testu wstecz.");
    EXPECT_EQ(stars.star(3)->geometry(), QRect(39, 10, 16, 16));
}

} // namespace
