// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/learnpage.h"

#include "platform/accessibility.h"
#include "platform/artwork.h"
#include "platform/dialogs.h"
#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "platform/filmplayer.h"
#include "platform/look.h"
#include "platform/picture.h"
#include "platform/timer.h"
#include "platform/widgets/pagebackground.h"
#include "platform/widgets/panelgroup.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/progressbar.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/toggleswitch.h"
#include "state/edition.h"
#include "state/userstore.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace {

// Builds a text box owned by its parent. Both paper and text colour are set, so the dark text
// stays readable whatever palette the box would have inherited.
QPlainTextEdit* memo(const QString& name, QWidget* parent, const QColor& background, int px) {
    auto* m = new TextBox(name, 4, parent);
    m->setFont(look::serif(px));
    QPalette p = m->palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, QColor(20, 30, 60));
    m->setPalette(p);
    return m;
}

// Prepares the lime "Prawidłowa" badge along with the button; for TAK and NIE,
// kolorprzyciskutest() later switches it on or off.
PictureButton* answerButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new PictureButton(name, caption, parent);
    b->setOnPage(true);
    b->setFont(look::serif(20, true));
    b->setStatusCaption(QStringLiteral("Prawidłowa"));
    b->setStatusColor(look::lime);
    return b;
}

} // namespace

// Creates the hidden number box first, then the controls, and only then names them and fits them
// to the bank. nameControls() walks through buttons from several builders, and applyNumbering()
// writes to Label5 and numeredit, so neither can move above the build calls.
LearnPage::LearnPage(ProgramState& state, Services services, Shell& shell, QWidget* parent)
    : QWidget(parent), state_(state), services_(services), shell_(shell) {
    setObjectName(QStringLiteral("TabSheet2"));

    numer_ = new QSpinBox(this);
    numer_->setObjectName(QStringLiteral("numer"));
    // A provisional range from the fixed numbering; applyNumbering() replaces it once the bank's
    // own numbering has been read.
    numer_->setRange(0, bank::fixedNumbering().highest());
    numer_->setValue(0);
    numer_->hide();
    // It holds the number; the learner sees and types it elsewhere.
    accessibility::hideFromScreenReaders(numer_);
    // Every change of the value leads to numerChange(), whichever code made it. Setting the value
    // it already holds emits nothing, so that alone does not run the handler again.
    connect(numer_, &QSpinBox::valueChanged, this, guarded([this](int n) { numerChange(n); }));

    buildMedia();
    buildQuestionPanels();
    buildNavigation();
    buildRepetition();
    buildChecking();
    buildToday();
    nameControls();
    // A folder whose numbering cannot be read says so when a category is chosen.
    try {
        // If this throws, the page is still built and keeps the fixed range, label and four-digit
        // limit set above. categoryChosen() calls it again without a catch, so the error gets
        // through there.
        applyNumbering();
    } catch (const KelvanaError&) {
    }
}

// Fits the number box, the "z ..." label and the typing limit to the bank's highest number. The
// numbering is read before anything is changed, so a failure there leaves the page as it was.
// Lowering the range below the current value makes the box clamp it, which also triggers
// numerChange().
void LearnPage::applyNumbering() {
    const bank::Numbering numbering = bank::numbering();
    const int highest = numbering.highest();
    numer_->setRange(0, highest);
    Label5->setText(QStringLiteral("z ") + QString::number(highest));
    // Never fewer than four digits: a highest number of 850 still allows 4, while 12345 allows 5.
    const int digits = std::max<int>(4, int(QString::number(highest).size()));
    numeredit->setMaxLength(digits);
    // The validator has to grow together with the maximum length, or its old pattern would still
    // refuse a fifth digit. validator() returns a const pointer, hence the cast to change the
    // pattern in place.
    if (auto* validator = qobject_cast<QRegularExpressionValidator*>(
            const_cast<QValidator*>(numeredit->validator())))
        validator->setRegularExpression(
            QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)));
}

namespace {
// The film's buttons stand in a column right of the picture, beside the film, and the
// repetition group begins after them, so nothing covers them.
constexpr int filmButtonsX = 504;
// The film's buttons end at 504 + 35 = 539, which leaves a gap of 11 pixels before the group.
constexpr int repetitionLeft = 550;
} // namespace

// The picture and the film panel share one rectangle and take turns in it, so showing one means
// hiding the other, as showPicturePanel() does. The film panel and its buttons start hidden.
void LearnPage::buildMedia() {
    ImageTest = picture::newArea(QStringLiteral("ImageTest"), this);
    ImageTest->setGeometry(16, 14, 480, 360);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(ImageTest->geometry());
    Panel1->setStyleSheet(QStringLiteral("background: #000000;"));
    Panel1->setAttribute(Qt::WA_StyledBackground);
    Panel1->hide();

    rewind = new PictureButton(QStringLiteral("rewind"), QString(), this);
    rewind->setPicture(artwork::rewindGlyph());
    rewind->setPictureLayout(PictureButton::PictureLayout::Only);
    rewind->setToolTip(QStringLiteral("Przewiń film do początku"));
    rewind->setGeometry(filmButtonsX, 298, 35, 35);
    rewind->hide();

    replay = new PictureButton(QStringLiteral("replay"), QString(), this);
    replay->setPicture(artwork::replayGlyph());
    replay->setPictureLayout(PictureButton::PictureLayout::Only);
    replay->setToolTip(QStringLiteral("Odtwórz film ponownie"));
    replay->setGeometry(filmButtonsX, 339, 35, 35);
    replay->hide();

    pokazoryginal = new PictureButton(QStringLiteral("pokazoryginal"), QStringLiteral("PL"), this);
    pokazoryginal->setCheckable(true);
    pokazoryginal->setFont(look::sans(12, true));
    pokazoryginal->setToolTip(QStringLiteral("Pokaż treść pytania po polsku"));
    pokazoryginal->setAccessibleName(QStringLiteral("Treść po polsku"));
    pokazoryginal->setGeometry(filmButtonsX, 257, 35, 35);
    pokazoryginal->hide();
    connect(pokazoryginal, &PictureButton::clicked, this,
            guarded([this] { pokazoryginalClick(); }));

    Timer8 = new Timer(services_.clock, QStringLiteral("Timer8"), 200, this, true);
    Timer8->setHandler([this] { Timer8Timer(); });
    connect(replay, &PictureButton::clicked, this, guarded([this] { replayClick(); }));
    connect(rewind, &PictureButton::clicked, this, guarded([this] { rewindClick(); }));
    // A learning film given up after it was opened is reported as one that fails at once,
    // while the learner is on this page (on another, an examination may be running).
    connect(&services_.player, &FilmPlayer::failed, this,
            [this](QWidget* panel, const QString& message) {
                // The signal carries the panel the film was meant for, so failures on other panels
                // are ignored here. isVisibleTo(window()) is false as soon as this page or
                // anything else between the panel and the window is hidden, but does not depend on
                // the window itself being shown.
                if (panel == Panel1 && Panel1->isVisibleTo(window()))
                    ErrorHandler::report(message);
            });
}

// Lays out the two kinds of question in the same rectangle, one with TAK and NIE and one with A, B
// and C, so only one panel should be shown at a time; paneltaknie is the one visible at first.
// Clicks on all five buttons go to answerPressed(), which tells them apart by the pointer it is
// given.
void LearnPage::buildQuestionPanels() {
    const QRect area(16, 386, 905, 250);

    // The two panels, their buttons, the check button and the progress bar change with every
    // question: they paint the page's background themselves (pagebackground.h), so that the
    // page is not repainted beneath them, and they are painted before the question's picture.
    paneltaknie = new pagebackground::Panel(this);
    paneltaknie->setObjectName(QStringLiteral("paneltaknie"));
    paneltaknie->setGeometry(area);
    Memo2 = memo(QStringLiteral("Memo2"), paneltaknie, look::memoYellow, 20);
    Memo2->setGeometry(0, 0, 905, 170);
    AdvSmoothButton32 =
        answerButton(QStringLiteral("AdvSmoothButton32"), QStringLiteral("TAK"), paneltaknie);
    AdvSmoothButton32->setGeometry(250, 185, 180, 56);
    AdvSmoothButton33 =
        answerButton(QStringLiteral("AdvSmoothButton33"), QStringLiteral("NIE"), paneltaknie);
    AdvSmoothButton33->setGeometry(475, 185, 180, 56);
    // The button is captured by value, because the loop variable is gone by the time of a click.
    for (PictureButton* b : {AdvSmoothButton32, AdvSmoothButton33})
        connect(b, &PictureButton::clicked, this, guarded([this, b] { answerPressed(b); }));

    panelabc = new pagebackground::Panel(this);
    panelabc->setObjectName(QStringLiteral("panelabc"));
    panelabc->setGeometry(area);
    panelabc->hide();
    Memo3 = memo(QStringLiteral("Memo3"), panelabc, look::memoYellow, 18);
    Memo3->setGeometry(0, 0, 905, 94);
    const struct {
        const char* button;
        const char* caption;
        const char* answer;
    } rows[] = {{"AdvSmoothButton34", "A", "memoodpa"},
                {"AdvSmoothButton35", "B", "memoodpb"},
                {"AdvSmoothButton36", "C", "memoodpc"}};
    // Addresses of the members, so that the loop can fill them in. The three arrays are matched by
    // index: a change of order in one has to be made in the others, or a letter would stand beside
    // another answer's box.
    PictureButton** buttons[] = {&AdvSmoothButton34, &AdvSmoothButton35, &AdvSmoothButton36};
    QPlainTextEdit** answers[] = {&memoodpa, &memoodpb, &memoodpc};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 102, 152 and 202, each 44 high with 6 between them. The last ends at
        // 246, inside the panel's 250, and the first clears Memo3, which ends at 94.
        const int y = 102 + i * 50;
        *buttons[i] = answerButton(QString::fromLatin1(rows[i].button),
                                   QString::fromLatin1(rows[i].caption), panelabc);
        (*buttons[i])->setGeometry(0, y, 60, 44);
        *answers[i] = memo(QString::fromLatin1(rows[i].answer), panelabc, look::white, 16);
        (*answers[i])->setGeometry(70, y, 835, 44);
        (*answers[i])->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // A copy of the pointer for the lambda, since the local array it comes from does not
        // outlive this method.
        PictureButton* b = *buttons[i];
        connect(b, &PictureButton::clicked, this, guarded([this, b] { answerPressed(b); }));
    }
}

// Builds the visible side of the question number: the arrows, the field to type in and the
// progress bar. The number itself is held by numer_, so the text in the field is only input until
// numeditEnter() has handled it.
void LearnPage::buildNavigation() {
    numberGroup = new PanelGroup(QStringLiteral(" Numer pytania: "), this);
    numberGroup->setObjectName(QStringLiteral("GroupBox1"));
    numberGroup->setGeometry(512, 8, 408, 78);
    numberGroup->setFont(look::serif(13));

    AdvSmoothButton29 =
        new PictureButton(QStringLiteral("AdvSmoothButton29"), QString(), numberGroup);
    AdvSmoothButton29->setText(QStringLiteral("◀"));
    AdvSmoothButton29->setFont(look::sans(18, true));
    AdvSmoothButton29->setGeometry(14, 26, 70, 40);
    AdvSmoothButton29->setToolTip(QStringLiteral("Poprzednie pytanie"));

    numeredit = new QLineEdit(QStringLiteral("0"), numberGroup);
    numeredit->setObjectName(QStringLiteral("numeredit"));
    numeredit->setGeometry(120, 28, 90, 36);
    // This limit and the pattern below hold until applyNumbering() sets both from the bank.
    numeredit->setMaxLength(4);
    numeredit->setAlignment(Qt::AlignCenter);
    numeredit->setFont(look::serif(20, true));
    numeredit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,4}")), numeredit));
    numeredit->setToolTip(QStringLiteral("Wpisz numer pytania i wciśnij Enter."));

    Label5 = new QLabel(QStringLiteral("z ") + QString::number(bank::fixedNumbering().highest()),
                        numberGroup);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(look::serif(16));
    Label5->setGeometry(218, 28, 90, 36);

    // The catalogue's number of an imported question, under the bank's.
    numerkatalog = new QLabel(numberGroup);
    numerkatalog->setObjectName(QStringLiteral("numerkatalog"));
    numerkatalog->setFont(look::serif(12));
    // Ends at 62 + 16 = 78, exactly the group's height, so there is no room below it for a larger
    // font.
    numerkatalog->setGeometry(100, 62, 210, 16);
    numerkatalog->setAlignment(Qt::AlignCenter);
    numerkatalog->hide();

    AdvSmoothButton30 =
        new PictureButton(QStringLiteral("AdvSmoothButton30"), QString(), numberGroup);
    AdvSmoothButton30->setText(QStringLiteral("▶"));
    AdvSmoothButton30->setFont(look::sans(18, true));
    AdvSmoothButton30->setGeometry(324, 26, 70, 40);
    AdvSmoothButton30->setToolTip(QStringLiteral("Następne pytanie"));

    Timer5 = new Timer(services_.clock, QStringLiteral("Timer5"), 100, this, true);
    Timer5->setHandler([this] { Timer5Timer(); });
    connect(AdvSmoothButton29, &PictureButton::clicked, this,
            guarded([this] { AdvSmoothButton29Click(); }));
    connect(AdvSmoothButton30, &PictureButton::clicked, this,
            guarded([this] { AdvSmoothButton30Click(); }));
    // The validator's pattern also accepts an empty field, and Enter then still emits this signal,
    // so numeditEnter() can be called with no digits typed.
    connect(numeredit, &QLineEdit::returnPressed, this, guarded([this] { numeditEnter(); }));
    // Lets the page see the field's events before the field does. The Left and Right shortcuts
    // depend on it, since a line edit would otherwise take those keys to move its cursor.
    numeredit->installEventFilter(this);

    AdvSmoothProgressBar1 = new ProgressBar(QStringLiteral("AdvSmoothProgressBar1"), this);
    AdvSmoothProgressBar1->setMaximum(100);
    AdvSmoothProgressBar1->setOnPage(true);
    AdvSmoothProgressBar1->setGeometry(512, 94, 408, 22);
}

// Builds the list of questions to repeat with its button, its switch and its menu. The button and
// the menu's last action call the same handler, so repetition mode is switched in one place.
void LearnPage::buildRepetition() {
    repetitionGroup = new PanelGroup(QStringLiteral(" Do powtórki: "), this);
    repetitionGroup->setObjectName(QStringLiteral("GroupBox2"));
    // The right edge stays at 762 wherever repetitionLeft is put, 14 pixels before the checking
    // column at 776. With 550 the group is 212 wide.
    repetitionGroup->setGeometry(repetitionLeft, 124, 762 - repetitionLeft, 250);
    repetitionGroup->setFont(look::serif(13));

    dopowtorkilistbox1 = new QListWidget(repetitionGroup);
    dopowtorkilistbox1->setObjectName(QStringLiteral("dopowtorkilistbox1"));
    dopowtorkilistbox1->setGeometry(10, 24, 153, 149);
    dopowtorkilistbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    dopowtorkilistbox1->setFont(look::sans(12));
    dopowtorkilistbox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Its chosen entry is a focused object only while the list has the focus.
    accessibility::currentItemOnlyWithFocus(dopowtorkilistbox1);

    AdvSmoothButton77 = new PictureButton(QStringLiteral("AdvSmoothButton77"),
                                          QStringLiteral(" Powtórka"), repetitionGroup);
    AdvSmoothButton77->setColor(look::lightYellow);
    AdvSmoothButton77->setGeometry(10, 180, 153, 34);
    AdvSmoothButton77->setStatusCaption(QStringLiteral("!"));
    AdvSmoothButton77->setStatusColor(look::red);
    AdvSmoothButton77->setToolTip(
        QStringLiteral("Uruchom funkcję powtórki pytań, na które udzielono błędnych odpowiedzi."));
    connect(AdvSmoothButton77, &PictureButton::clicked, this,
            guarded([this] { AdvSmoothButton77Click(); }));

    AdvSmoothSlider1 =
        new ToggleSwitch(QStringLiteral("AdvSmoothSlider1"), QStringLiteral("Zapamiętuje błędy"),
                         QStringLiteral("Nie zapamiętuje"), repetitionGroup);
    AdvSmoothSlider1->setGeometry(10, 218, repetitionGroup->width() - 20, 26);
    AdvSmoothSlider1->setToolTip(
        QStringLiteral("Włącz lub wyłącz zapamiętywanie błędnych odpowiedzi."));
    connect(AdvSmoothSlider1, &ToggleSwitch::stateChanged, this,
            guarded([this](bool on) { AdvSmoothSlider1StateChanged(on); }));
    // itemClicked comes from the mouse and not from selection changes made in code, so check() can
    // clear the selection and loadRepetitionList() can refill the list without jumping to a
    // question.
    connect(dopowtorkilistbox1, &QListWidget::itemClicked, this,
            guarded([this] { dopowtorkilistbox1Click(); }));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setAccessibleName(QStringLiteral("Menu listy pytań do powtórki"));
    auto addItem = [this](const char* name, const QString& caption) {
        QAction* action = PopupMenu1->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    // The menu owns its actions, so these pointers may go out of scope here; only WczWyczpowtrk1
    // is kept in a member.
    QAction* usun = addItem("usun", QStringLiteral("Usuń zaznaczony numer"));
    QAction* N1 = addItem("N1", QStringLiteral("Usuń wszystkie pytania"));
    QAction* info = addItem("Informacjaooknie1", QStringLiteral("Informacja o oknie"));
    QAction* separator = PopupMenu1->addSeparator();
    separator->setObjectName(QStringLiteral("N2"));
    WczWyczpowtrk1 = addItem("WczWyczpowtrk1", QStringLiteral("Włącz powtórkę"));
    connect(usun, &QAction::triggered, this, guarded([this] { usunClick(); }));
    connect(N1, &QAction::triggered, this, guarded([this] { N1Click(); }));
    connect(info, &QAction::triggered, this, guarded([this] { Informacjaooknie1Click(); }));
    connect(WczWyczpowtrk1, &QAction::triggered, this,
            guarded([this] { AdvSmoothButton77Click(); }));
    // After the menu the keys go to the page again (the list would take T for a search).
    connect(PopupMenu1, &QMenu::triggered, this, [this] {
        // This runs only after an action was chosen, not when the menu is dismissed, and a hidden
        // page does not ask for the focus.
        if (isVisible())
            setFocus(Qt::OtherFocusReason);
    });
    connect(dopowtorkilistbox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(dopowtorkilistbox1->mapToGlobal(at)); });

    Timer7 = new Timer(services_.clock, QStringLiteral("Timer7"), 200, this, true);
    Timer7->setHandler([this] { Timer7Timer(); });
}

// Builds the right-hand column: the automatic checking box, the check button, the label for the
// result and the category label. The category label stays hidden until showCategoryLabel() has a
// text for it.
void LearnPage::buildChecking() {
    autoCheckBox = new QCheckBox(QStringLiteral("autosprawdzanie"), this);
    autoCheckBox->setObjectName(QStringLiteral("autoCheckBox"));
    // On from the start, so answerPressed() goes straight on to check(). The check button works in
    // either state.
    autoCheckBox->setChecked(true);
    autoCheckBox->setFont(look::serif(13));
    autoCheckBox->setToolTip(QStringLiteral(
        "Poprawność odpowiedzi będzie sprawdzana natychmiast po wybraniu odpowiedzi."));
    autoCheckBox->setGeometry(776, 132, 150, 24);

    sprawdzbutton =
        new PictureButton(QStringLiteral("sprawdzbutton"), QStringLiteral("SPRAWDŹ"), this);
    sprawdzbutton->setFont(look::serif(17, true));
    sprawdzbutton->setOnPage(true);
    sprawdzbutton->setStatusColor(look::badgeOrange);
    sprawdzbutton->setStatusVisible(true);
    sprawdzbutton->setGeometry(776, 164, 144, 56);
    connect(sprawdzbutton, &PictureButton::clicked, this,
            guarded([this] { sprawdzbuttonClick(); }));

    odplabel = new QLabel(this);
    odplabel->setObjectName(QStringLiteral("odplabel"));
    odplabel->setFont(look::serif(14, true));
    odplabel->setAlignment(Qt::AlignCenter);
    odplabel->setWordWrap(true);
    odplabel->setGeometry(776, 226, 144, 60);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(look::serif(27));
    Label1->setStyleSheet(QStringLiteral("color: rgb(70, 70, 200);"));
    Label1->setGeometry(781, 332, 152, 40);
    Label1->hide();
}

// Sets the page up for a newly chosen category. A category without a saved repetition list gets an
// empty one, and the texts, answer colours and result of the previous question are wiped.
// applyNumbering() can throw, in which case moveHolder() does not run.
void LearnPage::categoryChosen(const QString& code) {
    loadRepetitionList(services_.store.readRepetition(code).value_or(QStringList()));
    takeNumber(lastQuestion());
    clearTexts();
    resetAnswerButtons();
    odplabel->clear();
    // While this is false a wrong answer is not added to the repetition list.
    state_.canadd = false;
    shell_.highlightMenu(Page::Learn);
    showCategoryLabel(QStringLiteral("kategoria ") + code);
    showPicturePanel();
    applyNumbering();
    moveHolder();
}

// Unlike categoryChosen(), this keeps the repetition list, the texts and the answer colours as
// they are. The file name must be set before Timer8 is started, because Timer8Timer() opens
// whatever file the player holds.
void LearnPage::learningResumed() {
    takeNumber(lastQuestion());
    moveHolder();
    services_.player.setFileName(state_.mediaplik);
    if (isFilmPanelVisible())
        Timer8->start();
}

void LearnPage::loadRepetitionList(const QStringList& entries) {
    // A category is chosen: "Na dziś" of the one left ends.
    endToday();
    dopowtorkilistbox1->clear();
    // Entries are taken over as they come, in their order and with any duplicates. The clear()
    // before has deleted the old items, so item pointers obtained earlier are no longer valid.
    dopowtorkilistbox1->addItems(entries);
}

// Returns the texts in display order, the same form loadRepetitionList() takes, so a saved list
// comes back unchanged.
QStringList LearnPage::repetitionEntries() const {
    QStringList entries;
    for (int i = 0; i < dopowtorkilistbox1->count(); ++i)
        entries << dopowtorkilistbox1->item(i)->text();
    return entries;
}

void LearnPage::clearTexts() {
    for (QPlainTextEdit* m : {Memo2, Memo3, memoodpa, memoodpb, memoodpc})
        m->clear();
}

// Undoes both things answerPressed() does to a button, the colour and the spoken "zaznaczona". The
// stored answer in the state and the marks of the correct answer are left alone.
void LearnPage::resetAnswerButtons() {
    for (PictureButton* b : {AdvSmoothButton32, AdvSmoothButton33, AdvSmoothButton34,
                             AdvSmoothButton35, AdvSmoothButton36}) {
        b->setColor(look::skyBlue);
        b->setAccessibleDescription(QString());
    }
}

void LearnPage::showCategoryLabel(const QString& text) {
    // Georgia 27 px fits the place; a wider fallback serif is made to fit as well.
    QFont font = look::serif(27);
    // Shrinks the font one pixel at a time until the text fits 152 - 4 = 148 pixels, but not below
    // 14, where a very long text may still be cut off. Each call starts again from 27, so a short
    // text after a long one gets its full size back.
    while (font.pixelSize() > 14 &&
           QFontMetrics(font).horizontalAdvance(text) > Label1->width() - 4)
        font.setPixelSize(font.pixelSize() - 1);
    Label1->setFont(font);
    Label1->setText(text);
    Label1->show();
}

void LearnPage::showPicturePanel() {
    Panel1->hide();
    ImageTest->show();
}

// Asks about the panel relative to the page, so the answer is right even while the page itself is
// hidden; isVisible() would then say no.
bool LearnPage::isFilmPanelVisible() const {
    return Panel1->isVisibleTo(this);
}

// Stops its own timer first, so each start opens the film once. The display is set before open()
// and play(), so the film appears in this page's panel.
void LearnPage::Timer8Timer() {
    Timer8->stop();
    services_.player.setDisplay(Panel1);
    services_.player.open();
    services_.player.play();
}

// Saves under the category the state holds at this moment, so it has to run before kategoria
// changes, or the list would be stored under the wrong one.
void LearnPage::savebox() {
    services_.store.saveRepetition(state_.kategoria, repetitionEntries());
    noteToday();
}

void LearnPage::Informacjaooknie1Click() {
    // The last sentence of the text describes the selection test in check(), so the two need to be
    // changed together.
    services_.dialogs.information(
        edition::title,
        QStringLiteral("Pytania na które udzielono błędnej odpowiedzi trafiają na listę pytań do "
                       "powtórki.\nKliknij na numer pytania, aby do niego przejść.\nUdzielenie "
                       "poprawnej odpowiedzi usuwa numer pytania z listy, o ile było ono "
                       "wcześniej zaznaczone."));
}

void LearnPage::replayClick() {
    // Goes through the timer instead of opening the film here, so replaying takes the same path as
    // learningResumed().
    Timer8->start();
}

// The film opens again, steps and goes back to its start, where it stands. The player does
// the moves in this order once the film has loaded.
void LearnPage::rewindClick() {
    // There is no play() among these calls, which is why the film stays at its start until
    // replayed.
    services_.player.open();
    services_.player.step();
    services_.player.previous();
}
