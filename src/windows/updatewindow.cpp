// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/updatewindow.h"

#include "platform/errorhandler.h"
#include "platform/look.h"
#include "platform/timer.h"
#include "platform/webview.h"
#include "state/edition.h"
#include "windows/updatecheck.h"
#include "windows/windowart.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

// Builds the window with the checking text in place and begins loading the page at once, so the
// answer can arrive while the window is still hidden. Each loaded document leads to
// UpdateWebBrowserDocumentComplete(), which chooses the outcome from the page's title and rewrites
// the labels to suit. A matching version also starts the timer that hides the window. Painting
// stands apart from this and draws a kept background picture.
const QString UpdateWindow::checkingText =
    QStringLiteral("Sprawdzam dostępne aktualizacje, proszę czekać...");
const QString UpdateWindow::outdatedText = QStringLiteral("Twoje wersja NIE jest aktualna.");
const QString UpdateWindow::noConnectionText =
    QStringLiteral("Brak połączenia z serwerem, proszę spróbować później.");
const QString UpdateWindow::downloadText = QStringLiteral(
    "Dostępna jest aktualizacja, pobierz ją i zainstaluj, aby program był aktualny:");

QString UpdateWindow::currentText(const QString& title) {
    return QStringLiteral("Twoje wersja jest aktualna: (") + title + QStringLiteral(").");
}

namespace {

// Green for the news, dark enough to read (6:1); a failure is told in dark red, never green.
const QColor green(0, 100, 0);
const QColor errorRed(170, 0, 0);

// Starts from the label's own palette so that only the text colour changes. The outcomes set it
// each time, since an earlier failure may have left the label red.
void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QLabel* greenLabel(const QString& name, const QString& text, int pixelSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(look::serif(pixelSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, green);
    label->setPalette(palette);
    return label;
}

} // namespace

UpdateWindow::UpdateWindow(Clock& clock, QWidget* parent)
    : UpdateWindow(clock, edition::updateSite(), parent) {}

UpdateWindow::UpdateWindow(Clock& clock, const QString& site, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("updateform"));
    setWindowTitle(QStringLiteral("Aktualizacje"));
    // Closing only hides the window: StartupUpdateCheck holds a reference to it and may call
    // show() later.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(713, 377);

    // The labels grow downwards as labels sized to their text do: a wider substitute font wraps
    // the longer messages onto a second line instead of cutting them off.
    Label1 = greenLabel(QStringLiteral("Label1"), checkingText, 21, this);
    Label1->setGeometry(8, 24, 548, 52);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2 = greenLabel(QStringLiteral("Label2"), downloadText, 16, this);
    Label2->setGeometry(8, 77, 548, 44);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->hide();

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(565, 8, 137, 135);
    Image2->setPixmap(windowart::updatePicture());

    updatepanel = new QFrame(this);
    updatepanel->setObjectName(QStringLiteral("updatepanel"));
    updatepanel->setGeometry(0, 149, 702, 220);
    UpdateWebBrowser = new WebView(QStringLiteral("UpdateWebBrowser"), updatepanel);
    UpdateWebBrowser->setGeometry(8, 8, 681, 217);
    UpdateWebBrowser->setFrameShape(QFrame::StyledPanel);
    // The handler uses both labels, the panel and Timer1, so loading waits until FormCreate() at
    // the end of the constructor, when all of them exist.
    connect(UpdateWebBrowser, &WebView::documentComplete, this,
            guarded([this] { UpdateWebBrowserDocumentComplete(); }));

    Timer1 = new Timer(clock, QStringLiteral("Timer1"), 2000, this);
    Timer1->setHandler([this] { Timer1Timer(); });

    windowart::centreOnScreen(this);
    FormCreate(site);
}

void UpdateWindow::FormCreate(const QString& site) {
    // Set before the load begins, because the handler compares the title with it; the initial 0
    // would make "20" look outdated.
    wersja = updatecheck::programVersion;
    UpdateWebBrowser->load(updatecheck::pageAddress(site, updatecheck::windowPage));
}

// The title is read afresh for each test, as the checks were written.
void UpdateWindow::UpdateWebBrowserDocumentComplete() {
    // At most one of the three blocks applies to a given title: "21" takes the first, "20" the
    // second, and an empty or longer one the third. Two characters that are no number, such as
    // "ab", throw in this first comparison, so the labels stay as they were.
    if (UpdateWebBrowser->title().size() == 2 &&
        !updatecheck::sameVersion(UpdateWebBrowser->title(), wersja)) {
        Label1->setText(outdatedText);
        setTextColor(Label1, green);
        Label2->show();
    }
    if (UpdateWebBrowser->title().size() == 2 &&
        updatecheck::sameVersion(UpdateWebBrowser->title(), wersja)) {
        Label1->setText(currentText(UpdateWebBrowser->title()));
        setTextColor(Label1, green);
        Timer1->start();
        Label2->hide();
    }
    if (UpdateWebBrowser->title().size() != 2) {
        Label1->setText(noConnectionText);
        setTextColor(Label1, errorRed);
        Label2->hide();
        updatepanel->hide();
    }
}

void UpdateWindow::Timer1Timer() {
    hide();
}

void UpdateWindow::paintEvent(QPaintEvent*) {
    // The picture is kept between paints while its logical size and pixel ratio both match. It
    // starts out empty, so the first paint fetches it; the ratio is compared as well because a
    // move to another screen can change it while the size stays the same.
    if (background_.deviceIndependentSize() != QSizeF(size()) ||
        background_.devicePixelRatio() != devicePixelRatioF())
        background_ = windowart::updateBackground(size(), devicePixelRatioF());
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}
