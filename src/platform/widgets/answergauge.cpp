// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/answergauge.h"

#include "platform/accessibility.h"

#include "platform/look.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// The scale sweeps 270 degrees, from lower left (0) clockwise to lower right (maximum).
constexpr double startAngle = 225.0;
constexpr double sweep = 270.0;
// Five divisions of four steps make 20 steps, so 21 ticks, six of them numbered.
constexpr int divisions = 5;
constexpr int minorPerDivision = 4;

// Degrees run counterclockwise from three o'clock, as in QPainter's arcs. The sine is negated
// because y grows downwards in a widget: 90 gives the point straight above the centre.
QPointF polar(const QPointF& centre, double radius, double degrees) {
    const double r = qDegreesToRadians(degrees);
    return centre + QPointF(radius * std::cos(r), -radius * std::sin(r));
}

} // namespace

AnswerGauge::AnswerGauge(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    // The round dial leaves the corners uncovered, so Qt has to paint the background before
    // paintEvent().
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void AnswerGauge::clearBands() {
    bands_.clear();
    update();
}

// The ends are scale values, kept as given; angleOf() limits them to the scale at drawing time, so
// a later setMaximum() moves the bands too. Where bands overlap, the one added last is on top.
void AnswerGauge::addBand(double from, double to, const QColor& color) {
    bands_.append({from, to, color});
    update();
}

void AnswerGauge::setMaximum(int maximum) {
    // At least 1, because angleOf() divides by it.
    maximum_ = std::max(1, maximum);
    // A value of 80 becomes 50 when the maximum drops to 50.
    value_ = std::clamp(value_, 0, maximum_);
    update();
}

void AnswerGauge::setValue(int value) {
    // Compared after clamping: at a maximum of 100, going from 120 to 150 is no change and causes
    // neither a repaint nor an accessibility notice.
    if (std::clamp(value, 0, maximum_) == value_)
        return;
    value_ = std::clamp(value, 0, maximum_);
    update();
    accessibility::valueChanged(this);
}

// Pads with zeros to three places: 7 gives "007".
QString AnswerGauge::valueText() const {
    return QStringLiteral("%1").arg(value_, 3, 10, QChar(u'0'));
}

// With a maximum of 100, 0 gives 225 degrees, 50 gives 90 (straight up) and 100 gives -45.
// Positions off the scale stop at its ends.
double AnswerGauge::angleOf(double position) const {
    const double fraction = std::clamp(position / maximum_, 0.0, 1.0);
    return startAngle - sweep * fraction;
}

// Paints from back to front in widget coordinates. paintEvent() works out the same radii again for
// the needle, so a change to them here must be made there as well.
void AnswerGauge::paintDial(QPainter& p) const {
    const double outer = std::min(width(), height()) / 2.0 - 1.5;
    const QPointF centre(width() / 2.0, height() / 2.0);

    // Bezel: a thin metallic ring around a softly lit face.
    QLinearGradient bezel(centre - QPointF(outer, outer), centre + QPointF(outer, outer));
    bezel.setColorAt(0, QColor(250, 252, 255));
    bezel.setColorAt(0.5, QColor(160, 176, 198));
    bezel.setColorAt(1, QColor(92, 108, 132));
    p.setPen(QPen(QColor(70, 84, 108), 1));
    p.setBrush(bezel);
    p.drawEllipse(centre, outer, outer);

    // Three pixels of the bezel stay visible around the face.
    const double face = outer - 3;
    QRadialGradient light(centre - QPointF(face * 0.35, face * 0.45), face * 1.6);
    light.setColorAt(0, QColor(255, 255, 255));
    light.setColorAt(0.55, QColor(236, 242, 250));
    light.setColorAt(1, QColor(196, 210, 228));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(centre, face, face);

    // Bands, flush with the rim of the face.
    const double bandWidth = std::max(5.0, face * 0.16);
    // A pen is centred on its path, so the rectangle is inset by half the band width on every side
    // to put the stroke's outer edge on the rim.
    const QRectF bandRect(centre.x() - face + bandWidth / 2, centre.y() - face + bandWidth / 2,
                          2 * face - bandWidth, 2 * face - bandWidth);
    for (const Band& band : bands_) {
        const double a0 = angleOf(band.from);
        const double a1 = angleOf(band.to);
        // Flat caps end a band exactly at its angles, without running into its neighbour.
        QPen pen(band.color, bandWidth, Qt::SolidLine, Qt::FlatCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // drawArc() takes sixteenths of a degree, and a negative span runs clockwise. A band from
        // 0 to 50 of 100 starts at 3600 and spans -2160.
        p.drawArc(bandRect, int(a0 * 16), int((a1 - a0) * 16));
    }

    // Scale: major ticks at the five divisions with their numbers, minor ticks between.
    const double tickOuter = face - bandWidth - 1;
    QFont numbers = look::sans(std::max(7, int(face * 0.15)), true);
    p.setFont(numbers);
    const QFontMetricsF metrics(numbers);
    for (int i = 0; i <= divisions * minorPerDivision; ++i) {
        const bool major = i % minorPerDivision == 0;
        const double position = double(maximum_) * i / (divisions * minorPerDivision);
        const double a = angleOf(position);
        p.setPen(QPen(QColor(40, 52, 74), major ? 1.6 : 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(polar(centre, tickOuter, a),
                   polar(centre, tickOuter - (major ? face * 0.13 : face * 0.07), a));
        if (major) {
            // The integer division gives the number of the division: with a maximum of 12, i = 4
            // is division 1 and reads 2.4.
            const double number = double(maximum_) * (i / minorPerDivision) / divisions;
            const QString text = QString::number(number, 'g', 3);
            const QPointF at = polar(centre, tickOuter - face * 0.28, a);
            const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
            p.setPen(QColor(40, 52, 74));
            p.drawText(QRectF(at - QPointF(size.width() / 2, size.height() / 2), size),
                       Qt::AlignCenter, text);
        }
    }
}

void AnswerGauge::paintEvent(QPaintEvent*) {
    // The dial changes with the maximum and the bands only; the value repaints many times a
    // minute, so the dial is drawn once into a picture and the needle over it.
    const qreal ratio = devicePixelRatioF();
    // Size and pixel ratio count too, so a resize or a move to a screen of another scale also
    // redraws the dial.
    if (dial_.isNull() || dial_.size() != size() * ratio || dial_.devicePixelRatio() != ratio ||
        dialMaximum_ != maximum_ || dialBands_ != bands_) {
        dialMaximum_ = maximum_;
        dialBands_ = bands_;
        dial_ = QPixmap(size() * ratio);
        // Set before painting, so that paintDial() can use widget coordinates: a 100 x 100 widget
        // at ratio 2 gets a picture of 200 x 200 pixels.
        dial_.setDevicePixelRatio(ratio);
        // A new pixmap's contents are undefined; clearing it also lets the background show around
        // the dial.
        dial_.fill(Qt::transparent);
        QPainter p(&dial_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paintDial(p);
    }

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawPixmap(0, 0, dial_);

    const double outer = std::min(width(), height()) / 2.0 - 1.5;
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double face = outer - 3;
    const double bandWidth = std::max(5.0, face * 0.16);
    const double tickOuter = face - bandWidth - 1;

    // The value in three digits, in a small sunken window under the hub.
    QFont digits = look::serif(std::max(9, int(face * 0.2)), true);
    p.setFont(digits);
    const QFontMetricsF digitMetrics(digits);
    const QString text = valueText();
    const QSizeF box(digitMetrics.horizontalAdvance(text) + 8, digitMetrics.height() + 2);
    const QRectF window(centre.x() - box.width() / 2, centre.y() + face * 0.42, box.width(),
                        box.height());
    QLinearGradient sunken(window.topLeft(), window.bottomLeft());
    sunken.setColorAt(0, QColor(214, 222, 234));
    sunken.setColorAt(1, QColor(250, 252, 255));
    p.setPen(QPen(QColor(120, 136, 160), 1));
    p.setBrush(sunken);
    p.drawRoundedRect(window, 3, 3);
    p.setPen(QColor(20, 30, 60));
    p.drawText(window, Qt::AlignCenter, text);

    // Needle: a tapered blade with a short tail, under a domed hub.
    const double a = angleOf(value_);
    // The tip stops two pixels short of the ticks' outer ends.
    const double length = tickOuter - 2;
    const double half = std::max(1.6, face * 0.04);
    QPainterPath needle;
    needle.moveTo(polar(centre, length, a));
    // The two sides lie at right angles to the needle, with the tail opposite the tip. For a value
    // at mid-scale the tip points up, the sides lie left and right, and the tail hangs below the
    // centre.
    needle.lineTo(polar(centre, half, a + 90));
    needle.lineTo(polar(centre, face * 0.16, a + 180));
    needle.lineTo(polar(centre, half, a - 90));
    needle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow goes first, shifted right and down whatever the needle's angle, so that the blade
    // covers most of it.
    p.drawPath(needle.translated(1.2, 1.6));
    // The gradient runs across the blade from side to side and so turns with it.
    QLinearGradient blade(polar(centre, half, a + 90), polar(centre, half, a - 90));
    blade.setColorAt(0, QColor(232, 64, 48));
    blade.setColorAt(1, QColor(150, 24, 20));
    p.setBrush(blade);
    p.setPen(QPen(QColor(110, 20, 16), 0.6));
    p.drawPath(needle);

    // Wider than the blade's half width at any size, so the hub hides the blade's broadest part;
    // it is drawn last for that reason.
    const double hub = std::max(3.5, face * 0.1);
    QRadialGradient dome(centre - QPointF(hub * 0.4, hub * 0.4), hub * 1.4);
    dome.setColorAt(0, QColor(250, 252, 255));
    dome.setColorAt(1, QColor(70, 84, 108));
    p.setBrush(dome);
    p.setPen(QPen(QColor(50, 60, 80), 0.8));
    p.drawEllipse(centre, hub, hub);
}
