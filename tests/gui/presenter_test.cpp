#include "learn/learnpage.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/progressbar.h"
#include "support/shellfixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

class Presenter : public ::testing::Test {
protected:
    void SetUp() override { f.chooseC(); }
    void show(int n) { f.find<QSpinBox>("numer")->setValue(n); }
    bool visible(const char* name) {
        return f.find<QWidget>(name)->isVisibleTo(&f.window().learnPage());
    }
    QString text(const char* memo) { return f.find<QPlainTextEdit>(memo)->toPlainText(); }
    ShellFixture f;
};

TEST_F(Presenter, SettingTheValueItHoldsShowsNothingAnew) {
    show(10);
    auto* tak = f.find<PictureButton>("AdvSmoothButton32");
    tak->setColor(look::lightYellow);
    f.window().state().wybranaodp = "T";
    f.player.clearCalls();
    show(10);
    EXPECT_EQ(tak->color(), look::lightYellow);
    EXPECT_EQ(f.window().state().wybranaodp, "T");
    EXPECT_TRUE(f.player.calls().isEmpty());
}

TEST_F(Presenter, BasicAndSpecialistPanels) {
    show(1297);
    EXPECT_TRUE(visible("paneltaknie"));
    EXPECT_FALSE(visible("panelabc"));
    EXPECT_EQ(text("Memo2"), basicText(1297));
    EXPECT_EQ(f.window().state().prawodp, "T");

    show(1298);
    EXPECT_FALSE(visible("paneltaknie"));
    EXPECT_TRUE(visible("panelabc"));
    EXPECT_EQ(text("Memo3"), "Pytanie specjalistyczne 1298");
    EXPECT_EQ(text("memoodpa"), "odp A 1298");
    EXPECT_EQ(text("memoodpb"), "odp B 1298");
    EXPECT_EQ(text("memoodpc"), "odp C 1298");
    EXPECT_EQ(f.window().state().prawodp, "B");
    EXPECT_EQ(f.find<PictureButton>("sprawdzbutton")->statusCaption(), "3 pkt.");
}

// What changes with every question paints all of itself, the page's background showing in its
// rounded corners, so that the page is not repainted beneath it: also after the style has
// polished the buttons.
TEST_F(Presenter, TheQuestionsWidgetsPaintThePageBackgroundThemselves) {
    show(1298);
    show(1297);
    QCoreApplication::processEvents();
    QWidget* host = f.find<QWidget>("PageControl1");
    const QImage page = host->property("pageBackground").value<QPixmap>().toImage();
    ASSERT_FALSE(page.isNull());
    for (const char* name : {"sprawdzbutton", "AdvSmoothButton32", "AdvSmoothButton33",
                             "AdvSmoothProgressBar1", "paneltaknie", "panelabc"}) {
        SCOPED_TRACE(name);
        QWidget* widget = f.find<QWidget>(name);
        EXPECT_TRUE(widget->testAttribute(Qt::WA_OpaquePaintEvent));
        if (!widget->isVisible())
            continue;
        const QImage shown = widget->grab().toImage();
        const QPoint at = widget->mapTo(host, QPoint(0, 0));
        EXPECT_EQ(shown.pixelColor(0, 0), page.pixelColor(at)); // a rounded corner
    }
}

TEST_F(Presenter, PointsBadge) {
    show(800);
    EXPECT_EQ(f.find<PictureButton>("sprawdzbutton")->statusCaption(), "2 pkt.");
    EXPECT_TRUE(f.find<PictureButton>("sprawdzbutton")->isStatusVisible());
}

TEST_F(Presenter, ProgressIsAWholePercentageOfTheCategoryTotal) {
    auto* bar = f.find<ProgressBar>("AdvSmoothProgressBar1");
    show(1498);
    EXPECT_DOUBLE_EQ(bar->position(), 100.0);
    EXPECT_EQ(bar->text(), "100%");
    show(749);
    EXPECT_DOUBLE_EQ(bar->position(), 50.0);
    EXPECT_EQ(bar->text(), "50%");
    show(100);
    EXPECT_EQ(bar->text(), "7%"); // 6.68 shown rounded

    f.window().state().kategoria = "B";
    show(1479);
    EXPECT_DOUBLE_EQ(bar->position(), 100.0);
}

TEST_F(Presenter, StoresTheLastQuestionUnlessInRepetitionMode) {
    show(321);
    EXPECT_EQ(f.stored("last", "pytanie"), "321");
    f.window().state().powtorkatrwa = true;
    show(322);
    EXPECT_EQ(f.stored("last", "pytanie"), "321");
    EXPECT_EQ(text("Memo2"), basicText(322));
}

TEST_F(Presenter, FilmThenPicture) {
    f.setBankLine("0wx.dll", 5, "\"Film\",\"T\",\"film.wmv\",\"3\"");
    show(5);
    EXPECT_TRUE(visible("Panel1"));
    EXPECT_FALSE(visible("ImageTest"));
    EXPECT_TRUE(visible("rewind"));
    EXPECT_TRUE(visible("replay"));
    const QString film = f.program.path() + "/obrazki_kelvac/filmy/film.wmv";
    EXPECT_EQ(f.window().state().mediaplik, film);
    EXPECT_TRUE(f.player.calls().contains("setFileName:" + film));
    EXPECT_EQ(f.player.calls().mid(f.player.calls().size() - 3),
              (QStringList{"setDisplay:Panel1", "open", "play"}));
    EXPECT_TRUE(f.player.isPlaying());

    show(6);
    EXPECT_FALSE(f.player.isPlaying());
    EXPECT_FALSE(visible("Panel1"));
    EXPECT_TRUE(visible("ImageTest"));
    EXPECT_FALSE(visible("rewind"));
    EXPECT_FALSE(visible("replay"));
    EXPECT_FALSE(f.find<QLabel>("ImageTest")->pixmap().isNull());
}

TEST_F(Presenter, ZeroShowsTheEmptyPictureAndKeepsTheTexts) {
    show(7);
    f.find<PictureButton>("AdvSmoothButton33")->setColor(look::lightYellow);
    show(0);
    EXPECT_EQ(text("Memo2"), basicText(7));
    EXPECT_EQ(f.find<QLabel>("ImageTest")->pixmap().toImage().pixelColor(5, 5).lightness(), 255);
    EXPECT_EQ(f.find<PictureButton>("AdvSmoothButton33")->color(), look::skyBlue);
    EXPECT_EQ(f.stored("last", "pytanie"), "0");
}

TEST_F(Presenter, ANumberBeyondTheFileFailsAfterTheFirstSteps) {
    QStringList lines;
    for (int i = 0; i <= 150; ++i)
        lines << QStringLiteral("\"S%1\",\"a\",\"b\",\"c\",\"A\",\"s.jpg\",\"1\"").arg(i);
    f.program.writeLines("02xc.dll", lines);
    show(20);
    f.window().state().wybranaodp = "N";
    show(1460);
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_EQ(f.dialogs.errors()[0].text, "List index out of bounds (163)");
    EXPECT_EQ(f.dialogs.errors()[0].title, "Kelvana 2012");
    // Steps before the lookup stay done, the page keeps the previous question.
    EXPECT_EQ(f.stored("last", "pytanie"), "1460");
    EXPECT_EQ(f.window().state().wybranaodp, "");
    EXPECT_EQ(f.find<ProgressBar>("AdvSmoothProgressBar1")->text(), "97%");
    EXPECT_TRUE(visible("paneltaknie"));
    EXPECT_EQ(text("Memo2"), basicText(20));
    EXPECT_EQ(f.window().state().prawodp, "N");
}

TEST_F(Presenter, AShortRecordStopsAtTheFirstMissingField) {
    f.setBankLine("02xc.dll", 3, "\"Krótkie\",\"tylko A\"");
    show(1300);
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_EQ(f.dialogs.errors()[0].text, "List index out of bounds (2)");
    EXPECT_TRUE(visible("panelabc"));
    EXPECT_EQ(text("Memo3"), "Krótkie");
    EXPECT_EQ(text("memoodpa"), "tylko A");
}

TEST_F(Presenter, MissingBankFileIsReportedAndTheProgramGoesOn) {
    QFile::remove(f.program.file("0wx.dll"));
    show(30);
    ASSERT_EQ(f.dialogs.errors().size(), 1);
    EXPECT_TRUE(f.dialogs.errors()[0].text.contains(f.program.file("0wx.dll")));
    show(1299);
    EXPECT_EQ(text("Memo3"), "Pytanie specjalistyczne 1299");
}

} // namespace
