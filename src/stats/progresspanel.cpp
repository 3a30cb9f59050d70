// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/progresspanel.h"

#include "platform/accessibility.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"
#include "state/examrules.h"

#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Turns a summary of someone's practice into a few labels and a line chart. ProgressPanel creates
// its child widgets once, at fixed places, in the constructor; fill() then rewrites their texts
// and passes the days and group sizes on to MasteryChart, which keeps copies and draws them at its
// next paint. A points group is an index from 0 to groupCount - 1, and the same index picks its
// colour, name, known count and size.
const QColor ink{20, 30, 60};
const QColor ground{217, 227, 239};

// Clamped before rounding, so 0.756 gives "76 %" and 1.2 gives "100 %".
QString percent(double chance) {
    return QString::number(int(std::lround(std::clamp(chance, 0.0, 1.0) * 100.0))) +
           QStringLiteral(" %");
}

} // namespace

MasteryChart::MasteryChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("opanowaniechart"));
    // Qt then skips erasing the background before a paint, so paintEvent() has to fill the whole
    // rectangle itself, as its first drawing step does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// An index out of range takes the colour of the nearest end: -1 gives the first.
QColor MasteryChart::groupColour(int group) {
    // Basic groups in blues, specialist groups in oranges; darker for more points.
    static const QColor colours[practice::groupCount] = {{20, 60, 160},   {60, 120, 210},
                                                         {120, 170, 230}, {170, 70, 0},
                                                         {225, 120, 20},  {240, 180, 90}};
    return colours[std::clamp(group, 0, practice::groupCount - 1)];
}

// Keeps copies, because the paint that update() asks for comes after this call returns. The days
// must be sorted oldest first: paintEvent() takes the first and last entries as the ends of the
// time axis.
void MasteryChart::setHistory(const std::vector<practice::Day>& days,
                              const std::array<int, practice::groupCount>& sizes) {
    days_ = days;
    sizes_ = sizes;
    update();
}

void MasteryChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(170, 185, 205));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    // Leaves 44 pixels on the left for the scale's numbers, 28 below for the dates and 216 on the
    // right for the legend.
    const QRectF plot(44, 12, width() - 260, height() - 40);
    // The scale reaches a round number above the most known in any group on any day.
    int most = 10;
    for (const practice::Day& day : days_)
        for (int known : day.known)
            most = std::max(most, known);
    const int round = most > 200 ? 100 : most > 40 ? 20 : 10;
    // Integer division rounds up to a multiple of the step: 47 has a step of 20 and gives 60, 230
    // has a step of 100 and gives 300, and 40 stays 40. Since most starts at 10, it is above zero
    // even without any known question, and point() can divide by it.
    most = (most + round - 1) / round * round;

    // The scale: 0, half and all of the largest group.
    p.setFont(look::sans(11));
    for (int step = 0; step <= 2; ++step) {
        const double y = plot.bottom() - plot.height() * step / 2.0;
        p.setPen(QColor(225, 230, 238));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(ink);
        // The top of the scale is a multiple of ten, so its half is a whole number: 30 is labelled
        // 0, 15 and 30.
        p.drawText(QRectF(0, y - 8, plot.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(most * step / 2));
    }
    if (days_.empty()) {
        p.setPen(QColor(110, 120, 140));
        p.setFont(look::serif(15, false));
        p.drawText(plot, Qt::AlignCenter, QStringLiteral("Brak danych: odpowiedz na kilka pytań."));
    } else {
        const QDate first = days_.front().day;
        // At least 1, so that entries which all share one date don't lead to a division by zero.
        const double span = std::max<qint64>(1, first.daysTo(days_.back().day));
        auto point = [&](const practice::Day& day, int group) {
            // A lone day stands in the middle. Otherwise x follows the calendar and not the
            // position in the list: entries on days 0, 2 and 10 stand at 0, 20 and 100 percent of
            // the width, so gaps in practice stay visible.
            const double x = days_.size() == 1
                                 ? plot.center().x()
                                 : plot.left() + plot.width() * first.daysTo(day.day) / span;
            return QPointF(x, plot.bottom() - plot.height() * day.known[size_t(group)] / most);
        };
        // Groups are painted in index order, so where two lines meet the higher group covers the
        // lower.
        for (int g = 0; g < practice::groupCount; ++g) {
            QPainterPath path;
            for (size_t i = 0; i < days_.size(); ++i) {
                if (i == 0)
                    path.moveTo(point(days_[i], g));
                else
                    path.lineTo(point(days_[i], g));
            }
            p.setPen(QPen(groupColour(g), 2.5));
            // Without this, the brush left from the previous group's dots would fill the area
            // enclosed by this open path.
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            p.setBrush(groupColour(g));
            for (const practice::Day& day : days_)
                p.drawEllipse(point(day, g), 3, 3);
        }
        p.setPen(ink);
        p.setFont(look::sans(11));
        const QLocale polish(QLocale::Polish);
        p.drawText(QRectF(plot.left(), plot.bottom() + 4, 120, 18), Qt::AlignLeft,
                   polish.toString(first, QStringLiteral("d MMM")));
        // With a single entry the first and last dates are the same, so the date is written once.
        if (days_.size() > 1)
            p.drawText(QRectF(plot.right() - 120, plot.bottom() + 4, 120, 18), Qt::AlignRight,
                       polish.toString(days_.back().day, QStringLiteral("d MMM")));
    }

    // The legend: a line of each group's colour and its name.
    p.setFont(look::sans(12));
    // Drawn whether or not there is any history, so the group names and sizes show from the start.
    for (int g = 0; g < practice::groupCount; ++g) {
        const double y = 18 + g * 24;
        p.setPen(QPen(groupColour(g), 4));
        p.drawLine(QPointF(width() - 204, y), QPointF(width() - 180, y));
        p.setPen(ink);
        const int size = sizes_[size_t(g)];
        p.drawText(QRectF(width() - 174, y - 10, 172, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   practice::groupName(g) + QStringLiteral(" (%1)").arg(size));
    }
}

ProgressPanel::ProgressPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("postepnauki"));
    // The panel lies over other widgets, which would show through if it didn't fill its own
    // background. The fill uses the Window colour set below, and the labels inherit WindowText
    // from the same palette.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::WindowText, ink);
    setPalette(palette);

    auto* title = new QLabel(QStringLiteral("Postęp nauki:"), this);
    title->setObjectName(QStringLiteral("postepnaukititle"));
    title->setFont(look::serif(21, true));
    title->setGeometry(14, 8, 400, 32);

    chance_ = new QLabel(this);
    chance_->setObjectName(QStringLiteral("szansalabel"));
    chance_->setFont(look::serif(22, true));
    chance_->setGeometry(14, 48, 560, 34);

    costliest_ = new QLabel(this);
    costliest_->setObjectName(QStringLiteral("stratylabel"));
    costliest_->setFont(look::serif(15));
    costliest_->setWordWrap(true);
    costliest_->setGeometry(14, 86, 560, 48);

    exams_ = new QLabel(this);
    exams_->setObjectName(QStringLiteral("egzaminylabel"));
    exams_->setFont(look::serif(14));
    exams_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    exams_->setGeometry(590, 48, 330, 150);

    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("opanowanegrupylabel"));
    counts_->setFont(look::serif(15, true));
    counts_->setGeometry(14, 196, 700, 26);

    chart_ = new MasteryChart(this);
    chart_->setGeometry(14, 226, 906, 360);

    back_ = new PictureButton(QStringLiteral("wykresybutton"), QStringLiteral("Wykresy"), this);
    back_->setFont(look::serif(16));
    back_->setColor(look::skyBlue);
    back_->setGeometry(800, 596, 120, 43);
    back_->setToolTip(QStringLiteral("Wróć do wykresów odpowiedzi i egzaminów"));
}

// May be called again at any time: each text is replaced as a whole, and its accessible name is
// set together with it so that the two don't drift apart.
void ProgressPanel::fill(const Contents& c) {
    chance_->setText(practice::chanceText(c.chance.pass));
    chance_->setAccessibleName(chance_->text());

    QStringList costly;
    // A negative entry stands for no group. It has to be skipped, since converted to size_t it
    // would index far beyond expectedLoss.
    for (int group : c.chance.costliest)
        if (group >= 0)
            costly << practice::groupName(group) +
                          QStringLiteral(" (średnio %1 pkt)")
                              .arg(QLocale(QLocale::Polish)
                                       .toString(c.chance.expectedLoss[size_t(group)], 'f', 1));
    // With no group to name the label is emptied, so the sentence of an earlier fill doesn't stay
    // behind.
    costliest_->setText(costly.isEmpty() ? QString()
                                         : QStringLiteral("Najwięcej punktów kosztują: ") +
                                               costly.join(u", ") + u'.');
    costliest_->setAccessibleName(costliest_->text());

    QStringList lines{QStringLiteral("Ostatnie egzaminy próbne:")};
    const QLocale polish(QLocale::Polish);
    const size_t shown = std::min<size_t>(5, c.exams.size());
    for (size_t i = 0; i < shown; ++i) {
        // The exams are stored oldest first and listed newest first: with 7 of them, i from 0 to 4
        // reads indices 6 down to 2. As shown is at most the size, the unsigned subtraction can't
        // wrap.
        const practice::Exam& e = c.exams[c.exams.size() - 1 - i];
        lines << QStringLiteral("%1: %2 pkt, %3 (szansa %4)")
                     .arg(polish.toString(e.at.toLocalTime().date(), QStringLiteral("dd.MM.yyyy")))
                     .arg(e.points)
                     .arg(exam::passed(e.points) ? QStringLiteral("zdany")
                                                 : QStringLiteral("niezdany"))
                     .arg(percent(e.predicted));
    }
    if (shown == 0)
        lines << QStringLiteral("jeszcze żadnego");
    exams_->setText(lines.join(u'\n'));
    // The same lines joined into one, with semicolons in place of the line breaks.
    exams_->setAccessibleName(lines.join(QStringLiteral("; ")));

    int known = 0, total = 0;
    QStringList words;
    for (int g = 0; g < practice::groupCount; ++g) {
        known += c.known[size_t(g)];
        total += c.sizes[size_t(g)];
        // A group without questions is left out of the spoken words, though the chart's legend
        // still lists it with (0).
        if (c.sizes[size_t(g)] > 0)
            words << QStringLiteral("%1: %2 z %3")
                         .arg(practice::groupName(g))
                         .arg(c.known[size_t(g)])
                         .arg(c.sizes[size_t(g)]);
    }
    counts_->setText(
        QStringLiteral("Opanowane pytania według punktów: %1 z %2").arg(known).arg(total));
    counts_->setAccessibleName(counts_->text());
    chart_->setHistory(c.days, c.sizes);
    chart_->setAccessibleName(QStringLiteral("Opanowane pytania według punktów, dzień po dniu"));
    // The chart's lines are mere pixels to a screen reader, so today's counts are given in words.
    // They come from known and not from the last entry of days.
    chart_->setAccessibleDescription(QStringLiteral("Dziś opanowane: ") +
                                     words.join(QStringLiteral("; ")));
    // Announced after every text is in place, so that a listener reacting to the first notice
    // doesn't meet a half-filled panel.
    for (QWidget* w : {static_cast<QWidget*>(chance_), static_cast<QWidget*>(costliest_),
                       static_cast<QWidget*>(exams_), static_cast<QWidget*>(counts_)})
        accessibility::nameChanged(w);
    accessibility::descriptionChanged(chart_);
}
