// Texts shown as pictures drawn ahead (on the ahead thread) look exactly as when drawn in
// place, and a label drawn to fit takes the width its text needs. The splash and the category
// page, whose texts are drawn ahead, show the same pixels either way.
#include "platform/clock.h"
#include "platform/look.h"
#include "platform/textpicture.h"
#include "platform/widgets/captionlabel.h"
#include "platform/widgets/picturebutton.h"
#include "support/shellfixture.h"
#include "windows/splashwindow.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Renders the same widget with drawing ahead switched on and then off, and compares the two images
// pixel by pixel. All images pass through one conversion, so that equal pictures also agree in
// format. The switch is shared by the whole process, which makes the order important: the picture
// drawn ahead has to be taken before an InPlace object is made, and the second widget is built
// while that object lives. One test compares widths instead, with the switch set by hand.
QImage shot(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Switches drawing ahead off for the life of the object.
struct InPlace {
    // The earlier setting is not remembered: the destructor switches drawing ahead on in any case.
    // Two of these must not be nested, or the end of the inner one would end the outer one's
    // effect.
    InPlace() { textpicture::setAheadEnabled(false); }
    ~InPlace() { textpicture::setAheadEnabled(true); }
};

TEST(TextPicture, LabelsDrawnAheadMatchTheOnesDrawnInPlace) {
    struct Row {
        const char* name;
        QString text;
        QFont font;
        Qt::Alignment alignment;
        bool wordWrap;
        QSize size;
    };
    const Row rows[] = {
        {"one line", "kategoria C", look::serif(24), Qt::AlignLeft | Qt::AlignVCenter, false,
         {200, 29}},
        {"wrapped", "program edukacyjny wg zasad obowiązujących od 19 stycznia 2013, zawiera "
                    "pytania przykładowe, nie pochodzące z oficjalnej bazy.",
         look::serif(13), Qt::AlignCenter, true, {700, 48}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Builds the label from the row each time, so the two labels differ in nothing but the way
        // they are drawn.
        const auto make = [&] {
            auto label = std::make_unique<CaptionLabel>(QStringLiteral("l"), row.text);
            label->setFont(row.font);
            label->setAlignment(row.alignment);
            label->setWordWrap(row.wordWrap);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor(60, 70, 100));
            label->setPalette(palette);
            label->resize(row.size);
            return label;
        };
        auto ahead = make();
        // Called last, once font, alignment, colour and size are set, since the picture depends on
        // all of them.
        ahead->drawAhead();
        const QImage drawnAhead = shot(*ahead);
        QImage drawnHere;
        {
            // Lives only to the end of this block, so the next row starts with drawing ahead
            // switched on again.
            InPlace here;
            auto label = make();
            label->drawAhead(); // nothing to draw ahead: the label draws its text itself
            drawnHere = shot(*label);
        }
        EXPECT_EQ(drawnAhead, drawnHere);
        // Not an empty picture: the text is there.
        int inked = 0;
        for (int y = 0; y < drawnAhead.height(); ++y)
            for (int x = 0; x < drawnAhead.width(); ++x)
                inked += qAlpha(drawnAhead.pixel(x, y)) > 128;
        // Guards the comparison above, as two blank images would be equal too.
        EXPECT_GT(inked, 50);
    }
}

TEST(TextPicture, ALabelDrawnToFitTakesItsTextsWidthBeforeItIsShown) {
    QLabel measure(QStringLiteral("kategoria C — dłuższy podpis"));
    measure.setFont(look::serif(24));
    // An ordinary QLabel with the same text and font gives the expected width, so no number tied
    // to the installed fonts is needed.
    const int needed = measure.sizeHint().width();
    // The text has to be wider than the 120 pixels given below, or the widening would not be
    // tested.
    ASSERT_GT(needed, 120);
    for (const bool aheadOn : {true, false}) {
        SCOPED_TRACE(aheadOn ? "ahead" : "in place");
        textpicture::setAheadEnabled(aheadOn);
        CaptionLabel label(QStringLiteral("l"), measure.text());
        label.setFont(look::serif(24));
        label.setGeometry(10, 10, 120, 29);
        label.drawAhead(true);
        label.settle();
        // Only the width grows; the position and the height of 29 stay.
        EXPECT_EQ(label.geometry(), QRect(10, 10, needed, 29));
        // A text narrower than the room keeps the room.
        CaptionLabel narrow(QStringLiteral("n"), QStringLiteral("C"));
        narrow.setFont(look::serif(24));
        narrow.setGeometry(10, 10, 120, 29);
        narrow.drawAhead(true);
        narrow.settle();
        EXPECT_EQ(narrow.width(), 120);
    }
    // The last round of the loop left drawing ahead switched off.
    textpicture::setAheadEnabled(true);
}

TEST(TextPicture, AChangedLabelIsDrawnAnewNotFromThePictureDrawnAhead) {
    CaptionLabel label(QStringLiteral("l"), QStringLiteral("przed"));
    label.setFont(look::serif(16));
    label.resize(200, 30);
    label.drawAhead();
    // The picture for the old text has already been asked for and must not be shown now.
    label.setText(QStringLiteral("po zmianie"));
    const QImage changed = shot(label);
    // Made only after the changed label was captured, so that label was still drawn with the
    // switch on.
    InPlace here;
    CaptionLabel fresh(QStringLiteral("f"), QStringLiteral("po zmianie"));
    fresh.setFont(look::serif(16));
    fresh.resize(200, 30);
    EXPECT_EQ(changed, shot(fresh));
}

TEST(TextPicture, AButtonCaptionDrawnAheadMatchesTheOneDrawnInPlace) {
    const auto make = [] {
        auto button = std::make_unique<PictureButton>(QStringLiteral("b"),
                                                      QStringLiteral("Kategoria C"));
        QPixmap picture(96, 96);
        picture.fill(Qt::darkGreen);
        button->setPicture(picture);
        button->setFont(look::serif(16, true));
        button->resize(157, 150);
        return button;
    };
    auto ahead = make();
    ahead->drawCaptionAhead();
    const QImage drawnAhead = shot(*ahead);
    InPlace here;
    // No drawCaptionAhead() here: this button draws its caption when it is grabbed.
    auto inPlace = make();
    EXPECT_EQ(drawnAhead, shot(*inPlace));
    // Disabled, the caption takes the other colour and is drawn anew.
    ahead->setEnabled(false);
    inPlace->setEnabled(false);
    // Both buttons are grabbed with the switch off, so the first must drop the picture it holds in
    // the old colour.
    EXPECT_EQ(shot(*ahead), shot(*inPlace));
}

TEST(TextPicture, TheSplashShowsTheSameCaptionEitherWay) {
    ManualClock clock;
    QImage drawnAhead;
    QRect aheadGeometry;
    {
        SplashWindow splash(clock);
        // exec() blocks in its own event loop. This timer fires inside that loop and advances the
        // clock by the splash's full second; without it exec() would not return.
        QTimer::singleShot(0, [&] { clock.advance(1000); });
        splash.exec();
        aheadGeometry = splash.caption()->geometry();
        // The splash is closed by now but still exists, so its caption can be drawn until the
        // block ends.
        drawnAhead = shot(*splash.caption());
    }
    InPlace here;
    // The same clock, now 1000 ms on; the second splash counts its second from there.
    SplashWindow splash(clock);
    QTimer::singleShot(0, [&] { clock.advance(1000); });
    splash.exec();
    EXPECT_EQ(splash.caption()->geometry(), aheadGeometry);
    EXPECT_EQ(shot(*splash.caption()), drawnAhead);
    QLabel measure(QStringLiteral("kategoria C"));
    measure.setFont(look::serif(24));
    // The caption keeps its designed room of 120 pixels unless the text in this font needs more.
    EXPECT_EQ(aheadGeometry, QRect(376, 280, std::max(120, measure.sizeHint().width()), 29));
}

TEST(TextPicture, TheCategoryPageShowsTheSameEitherWay) {
    QImage drawnAhead;
    {
        ShellFixture shell;
        // Taken inside the block, as the shell and its pages are gone after it.
        drawnAhead = shot(*shell.find<QWidget>(QStringLiteral("TabSheet1")));
    }
    // Comes before the shell, because the page's texts are drawn ahead while the shell is being
    // set up.
    InPlace here;
    ShellFixture shell;
    EXPECT_EQ(shot(*shell.find<QWidget>(QStringLiteral("TabSheet1"))), drawnAhead);
}

} // namespace
