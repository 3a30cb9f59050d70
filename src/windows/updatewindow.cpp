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
#include <QPainterPath>
#include <QtMath>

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

// Two arrows chasing each other round a disc, over a small lorry: "the program renews itself".
QPixmap updatePicture(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const qreal r = std::min(size.width(), size.height()) / 2.0 - 4;

    QRadialGradient disc(c - QPointF(r * 0.35, r * 0.45), r * 1.5);
    disc.setColorAt(0, QColor(120, 210, 120));
    disc.setColorAt(1, QColor(20, 120, 50));
    p.setPen(QPen(QColor(10, 80, 30), 2));
    p.setBrush(disc);
    p.drawEllipse(c, r, r);

    const qreal ring = r * 0.66;
    const QRectF box(c.x() - ring, c.y() - ring, 2 * ring, 2 * ring);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, r * 0.13, Qt::SolidLine, Qt::FlatCap));
    for (int k = 0; k < 2; ++k) {
        const qreal start = 100 + 180 * k;
        QPainterPath arc;
        arc.arcMoveTo(box, start);
        arc.arcTo(box, start, 130);
        p.drawPath(arc);
        const qreal end = qDegreesToRadians(start + 130);
        const QPointF tip(c.x() + ring * std::cos(end), c.y() - ring * std::sin(end));
        const QPointF along(std::sin(end), std::cos(end)); // direction of travel (clockwise)
        const QPointF across(-along.y(), along.x());
        const qreal len = r * 0.26, half = r * 0.17;
        QPolygonF head{tip - along * len * 0.25 + along * len, tip + across * half,
                       tip - across * half};
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(head);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, r * 0.13, Qt::SolidLine, Qt::FlatCap));
    }

    // A lorry in the middle.
    const qreal s = r / 60.0;
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-30, -14, 34, 24), 2, 2);
    p.drawPolygon(QPolygonF{{6, 10}, {6, -8}, {18, -8}, {26, 2}, {26, 10}});
    p.setBrush(QColor(20, 120, 50));
    p.drawPolygon(QPolygonF{{10, -4}, {17, -4}, {22, 2}, {10, 2}});
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(20, 120, 50), 2.5));
    for (qreal x : {-20.0, 16.0})
        p.drawEllipse(QPointF(x, 13), 5.5, 5.5);
    return pixmap;
}

QPixmap updateBackground(const QSize& size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(252, 255, 250));
    shade.setColorAt(1, QColor(222, 240, 226));
    p.fillRect(pixmap.rect(), shade);
    // a soft road sweeping across the lower left
    QPainterPath road;
    const qreal w = size.width(), h = size.height();
    road.moveTo(0, h * 0.55);
    road.cubicTo(w * 0.35, h * 0.45, w * 0.6, h * 0.2, w, h * 0.05);
    road.lineTo(w, h * 0.2);
    road.cubicTo(w * 0.62, h * 0.34, w * 0.38, h * 0.6, 0, h * 0.75);
    road.closeSubpath();
    p.fillPath(road, QColor(120, 170, 130, 40));
    p.setPen(QPen(QColor(255, 255, 255, 120), 2, Qt::DashLine));
    QPainterPath middle;
    middle.moveTo(0, h * 0.65);
    middle.cubicTo(w * 0.36, h * 0.53, w * 0.61, h * 0.27, w, h * 0.125);
    p.drawPath(middle);
    return pixmap;
}

} // namespace

UpdateWindow::UpdateWindow(Clock& clock, QWidget* parent)
    : UpdateWindow(clock, edition::updateSite(), parent) {}

UpdateWindow::UpdateWindow(Clock& clock, const QString& site, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("updateform"));
    setWindowTitle(QStringLiteral("Aktualizacje"));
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
    Image2->setPixmap(updatePicture(Image2->size()));

    updatepanel = new QFrame(this);
    updatepanel->setObjectName(QStringLiteral("updatepanel"));
    updatepanel->setGeometry(0, 149, 702, 220);
    UpdateWebBrowser = new WebView(QStringLiteral("UpdateWebBrowser"), updatepanel);
    UpdateWebBrowser->setGeometry(8, 8, 681, 217);
    UpdateWebBrowser->setFrameShape(QFrame::StyledPanel);
    connect(UpdateWebBrowser, &WebView::documentComplete, this,
            guarded([this] { UpdateWebBrowserDocumentComplete(); }));

    Timer1 = new Timer(clock, QStringLiteral("Timer1"), 2000, this);
    Timer1->setHandler([this] { Timer1Timer(); });

    windowart::centreOnScreen(this);
    FormCreate(site);
}

void UpdateWindow::FormCreate(const QString& site) {
    wersja = updatecheck::programVersion;
    UpdateWebBrowser->load(updatecheck::pageAddress(site, updatecheck::windowPage));
}

// The title is read afresh for each test, as the checks were written.
void UpdateWindow::UpdateWebBrowserDocumentComplete() {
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
    if (background_.size() != size())
        background_ = updateBackground(size());
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}
