// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include "app/categorypage.h"
#include "app/centring.h"
#include "app/morepage.h"
#include "exam/exampage.h"
#include "learn/learnpage.h"
#include "platform/artwork.h"
#include "platform/dialogs.h"
#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "platform/filmplayer.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"
#include "reference/menupages.h"
#include "state/edition.h"
#include "state/userstore.h"
#include "stats/examreport.h"
#include "stats/statspage.h"
#include "windows/aboutwindow.h"
#include "windows/helpwindow.h"
#include "windows/messagewindow.h"
#include "windows/startupupdatecheck.h"
#include "windows/updatewindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

namespace {

const QString& kelvana = edition::title;

// The page host draws one light background behind every page.
class PageHost : public QStackedWidget {
public:
    explicit PageHost(QWidget* parent) : QStackedWidget(parent) {
        // It draws its whole area: nothing beneath it needs painting when a page changes.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const qreal ratio = devicePixelRatioF();
        if (background_.size() != (QSizeF(size()) * ratio).toSize() ||
            background_.devicePixelRatio() != ratio) {
            background_ = artwork::pageBackground(size(), ratio);
            // Panels on the pages that paint all of themselves take their background from it.
            setProperty("pageBackground", background_);
        }
        p.drawPixmap(0, 0, background_);
    }

private:
    QPixmap background_;
};

// The page host's size.
const QSize pageHostSize(937, 648);

// The content panel: a rounded card with a soft shadow edge over the window's background.
// It paints the window's background picture into its own rounded corners, so it covers its
// whole area and the toolkit never repaints the background beneath it.
class ContentPanel : public QWidget {
public:
    // Its rim: beyond the corner radius (6) and the pen, the window's background may show.
    static constexpr int rimWidth = 8;

    ContentPanel(const QLabel* background, QWidget* parent)
        : QWidget(parent), background_(background) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        // Away from the rim and the rounded corners the card is one flat colour: a repaint of a
        // child there needs no antialiased outline of the whole card.
        const QRect inside = rect().adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth);
        for (const QRect& part : event->region() & inside)
            p.fillRect(part, fill);
        const QRegion rim = event->region() - inside;
        if (rim.isEmpty())
            return;
        p.setClipRegion(rim);
        const QPixmap behind = background_->pixmap();
        const QRect corners = rim.boundingRect();
        if (behind.isNull())
            p.fillRect(corners, fill);
        else
            p.drawPixmap(corners, behind,
                         artwork::pixelsOf(behind, corners.translated(pos() - background_->pos())));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(20, 40, 70), 1));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }

private:
    static inline const QColor fill{30, 58, 96};
    const QLabel* background_;
};

} // namespace

MainWindow::MainWindow(Services services, QWidget* parent) : QWidget(parent), services_(services) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowTitle(edition::initialCaption());
    setFont(look::serif(11));
    setMinimumSize(320, 240);

    buildShell();
    buildLeftMenu();
    buildPages();
    showPage(Page::Category);
    resetFlags();
    highlight(AdvSmoothButton31);

    // The other pages and the update checks follow the category page's first paint
    // (ensurePages). The about, help and answer windows are made when first shown: most
    // sittings never open the first two, and none needs them before its first answer.
}

void MainWindow::startUpdateChecks() {
    // The start-up update check loads its page in the background (WebBrowser4 of the category
    // page); the update window starts its own check when it is created.
    updateform = new UpdateWindow(services_.clock);
    startupCheck_ = new StartupUpdateCheck(*updateform, categoryPage_);
    startupCheck_->start();
}

MainWindow::~MainWindow() {
    delete updateform;
    delete aboutform;
    delete helpform;
    delete msgform;
}

void MainWindow::buildShell() {
    mainbackgroundimg = new QLabel(this);
    mainbackgroundimg->setObjectName(QStringLiteral("mainbackgroundimg"));
    mainbackgroundimg->setScaledContents(true);

    mainpanel = new ContentPanel(mainbackgroundimg, this);
    mainpanel->setObjectName(QStringLiteral("mainpanel"));

    minimizebutton = new PictureButton(QStringLiteral("minimizebutton"), QString(), this);
    minimizebutton->setPicture(artwork::minimizeGlyph());
    minimizebutton->setPictureLayout(PictureButton::PictureLayout::Only);
    minimizebutton->setColor(QColor(50, 80, 120));
    minimizebutton->resize(18, 16);
    minimizebutton->setToolTip(QStringLiteral("Minimalizuj"));
    // The window's own buttons are for the mouse, as a title bar's are: a stray Space on a
    // focused close button would end the program.
    minimizebutton->setFocusPolicy(Qt::NoFocus);
    connect(minimizebutton, &PictureButton::clicked, this,
            guarded([this] { minimizebuttonClick(); }));

    closebutton = new PictureButton(QStringLiteral("closebutton"), QString(), this);
    closebutton->setPicture(artwork::closeGlyph());
    closebutton->setPictureLayout(PictureButton::PictureLayout::Only);
    closebutton->setColor(QColor(170, 60, 60));
    closebutton->resize(18, 16);
    closebutton->setToolTip(QStringLiteral("Zamknij program"));
    closebutton->setFocusPolicy(Qt::NoFocus);
    connect(closebutton, &PictureButton::clicked, this, guarded([this] { closebuttonClick(); }));
}

void MainWindow::buildLeftMenu() {
    leftpanel = new QWidget(mainpanel);
    leftpanel->setObjectName(QStringLiteral("leftpanel"));
    leftpanel->hide();

    struct Item {
        const char* name;
        const char* caption;
        artwork::MenuIcon icon;
        PictureButton** slot;
        void (MainWindow::*handler)();
    };
    const Item items[] = {
        {"AdvSmoothButton31", "Nauka testów", artwork::MenuIcon::Learn, &AdvSmoothButton31,
         &MainWindow::AdvSmoothButton31Click},
        {"AdvSmoothButton37", "Wylosuj test", artwork::MenuIcon::Exam, &AdvSmoothButton37,
         &MainWindow::AdvSmoothButton37Click},
        {"AdvSmoothButton38", "Kodeks i przepisy", artwork::MenuIcon::Code, &AdvSmoothButton38,
         &MainWindow::AdvSmoothButton38Click},
        {"AdvSmoothButton39", "Budowa pojazdów", artwork::MenuIcon::Vehicles, &AdvSmoothButton39,
         &MainWindow::AdvSmoothButton39Click},
        {"AdvSmoothButton40", "Znaki drogowe", artwork::MenuIcon::Signs, &AdvSmoothButton40,
         &MainWindow::AdvSmoothButton40Click},
        {"AdvSmoothButton41", "Zmień kategorię", artwork::MenuIcon::Category, &AdvSmoothButton41,
         &MainWindow::AdvSmoothButton41Click},
        {"AdvSmoothButton79", "Więcej", artwork::MenuIcon::More, &AdvSmoothButton79,
         &MainWindow::AdvSmoothButton79Click},
    };
    int i = 0;
    for (const Item& item : items) {
        auto* button = new PictureButton(QString::fromLatin1(item.name),
                                         QString::fromUtf8(item.caption), leftpanel);
        button->setPicture([icon = item.icon] { return artwork::menuIcon(icon); });
        connect(button, &PictureButton::clicked, this,
                guarded([this, handler = item.handler] { (this->*handler)(); }));
        *item.slot = button;
        menu_[i++] = button;
    }
    // This edition offers one category, so there is nothing to change to.
    AdvSmoothButton41->setEnabled(false);
}

// The category page is built at once; the other pages, which the learner reaches only through
// it, right after the category page is first on the screen (or as soon as anything needs them,
// whichever comes first), so the window appears without waiting for pages nobody sees yet.
void MainWindow::buildPages() {
    PageControl1 = new PageHost(mainpanel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->resize(pageHostSize);
    arrangeShell(false);

    categoryPage_ = new CategoryPage(*this);
    PageControl1->addWidget(categoryPage_);
    categoryPage_->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == categoryPage_ && event->type() == QEvent::Paint && !pagesBuilt()) {
        categoryPage_->removeEventFilter(this);
        // A timer, not a posted call: posted calls still run before this paint reaches the
        // screen.
        QTimer::singleShot(0, this, [this] { ErrorHandler::run([this] { ensurePages(); }); });
    }
    return QWidget::eventFilter(watched, event);
}

bool MainWindow::pagesBuilt() const {
    return learnPage_ != nullptr;
}

void MainWindow::ensurePages() {
    if (pagesBuilt())
        return;
    startUpdateChecks();
    Services services = services_;
    learnPage_ = new LearnPage(state_, services, *this);
    examPage_ = new ExamPage(state_, services, *this);
    morePage_ = new MorePage(*this);
    statsPage_ = new StatsPage(state_, services);
    examReport_ = std::make_unique<ExamReport>(state_, services_);
    examPage_->setReportActions([this] { examReport_->AdvSmoothButton23Click(); },
                                [this] { examReport_->AdvSmoothButton76Click(); });
    reference_ = std::make_unique<ReferencePages>(*this);
    for (int n = 2; n <= 11; ++n) {
        QWidget* page = nullptr;
        switch (Page(n)) {
        case Page::Category:
            break;
        case Page::Learn:
            page = learnPage_;
            break;
        case Page::Exam:
            page = examPage_;
            break;
        case Page::More:
            page = morePage_;
            break;
        case Page::Statistics:
            page = statsPage_;
            break;
        default:
            page = reference_->page(Page(n));
            if (page)
                break;
            page = new QWidget;
            page->setObjectName(QStringLiteral("TabSheet%1").arg(n));
            break;
        }
        PageControl1->addWidget(page);
    }
}

LearnPage& MainWindow::learnPage() {
    ensurePages();
    return *learnPage_;
}

ExamPage& MainWindow::examPage() {
    ensurePages();
    return *examPage_;
}

void MainWindow::resetFlags() {
    state_.globalint = 0;
    state_.testtrwa = false;
    state_.powtorkatrwa = false;
    state_.canadd = true;
    state_.SliderState = true;
}

void MainWindow::showPage(Page page) {
    if (page != Page::Category)
        ensurePages();
    // The page's keys reach it: the keyboard focus goes to the page, unless it is already on
    // one of its controls. That is asked before the switch: the page going away would hand its
    // focus on to the next control in the chain, the new page's first button ("Wyczyść
    // statystyki" on the statistics page), where a stray key would press it.
    QWidget* shown = PageControl1->widget(int(page) - 1);
    const bool focusOnPage = shown && shown->isAncestorOf(QApplication::focusWidget());
    PageControl1->setCurrentIndex(int(page) - 1);
    if (shown && !focusOnPage)
        shown->setFocus(Qt::OtherFocusReason);
}

Page MainWindow::activePage() const {
    return Page(PageControl1->currentIndex() + 1);
}

void MainWindow::showHelpWindow() {
    if (!helpform)
        helpform = new HelpWindow();
    helpform->show();
    // The window takes the keys (Esc closes it); the examination goes on beneath.
    helpform->raise();
    helpform->activateWindow();
}

void MainWindow::showMessageWindow(bool right) {
    if (!msgform)
        msgform = new MessageWindow(services_.clock);
    msgform->showResult(right);
}

void MainWindow::menubuttonscolor() {
    for (PictureButton* button : menu_)
        button->setColor(look::skyBlue);
}

void MainWindow::highlight(PictureButton* button) {
    menubuttonscolor();
    button->setColor(look::lightYellow);
}

void MainWindow::showLeftMenu() {
    setMenuShown(true);
}

void MainWindow::setMenuShown(bool shown) {
    leftpanel->setVisible(shown);
    FormResize();
}

void MainWindow::highlightMenu(Page page) {
    const std::pair<Page, PictureButton*> buttons[] = {
        {Page::Learn, AdvSmoothButton31},    {Page::Exam, AdvSmoothButton37},
        {Page::CodeMenu, AdvSmoothButton38}, {Page::VehicleMenu, AdvSmoothButton39},
        {Page::SignMenu, AdvSmoothButton40}, {Page::Category, AdvSmoothButton41},
        {Page::More, AdvSmoothButton79},
    };
    for (const auto& [shows, button] : buttons)
        if (shows == page)
            highlight(button);
}

void MainWindow::categoryChosen(const QString& code) {
    ensurePages();
    state_.kategoria = code;
    showPage(Page::Learn);
    categoryPage_->showChosen(code);
    examPage_->categoryChosen();
    setWindowTitle(edition::categoryCaption(code));
    showLeftMenu();
    learnPage_->categoryChosen(code);
    examPage_->gwiazdki();
}

void MainWindow::AdvSmoothButton31Click() {
    ensurePages();
    if (state_.testtrwa) {
        if (!services_.dialogs.question(kelvana,
                                        QStringLiteral("Przerwać test i przejść do trybu nauki?"),
                                        DialogIcon::Question, DialogButton::No))
            return;
        examPage_->breakOff();
    }
    showPage(Page::Learn);
    highlight(AdvSmoothButton31);
    learnPage_->learningResumed();
    examPage_->learningResumed();
}

void MainWindow::AdvSmoothButton37Click() {
    showPage(Page::Exam);
    highlight(AdvSmoothButton37);
}

void MainWindow::AdvSmoothButton38Click() {
    showPage(Page::CodeMenu);
    highlight(AdvSmoothButton38);
}

void MainWindow::AdvSmoothButton39Click() {
    showPage(Page::VehicleMenu);
    highlight(AdvSmoothButton39);
}

void MainWindow::AdvSmoothButton40Click() {
    showPage(Page::SignMenu);
    highlight(AdvSmoothButton40);
}

void MainWindow::AdvSmoothButton41Click() {
    ensurePages();
    if (state_.testtrwa) {
        if (!services_.dialogs.question(
                kelvana, QStringLiteral("Przerwać test i przejść do wyboru kategorii?"),
                DialogIcon::Question, DialogButton::No))
            return;
        examPage_->breakOff();
    }
    showPage(Page::Category);
    setMenuShown(false);
    highlight(AdvSmoothButton41);
    savebox();
    services_.player.close();
    examPage_->leaveForCategoryChoice();
}

void MainWindow::AdvSmoothButton79Click() {
    showPage(Page::More);
    setMenuShown(true);
    highlight(AdvSmoothButton79);
}

void MainWindow::statystykibuttonClick() {
    // A counter that is not a number stops the filling, and the page is not switched.
    ensurePages();
    statsPage_->fill();
    showPage(Page::Statistics);
}

void MainWindow::AdvSmoothButton74Click() {
    updateform->show();
}

void MainWindow::AdvSmoothButton75Click() {
    if (!aboutform) {
        aboutform = new AboutWindow();
        aboutform->setWindowModality(Qt::ApplicationModal);
    }
    // Modal, but with no event loop of its own: the handler returns while the window is open.
    aboutform->show();
    aboutform->raise();
    aboutform->activateWindow();
}

void MainWindow::savebox() {
    learnPage().savebox();
}

void MainWindow::closebuttonClick() {
    savebox();
    Q_EMIT terminateRequested();
}

void MainWindow::minimizebuttonClick() {
    showMinimized();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    ErrorHandler::run([this] { savebox(); });
    event->accept();
    // The program ends with its main window, whatever other window is still open.
    Q_EMIT terminateRequested();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ErrorHandler::run([this] { FormResize(); });
}

// The left menu beside the pages (seven buttons of 136 x 85, each with its picture above its
// caption, at a pitch of 91 down), or in a narrow window as a strip above them (seven buttons
// of 128 x 52 across, each with its picture beside its caption); a hidden strip takes no room.
void MainWindow::arrangeShell(bool menuAbove) {
    const bool strip = menuAbove && !leftpanel->isHidden();
    mainpanel->resize(menuAbove
                          ? QSize(narrowPanelWidth, strip ? narrowPanelHeight : mainPanelHeight)
                          : QSize(mainPanelWidth, mainPanelHeight));
    PageControl1->move(menuAbove ? 1 : 151, strip ? menuStripHeight + 1 : 1);
    if (menuAbove_ == menuAbove)
        return;
    menuAbove_ = menuAbove;
    if (menuAbove)
        leftpanel->setGeometry(0, 0, narrowPanelWidth, menuStripHeight);
    else
        leftpanel->setGeometry(0, 0, 150, mainPanelHeight);
    for (int i = 0; i < int(menu_.size()); ++i) {
        PictureButton* button = menu_[i];
        if (menuAbove) {
            button->setPictureLayout(PictureButton::PictureLayout::Left);
            button->setFont(look::serif(11, true));
            button->setGeometry(8 + 132 * i, 6, 128, 52);
        } else {
            button->setPictureLayout(PictureButton::PictureLayout::Above);
            button->setFont(look::serif(12, true));
            button->setGeometry(8, 7 + 91 * i, 136, 85);
        }
    }
}

void MainWindow::FormResize() {
    mainbackgroundimg->setGeometry(rect());
    // In the screen's own pixels, which at a scale above 1 are more than the window's.
    const qreal ratio = devicePixelRatioF();
    const QPixmap shown = mainbackgroundimg->pixmap();
    if (shown.size() != (QSizeF(size()) * ratio).toSize() || shown.devicePixelRatio() != ratio)
        mainbackgroundimg->setPixmap(artwork::mainBackground(size(), ratio));
    arrangeShell(menuAbovePages(frameGeometry().width()));
    const Centring at =
        centre(frameGeometry().width(), frameGeometry().height(), !leftpanel->isHidden());
    mainpanel->move(at.panel);
    minimizebutton->move(at.minimizeButton);
    closebutton->move(at.closeButton);
    minimizebutton->raise();
    closebutton->raise();
}
