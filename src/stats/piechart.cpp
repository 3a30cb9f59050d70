// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/piechart.h"

#include "platform/look.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// The chart's look: a gradient from RGB 216, 226, 239 through white and back over RGB 217,
// 227, 239; title and legend in Georgia; marks in the colours of a tool tip.
const QColor chartBase{217, 227, 239};
// Used at both ends of the background gradient, with white halfway between.
const QColor gradientEdge{216, 226, 239};
const QColor frameColor{150, 172, 200};
const QColor titleColor{24, 48, 88};
const QColor markFill{255, 255, 225};
const QColor markBorder{120, 120, 120};
const QColor emptyPie{226, 231, 239};

// The strip at the top reserved for the title. pieGeometry() and paintLegend() both measure from
// it, so a change moves the pie and the legend together.
const int titleHeight = 44;
// A fixed position, not derived from the widget's width: the legend ends at 628 + 262 = 890, so a
// narrower widget would cut it off. The pie's right edge is at 340 + 150 = 490, which leaves 138
// pixels for marks.
const int legendLeft = 628;
const int legendWidth = 262;
const int legendRowHeight = 32;

// Linear blend: t = 0 gives a, t = 1 gives b. Alpha is not carried over, so the result is opaque.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Percent of the whole, one decimal at most, the locale's separator: "75 %", "33,3 %".
QString percentText(double part, double whole) {
    // 1 of 3 gives 333.33, rounded to 333, so 33.3; 3 of 4 gives 750, so 75, shown without a
    // decimal. Each part is rounded by itself, so three equal thirds read 33.3 each and add up to
    // 99.9. `whole` must not be 0; markTexts() sees to that.
    const double rounded = std::round(part / whole * 1000.0) / 10.0;
    const bool isWhole = rounded == std::floor(rounded);
    return QLocale().toString(rounded, 'f', isWhole ? 0 : 1) + QStringLiteral(" %");
}

} // namespace

// The pie on screen: the top face is the ellipse of radii rx, ry around centre; the side wall
// hangs `depth` pixels below its near half. Angles run clockwise from twelve o'clock.
struct PieChart::Geometry {
    QPointF centre;
    double rx;
    double ry;
    double depth;

    QRectF top() const { return {centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry}; }
    QRectF bottom() const { return top().translated(0, depth); }
    // 0 degrees is the top of the ellipse, 90 its right end, 180 its bottom; cosine is subtracted
    // because y grows downwards on screen. `scale` below 1 moves the point towards the centre,
    // `drop` moves it straight down, as onto the wall's lower edge.
    QPointF at(double degrees, double scale = 1.0, double drop = 0.0) const {
        const double r = qDegreesToRadians(degrees);
        return {centre.x() + rx * scale * std::sin(r),
                centre.y() - ry * scale * std::cos(r) + drop};
    }
};

PieChart::PieChart(const QString& name, const QString& seriesName, QWidget* parent)
    : QWidget(parent), series_(new PieSeries(this)) {
    setObjectName(name);
    series_->setObjectName(seriesName);
    // Makes Qt repaint the widget when the mouse enters or leaves it.
    setAttribute(Qt::WA_Hover);
}

void PieChart::setTitle(const QString& title) {
    title_ = title;
    // A screen reader hears the chart as its title and, as its description, the legend.
    setAccessibleName(title);
    update();
}

// Affects the legend and legendTexts() only; the slices keep their order around the pie, and
// markTexts() follows that order.
void PieChart::setLegendReversed(bool reversed) {
    legendReversed_ = reversed;
    update();
}

void PieChart::clear() {
    series_->clear();
    // With no slices left the description becomes empty, and the next paint shows the empty pie.
    setAccessibleDescription(legendTexts().join(QStringLiteral(", ")));
    update();
}

// Slices follow one another clockwise in the order they are added. A value of 0 gets a legend row
// but no face, wall or mark.
void PieChart::add(double value, const QString& label, const QColor& color) {
    PieSlice* slice = series_->append(label, value);
    slice->setColor(color);
    slice->setBorderColor(color.darker(150));
    setAccessibleDescription(legendTexts().join(QStringLiteral(", ")));
    update();
}

void PieChart::setRotation(int degrees) {
    // The remainder of a negative number is negative in C++, hence the second step: -30 becomes
    // 330, and 725 becomes 5.
    rotation_ = ((degrees % 360) + 360) % 360;
    series_->setPieStartAngle(rotation_);
    // Always a full turn after the start, so slice angles can run past 360: with a rotation of
    // 300, the pie ends at 660. nearArcs() allows for this.
    series_->setPieEndAngle(rotation_ + 360);
    update();
}

void PieChart::turn() {
    // One degree clockwise for each call; after 359 comes 0.
    setRotation((rotation_ + 1) % 360);
}

QString PieChart::valueText(double value) const {
    // At most 12 significant digits and no trailing zeros, so a count of 42 reads "42", not
    // "42.0".
    return QLocale().toString(value, 'g', 12);
}

QStringList PieChart::legendTexts() const {
    QStringList texts;
    const QList<PieSlice*> slices = series_->slices();
    for (PieSlice* slice : slices)
        texts << slice->label() + u' ' + valueText(slice->value());
    // paintLegend() reverses its rows by the same flag, so the spoken description lists them as
    // the legend shows them.
    if (legendReversed_)
        std::reverse(texts.begin(), texts.end());
    return texts;
}

// One text for each slice, in slice order; an empty text means no mark. paintMarks() pairs texts
// and slices by index, so no entry may be left out.
QStringList PieChart::markTexts() const {
    QStringList texts;
    const double sum = series_->sum();
    for (PieSlice* slice : series_->slices())
        texts << (slice->value() > 0 && sum > 0 ? percentText(slice->value(), sum) : QString());
    return texts;
}

PieChart::Geometry PieChart::pieGeometry() const {
    const double rx = 150;
    const double ry = 80;
    const double depth = 26;
    // Centres the disc and its wall in the space under the title, then lifts them by 2 pixels. At
    // a height of 300: 44 + 230 / 2 - 2 = 157, so the top face spans 77 to 237 and the wall ends
    // at 263.
    const double cy = titleHeight + (height() - titleHeight - depth) / 2.0 - 2;
    return {QPointF(340, cy), rx, ry, depth};
}

void PieChart::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    Q_EMIT mouseEntered();
}

void PieChart::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    Q_EMIT mouseLeft();
}

// Later steps paint over earlier ones: the background first, then the title, the pie, the marks
// and, last, the legend.
void PieChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintBackground(p);

    p.setFont(look::serif(21, true));
    p.setPen(titleColor);
    p.drawText(QRect(16, 6, width() - 32, titleHeight - 8), Qt::AlignLeft | Qt::AlignVCenter,
               title_);

    const Geometry g = pieGeometry();
    // Slices that are all 0 take the empty branch as well, which keeps the division by the sum out
    // of the marks; their legend rows are still painted.
    if (series_->sum() > 0) {
        paintPie(p, g);
        paintMarks(p, g);
    } else {
        paintEmptyPie(p, g);
    }
    paintLegend(p);
}

void PieChart::paintBackground(QPainter& p) const {
    // The half-pixel inset puts the one-pixel frame on pixel centres; without it antialiasing
    // would smear the line over two rows.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, gradientEdge);
    gradient.setColorAt(0.5, Qt::white);
    gradient.setColorAt(1.0, gradientEdge);
    p.setPen(Qt::NoPen);
    p.setBrush(chartBase);
    p.drawRoundedRect(area, 8, 8);
    p.setBrush(gradient);
    p.setPen(QPen(frameColor, 1));
    p.drawRoundedRect(area, 8, 8);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(area.adjusted(1.5, 1.5, -1.5, -1.5), 7, 7);
}

namespace {

// The soft shadow the disc casts on the chart.
void paintShadow(QPainter& p, const QPointF& centre, double rx, double ry) {
    // A radial gradient is round, so the shadow is drawn as a circle of radius rx and flattened to
    // ry by the painter's vertical scale. Moving to the centre and back around the scaling keeps
    // the centre in place.
    QRadialGradient shadow(centre, rx);
    shadow.setColorAt(0.0, QColor(20, 40, 70, 90));
    shadow.setColorAt(0.75, QColor(20, 40, 70, 40));
    shadow.setColorAt(1.0, QColor(20, 40, 70, 0));
    p.save();
    p.translate(centre);
    p.scale(1.0, ry / rx);
    p.translate(-centre);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(centre, rx, rx);
    p.restore();
}

// The part of the near half (90..270 degrees, in any turn) that the interval covers.
QList<QPair<double, double>> nearArcs(double from, double to) {
    QList<QPair<double, double>> arcs;
    // A slice can cross the near half twice. From 200 to 480, base 0 gives 200..270 and base 360
    // gives 450..480, so two pieces of wall are drawn. Slices without a near part give an empty
    // list.
    for (double base = -360; base <= 720; base += 360) {
        const double a = std::max(from, base + 90);
        const double b = std::min(to, base + 270);
        if (b > a)
            arcs.append({a, b});
    }
    return arcs;
}

} // namespace

// All walls are painted before any top face, so the faces cover the walls' upper edges and no wall
// lies over a neighbour's face.
void PieChart::paintPie(QPainter& p, const Geometry& g) const {
    paintShadow(p, g.centre + QPointF(10, g.depth + 10), g.rx + 14, g.ry + 8);
    const QList<PieSlice*> slices = series_->slices();

    // Side walls of the near half, shaded like a lit cylinder.
    for (PieSlice* slice : slices) {
        if (slice->angleSpan() <= 0)
            continue;
        const QColor c = slice->color();
        // The gradient spans the whole disc, not the slice, so the light falls the same way across
        // neighbouring walls and stays put while the pie turns.
        QLinearGradient wall(g.centre.x() - g.rx, 0, g.centre.x() + g.rx, 0);
        wall.setColorAt(0.0, c.darker(190));
        wall.setColorAt(0.3, c.darker(125));
        wall.setColorAt(0.55, c.darker(118));
        wall.setColorAt(1.0, c.darker(200));
        const double from = slice->startAngle();
        for (const auto& [a, b] : nearArcs(from, from + slice->angleSpan())) {
            QPainterPath path;
            path.moveTo(g.at(a));
            // Qt counts angles anticlockwise from three o'clock, so a clockwise angle a becomes 90
            // - a and a clockwise sweep is negative. For 90..180 the arc starts at 0 and sweeps
            // -90.
            path.arcTo(g.top(), 90 - a, -(b - a));
            path.lineTo(g.at(b, 1.0, g.depth));
            // Back along the lower edge from b to a, so the sweep is positive; this closes the
            // wall's outline.
            path.arcTo(g.bottom(), 90 - b, b - a);
            path.closeSubpath();
            p.setPen(QPen(c.darker(220), 1));
            p.setBrush(wall);
            p.drawPath(path);
        }
    }

    // Top faces, lit from the upper left.
    for (PieSlice* slice : slices) {
        const double span = slice->angleSpan();
        if (span <= 0)
            continue;
        const QColor c = slice->color();
        QRadialGradient face(g.centre - QPointF(g.rx * 0.35, g.ry * 0.6), g.rx * 1.5);
        face.setColorAt(0.0, mix(c, Qt::white, 0.45));
        face.setColorAt(0.55, c);
        face.setColorAt(1.0, c.darker(115));
        QPainterPath path;
        // A slice that fills the pie is drawn as a plain ellipse; as a wedge it would show a line
        // from the centre to the rim.
        if (span >= 360) {
            path.addEllipse(g.top());
        } else {
            path.moveTo(g.centre);
            path.arcTo(g.top(), 90 - slice->startAngle(), -span);
            path.closeSubpath();
        }
        p.setPen(QPen(c.darker(160), 1.2));
        p.setBrush(face);
        p.drawPath(path);
    }

    // A glint along the far rim.
    QPainterPath glint;
    const QRectF inner = g.top().adjusted(3, 3, -3, -3);
    // Starts the path on the rim itself; arcTo alone would first draw a line from the origin. The
    // sweep of -120 runs from 160 over the top to 40 degrees in Qt's angles.
    glint.arcMoveTo(inner, 160);
    glint.arcTo(inner, 160, -120);
    p.setPen(QPen(QColor(255, 255, 255, 130), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glint);
}

void PieChart::paintEmptyPie(QPainter& p, const Geometry& g) const {
    paintShadow(p, g.centre + QPointF(10, g.depth + 10), g.rx + 14, g.ry + 8);
    QPainterPath wall;
    wall.moveTo(g.at(90));
    // The same outline as in paintPie() for the whole near half, 90 to 270 degrees clockwise:
    // along the upper edge, down, and back along the lower edge. The face is drawn afterwards and
    // covers the wall's upper edge.
    wall.arcTo(g.top(), 0, -180);
    wall.lineTo(g.at(270, 1.0, g.depth));
    wall.arcTo(g.bottom(), 180, 180);
    wall.closeSubpath();
    p.setPen(QPen(emptyPie.darker(150), 1));
    p.setBrush(emptyPie.darker(115));
    p.drawPath(wall);
    QRadialGradient face(g.centre - QPointF(g.rx * 0.35, g.ry * 0.6), g.rx * 1.5);
    face.setColorAt(0.0, Qt::white);
    face.setColorAt(1.0, emptyPie);
    p.setBrush(face);
    p.setPen(QPen(emptyPie.darker(140), 1.2, Qt::DashLine));
    p.drawEllipse(g.top());
    QFont font = look::serif(17);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(QColor(110, 125, 145));
    p.drawText(g.top(), Qt::AlignCenter, QStringLiteral("Brak danych"));
}

void PieChart::paintMarks(QPainter& p, const Geometry& g) const {
    const QList<PieSlice*> slices = series_->slices();
    const QStringList texts = markTexts();
    QFont font = look::serif(15);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    for (int i = 0; i < slices.size(); ++i) {
        if (texts[i].isEmpty())
            continue;
        PieSlice* slice = slices[i];
        // The mark points at the middle of the slice. The angle may exceed 360, which sine and
        // cosine do not mind.
        const double mid = slice->startAngle() + slice->angleSpan() / 2.0;
        const double sine = std::sin(qDegreesToRadians(mid));
        // Positive in the far half, negative in the near half. At 180 degrees the arrow begins 26
        // + 16 = 42 pixels below the rim, clear of the wall; at 0 it begins 22 above it.
        const double cosine = std::cos(qDegreesToRadians(mid));
        // Inside the face, at 78 percent of the way from the centre to the rim, so the arrowhead
        // lies on the slice's own colour.
        const QPointF tip = g.at(mid, 0.78);
        // Marks of the near half hang below the side wall, more so the nearer they are.
        const QPointF end = g.at(mid, 1.0, g.depth * std::max(0.0, -cosine)) +
                            QPointF(sine * 36, -cosine * (cosine < 0 ? 16 : 22));

        // The arrow, from the mark to the slice.
        const QColor ink(60, 60, 60);
        p.setPen(QPen(ink, 1.3));
        p.drawLine(end, tip);
        const QPointF along = tip - end;
        const double length = std::hypot(along.x(), along.y());
        // Guards the division by the length; an arrow this short gets no head.
        if (length > 1) {
            const QPointF u = along / length;
            // At right angles to the arrow: the head is 9 pixels long and reaches 4 to each side.
            const QPointF n(-u.y(), u.x());
            const QPolygonF head{tip, tip - u * 9 + n * 4, tip - u * 9 - n * 4};
            p.setBrush(ink);
            p.drawPolygon(head);
        }

        // The mark: a box whose edge touches the arrow's end.
        const QSizeF size(metrics.horizontalAdvance(texts[i]) + 16, metrics.height() + 8);
        // Points away from the pie, so the box lies beyond the arrow's end. Without a usable
        // direction it goes to the right.
        const QPointF dir = length > 1 ? -along / length : QPointF(1, 0);
        // The distance from the box's centre to its edge along `dir`, the nearer of the side and
        // the top or bottom. For a box of 60 by 30 and direction (0.6, 0.8): min(30 / 0.6, 15 /
        // 0.8) = 18.75. The 1e9 stands for an edge that a purely vertical or horizontal direction
        // never meets.
        const double reach = std::min(dir.x() ? size.width() / 2 / std::abs(dir.x()) : 1e9,
                                      dir.y() ? size.height() / 2 / std::abs(dir.y()) : 1e9);
        QRectF box(QPointF(), size);
        box.moveCenter(end + dir * reach);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawRoundedRect(box.translated(3, 3), 3, 3);
        p.setPen(QPen(markBorder, 1));
        p.setBrush(markFill);
        p.drawRoundedRect(box, 3, 3);
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, texts[i]);
    }
}

void PieChart::paintLegend(QPainter& p) const {
    QList<PieSlice*> slices = series_->slices();
    if (slices.isEmpty())
        return;
    // Reverses the local list only; the series, and with it the pie, keeps its order.
    if (legendReversed_)
        std::reverse(slices.begin(), slices.end());
    const int rows = int(slices.size());
    // The 16 are 8 pixels of padding above and 8 below the rows; the row positions further down
    // start with the same 8.
    const double boxHeight = rows * legendRowHeight + 16;
    // Keeps the middle of the box at y = 44 + 75 + 30 = 149 for any number of rows: two rows give
    // a height of 80 and a top of 109, three give 112 and 93.
    const double top = titleHeight + (150 - boxHeight) / 2.0 + 30;
    const QRectF box(legendLeft, top, legendWidth, boxHeight);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(box.translated(3, 3), 6, 6);
    p.setPen(QPen(frameColor, 1));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(box, 6, 6);

    p.setFont(look::serif(16));
    for (int i = 0; i < rows; ++i) {
        PieSlice* slice = slices[i];
        const QRectF row(box.left() + 12, box.top() + 8 + i * legendRowHeight, box.width() - 24,
                         legendRowHeight);
        // 18 pixels square and centred in its row; the text begins 30 pixels from the row's left,
        // which leaves a gap of 12.
        const QRectF swatch(row.left(), row.center().y() - 9, 18, 18);
        QLinearGradient shade(swatch.topLeft(), swatch.bottomRight());
        shade.setColorAt(0, mix(slice->color(), Qt::white, 0.35));
        shade.setColorAt(1, slice->color().darker(115));
        p.setPen(QPen(slice->color().darker(170), 1));
        p.setBrush(shade);
        p.drawRoundedRect(swatch, 3, 3);
        p.setPen(QColor(30, 30, 30));
        const QRectF text = row.adjusted(30, 0, 0, 0);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, slice->label());
        // Shares the label's rectangle but is aligned to its right edge, so the values of all rows
        // form a column.
        p.drawText(text, Qt::AlignRight | Qt::AlignVCenter, valueText(slice->value()));
    }
}
