// SPDX-License-Identifier: GPL-3.0-or-later
// An examination on a program folder with its own numbering (made here, as the catalogue
// import leaves one), in virtual time.
#include "examfixture.h"
#include "support/importedfolder.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Category C is chosen on the sample folder; the imported bank then takes its place, and is
// what every draw reads.
ImportedBank bankC(const QString& jezyk = QStringLiteral("pl")) {
    ImportedBank b;
    b.kategoria = QStringLiteral("C");
    b.jezyk = jezyk;
    b.podstawowych = 1760;
    b.wszystkich = 2306;
    return b;
}

TEST(ImportedExam, EveryDrawTakesTheFilesRangesAndTotalsSeventyFour) {
    ExamFixture f;
    const ImportedBank b = bankC();
    b.write(f.program);
    QSet<int> drawn;
    for (int round = 0; round < 50; ++round) {
        if (round > 0)
            f.dialogs.queueAnswer(DialogButton::Yes); // break off the one running
        f.draw();
        drawn.insert(f.sheet().pnr[32]);
        int points = 0;
        for (int slot = 1; slot <= 32; ++slot) {
            const int n = f.sheet().pnr[slot];
            ASSERT_GE(n, b.low(slot)) << slot;
            ASSERT_LE(n, b.high(slot)) << slot;
            ASSERT_EQ(f.sheet().pktza[slot], QString::number(b.points(n)));
            ASSERT_EQ(f.sheet().prawodp[slot], b.correct(n));
            points += f.sheet().pktza[slot].toInt();
        }
        ASSERT_EQ(points, 74);
    }
    EXPECT_GT(drawn.size(), 20); // fresh draws, from the last range's 45 numbers
}

// A whole examination in English: the answers and points read as the bank's, all right is 74
// points and a pass; the review names the catalogue's numbers.
TEST(ImportedExam, AnEnglishExaminationRunsAndItsReviewNamesTheCataloguesNumbers) {
    ExamFixture f;
    const ImportedBank b = bankC(QStringLiteral("en"));
    b.write(f.program);
    f.draw();
    EXPECT_EQ(f.button("Taktest")->text(), "YES");
    EXPECT_EQ(f.button("Nietest")->text(), "NO");
    EXPECT_EQ(f.label("pktylabel")->text(), "3 pts");
    f.clock.advance(100);
    EXPECT_EQ(f.box("memopytanietaknietest")->toPlainText(), b.text(f.sheet().pnr[1]));
    f.runExam();
    EXPECT_EQ(f.state().punktow, 74);
    EXPECT_FALSE(f.state().testtrwa);

    const int n = f.sheet().pnr[25];
    EXPECT_EQ(
        f.slotButton(25)->toolTip(),
        QStringLiteral("Pytanie nr %1, w katalogu nr %2").arg(n).arg(ImportedBank::official(n)));
    f.clickSlot(25);
    f.clock.advance(200);
    EXPECT_EQ(f.slotButton(25)->statusCaption(), QString::number(n));
    EXPECT_TRUE(f.label("Label4")->text().contains(ImportedBank::official(n)));
    EXPECT_EQ(f.box("memopytanieabctest")->toPlainText(), b.text(n));
}

// The sample folder's review has no catalogue's numbers to name.
TEST(ImportedExam, TheSampleReviewKeepsItsHint) {
    ExamFixture f;
    f.draw();
    f.runExam();
    f.clickSlot(3);
    EXPECT_EQ(f.label("Label4")->text(), "Kliknij na numery pytań, aby przejrzeć odpowiedzi.");
    EXPECT_TRUE(f.slotButton(3)->toolTip().isEmpty());
}

// A slot without media after a film slot shows the empty picture, no film, and opens its
// answer time; a specialist one as well, where the film panel was left.
TEST(ImportedExam, ASlotWithoutMediaAfterAFilmShowsTheEmptyPictureAndOpensItsAnswerTime) {
    ExamFixture f;
    f.program.write("obrazki_kelvac/filmy/F.MP4", "not a film");
    ImportedBank b = bankC();
    b.media = [b](int n) {
        const int slot = b.slotOf(n);
        return slot == 1 || slot == 21   ? QStringLiteral("F.MP4")
               : slot == 2 || slot == 22 ? QString()
                                         : QStringLiteral("p.jpg");
    };
    b.write(f.program);
    f.draw();

    // Slot 1: its film plays after the reading time.
    f.clock.advance(100 + 20000);
    EXPECT_TRUE(f.visible("Panel2"));
    EXPECT_TRUE(f.player.isPlaying());
    f.passSlot(f.sheet().prawodp[1]);

    // Slot 2: the placeholder while its text is read, then the empty picture.
    EXPECT_EQ(f.state().globalint, 2);
    f.clock.advance(100);
    EXPECT_EQ(f.picture(), "empty2.jpg");
    f.clock.advance(20000);
    EXPECT_FALSE(f.visible("Panel2"));
    EXPECT_TRUE(f.visible("ImageTest2"));
    EXPECT_EQ(f.picture(), "empty.jpg");
    f.clock.advance(1000);
    EXPECT_TRUE(f.enabled("NextTestButton"));
    EXPECT_TRUE(f.timer("Timer3")->isActive());

    // On to slot 21, a specialist film, then 22 without media.
    while (f.state().globalint < 21)
        f.passSlot(f.sheet().prawodp[f.state().globalint]);
    f.clock.advance(100);
    EXPECT_TRUE(f.visible("Panel2"));
    f.passSlot(f.sheet().prawodp[21]);
    f.clock.advance(100);
    EXPECT_EQ(f.state().globalint, 22);
    EXPECT_FALSE(f.visible("Panel2"));
    EXPECT_TRUE(f.visible("ImageTest2"));
    EXPECT_EQ(f.picture(), "empty.jpg");
    f.clock.advance(1000);
    EXPECT_TRUE(f.enabled("NextTestButton"));
    EXPECT_EQ(f.gauge()->maximum(), 50);
}

} // namespace
