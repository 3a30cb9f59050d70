// SPDX-License-Identifier: GPL-3.0-or-later
// The draw, the timed question flow, answering and the exam clock, in virtual time.
#include "examfixture.h"
#include "support/layoutchecks.h"

#include <QApplication>
#include <QBuffer>
#include <QGroupBox>
#include <gtest/gtest.h>

namespace {

const QColor skyBlue(166, 202, 240), lightYellow(255, 255, 128);

TEST(ExamPage, ArrangementAndIdleLook) {
    ExamFixture f;
    // What the learner needs of the arrangement: the picture, the question and the sheet side by
    // side, every control inside its panel, none covering another, every caption whole. The
    // picture and the film panel share one place, and so do the two question panels: one of
    // each is shown at a time.
    QWidget* page = f.find<QWidget>("ImageTest2")->parentWidget();
    const QStringList yesNo{"memopytanietaknietest", "Taktest", "Nietest"};
    const QStringList abc{"memopytanieabctest", "Atest",        "Btest",       "Ctest",
                          "memoodpatest",       "memoodpbtest", "memoodpctest"};
    for (const char* question : {"paneltaknietest", "panelabctest"}) {
        for (const char* beside : {"ImageTest2", "Panel2"}) {
            const QStringList side{question, beside, "GroupBox4"};
            // As if only these were shown.
            QWidget* panel = f.find<QWidget>(question);
            const bool wasShown = panel->isVisibleTo(page);
            panel->setVisible(true);
            layout::expectInside(page, side);
            layout::expectApart(page, side);
            panel->setVisible(wasShown);
        }
    }
    layout::expectInside(f.find<QWidget>("paneltaknietest"), yesNo);
    layout::expectApart(f.find<QWidget>("paneltaknietest"), yesNo);
    layout::expectInside(f.find<QWidget>("panelabctest"), abc);
    layout::expectApart(f.find<QWidget>("panelabctest"), abc);
    QStringList sheet{"nowytest",          "koniec",          "NextTestButton",
                      "AdvSmoothButton80", "AdvSmoothGauge1", "Panel4"};
    for (int k = 1; k <= 32; ++k)
        sheet.append(f.slotButton(k)->objectName());
    layout::expectInside(page, sheet);
    layout::expectApart(page, sheet);
    // The report panel takes the gauge's place when the examination has ended.
    sheet.removeAll("AdvSmoothGauge1");
    sheet.append("raportpanel");
    f.find<QWidget>("raportpanel")->show();
    layout::expectApart(page, sheet);
    f.find<QWidget>("raportpanel")->hide();
    for (const char* captioned : {"nowytest", "koniec", "NextTestButton", "AdvSmoothButton80"})
        layout::expectTextFits(f.find<QWidget>(captioned));
    EXPECT_EQ(f.find<QGroupBox>("GroupBox4")->title(), " Numer pytania: ");
    EXPECT_EQ(f.slotButton(32)->text(), "32");
    EXPECT_EQ(f.button("NextTestButton")->text(), "  Dalej");
    EXPECT_EQ(f.button("AdvSmoothButton80")->text(), "zasady egzaminu...");
    EXPECT_EQ(f.button("AdvSmoothButton80")->toolTip(), "Pomoc");
    EXPECT_EQ(f.button("AdvSmoothButton80")->color(), lightYellow);
    EXPECT_EQ(f.label("Label6")->text(), "Raport z testu:");
    EXPECT_EQ(f.button("AdvSmoothButton23")->text(), "Drukuj");
    EXPECT_EQ(f.button("AdvSmoothButton76")->text(), "Zapisz");
    EXPECT_EQ(f.gauge()->toolTip(), "Wyświetla czas jaki pozostał na udzielenie odpowiedzi.");
    EXPECT_EQ(f.label("dwukropeklabel")->text(), ":");
    EXPECT_FALSE(f.visible("panelabctest"));
    EXPECT_FALSE(f.visible("raportpanel"));
    EXPECT_FALSE(f.visible("numertest"));
    EXPECT_FALSE(f.enabled("koniec"));
    EXPECT_FALSE(f.enabled("NextTestButton"));
    for (const char* name : {"Timer9", "Timer13", "Timer1", "Timer3", "Timer2", "zegartimer"})
        EXPECT_FALSE(f.timer(name)->isActive()) << name;
    EXPECT_EQ(f.timer("Timer13")->interval(), 20000);
}

TEST(AnswerGauge, DialValueAndBands) {
    AnswerGauge gauge("g");
    gauge.setMaximum(50);
    gauge.setValue(50);
    EXPECT_EQ(gauge.valueText(), "050");
    gauge.setValue(7);
    EXPECT_EQ(gauge.valueText(), "007");
    gauge.setValue(60);
    EXPECT_EQ(gauge.value(), 50);
    gauge.setMaximum(15);
    EXPECT_EQ(gauge.value(), 15);
    gauge.resize(126, 120);
    // The band is painted in its colour, and gone with it.
    auto shows = [&](const QColor& colour) {
        const QImage image = gauge.grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    };
    gauge.addBand(0, 5, Qt::red);
    EXPECT_TRUE(shows(Qt::red));
    gauge.clearBands();
    EXPECT_TRUE(gauge.bands().isEmpty());
    EXPECT_FALSE(shows(Qt::red));
}

TEST(Draw, FillsTheSheetAndStartsTheClockAndTheFirstQuestion) {
    ExamFixture f;
    f.draw();
    ExamSheet& s = f.sheet();
    EXPECT_TRUE(f.state().testtrwa);
    EXPECT_EQ(f.state().globalint, 1);
    EXPECT_EQ(f.state().punktow, 0);
    for (int k = 1; k <= 32; ++k) {
        const exam::Range r = exam::slotRange("C", k);
        EXPECT_GE(s.pnr[k], r.low) << k;
        EXPECT_LE(s.pnr[k], r.high) << k;
        const int n = s.pnr[k];
        if (k <= 20) {
            EXPECT_EQ(s.prawodp[k], n % 2 ? "T" : "N") << k;
            EXPECT_EQ(s.pktza[k], QString::number(n <= 764 ? 3 : n <= 1111 ? 2 : 1)) << k;
        } else {
            EXPECT_EQ(s.prawodp[k], QString(QChar(u'A' + (n - 1297) % 3))) << k;
        }
        EXPECT_EQ(s.odp[k], "") << k;
        EXPECT_EQ(f.slotButton(k)->color(), k == 1 ? lightYellow : skyBlue) << k;
        EXPECT_TRUE(f.slotButton(k)->isEnabled()) << k;
    }
    EXPECT_EQ(f.label("pktylabel")->text(), "3 pkt");
    EXPECT_EQ(f.clockText(), "24:59");
    EXPECT_TRUE(f.visible("labelmin"));
    EXPECT_TRUE(f.button("nowytest")->isStatusVisible());
    EXPECT_EQ(f.button("nowytest")->statusCaption(), "Test w toku... ");
    EXPECT_TRUE(f.enabled("koniec"));
    for (const char* name : {"NextTestButton", "Taktest", "Nietest"})
        EXPECT_FALSE(f.enabled(name)) << name;
    EXPECT_TRUE(f.timer("zegartimer")->isActive());
    EXPECT_EQ(f.numertest(), s.pnr[1]);
    EXPECT_EQ(f.picture(), "empty2.jpg");
    EXPECT_EQ(f.gauge()->maximum(), 15);
    EXPECT_EQ(f.gauge()->bands().size(), 3);
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
}

// The placeholder between slots is the file as it is now: a changed empty2.jpg shows at the
// next slot, not the one read at the draw.
TEST(Flow, APlaceholderChangedOnDiskShowsAtTheNextSlot) {
    ExamFixture f;
    f.draw();
    auto shownColour = [&] { return f.label("ImageTest2")->pixmap().toImage().pixelColor(24, 18); };
    EXPECT_LT(qAbs(shownColour().lightness() - QColor(Qt::lightGray).lightness()), 12);
    QImage darker(64, 48, QImage::Format_RGB32); // another size: the file's size changes too
    darker.fill(QColor(20, 20, 140));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    darker.save(&buffer, "JPG");
    f.program.write(QStringLiteral("obrazki_kelvac/empty2.jpg"), bytes);
    f.passSlot(f.sheet().prawodp[1]);
    EXPECT_EQ(f.picture(), "empty2.jpg");
    EXPECT_LT(shownColour().lightness(), 90);
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
}

// One basic picture question, unanswered: text at once, picture at 20 s, dial at 21 s, left at
// 36 s, the next text about 0.2 s later.
TEST(Flow, BasicPictureQuestionTimeline) {
    ExamFixture f;
    f.draw();
    const ExamSheet& s = f.sheet();
    auto* text = f.box("memopytanietaknietest");
    f.clock.advance(100);
    EXPECT_EQ(text->toPlainText(), basicText(s.pnr[1]));
    EXPECT_TRUE(f.visible("paneltaknietest"));
    EXPECT_TRUE(f.timer("Timer13")->isActive());
    f.clock.advance(19999);
    EXPECT_EQ(f.picture(), "empty2.jpg");
    f.clock.advance(1);
    EXPECT_EQ(f.picture(), "p.jpg");
    EXPECT_FALSE(f.enabled("Taktest"));
    f.clock.advance(1000); // 21.1 s
    EXPECT_TRUE(f.enabled("Taktest"));
    EXPECT_TRUE(f.enabled("Nietest"));
    EXPECT_TRUE(f.enabled("NextTestButton"));
    EXPECT_EQ(f.gauge()->value(), 15);
    f.clock.advance(14000);
    EXPECT_EQ(f.gauge()->value(), 1);
    EXPECT_EQ(f.gauge()->valueText(), "001");
    f.clock.advance(1000); // 36.1 s: the answer time has run out
    EXPECT_EQ(f.gauge()->value(), 15);
    EXPECT_TRUE(f.timer("Timer2")->isActive());
    EXPECT_EQ(f.state().globalint, 1);
    f.clock.advance(100);
    EXPECT_EQ(f.state().globalint, 2);
    EXPECT_EQ(f.numertest(), s.pnr[2]);
    EXPECT_EQ(f.slotButton(1)->color(), lightYellow);
    EXPECT_EQ(f.slotButton(2)->color(), lightYellow);
    EXPECT_EQ(f.label("pktylabel")->text(), s.pktza[2] + " pkt");
    EXPECT_FALSE(f.enabled("Taktest"));
    EXPECT_EQ(text->toPlainText(), basicText(s.pnr[1]));
    f.clock.advance(100); // 36.3 s
    EXPECT_EQ(text->toPlainText(), basicText(s.pnr[2]));
    EXPECT_EQ(f.state().punktow, 0);
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
}

TEST(Flow, BasicFilmQuestionHoldsTheGaugeFullWhileItPlays) {
    ExamFixture f;
    f.draw();
    f.makeFilm(f.sheet().pnr[1]);
    f.clock.advance(20100);
    EXPECT_TRUE(f.visible("Panel2"));
    EXPECT_FALSE(f.visible("ImageTest2"));
    const QStringList calls = f.player.calls();
    EXPECT_EQ(calls.mid(calls.size() - 4),
              (QStringList{"setFileName:" + f.program.path() + "/obrazki_kelvac/filmy/film.wmv",
                           "setDisplay:Panel2", "open", "play"}));
    f.clock.advance(30000);
    EXPECT_EQ(f.gauge()->value(), 15);
    EXPECT_FALSE(f.enabled("Taktest"));
    EXPECT_FALSE(f.timer("Timer3")->isActive());
    f.player.setPlaying(false); // the film has ended
    f.clock.advance(1000);
    EXPECT_TRUE(f.enabled("Taktest"));
    EXPECT_EQ(f.gauge()->value(), 15);
    f.clock.advance(1000);
    EXPECT_EQ(f.gauge()->value(), 14);
}

TEST(Flow, SpecialistQuestionShowsAllAtOnceAndGetsFiftySeconds) {
    ExamFixture f;
    f.draw();
    for (int slot = 1; slot <= 20; ++slot)
        f.passSlot({});
    const int n = f.sheet().pnr[21];
    EXPECT_EQ(f.label("pktylabel")->text(), f.sheet().pktza[21] + " pkt");
    f.clock.advance(100);
    EXPECT_TRUE(f.visible("panelabctest"));
    EXPECT_FALSE(f.visible("paneltaknietest"));
    EXPECT_EQ(f.box("memopytanieabctest")->toPlainText(),
              QString("Pytanie specjalistyczne %1").arg(n));
    EXPECT_EQ(f.box("memoodpctest")->toPlainText(), QString("odp C %1").arg(n));
    EXPECT_EQ(f.picture(), "s.jpg");
    f.clock.advance(1000);
    EXPECT_EQ(f.gauge()->maximum(), 50);
    EXPECT_EQ(f.gauge()->value(), 50);
    const QList<AnswerGauge::Band> bands = f.gauge()->bands();
    ASSERT_EQ(bands.size(), 3);
    EXPECT_EQ(bands[0].to, 10);
    EXPECT_EQ(bands[1].to, 30);
    EXPECT_EQ(bands[2].color, QColor(128, 255, 128));
    f.clock.advance(49000);
    EXPECT_EQ(f.gauge()->value(), 1);
    f.clock.advance(1100);
    EXPECT_EQ(f.state().globalint, 22);
}

TEST(Flow, SpecialistFilmIsAnsweredWhilePlayingAndTimedAfterIt) {
    ExamFixture f;
    f.draw();
    f.makeFilm(f.sheet().pnr[21]);
    for (int slot = 1; slot <= 20; ++slot)
        f.passSlot({});
    f.clock.advance(100);
    EXPECT_TRUE(f.player.isPlaying());
    EXPECT_TRUE(f.visible("Panel2"));
    const QString right = f.sheet().prawodp[21];
    f.click(ExamFixture::answerButton(right)); // "A", "B" and "C" are never disabled
    EXPECT_EQ(f.sheet().odp[21], right);
    f.clock.advance(20000);
    EXPECT_FALSE(f.enabled("NextTestButton"));
    f.player.setPlaying(false);
    f.clock.advance(1000);
    EXPECT_EQ(f.gauge()->maximum(), 50);
    f.click("NextTestButton");
    f.clock.advance(100);
    EXPECT_EQ(f.state().punktow, 3);
}

TEST(Flow, DalejLeavesAtOnceAndTheGaugeJumpsBack) {
    ExamFixture f;
    f.draw();
    f.clock.advance(25100);
    EXPECT_EQ(f.gauge()->value(), 11);
    f.click("NextTestButton");
    EXPECT_EQ(f.gauge()->value(), 15);
    for (const char* name : {"NextTestButton", "Taktest", "Nietest"})
        EXPECT_FALSE(f.enabled(name)) << name;
    EXPECT_FALSE(f.timer("Timer3")->isActive());
    f.clock.advance(100);
    EXPECT_EQ(f.state().globalint, 2);
}

TEST(Flow, AnswerInTheAdvanceWindowStillCountsAndDalejDoesNotAdvanceTwice) {
    ExamFixture f;
    f.draw();
    f.clock.advance(36150); // the countdown reached 0 at 36.1 s; the advance step is due at 36.2 s
    EXPECT_TRUE(f.enabled("Taktest"));
    f.click(ExamFixture::answerButton(f.sheet().prawodp[1]));
    f.click("NextTestButton");
    f.clock.advance(50);
    EXPECT_EQ(f.state().globalint, 2);
    EXPECT_EQ(f.state().punktow, 3);
    f.clock.advance(100);
    EXPECT_EQ(f.state().globalint, 2);
}

TEST(Answering, LaterClickReplacesAndOnlyTheGroupOfTheSlotStores) {
    ExamFixture f;
    f.draw();
    f.waitForAnswerTime();
    f.click("Taktest");
    f.click("Nietest");
    EXPECT_EQ(f.sheet().odp[1], "N");
    EXPECT_EQ(f.button("Nietest")->color(), lightYellow);
    EXPECT_EQ(f.button("Taktest")->color(), skyBlue);
    f.button("Atest")->click(); // the specialist panel is hidden; a basic slot takes no letter
    EXPECT_EQ(f.sheet().odp[1], "N");
    EXPECT_EQ(f.button("Atest")->color(), lightYellow);
    EXPECT_EQ(f.button("Nietest")->color(), lightYellow);
}

TEST(Answering, ExamRulesOpenWithoutStoppingTheExam) {
    ExamFixture f;
    f.draw();
    f.click("AdvSmoothButton80");
    QWidget* help = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "helpform")
            help = top;
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    f.clock.advance(1000);
    EXPECT_EQ(f.clockText(), "24:58");
    EXPECT_TRUE(f.state().testtrwa);
}

TEST(Clock, ShowsEachMinuteInFullForOneSecond) {
    ExamFixture f;
    f.draw();
    EXPECT_EQ(f.clockText(), "24:59");
    f.clock.advance(1000);
    EXPECT_EQ(f.clockText(), "24:58");
    f.clock.advance(57000);
    EXPECT_EQ(f.clockText(), "24:01");
    f.clock.advance(1000);
    EXPECT_EQ(f.clockText(), "24:00");
    f.clock.advance(1000);
    EXPECT_EQ(f.clockText(), "23:59");
    f.clock.advance(15 * 60000 + 50000);
    EXPECT_EQ(f.clockText(), "08:09");
}

// Slots 1 to 20 answered right at once; from slot 21 on every slot is a film that never ends,
// answered right and left only when its answer time (opened at the film watch's cap) runs out:
// 24:59 after the draw the clock ends the examination, and the slot on screen is not scored.
TEST(Clock, EndsTheExamAtZeroWithoutScoringTheSlotOnScreen) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ExamFixture f;
    f.draw();
    const qint64 start = f.clock.now();
    const qint64 end = start + 1499000;
    for (int slot = 21; slot <= 32; ++slot)
        f.makeFilm(f.sheet().pnr[slot]);
    while (f.state().testtrwa && f.state().globalint <= 20)
        f.passSlot(f.sheet().prawodp[f.state().globalint]);
    EXPECT_EQ(f.state().punktow, 46);
    int expected = 46;
    int onScreen = 0;
    while (f.clock.now() < end - 1) {
        if (f.state().globalint != onScreen) {
            if (onScreen)
                expected += f.sheet().pktza[onScreen].toInt();
            onScreen = f.state().globalint;
            f.clock.advance(100);
            EXPECT_TRUE(f.player.isPlaying());
            f.click(ExamFixture::answerButton(f.sheet().prawodp[onScreen]));
        }
        f.clock.advance(std::min<qint64>(1000, end - 1 - f.clock.now()));
    }
    ASSERT_GT(onScreen, 21);
    ASSERT_LT(onScreen, 32);
    EXPECT_TRUE(f.state().testtrwa);
    EXPECT_EQ(f.clockText(), "00:01");
    f.clock.advance(1);
    EXPECT_FALSE(f.state().testtrwa);
    EXPECT_EQ(f.clockText(), "00:00");
    EXPECT_FALSE(f.visible("labelmin"));
    EXPECT_FALSE(f.timer("zegartimer")->isActive());
    EXPECT_EQ(f.state().punktow, expected);
    EXPECT_EQ(f.slotButton(onScreen)->color(), QColor(128, 255, 128)); // right, yet not scored
    EXPECT_EQ(f.slotButton(onScreen + 1)->color(), QColor(255, 128, 128));
    EXPECT_TRUE(f.label("Label2")->text().startsWith(
        QStringLiteral("Wynik NEGATYWNY. Punktów %1 na 74 (").arg(expected)));
    EXPECT_EQ(f.stored("egzamin", "niezdane"), "1");
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
}

// A film's watch time has a cap: a film still playing three minutes after it started opens the
// answer time all the same (and one that ends before opens it as always).
TEST(FilmWatch, TheAnswerTimeOpensAtTheCapWhileAFilmStillPlays) {
    ExamFixture f;
    f.draw();
    f.makeFilm(f.sheet().pnr[1]);
    f.clock.advance(20100); // the reading time: the film starts
    ASSERT_TRUE(f.player.isPlaying());
    f.clock.advance(exam::filmWatchCapSeconds * 1000 - 1);
    EXPECT_FALSE(f.enabled("Taktest"));
    EXPECT_FALSE(f.enabled("NextTestButton"));
    f.clock.advance(1);
    EXPECT_TRUE(f.enabled("Taktest"));
    EXPECT_TRUE(f.enabled("NextTestButton"));
    EXPECT_EQ(f.gauge()->value(), 15);
    EXPECT_TRUE(f.player.isPlaying()); // the film plays on
    f.clock.advance(15100);            // the countdown, then the advance step
    EXPECT_EQ(f.state().globalint, 2); // left when its answer time ran out
}

// A film given up by the player while it plays (its helper stuck or gone) opens the answer
// time as after its end, and no box is shown during the examination.
TEST(FilmWatch, AFilmGivenUpOpensTheAnswerTimeWithoutABox) {
    ExamFixture f;
    f.draw();
    f.makeFilm(f.sheet().pnr[1]);
    f.clock.advance(20100);
    f.clock.advance(5000);
    EXPECT_FALSE(f.enabled("Taktest"));
    f.player.giveUp(
        QStringLiteral("Nie można odtworzyć filmu \"film.wmv\". Odtwarzacz filmów nie odpowiada."));
    f.clock.advance(1000);
    EXPECT_TRUE(f.enabled("Taktest"));
    EXPECT_EQ(f.gauge()->value(), 15);
    EXPECT_TRUE(f.dialogs.shown().isEmpty());
}

} // namespace
