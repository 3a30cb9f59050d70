// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"
#include "platform/timer.h"
#include "platform/widgets/picturebutton.h"
#include "windows/aboutwindow.h"
#include "windows/helpwindow.h"
#include "windows/messagewindow.h"
#include "windows/splashwindow.h"
#include "windows/updatewindow.h"
#include "windows/windowart.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Checks the splash, help, message, about and update windows: their names, sizes, texts and
// pictures, and how they open and close. Windows with a timer are given a ManualClock, which is
// declared before them and so outlives them; advancing it runs their timers at once, which lets a
// test check the exact millisecond without waiting. Widgets are looked up by type and object name.
// A failed lookup is recorded but still returns null, so a test that goes on to use the pointer
// should ASSERT it first.
template <typename T> T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(SplashWindow, IsShownModalAtOnceAndClosesItselfAfterOneSecond) {
    ManualClock clock;
    // The constructor alone shows the window and starts its timer; neither show() nor exec() is
    // called in this test.
    SplashWindow splash(clock);
    EXPECT_EQ(splash.objectName(), "Form2");
    EXPECT_EQ(splash.size(), QSize(751, 462));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(child<QLabel>(splash, "Label1")->text(), "kategoria C");
    EXPECT_EQ(child<QLabel>(splash, "Label1")->pos(), QPoint(376, 280));
    Timer* timer1 = child<Timer>(splash, "Timer1");
    ASSERT_NE(timer1, nullptr);
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(timer1->interval(), 1000);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &splash);

    // Attached before the clock moves, as a spy records only the signals sent after its creation.
    QSignalSpy finished(&splash, &QDialog::finished);
    // 999 ms and then 1 more pin the closing to exactly 1000 ms.
    clock.advance(999);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(finished.isEmpty());
    clock.advance(1);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(timer1->isActive());
    ASSERT_EQ(finished.size(), 1);
    // 0 is the value of QDialog::Rejected: the splash closes without having been accepted.
    EXPECT_EQ(finished[0][0].toInt(), 0);
}

// The run at a scale factor of 2 (windows_test_scale2) is at that scale: windows are drawn with
// twice the pixels each way, and the picture covers them.
TEST(SplashWindow, IsDrawnAtTheScreensScale) {
    // Without the variable a scale of 1 is expected, so the same test serves the ordinary run and
    // the scaled one.
    const double asked =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1;
    EXPECT_DOUBLE_EQ(qApp->devicePixelRatio(), asked);
    ManualClock clock;
    SplashWindow splash(clock);
    const QImage drawn = splash.grab().toImage();
    // size() counts logical pixels: 751 x 462 at a scale of 2 has to give an image of 1502 x 924.
    EXPECT_EQ(drawn.size(), splash.size() * asked);
    EXPECT_DOUBLE_EQ(drawn.devicePixelRatio(), asked);
    // The middle of the picture is drawn, not left blank.
    EXPECT_NE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::black));
    EXPECT_NE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2).alpha(), 0);
}

TEST(SplashWindow, KeyColouredCornersAreSeeThrough) {
    ManualClock clock;
    SplashWindow splash(clock);
    const QImage picture = child<QLabel>(splash, "Image1")->pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(751, 462));
    // Pixels of exactly this green are the ones the window's mask leaves out.
    const QRgb key = QColor(0, 176, 80).rgb();
    EXPECT_EQ(picture.pixel(0, 0), key);
    EXPECT_EQ(picture.pixel(750, 461), key);
    // The centre must not be in the key colour, or the window would have a hole there.
    EXPECT_NE(picture.pixel(375, 230), key);

    const QRegion shape = splash.mask();
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(750, 461)));
    EXPECT_TRUE(shape.contains(QPoint(375, 230)));
    EXPECT_TRUE(shape.contains(QPoint(376, 280))); // under the category caption
    // The mask and the picture agree everywhere.
    int disagreements = 0;
    // Every third pixel each way is enough: 251 columns by 154 rows, 38654 points.
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            disagreements += shape.contains(QPoint(x, y)) == (picture.pixel(x, y) == key);
    EXPECT_EQ(disagreements, 0);
}

// The lists are compared entry by entry, so line breaks and spaces at line ends count as text. A
// sentence may run over several entries, as the first rule does.
const QStringList rules = {
    "Zasady nowego egzaminu:",
    "",
    "- Pytania są podzielone na PODSTAWOWE - wspólne dla wszystkich kategorii oraz ",
    "SPECJALISTYCZNE dla danej kategorii.",
    "- Na pytania PODSTAWOWE odpowiadamy \"TAK\" albo \"NIE\"",
    "- W pytaniach specjalistycznych wybieramy jedną z odpowiedzi A, B lub C.",
    "- W każdym pytaniu tylko jedna odpowiedź jest prawidłowa.",
    "- Podczas testu losowane jest 20 pytań PODSTAWOWYCH oraz 12 pytań ",
    "specjalistycznych.",
    "- W pytaniach PODSTAWOWYCH masz 20 sekund na przeczytanie pytania, po czym ",
    "pojawi się filmik, zdjęcie lub obrazek do pytania. Od tego momentu masz 15 sekund na ",
    "odpowiedź.",
    "- W pytaniach SPECJALISTYCZNYCH masz 50 sekund na przeczytanie pytania i ",
    "udzielenie odpowiedzi.",
    "- Nie można wracać do wcześniejszych pytań.",
    "- Do pytań przypisana jest waga punktowa zależna od znaczenia pytania dla ",
    "bezpieczeństwa ruchu drogowego. Pytania mają 1, 2 lub 3 punkty.",
    "- W teście można uzyskać maksymalnie 74 punkty. Wynik pozytywny uzyskuje się po ",
    "zdobyciu minimum 68 punktów.",
};

TEST(HelpWindow, ShowsTheRulesWithoutWaitingAndOkOnlyHidesIt) {
    // Guards the list above against a line lost or joined by a missing comma, since neighbouring
    // string literals are merged silently.
    ASSERT_EQ(rules.size(), 19);
    EXPECT_EQ(HelpWindow::lines(), rules);

    HelpWindow help;
    EXPECT_EQ(help.objectName(), "helpform");
    EXPECT_EQ(help.windowTitle(), "Kelvana");
    EXPECT_EQ(help.size(), QSize(442, 396));
    QPlainTextEdit* memo = child<QPlainTextEdit>(help, "Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->geometry(), QRect(8, 8, 425, 305));
    EXPECT_TRUE(memo->isReadOnly());
    // The rules first, then the keys.
    const QStringList shown = memo->toPlainText().split(QLatin1Char('\n'));
    // The memo is split where the rules end: the first 19 lines have to be the rules, the whole
    // rest the key descriptions.
    EXPECT_EQ(shown.mid(0, rules.size()), rules);
    EXPECT_EQ(shown.mid(rules.size()), HelpWindow::keyLines());

    help.show(); // returns at once: nothing modal
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(help.isModal());
    PictureButton* ok = child<PictureButton>(help, "AdvSmoothButton1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());
    // Esc closes it too.
    help.show();
    // The window is made the active one before the key is sent to it.
    QApplication::setActiveWindow(&help);
    QTest::keyClick(&help, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());

    // Hidden, not destroyed: it can be shown again.
    QPointer<QPlainTextEdit> alive(memo);
    QCoreApplication::processEvents();
    ASSERT_FALSE(alive.isNull());
    help.show();
    EXPECT_TRUE(help.isVisible());
    help.close();
    EXPECT_FALSE(help.isVisible());
}

TEST(MessageWindow, ShowsTheLatestAnswerAndHides800msAfterItFirstAppeared) {
    ManualClock clock;
    MessageWindow message(clock);
    EXPECT_EQ(message.objectName(), "msgform");
    EXPECT_EQ(message.size(), QSize(126, 116));
    // 120 / 255 is about 0.47. The tolerance allows for the opacity being kept in steps of 1/255.
    EXPECT_NEAR(message.windowOpacity(), 120.0 / 255, 0.01);
    Timer* timer1 = child<Timer>(message, "Timer1");
    QLabel* right = child<QLabel>(message, "imagetak");
    QLabel* wrong = child<QLabel>(message, "imagenie");
    // One check for all three pointers, since each is used below.
    ASSERT_TRUE(timer1 && right && wrong);
    EXPECT_FALSE(timer1->isActive());
    EXPECT_FALSE(message.isVisible());

    // Showing the first result starts the 800 ms period.
    message.showResult(true);
    EXPECT_TRUE(message.isVisible());
    EXPECT_TRUE(right->isVisible());
    EXPECT_FALSE(wrong->isVisible());

    clock.advance(500);
    // Swaps the picture 500 ms into the period, but does not begin a new one.
    message.showResult(false);
    // Activation while the period runs does not restart it.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&message, &activate);
    EXPECT_TRUE(message.isVisible());
    EXPECT_FALSE(right->isVisible());
    EXPECT_TRUE(wrong->isVisible());

    // 500 + 299 = 799 ms since the first answer, so the window still stands; the next millisecond
    // hides it. Had the second answer restarted the period, it would stay for another 500 ms.
    clock.advance(299);
    EXPECT_TRUE(message.isVisible());
    clock.advance(1);
    EXPECT_FALSE(message.isVisible());
    EXPECT_FALSE(timer1->isActive());

    // The next answer begins a full new period.
    message.showResult(true);
    EXPECT_TRUE(right->isVisible());
    EXPECT_FALSE(wrong->isVisible());
    // Again 799 ms and then 1, counted from this answer: nothing is carried over from the period
    // before.
    clock.advance(799);
    EXPECT_TRUE(message.isVisible());
    clock.advance(1);
    EXPECT_FALSE(message.isVisible());
}

// A screen reader reads the verdict out when the window appears: a notification named with the
// word under the picture and described by the picture shown.
TEST(MessageWindow, IsANotificationNamedWithItsVerdict) {
    ManualClock clock;
    MessageWindow message(clock);
    // Both verdicts go through the same window, so name and description have to change with each
    // result and not be set just once.
    for (const bool right : {false, true}) {
        message.showResult(right);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&message);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->role(), QAccessible::Notification);
        EXPECT_EQ(window->text(QAccessible::Name), right ? "Dobrze!" : "Źle!");
        EXPECT_EQ(window->text(QAccessible::Description),
                  right ? "Odpowiedź prawidłowa" : "Odpowiedź błędna");
    }
}

TEST(AboutWindow, ShowsNameAndVersionAndOkEndsItsModalLoop) {
    AboutWindow about;
    EXPECT_EQ(about.objectName(), "aboutform");
    EXPECT_EQ(about.windowTitle(), "O programie");
    EXPECT_EQ(about.size(), QSize(688, 380));
    QPlainTextEdit* memo = child<QPlainTextEdit>(about, "Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    const QStringList text = memo->toPlainText().split(QLatin1Char('\n'));
    // The checks below index the first three lines, so the length is asserted first.
    ASSERT_GE(text.size(), 4);
    EXPECT_EQ(text[0], "Kelvana 2013 kat. C");
    EXPECT_EQ(text[1], "v. 2.0");
    EXPECT_EQ(text[2], "");
    EXPECT_TRUE(text.contains("www: " + AboutWindow::siteAddress));
    EXPECT_NE(child<QLabel>(about, "Image2"), nullptr);

    PictureButton* ok = child<PictureButton>(about, "AdvSmoothButton1");
    ASSERT_NE(ok, nullptr);
    // show() instead of exec(), so the test is not held in a modal loop; the button still has to
    // finish the dialog with a result.
    about.show();
    QSignalSpy finished(&about, &QDialog::finished);
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_EQ(finished.size(), 1);
    // OK reports Accepted, unlike the splash, which ends with 0.
    EXPECT_EQ(finished[0][0].toInt(), int(QDialog::Accepted));
    EXPECT_FALSE(about.isVisible());
}

TEST(UpdateWindow, StartsHiddenWithItsTimerStopped) {
    ManualClock clock;
    UpdateWindow update(clock);
    EXPECT_EQ(update.objectName(), "updateform");
    EXPECT_EQ(update.windowTitle(), "Aktualizacje");
    EXPECT_FALSE(update.isVisible());
    EXPECT_NE(child<QLabel>(update, "Label1"), nullptr);
    Timer* timer1 = child<Timer>(update, "Timer1");
    ASSERT_NE(timer1, nullptr);
    // The interval is set from the start, yet the timer must wait until something starts it.
    EXPECT_EQ(timer1->interval(), 2000);
    EXPECT_FALSE(timer1->isActive());
}

// The update window's picture and background are among the program's stored pictures: a lorry
// inside a green disc, round on a transparent ground, over a pale green shade.
TEST(UpdateWindow, ShowsItsPictureAndBackgroundFromTheProgramsPictures) {
    const QImage picture = windowart::updatePicture().toImage();
    // The size is taken in logical pixels, so the check holds whether the picture was drawn for a
    // scale of 1 or 2.
    ASSERT_EQ(picture.deviceIndependentSize(), QSizeF(137, 135));
    // In the picture's own pixels (twice as many above the scale of 1).
    const auto at = [&](int x, int y) {
        const qreal ratio = picture.devicePixelRatio();
        return picture.pixelColor(int(x * ratio), int(y * ratio));
    };
    // Two opposite corners lie outside the disc and have to be fully transparent.
    EXPECT_EQ(at(0, 0).alpha(), 0);
    EXPECT_EQ(at(136, 134).alpha(), 0);
    const QColor disc = at(20, 67);
    EXPECT_EQ(disc.alpha(), 255);
    // Compares channels instead of naming one colour, so the exact shade of green may vary.
    EXPECT_GT(disc.green(), disc.red() + 60);
    EXPECT_EQ(at(60, 67), QColor(Qt::white)); // the lorry's body
    const QImage background = windowart::updateBackground({713, 377}).toImage();
    ASSERT_EQ(background.size(), QSize(713, 377));
    // The second argument is the scale: 713 x 377 becomes 1426 x 754 pixels, and the ratio of 2
    // keeps the logical size the same.
    const QImage sharp = windowart::updateBackground({713, 377}, 2).toImage();
    EXPECT_EQ(sharp.size(), QSize(1426, 754)) << "drawn for twice the scale";
    EXPECT_EQ(sharp.devicePixelRatio(), 2);
    const QColor shade = background.pixelColor(700, 370);
    EXPECT_GT(shade.green(), shade.red());
    // A high red value beside a still higher green makes the shade pale rather than strong.
    EXPECT_GT(shade.red(), 200);

    ManualClock clock;
    UpdateWindow update(clock);
    QLabel* image2 = child<QLabel>(update, "Image2");
    ASSERT_NE(image2, nullptr);
    // QImage compares formats as well as pixels, so the label's picture is first brought to the
    // format of the stored one.
    EXPECT_EQ(image2->pixmap().toImage().convertToFormat(picture.format()), picture);
    // The window stands on the background where nothing covers it (right of the labels, below
    // the picture).
    const QImage drawn = update.grab().toImage();
    const double ratio = drawn.devicePixelRatio();
    // The grabbed image may have several pixels to a logical one, so the point is scaled here.
    const QColor seen = drawn.pixelColor(int(620 * ratio), int(146 * ratio));
    // This background was made without a scale, one pixel to a logical one, so the same point is
    // read directly.
    const QColor stored = background.pixelColor(620, 146);
    // Up to 3 steps of 255 are allowed in each channel, as the window may have been drawn at
    // another scale than this sample.
    EXPECT_LE(std::abs(seen.red() - stored.red()), 3);
    EXPECT_LE(std::abs(seen.green() - stored.green()), 3);
    EXPECT_LE(std::abs(seen.blue() - stored.blue()), 3);
}

} // namespace
