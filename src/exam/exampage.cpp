// SPDX-License-Identifier: GPL-3.0-or-later
// The exam page: its controls, their places and their wiring.
#include "exam/exampage.h"

#include "bank/questionbank.h"
#include "exam/examsupport.h"
#include "exam/resultstars.h"
#include "platform/accessibility.h"
#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "platform/look.h"
#include "platform/picture.h"
#include "platform/timer.h"
#include "platform/widgets/answergauge.h"
#include "platform/widgets/panelgroup.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "state/examrules.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <algorithm>
#include <cerrno>
#include <limits>

namespace {

// Builds the exam page's widgets once and wires them, then offers small display helpers that the
// question flow, the review and the end of the examination call. A question is shown by setting
// the hidden number field, whose change signal runs numertestChange; from there the timers made
// here carry the flow on. The answer, sheet and reading panels share places on the page, so the
// code relies on one being hidden when its neighbour is shown. Building goes from media to timers,
// with nameControls last because it puts widgets made by the other steps into the tab order.
const QColor navy{0, 0, 128};
// The clock's grey, dark enough to read (its 27-pixel digits need 3:1 on the page; this is 6:1).
const QColor clockGrey{85, 95, 110};
const QColor badgeYellow{255, 255, 153};

QPlainTextEdit* box(const QString& name, QWidget* parent, const QColor& background) {
    auto* m = new TextBox(name, 3, parent);
    m->setFont(look::serif(16));
    QPalette p = m->palette();
    p.setColor(QPalette::Text, QColor(20, 30, 60));
    m->setPalette(p);
    // The review marks the correct answer through the same setBoxColor call, so the white given
    // here is what it later returns a box to.
    setBoxColor(m, background);
    return m;
}

PictureButton* button(const QString& name, const QString& caption, QWidget* parent,
                      const QFont& font, const QRect& geometry) {
    auto* b = new PictureButton(name, caption, parent);
    b->setFont(font);
    b->setGeometry(geometry);
    return b;
}

QLabel* label(const QString& name, const QString& text, QWidget* parent, const QFont& font,
              const QColor& color) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    // palette() is read into a copy, so the changed palette has to be set back on the label.
    // judgeAndRecord recolours the verdict in the same way.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
}

// The verdict's font: bold serif of at most 17 pixels, as large as lets the widest of the
// verdicts (any points from 0 to 74) fit `room` pixels on one line.
QFont verdictFont(int room) {
    QFont font = look::serif(17, true);
    // Tries 17, 16 and so on down to 12, the last size the condition lets through. When even 12 is
    // too wide, the font leaves the loop at 12 and the text may exceed the room.
    for (int size = 17; size > 11; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        int widest = 0;
        // Every verdict is measured, not just the one for the highest points, because the widest
        // text need not belong to the largest number.
        for (int points = 0; points <= 74; ++points)
            widest = std::max(widest, metrics.horizontalAdvance(exam::resultText(points)));
        // Sizes only go down, so the first that fits is also the largest that fits.
        if (widest <= room)
            break;
    }
    return font;
}

} // namespace

namespace examsupport {

// Reads the palette's Base role, so the answer holds for a box whose background is kept there and
// not in a style sheet.
QColor boxColor(const QPlainTextEdit* box) {
    return box->palette().color(QPalette::Base);
}

} // namespace examsupport

ExamPage::ExamPage(ProgramState& state, Services services, Shell& shell, QWidget* parent)
    : QWidget(parent), state_(state), services_(services), shell_(shell) {
    setObjectName(QStringLiteral("TabSheet5"));

    // The exam question number: the only way an examination question is shown. No bounds.
    numertest_ = new QSpinBox(this);
    numertest_->setObjectName(QStringLiteral("numertest"));
    // A spin box starts with the range 0 to 99 and clamps what it is given: without this, setting
    // question 150 would show question 99.
    numertest_->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // Zero means no question: Timer9Timer then loads nothing and goes to the Ended or Idle phase.
    numertest_->setValue(0);
    numertest_->hide();
    // It holds the number; the learner sees and types it elsewhere.
    accessibility::hideFromScreenReaders(numertest_);
    // Connected after the start value is set, because numertestChange uses Timer9 and the media
    // widgets, which do not exist yet. The signal comes only when the value changes, so putNumber
    // and check call numertestChange directly to show the same number again.
    connect(numertest_, &QSpinBox::valueChanged, this,
            guarded([this](int n) { numertestChange(n); }));

    buildMedia();
    buildQuestionPanels();
    buildSheetGroup();
    buildTimers();
    nameControls();
}

void ExamPage::buildMedia() {
    ImageTest2 = picture::newArea(QStringLiteral("ImageTest2"), this);
    ImageTest2->setGeometry(3, 3, 480, 360);
    picture::loadIfPresent(ImageTest2, bank::picturePath(QStringLiteral("empty.jpg")));

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // Picture and film take the same place; mediaStep hides one whenever it shows the other.
    Panel2->setGeometry(ImageTest2->geometry());
    Panel2->setStyleSheet(QStringLiteral("background: #000000;"));
    // Asks Qt to paint the style sheet's background on this bare container, so the area is black
    // where no film is drawn.
    Panel2->setAttribute(Qt::WA_StyledBackground);
    Panel2->hide();

    // Over the placeholder during the reading time: the seconds left and "Start".
    readingPanel = new QFrame(this);
    readingPanel->setObjectName(QStringLiteral("readingPanel"));
    // Centred over the picture: the picture spans 3 to 483 and the panel 33 to 453, leaving 30
    // pixels on each side. Its bottom, 356, stays within the picture's 363.
    readingPanel->setGeometry(33, 262, 420, 94);
    // The selector matches the object name set above, so the two must change together. Selecting
    // by name also keeps the border and fill off the label and button inside.
    readingPanel->setStyleSheet(QStringLiteral(
        "#readingPanel { background: rgba(255, 255, 255, 235); border: 1px solid #6f8fb8; "
        "border-radius: 8px; }"));
    readingLabel = label(QStringLiteral("readingLabel"), QString(), readingPanel, look::serif(15),
                         QColor(20, 30, 60));
    readingLabel->setGeometry(6, 4, 408, 34);
    readingLabel->setAlignment(Qt::AlignCenter);
    startButton = button(QStringLiteral("startButton"), QStringLiteral("Start"), readingPanel,
                         look::serif(18, true), QRect(150, 42, 120, 44));
    startButton->setToolTip(QStringLiteral("Pokaż od razu obraz lub film (Enter)"));
    // startButtonClick acts only in the Reading phase, where it runs the end of the reading time
    // at once instead of waiting for Timer13.
    connect(startButton, &PictureButton::clicked, this, guarded([this] { startButtonClick(); }));
    readingPanel->hide();
}

// Both panels sit in almost the same place and the flow swaps them by question kind. keyPressEvent
// also tells T/N from A/B/C by which panel is visible, so they must not be shown together.
void ExamPage::buildQuestionPanels() {
    paneltaknietest = new QWidget(this);
    paneltaknietest->setObjectName(QStringLiteral("paneltaknietest"));
    paneltaknietest->setGeometry(2, 369, 924, 275);
    memopytanietaknietest =
        box(QStringLiteral("memopytanietaknietest"), paneltaknietest, look::memoYellow);
    memopytanietaknietest->setGeometry(9, 8, 913, 89);
    Taktest = button(QStringLiteral("Taktest"), QStringLiteral("TAK"), paneltaknietest,
                     look::serif(21), QRect(10, 156, 160, 73));
    Nietest = button(QStringLiteral("Nietest"), QStringLiteral("NIE"), paneltaknietest,
                     look::serif(21), QRect(320, 156, 160, 73));
    for (PictureButton* b : {Taktest, Nietest}) {
        // The badge's text is fixed here; numberButtonClick only switches it on for the right
        // answer and off for the other.
        b->setStatusCaption(QStringLiteral("Prawidłowa"));
        b->setStatusColor(look::lime);
        // The answer buttons stay off until Timer1Timer opens the answer time. Keys act as clicks
        // on these buttons, so this holds back the keyboard too.
        b->setEnabled(false);
    }
    connect(Taktest, &PictureButton::clicked, this, guarded([this] { TaktestClick(); }));
    connect(Nietest, &PictureButton::clicked, this, guarded([this] { NietestClick(); }));

    panelabctest = new QWidget(this);
    panelabctest->setObjectName(QStringLiteral("panelabctest"));
    panelabctest->setGeometry(3, 369, 930, 275);
    panelabctest->hide();
    memopytanieabctest = box(QStringLiteral("memopytanieabctest"), panelabctest, look::memoYellow);
    memopytanieabctest->setGeometry(9, 8, 913, 86);
    // The rows hold the addresses of the member pointers, so the loop below can create each widget
    // and store it in its member.
    const struct {
        const char* button;
        const char* caption;
        const char* answer;
        PictureButton** buttonSlot;
        QPlainTextEdit** answerSlot;
        void (ExamPage::*handler)();
    } rows[] = {
        {"Atest", "A", "memoodpatest", &Atest, &memoodpatest, &ExamPage::AtestClick},
        {"Btest", "B", "memoodpbtest", &Btest, &memoodpbtest, &ExamPage::BtestClick},
        {"Ctest", "C", "memoodpctest", &Ctest, &memoodpctest, &ExamPage::CtestClick},
    };
    int top = 100;
    for (const auto& row : rows) {
        *row.buttonSlot = button(QString::fromLatin1(row.button), QString::fromLatin1(row.caption),
                                 panelabctest, look::serif(21, true), QRect(9, top, 65, 50));
        *row.answerSlot = box(QString::fromLatin1(row.answer), panelabctest, look::white);
        (*row.answerSlot)->setGeometry(80, top, 841, 50);
        // The handler is copied into the lambda because the table is local and gone by the time a
        // click arrives.
        connect(*row.buttonSlot, &PictureButton::clicked, this,
                guarded([this, handler = row.handler] { (this->*handler)(); }));
        // The rows start at 100, 156 and 212; the last ends at 262, inside the panel's height of
        // 275.
        top += 56;
    }
}

void ExamPage::buildSheetGroup() {
    // The local pointer is kept beside the member because frameLineTop is asked of it further
    // down.
    auto* numbers = new PanelGroup(QStringLiteral(" Numer pytania: "), this);
    GroupBox4 = numbers;
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    GroupBox4->setGeometry(489, 0, 437, 363);
    GroupBox4->setFont(look::serif(13));

    // Four rows of eight hold at most 32 slots. The row index is not checked, so a larger sheet
    // needs another entry here.
    static constexpr int rowTops[4] = {31, 73, 114, 155};
    for (int slot = 1; slot <= ExamSheet::count; ++slot) {
        // Slots count from 1, rows and columns from 0. Slot 20 gives row 19 / 8 = 2 and column 19
        // % 8 = 3, so it stands at x = 11 + 153 = 164, y = 114.
        const int row = (slot - 1) / 8;
        const int column = (slot - 1) % 8;
        auto* b =
            button(QStringLiteral("AdvSmoothButton%1").arg(41 + slot), QString::number(slot),
                   GroupBox4, look::serif(15, true), QRect(11 + 51 * column, rowTops[row], 45, 35));
        b->setStatusColor(badgeYellow);
        b->setAccessibleName(QStringLiteral("Pytanie %1").arg(slot));
        connect(b, &PictureButton::clicked, this,
                guarded([this, slot] { numberButtonClick(slot); }));
        // Slot k lives at index k - 1. That is why advanceFrom, leaving slot k, colours
        // numberButtons_[k] for the slot it moves to.
        numberButtons_[slot - 1] = b;
    }

    // The same sentence is reviewHint in examend.cpp, which the review puts back for a question
    // without a catalogue number; keep the two alike.
    Label4 = label(QStringLiteral("Label4"),
                   QStringLiteral("Kliknij na numery pytań, aby przejrzeć odpowiedzi."), GroupBox4,
                   look::serif(13), QColor(60, 70, 90));
    Label4->setGeometry(11, 194, 416, 22);
    Label4->hide();

    pktylabel = label(QStringLiteral("pktylabel"), QString(), GroupBox4, look::serif(27), navy);
    // Every control of the group has a name of its own: a screen reader would otherwise name
    // the unnamed ones after the group's title.
    GroupBox4->setAccessibleName(QStringLiteral("Numer pytania"));
    pktylabel->setAccessibleName(QStringLiteral("Punkty za pytanie"));
    pktylabel->setGeometry(16, 221, 150, 40);
    labelmin = label(QStringLiteral("labelmin"), QStringLiteral("25"), GroupBox4, look::serif(27),
                     clockGrey);
    // The three clock labels touch: 184 + 40 = 224 is the colon's left edge and 224 + 14 = 238 the
    // seconds'. Minutes are aligned right so that the digits close up to the colon.
    labelmin->setGeometry(184, 221, 40, 40);
    labelmin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dwukropeklabel = label(QStringLiteral("dwukropeklabel"), QStringLiteral(":"), GroupBox4,
                           look::serif(27), clockGrey);
    dwukropeklabel->setGeometry(224, 221, 14, 40);
    dwukropeklabel->setAlignment(Qt::AlignCenter);
    labelsec = label(QStringLiteral("labelsec"), QStringLiteral("00"), GroupBox4, look::serif(27),
                     clockGrey);
    labelsec->setGeometry(238, 221, 44, 40);
    // The minutes label is named with the whole time ("Pozostało 23:41").
    accessibility::hideFromScreenReaders(dwukropeklabel);
    accessibility::hideFromScreenReaders(labelsec);

    // The verdict, where the points and the clock stood during the examination.
    // One line above the gauge, the percentage never parted from its sign.
    Label2 = label(QStringLiteral("Label2"), QString(), GroupBox4, look::serif(17, true),
                   QColor(190, 0, 0));
    // Ends at 216 + 26 = 242, just above the gauge at 243. It overlaps the points and the clock,
    // so koniecClick clears the one and hides the other.
    Label2->setGeometry(11, 216, 416, 26);
    // A few pixels to spare for the rounding of a scaled drawing.
    Label2->setFont(verdictFont(Label2->width() - 4));

    nowytest = button(QStringLiteral("nowytest"), QStringLiteral("Nowy Test"), GroupBox4,
                      look::serif(18, true), QRect(7, 269, 163, 52));
    nowytest->setStatusCaption(QStringLiteral("Test w toku... "));
    nowytest->setStatusColor(look::badgeOrange);
    connect(nowytest, &PictureButton::clicked, this, guarded([this] { nowytestClick(); }));

    koniec = button(QStringLiteral("koniec"), QStringLiteral("Przerwij"), GroupBox4,
                    look::serif(16, true), QRect(7, 320, 163, 40));
    koniec->setEnabled(false);
    // This path asks before ending. koniecClick ends at once and is also called by the last slot's
    // advance and by breakOff.
    connect(koniec, &PictureButton::clicked, this, guarded([this] { koniecButtonClick(); }));

    NextTestButton = button(QStringLiteral("NextTestButton"), QStringLiteral("  Dalej"), GroupBox4,
                            look::serif(18, true), QRect(176, 269, 96, 52));
    NextTestButton->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    NextTestButton->setEnabled(false);
    connect(NextTestButton, &PictureButton::clicked, this,
            guarded([this] { NextTestButtonClick(); }));

    AdvSmoothButton80 =
        button(QStringLiteral("AdvSmoothButton80"), QStringLiteral("zasady egzaminu..."), GroupBox4,
               look::serif(12), QRect(304, 3, 110, 22));
    // In the band beside the group's title, clear of the frame's top line below it (a line
    // across the button would be seen through its rounded ends): as high as the band allows.
    AdvSmoothButton80->setGeometry(304, 0, 110, std::min(22, numbers->frameLineTop() - 1));
    AdvSmoothButton80->setColor(look::lightYellow);
    // One line in its small place, whichever serif the system has.
    for (QFont font = AdvSmoothButton80->font(); font.pixelSize() > 8;
         font.setPixelSize(font.pixelSize() - 1)) {
        // Set before it is measured, so when no size fits the button keeps the last one tried, 9
        // pixels.
        AdvSmoothButton80->setFont(font);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(AdvSmoothButton80->text()) <=
                AdvSmoothButton80->width() - 14 &&
            metrics.height() <= AdvSmoothButton80->height() - 2)
            break;
    }
    AdvSmoothButton80->setToolTip(QStringLiteral("Pomoc"));
    connect(AdvSmoothButton80, &PictureButton::clicked, this,
            guarded([this] { AdvSmoothButton80Click(); }));

    AdvSmoothGauge1 = new AnswerGauge(QStringLiteral("AdvSmoothGauge1"), GroupBox4);
    AdvSmoothGauge1->setGeometry(288, 243, 126, 120);
    AdvSmoothGauge1->setAccessibleName(QStringLiteral("Czas na odpowiedź"));
    AdvSmoothGauge1->setToolTip(
        QStringLiteral("Wyświetla czas jaki pozostał na udzielenie odpowiedzi."));
    setDial(exam::dial15);

    // Made after the gauge, whose place it partly covers, so it lies above it. koniecClick hides
    // the gauge and shows this panel.
    raportpanel = new QFrame(GroupBox4);
    raportpanel->setObjectName(QStringLiteral("raportpanel"));
    raportpanel->setGeometry(278, 269, 145, 94);
    raportpanel->setAccessibleName(QStringLiteral("Raport z testu"));
    raportpanel->setStyleSheet(QStringLiteral(
        "#raportpanel { background: rgba(255, 255, 255, 150); border: 1px solid #9fb6d3; "
        "border-radius: 6px; }"));
    Label6 = label(QStringLiteral("Label6"), QStringLiteral("Raport z testu:"), raportpanel,
                   look::serif(13, true), QColor(20, 30, 60));
    Label6->setGeometry(8, 3, 130, 22);
    AdvSmoothButton23 = button(QStringLiteral("AdvSmoothButton23"), QStringLiteral("Drukuj"),
                               raportpanel, look::serif(14, true), QRect(8, 27, 129, 30));
    AdvSmoothButton76 = button(QStringLiteral("AdvSmoothButton76"), QStringLiteral("Zapisz"),
                               raportpanel, look::serif(14, true), QRect(8, 60, 129, 30));
    // The action is looked up at the click, not now: it arrives later through setReportActions,
    // and until then the button does nothing.
    connect(AdvSmoothButton23, &PictureButton::clicked, this, guarded([this] {
                if (drukuj_)
                    drukuj_();
            }));
    connect(AdvSmoothButton76, &PictureButton::clicked, this, guarded([this] {
                if (zapisz_)
                    zapisz_();
            }));
    raportpanel->hide();

    Panel4 = new ResultStars(GroupBox4);
    Panel4->setAccessibleName(QStringLiteral("Wyniki ostatnich egzaminów"));
    Panel4->move(176, 323);
}

void ExamPage::buildTimers() {
    // The periods are starting values: check gives Timer13 the review's reading time and
    // NextTestButtonClick resets Timer2. beginReading takes the seconds it displays from Timer13's
    // interval, so that must be set before the reading starts.
    const struct {
        const char* name;
        int period;
        Timer** slot;
        void (ExamPage::*handler)();
    } timers[] = {
        {"Timer9", 100, &Timer9, &ExamPage::Timer9Timer},
        {"Timer13", exam::readingMs, &Timer13, &ExamPage::Timer13Timer},
        {"Timer1", 1000, &Timer1, &ExamPage::Timer1Timer},
        {"Timer3", 1000, &Timer3, &ExamPage::Timer3Timer},
        {"Timer2", 100, &Timer2, &ExamPage::Timer2Timer},
        {"zegartimer", 1000, &zegartimer, &ExamPage::zegartimerTimer},
        {"readingTimer", 1000, &readingTimer, &ExamPage::readingTimerTimer},
    };
    for (const auto& t : timers) {
        *t.slot = new Timer(services_.clock, QString::fromLatin1(t.name), t.period, this);
        (*t.slot)->setHandler([this, handler = t.handler] { (this->*handler)(); });
    }
}

// Either function may be empty; its button then does nothing.
void ExamPage::setReportActions(std::function<void()> drukuj, std::function<void()> zapisz) {
    drukuj_ = std::move(drukuj);
    zapisz_ = std::move(zapisz);
}

// Ends a running examination without asking, and still judges and records it.
void ExamPage::breakOff() {
    // The examination may have ended while the box was open: it is recorded once.
    if (state_.testtrwa)
        koniecClick();
    // koniecClick clears the flag and the badge early, so both are already off if it rethrows a
    // recording error and these lines are not reached.
    state_.testtrwa = false;
    hideRunningBadge();
}

void ExamPage::categoryChosen() {
    clearPointsLabel();
}

void ExamPage::learningResumed() {
    stopReadingTime();
}

// klin zeroes the points and drops the running flag without recording anything, so an examination
// that should count must go through breakOff first.
void ExamPage::leaveForCategoryChoice() {
    klin();
}

// judgeAndRecord calls this after writing the history, so the examination just finished can be
// among the results drawn.
void ExamPage::gwiazdki() {
    Panel4->gwiazdki(state_.kategoria, services_.store);
}

void ExamPage::hideRunningBadge() {
    nowytest->setStatusVisible(false);
}

void ExamPage::clearPointsLabel() {
    showPoints(QString());
}

void ExamPage::showPoints(const QString& text) {
    pktylabel->setText(text);
    // A screen reader hears the value with the label's name.
    pktylabel->setAccessibleName(text.isEmpty() ? QStringLiteral("Punkty za pytanie")
                                                : QStringLiteral("Punkty za pytanie: ") + text);
}

// Takes the texts now on the labels, so it must run after both minutes and seconds are set; the
// name does not follow later changes by itself.
void ExamPage::showClockName() {
    labelmin->setAccessibleName(QStringLiteral("Pozostało ") + labelmin->text() +
                                QStringLiteral(":") + labelsec->text());
}

// check runs this before numberButtonClick turns on the badge of the chosen slot, so the review
// shows one bank number at a time.
void ExamPage::cleancaptions() {
    for (PictureButton* b : numberButtons_)
        b->setStatusVisible(false);
}

// Undoes the mark of kolorprzycisku, colour and spoken description together. It leaves the enabled
// state and the badges as they are.
void ExamPage::resetAnswerButtons() {
    for (PictureButton* b : {Atest, Btest, Ctest, Taktest, Nietest}) {
        b->setColor(look::skyBlue);
        b->setAccessibleDescription(QString());
    }
}

void ExamPage::setDial(const exam::Dial& dial) {
    // Bands are added one by one, so the old ones are removed before a dial with other limits is
    // drawn.
    AdvSmoothGauge1->clearBands();
    AdvSmoothGauge1->setMaximum(dial.maximum);
    // The dial starts full and Timer3Timer takes one off per tick, so the value falls through
    // green and yellow into red before the flow moves on at zero.
    AdvSmoothGauge1->setValue(dial.maximum);
    AdvSmoothGauge1->addBand(0, dial.redTo, look::lightRed);
    AdvSmoothGauge1->addBand(dial.redTo, dial.yellowTo, look::lightYellow);
    AdvSmoothGauge1->addBand(dial.yellowTo, dial.maximum, look::lightGreen);
}

void ExamPage::showClock(bool visible) {
    for (QLabel* l : {labelmin, dwukropeklabel, labelsec})
        l->setVisible(visible);
}

void ExamPage::loadPlaceholder(const QString& name) {
    const QString path = bank::picturePath(name);
    const QFileInfo file(path);
    // The first use of a name creates an empty entry; its null picture fails the test below, so
    // the file is read.
    KeptPlaceholder& kept = placeholders_[name];
    if (file.isFile() && !kept.picture.isNull() && file.size() == kept.size &&
        file.lastModified() == kept.modified) {
        // Reused only while the file's size and time are unchanged, so a replaced picture is read
        // anew.
        ImageTest2->setPixmap(kept.picture);
        // The property names the picture on screen and has to be set here too, since this path
        // skips the loader.
        ImageTest2->setProperty("picture", name);
        return;
    }
    picture::loadIfPresent(ImageTest2, path);
    // The picture is kept only if the property now carries this name. Otherwise the entry is
    // emptied, and the next call tries the file again.
    if (ImageTest2->property("picture").toString() == name)
        kept = KeptPlaceholder{file.size(), file.lastModified(), ImageTest2->pixmap()};
    else
        kept = KeptPlaceholder{};
}
