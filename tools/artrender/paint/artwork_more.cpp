// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/artwork.h"

#include "paint/artworkpaint.h"
#include "platform/look.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// The more page's pictures and the small glyphs of the buttons, in the family of artwork.cpp.
namespace artwork {

using namespace paint;

namespace {

// A blue disc used behind the film buttons' symbols.
void disc(QPainter& p, const QPointF& c, qreal r) {
    // Both callers centre the disc at y = 13.5 with radius 12.5 in a 28 x 28 picture. It ends at y
    // = 26, which leaves room for the shadow, shifted down by 1.
    const QPainterPath circle = ellipse(c, r, r);
    shadow(p, circle, {0, 1}, 1, 90);
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.5), r * 1.6);
    g.setColorAt(0, QColor(112, 170, 236));
    g.setColorAt(1, deepBlue);
    shape(p, circle, g, alpha(navy, 200));
    gloss(p, circle, 90, 0.5);
}

// ---- The more page's pictures (96 x 96) ----------------------------------------------------

// A pie chart with a bar chart in front of it.
void statisticsIcon(QPainter& p) {
    const QPointF c(40, 42);
    const qreal r = 31;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    shadow(p, ellipse(c, r, r), {0, 2}, 2, 80);
    struct Slice {
        qreal start, span;
        QColor from, to;
    };
    // Angles are in degrees, anticlockwise from three o'clock. Each slice starts where the one
    // before ends, and the spans 130, 90, 80 and 60 add up to 360; a change to one needs a change
    // to its neighbours.
    const Slice slices[] = {{90, 130, QColor(110, 168, 236), deepBlue},
                            {220, 90, QColor(214, 232, 252), look::skyBlue},
                            {310, 80, look::lightYellow, amber},
                            {30, 60, QColor(130, 214, 144), deepGreen}};
    for (const Slice& s : slices) {
        QPointF shift;
        // The start angle doubles as the mark of the slice that is pulled out, so changing it in
        // the table means changing it here. Its middle lies at 60 degrees, giving a shift of about
        // (2.5, -4.3); the sine is negated because y grows downwards.
        if (s.start == 30) {
            const qreal mid = qDegreesToRadians(s.start + s.span / 2);
            shift = QPointF(std::cos(mid), -std::sin(mid)) * 5;
        }
        QPainterPath wedge;
        wedge.moveTo(c + shift);
        wedge.arcTo(box.translated(shift), s.start, s.span);
        wedge.closeSubpath();
        // The gradient is centred on the pie and not on the slice, so all slices are lit from the
        // same side.
        QRadialGradient g(c - QPointF(10, 12), r * 1.6);
        g.setColorAt(0, s.from);
        g.setColorAt(1, s.to);
        shape(p, wedge, g, alpha(navy, 170));
        p.strokePath(wedge, QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    gloss(p, ellipse(c, r, r), 70, 0.5);
    QPainterPath bars;
    const qreal heights[] = {20, 32, 46};
    // The bars stand on y = 88 with tops at 68, 56 and 42. The gradient below begins at 42, so it
    // has to follow the tallest height.
    for (int i = 0; i < 3; ++i)
        bars.addRoundedRect(QRectF(52 + i * 13, 88 - heights[i], 10.5, heights[i]), 2, 2);
    shadow(p, bars, {0, 1.5}, 2, 90);
    // This line is painted before the bars, which cover its inner half. The remaining 1.5 forms a
    // white rim that sets them off from the pie.
    p.strokePath(bars, QPen(Qt::white, 3));
    shape(p, bars, vertical(42, 88, QColor(130, 214, 144), deepGreen));
    gloss(p, bars, 90, 0.4);
    p.fillPath(rounded(QRectF(48, 87.5, 44, 3), 1.5), navy);
}

// Two circling arrows around a download arrow.
void updatesIcon(QPainter& p) {
    const QPointF c(48, 48);
    const qreal r = 34;
    QPainterPath arrows;
    // The two arrows start half a turn apart and each sweeps 118 degrees clockwise, the first from
    // 160 to 42. The 62 degrees left over in each half make room for the head.
    for (qreal from : {160.0, -20.0}) {
        QPainterPath arc;
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        // Without this move, arcTo would first draw a line from the path's origin to the start of
        // the arc.
        arc.arcMoveTo(box, from);
        arc.arcTo(box, from, -118);
        QPainterPathStroker stroke;
        stroke.setWidth(10);
        stroke.setCapStyle(Qt::FlatCap);
        arrows = arrows.united(stroke.createStroke(arc));
        const qreal end = qDegreesToRadians(from - 118);
        const QPointF tip = c + QPointF(std::cos(end), -std::sin(end)) * r;
        // `along` is the clockwise direction of travel at the arc's end and `out` points away from
        // the centre. The head is thus 22 wide across a shaft of 10, with its point 14 further on.
        const QPointF along(std::sin(end), std::cos(end)), out(std::cos(end), -std::sin(end));
        QPainterPath head;
        head.moveTo(tip + out * 11);
        head.lineTo(tip + along * 14);
        head.lineTo(tip - out * 11);
        head.closeSubpath();
        arrows = arrows.united(head);
    }
    shadow(p, arrows, {0, 2}, 2, 80);
    QLinearGradient g(14, 14, 82, 82);
    g.setColorAt(0, QColor(126, 184, 244));
    g.setColorAt(1, deepBlue);
    shape(p, arrows, g, alpha(navy, 200));
    QPainterPath tray;
    tray.moveTo(35, 59);
    tray.lineTo(35, 67);
    tray.lineTo(61, 67);
    tray.lineTo(61, 59);
    p.strokePath(tray, QPen(alpha(navy, 200), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The arrow's tip at y = 63 stays just above the tray, whose line is centred on 67 and begins
    // at 65.3.
    const QPainterPath down =
        roundedPolygon({{42, 27}, {54, 27}, {54, 45}, {63, 45}, {48, 63}, {33, 45}, {42, 45}}, 2);
    shadow(p, down, {0, 1.5}, 2, 90);
    shape(p, down, vertical(27, 63, QColor(130, 214, 144), deepGreen), alpha(navy, 190));
    gloss(p, down, 110, 0.5);
}

// An "i" in a blue circle.
void aboutIcon(QPainter& p) {
    const QPointF c(48, 48);
    const QPainterPath circle = ellipse(c, 40, 40);
    shadow(p, circle, {0, 2.5}, 3, 90);
    QRadialGradient g(QPointF(36, 28), 70);
    g.setColorAt(0, QColor(130, 186, 244));
    g.setColorAt(1, deepBlue);
    shape(p, circle, g, alpha(navy, 220));
    p.strokePath(ellipse(c, 36.5, 36.5), QPen(alpha(Qt::white, 200), 2.5));
    gloss(p, ellipse(c, 36, 36), 110, 0.5);
    const QPainterPath i = roundedPolygon({{38, 40},
                                           {53, 40},
                                           {53, 66},
                                           {58, 66},
                                           {58, 72},
                                           {38, 72},
                                           {38, 66},
                                           {43, 66},
                                           {43, 46},
                                           {38, 46}},
                                          1.4);
    const QPainterPath dot = ellipse({48, 28}, 6.2, 6.2);
    // Stem and dot cast a single shadow, painted before either is filled, so that it cannot darken
    // the white of the other.
    shadow(p, i.united(dot), {0, 1.5}, 2, 110);
    p.fillPath(i, Qt::white);
    p.fillPath(dot, Qt::white);
}

} // namespace

// ---- The more page's pictures and the glyphs ----------------------------------------------

static QPixmap drawnMoreIcon(MoreIcon icon) {
    return picture({96, 96}, [icon](QPainter& p) {
        // As with the menu icons, there is no default, so a new MoreIcon without a case can be
        // reported by the compiler.
        switch (icon) {
        case MoreIcon::Statistics:
            statisticsIcon(p);
            break;
        case MoreIcon::Updates:
            updatesIcon(p);
            break;
        case MoreIcon::About:
            aboutIcon(p);
            break;
        }
    });
}

QPixmap moreIcon(MoreIcon icon) {
    return drawnMoreIcon(icon);
}

static QPixmap drawnMinimizeGlyph() {
    return picture({18, 16}, [](QPainter& p) {
        // The inset of half a unit puts the outer edge of the outline, 1 wide, exactly on the
        // picture's border of 18 x 16, so the line is not cut off.
        const QPainterPath button = rounded(QRectF(0.5, 0.5, 17, 15), 3.5);
        p.fillPath(button, vertical(0, 16, QColor(112, 166, 230), deepBlue));
        p.strokePath(button, QPen(QColor(190, 220, 250, 160), 1));
        p.fillPath(rounded(QRectF(4.5, 10, 9, 2.6), 1.3), Qt::white);
    });
}

QPixmap minimizeGlyph() {
    return drawnMinimizeGlyph();
}

static QPixmap drawnCloseGlyph() {
    return picture({18, 16}, [](QPainter& p) {
        const QPainterPath button = rounded(QRectF(0.5, 0.5, 17, 15), 3.5);
        p.fillPath(button, vertical(0, 16, QColor(238, 100, 88), QColor(186, 38, 38)));
        p.strokePath(button, QPen(QColor(255, 190, 180, 160), 1));
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        // Both strokes cross at (9, 8), the middle of the button.
        p.drawLine(QPointF(6, 5), QPointF(12, 11));
        p.drawLine(QPointF(12, 5), QPointF(6, 11));
    });
}

QPixmap closeGlyph() {
    return drawnCloseGlyph();
}

static QPixmap drawnRewindGlyph() {
    return picture({28, 28}, [](QPainter& p) {
        disc(p, {14, 13.5}, 12.5);
        p.fillPath(rounded(QRectF(7.2, 8.5, 2.4, 10), 1), Qt::white);
        // Each triangle is 6 wide but the step is 5.6, so the first one's base overlaps the second
        // one's tip by 0.4 and the two read as one symbol.
        for (qreal x : {9.8, 15.4})
            p.fillPath(roundedPolygon({{x, 13.5}, {x + 6, 9}, {x + 6, 18}}, 0.8), Qt::white);
    });
}

QPixmap rewindGlyph() {
    return drawnRewindGlyph();
}

static QPixmap drawnReplayGlyph() {
    return picture({28, 28}, [](QPainter& p) {
        const QPointF c(14, 13.5);
        disc(p, c, 12.5);
        QPainterPath arc;
        const QRectF box(c.x() - 8, c.y() - 8, 16, 16);
        arc.arcMoveTo(box, 110);
        // The sweep runs anticlockwise from 110 through 270 degrees and ends at 20, leaving the
        // gap at the upper right. The angle of 20 and the radius of 8 used for the head below
        // depend on these values.
        arc.arcTo(box, 110, 270);
        p.strokePath(arc, QPen(Qt::white, 2, Qt::SolidLine, Qt::FlatCap));
        const qreal end = qDegreesToRadians(20.0);
        const QPointF tip = c + QPointF(std::cos(end), -std::sin(end)) * 8;
        // The signs of `along` are opposite to those in updatesIcon because this arc runs
        // anticlockwise; the head points upwards into the gap.
        const QPointF along(-std::sin(end), -std::cos(end)), out(std::cos(end), -std::sin(end));
        p.fillPath(roundedPolygon({tip + out * 3.6, tip + along * 4.2, tip - out * 3.6}, 0.5),
                   Qt::white);
        p.fillPath(roundedPolygon({{11.6, 10}, {17.6, 13.5}, {11.6, 17}}, 0.6), Qt::white);
    });
}

QPixmap replayGlyph() {
    return drawnReplayGlyph();
}

} // namespace artwork
