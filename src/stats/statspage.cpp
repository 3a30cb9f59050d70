// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/statspage.h"

#include "bank/questionbank.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "platform/look.h"
#include "platform/timer.h"
#include "platform/widgets/picturebutton.h"
#include "state/edition.h"
#include "state/memory.h"
#include "state/practice.h"
#include "state/userstore.h"
#include "stats/piechart.h"
#include "stats/progresspanel.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <cmath>

namespace {

// Shows the answer and test counters of the current category as two pies, with a learning progress
// panel that can be opened over them. fill() reads the four counters from the category's
// statistics file and then calls fillProgress(), which works out the chance and the history and
// hands them to the panel, the button's badge and the heading. Both use state_.kategoria as it is
// at the time of the call, so a change of category needs another fill(). Each pie turns while the
// mouse is over it, driven by its own timer.
const QString& kelvana = edition::title;

} // namespace

// Builds and connects the widgets but reads no statistics; the pies have no slices until fill() is
// called.
StatsPage::StatsPage(ProgramState& state, Services services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("TabSheet6"));

    Chart1 = new PieChart(QStringLiteral("Chart1"), QStringLiteral("Series1"), this);
    Chart1->setGeometry(2, 3, 924, 318);
    Chart1->setTitle(QStringLiteral("Pytania w trybie nauki:"));
    Chart1->setLegendReversed(true);

    Chart2 = new PieChart(QStringLiteral("Chart2"), QStringLiteral("Series2"), this);
    Chart2->setGeometry(2, 327, 924, 318);
    Chart2->setTitle(QStringLiteral("Rozwiązane wylosowane testy:"));

    Label3 = new QLabel(Chart1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(look::serif(13));
    Label3->setStyleSheet(QStringLiteral("color: rgb(90, 100, 115);"));
    Label3->setGeometry(840, 296, 80, 18);

    AdvSmoothButton22 = new PictureButton(QStringLiteral("AdvSmoothButton22"),
                                          QStringLiteral("Wyczyść statystyki"), Chart2);
    AdvSmoothButton22->setFont(look::serif(16));
    AdvSmoothButton22->setGeometry(800, 264, 120, 43);
    connect(AdvSmoothButton22, &PictureButton::clicked, this,
            guarded([this] { AdvSmoothButton22Click(); }));

    postepbutton =
        new PictureButton(QStringLiteral("postepbutton"), QStringLiteral("Postęp nauki"), Chart1);
    postepbutton->setFont(look::serif(16, true));
    postepbutton->setColor(look::lightYellow);
    postepbutton->setGeometry(760, 8, 160, 40);
    postepbutton->setToolTip(QStringLiteral(
        "Szansa na zdanie egzaminu dziś, ostatnie egzaminy i opanowane pytania dzień po dniu"));
    postepbutton->setStatusColor(look::badgeOrange);
    szansanaglowek = new QLabel(Chart2);
    szansanaglowek->setObjectName(QStringLiteral("szansanaglowek"));
    szansanaglowek->setFont(look::serif(17, true));
    szansanaglowek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    szansanaglowek->setGeometry(420, 10, 496, 30);
    // A sibling of the charts, large enough to cover both: they end at 926 across and 645 down,
    // the panel at 937 and 648.
    progress_ = new ProgressPanel(this);
    progress_->setGeometry(0, 0, 937, 648);
    progress_->hide();
    connect(postepbutton, &PictureButton::clicked, this, guarded([this] { postepbuttonClick(); }));
    connect(progress_->backButton(), &PictureButton::clicked, this,
            guarded([this] { wykresybuttonClick(); }));

    Timer11 = new Timer(services_.clock, QStringLiteral("Timer11"), 50, this);
    Timer11->setHandler([this] { Timer11Timer(); });
    Timer12 = new Timer(services_.clock, QStringLiteral("Timer12"), 50, this);
    Timer12->setHandler([this] { Timer12Timer(); });

    connect(Chart1, &PieChart::mouseEntered, this, guarded([this] { Chart1MouseEnter(); }));
    connect(Chart1, &PieChart::mouseLeft, this, guarded([this] { Chart1MouseLeave(); }));
    connect(Chart2, &PieChart::mouseEntered, this, guarded([this] { Chart2MouseEnter(); }));
    connect(Chart2, &PieChart::mouseLeft, this, guarded([this] { Chart2MouseLeave(); }));
}

// Reads the number by the default locale. Group separators are refused, so under an English locale
// "1,234" is an error and not 1234, while blanks round the number are accepted.
double StatsPage::counterValue(const QString& text) {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    // QLocale also accepts "inf" and "nan" as numbers. Either would spoil the sum by which every
    // slice's share is divided.
    if (!ok || !std::isfinite(value))
        throw ConvertError(text);
    return value;
}

double StatsPage::counter(const QString& section, const QString& key) const {
    // A pie has no negative slices; a hand-written negative count shows by its size.
    const QString file = UserStore::statsFile(state_.kategoria);
    const QString stored = services_.store.readini(file, section, key, QStringLiteral("0"));
    try {
        return std::abs(counterValue(stored));
    } catch (const ConvertError&) {
        // Thrown anew because counterValue() knows just the text, while the file, section and key
        // that lead to the bad entry are known here.
        throw ConvertError(stored, services_.store.path(file), section, key);
    }
}

// Each pie is cleared before its values are added; otherwise a second call would put two more
// slices beside the old ones. Chart1 has its legend reversed, so its second value is listed on
// top.
void StatsPage::fill() {
    Chart1->clear();
    Chart1->add(counter(QStringLiteral("nauka"), QStringLiteral("poprawne")),
                QStringLiteral("Poprawne"), look::lightGreen);
    Chart1->add(counter(QStringLiteral("nauka"), QStringLiteral("niepoprawne")),
                QStringLiteral("Niepoprawne"), look::red);
    Chart2->clear();
    Chart2->add(counter(QStringLiteral("egzamin"), QStringLiteral("zdane")),
                QStringLiteral("Zdane"), look::lightGreen);
    Chart2->add(counter(QStringLiteral("egzamin"), QStringLiteral("niezdane")),
                QStringLiteral("Niezdane"), look::red);
    Label3->setText(QStringLiteral("Kategoria ") + state_.kategoria);
    fillProgress();
}

void StatsPage::fillProgress() {
    // With no category chosen, the panel, badge and heading keep what they showed before.
    if (state_.kategoria.isEmpty())
        return;
    // The clock is read once for the note, the chance and the known counts, so they can't fall on
    // different sides of midnight.
    const QDateTime now = services_.clock.dateTime();
    const memory::Memory memory =
        memory::read(services_.store, state_.kategoria, memory::bankId(state_.kategoria));
    // Comes before readHistory(), which reads the same store, so that what is noted for today can
    // be part of the history drawn.
    practice::noteToday(services_.store, state_.kategoria, memory, now);
    const practice::ExamLayout& layout = practice::layoutOf(state_.kategoria);
    ProgressPanel::Contents contents;
    contents.chance = practice::chanceToday(memory, now, layout);
    const practice::History history = practice::readHistory(services_.store, state_.kategoria);
    contents.exams = history.exams;
    contents.days = history.days;
    contents.known = practice::knownByGroup(memory, now, layout);
    contents.sizes = practice::groupSizes(layout);
    progress_->fill(contents);
    // The chance, at a glance, on the button that opens the rest.
    const int percent = int(std::lround(contents.chance.pass * 100.0));
    postepbutton->setStatusCaption(QStringLiteral("%1 %").arg(percent));
    postepbutton->setStatusVisible(true);
    // The badge shows a bare number; assistive technology gets the full sentence instead.
    postepbutton->setAccessibleDescription(practice::chanceText(contents.chance.pass));
    szansanaglowek->setText(practice::chanceText(contents.chance.pass));
}

void StatsPage::postepbuttonClick() {
    // The keyboard's focus goes with the panel shown over the charts, and back with it.
    const bool focusHere = isAncestorOf(QApplication::focusWidget());
    progress_->show();
    progress_->raise();
    // If the focus was outside this page, it stays where it was.
    if (focusHere)
        progress_->backButton()->setFocus(Qt::OtherFocusReason);
}

void StatsPage::wykresybuttonClick() {
    const bool focusOnPanel = progress_->isAncestorOf(QApplication::focusWidget());
    // Taken before the panel hides, which would hand the focus on to the chain's next control.
    if (focusOnPanel)
        postepbutton->setFocus(Qt::OtherFocusReason);
    progress_->hide();
}

// Nothing is written unless the question is confirmed. Then the four counters behind the pies are
// set to zero for the current category; no other key is written here, so this is not a reset of
// the learning progress.
void StatsPage::AdvSmoothButton22Click() {
    if (!services_.dialogs.question(kelvana,
                                    QStringLiteral("Wyczyścić statystyki dla bieżącej kategorii?")))
        return;
    const QString file = UserStore::statsFile(state_.kategoria);
    const QString zero = QStringLiteral("0");
    services_.store.writeini(file, QStringLiteral("egzamin"), QStringLiteral("zdane"), zero);
    services_.store.writeini(file, QStringLiteral("egzamin"), QStringLiteral("niezdane"), zero);
    services_.store.writeini(file, QStringLiteral("nauka"), QStringLiteral("poprawne"), zero);
    services_.store.writeini(file, QStringLiteral("nauka"), QStringLiteral("niepoprawne"), zero);
    // Reads the counters back from the store, so the pies show what is kept there. With zeros
    // throughout, neither series has a sum to divide.
    fill();
}

void StatsPage::Chart1MouseEnter() {
    Timer11->start();
}

// This is a pause: the rotation is left alone, and the next entry of the mouse carries on from the
// same angle.
void StatsPage::Chart1MouseLeave() {
    Timer11->stop();
}

void StatsPage::Chart2MouseEnter() {
    Timer12->start();
}

void StatsPage::Chart2MouseLeave() {
    Timer12->stop();
}

// One degree a tick, so 360 ticks bring the pie back to the angle it started from.
void StatsPage::Timer11Timer() {
    Chart1->turn();
}

void StatsPage::Timer12Timer() {
    Chart2->turn();
}
