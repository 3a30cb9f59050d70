// SPDX-License-Identifier: GPL-3.0-or-later
// Warning signs (A) and prohibition signs (B) that the sample data generator does not draw.
#include "signart.h"

#include <QPainterPath>
#include <QtMath>

namespace signart {

namespace {

// Fills the caller's map with pictures for warning and prohibition codes, each an Art that pairs a
// drawing box with a paint function. Filling the map draws nothing; the stored functions do so
// when they are called with a painter. The two wrappers paint the red background, then select no
// pen and a black brush, then run the pictogram, which is why many pictograms fill shapes without
// choosing a colour. Signs without the plain red ring build their Art directly and paint their own
// background. The triangle gets a box wider than the usual 200 units because its corners alone
// span 230.
const QSizeF triangleUnits{240, 210};

// The pictogram is captured by value because the returned function outlives this call. Its
// coordinates have to suit the yellow face, which runs from about y = -60 at the apex to 79 at the
// base and is narrow at the top, so most drawings sit below the centre.
Art warning(std::function<void(QPainter&)> pictogram) {
    return {triangleUnits, [pictogram](QPainter& p) {
                triangle(p);
                p.setPen(Qt::NoPen);
                p.setBrush(col::black);
                pictogram(p);
            }};
}

// Same scheme as warning, but on the ring; `inside` changes the colour of the inner disc.
// Pictograms have 79 units from the centre before they touch the red band.
Art prohibition(std::function<void(QPainter&)> pictogram, QColor inside = col::white) {
    return {{200, 200}, [pictogram, inside](QPainter& p) {
                ring(p, inside);
                p.setPen(Qt::NoPen);
                p.setBrush(col::black);
                pictogram(p);
            }};
}

void strokePath(QPainter& p, const QPainterPath& path, double width, QColor c = col::black) {
    p.save();
    // Without this the black brush set by the wrapper would fill the area enclosed by an open
    // curve.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

void bend(QPainter& p, bool right) {
    QPainterPath path;
    // The factor mirrors all x values, so one set of coordinates serves both directions. For a
    // right bend the line starts at x = -16 and ends at x = 16.
    const double s = right ? 1 : -1;
    path.moveTo(-16 * s, 72);
    path.lineTo(-16 * s, 28);
    path.quadTo(-16 * s, -2, 16 * s, -18);
    strokePath(p, path, 15);
}

void doubleBend(QPainter& p, bool firstRight) {
    const double s = firstRight ? 1 : -1;
    QPainterPath path;
    path.moveTo(-12 * s, 74);
    path.cubicTo(-12 * s, 40, 24 * s, 40, 16 * s, 20);
    // The second curve leaves the joint at (16, 20) in nearly the same direction as the first one
    // arrives, (-8, -18) after (-8, -20), so no kink shows. Changing one control point beside the
    // joint means moving the other too.
    path.cubicTo(8 * s, 2, -22 * s, 0, -14 * s, -26);
    strokePath(p, path, 13);
}

void quadruped(QPainter& p, bool antlers) {
    p.setPen(Qt::NoPen);
    p.setBrush(col::black);
    p.drawEllipse(QRectF(-40, 14, 70, 30));                         // body
    p.drawPolygon(QPolygonF{{22, 22}, {40, 2}, {52, 6}, {34, 30}}); // neck
    p.drawEllipse(QRectF(38, -2, 20, 14));                          // head
    // The legs start at y = 38, inside the body ellipse that ends at 44, so no gap opens where its
    // underside curves up.
    for (double x : {-34.0, -20.0, 12.0, 24.0})
        p.drawRect(QRectF(x, 38, 6, 32));
    if (antlers) {
        p.setPen(QPen(col::black, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(46, 0), QPointF(40, -20));
        p.drawLine(QPointF(42, -12), QPointF(32, -18));
        p.drawLine(QPointF(50, 0), QPointF(58, -18));
        p.drawLine(QPointF(56, -12), QPointF(66, -16));
    }
}

// Relies on the caller for the black brush and the absent pen. The cab window is painted in the
// triangle's yellow, so the brush must go back to black before the wheels.
void locomotive(QPainter& p) {
    p.drawRect(QRectF(-50, 20, 70, 30));
    p.drawRect(QRectF(20, 0, 30, 50));
    p.drawRect(QRectF(-40, 4, 10, 16));
    p.setBrush(col::yellow);
    p.drawRect(QRectF(26, 8, 18, 14));
    p.setBrush(col::black);
    for (double x : {-36.0, -12.0, 12.0, 36.0})
        p.drawEllipse(QPointF(x, 56), 9, 9);
}

void trafficLightsInTriangle(QPainter& p) {
    p.setBrush(col::black);
    p.drawRoundedRect(QRectF(-18, -18, 36, 90), 6, 6);
    const QColor lamps[] = {col::red, col::yellow, QColor(20, 170, 60)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lamps[i]);
        // Lamp centres fall at -4, 25 and 54. With radius 11 that leaves 3 units above the first
        // and 7 below the last within the housing, which spans -18 to 72.
        p.drawEllipse(QPointF(0, -4 + i * 29), 11, 11);
    }
}

void snowflake(QPainter& p) {
    p.setPen(QPen(col::black, 6, Qt::SolidLine, Qt::RoundCap));
    const QPointF c(0, 34);
    // Three full lines through the centre, 60 degrees apart, make the six arms.
    for (int k = 0; k < 3; ++k) {
        const double a = qDegreesToRadians(90.0 + 60 * k);
        // The sine is negated because y grows downwards.
        const QPointF d(std::cos(a) * 36, -std::sin(a) * 36);
        p.drawLine(c - d, c + d);
        for (double t : {-0.6, 0.6}) {
            const QPointF m = c + d * t;
            // n is a quarter of the arm turned by 90 degrees, which spreads the two barbs to
            // either side. For the vertical arm d = (0, -36) and t = 0.6: m lies at y = 12.4, and
            // the barbs end at (9, 1.6) and (-9, 1.6), just short of the arm's tip at y = -2.
            const QPointF n(-d.y() * 0.25, d.x() * 0.25);
            p.drawLine(m, m + d * (t > 0 ? 0.3 : -0.3) + n);
            p.drawLine(m, m + d * (t > 0 ? 0.3 : -0.3) - n);
        }
    }
}

void slidingCar(QPainter& p) {
    carFront(p, QPointF(0, 6), 60, col::black);
    // carFront restores the painter, so the black fill is still active here and would turn the
    // open skid curves into blobs. The curves start at y = 34, where the tyres end: 6 + 24 * 60 /
    // 50 = 34.8.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(col::black, 5, Qt::SolidLine, Qt::RoundCap));
    for (double x : {-16.0, 16.0}) {
        QPainterPath skid;
        skid.moveTo(x, 34);
        skid.cubicTo(x - 14, 44, x + 14, 54, x - 4, 72);
        p.drawPath(skid);
    }
}

void roadWorker(QPainter& p) {
    walker(p, QPointF(-10, 70), 86, col::black);
    p.setPen(QPen(col::black, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-4, 10), QPointF(34, 56));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF{{30, 52}, {46, 58}, {40, 70}, {26, 64}});
    p.drawPolygon(QPolygonF{{20, 72}, {44, 46}, {70, 72}});
}

} // namespace

// Assignment through [] replaces an entry that already has the same code, so the order of the
// section functions matters if two of them share one.
void addWarning(std::map<QString, Art>& into) {
    into["A-2"] = warning([](QPainter& p) { bend(p, false); });
    into["A-3"] = warning([](QPainter& p) { doubleBend(p, true); });
    into["A-4"] = warning([](QPainter& p) { doubleBend(p, false); });
    into["A-5"] = warning([](QPainter& p) {
        p.drawRect(QRectF(-8, -30, 16, 102));
        p.drawRect(QRectF(-50, 18, 100, 16));
    });
    into["A-6a"] = warning([](QPainter& p) {
        p.drawRect(QRectF(-11, -30, 22, 102));
        p.drawRect(QRectF(-50, 22, 100, 9));
    });
    // The side road starts at x = 0, under the main road, and shows only from 11 to 50. A-6c is
    // its mirror image.
    into["A-6b"] = warning([](QPainter& p) {
        p.drawRect(QRectF(-11, -30, 22, 102));
        p.drawRect(QRectF(0, 22, 50, 9));
    });
    into["A-6c"] = warning([](QPainter& p) {
        p.drawRect(QRectF(-11, -30, 22, 102));
        p.drawRect(QRectF(-50, 22, 50, 9));
    });
    into["A-8"] = warning([](QPainter& p) {
        for (int k = 0; k < 3; ++k) {
            // The arcs start at 110, 230 and 350 degrees and sweep 68 each, which leaves 52
            // degrees between them for the arrowheads.
            const double start = 90 + k * 120 + 20;
            QPainterPath arc;
            const QRectF box(-30, 6, 60, 60);
            // arcTo alone would first draw a straight line from the path's current point to the
            // start of the arc.
            arc.arcMoveTo(box, start);
            arc.arcTo(box, start, 68);
            const double e = qDegreesToRadians(start + 68);
            // Arc angles run anticlockwise with y upwards, hence 36 - 30 * sin around the box
            // centre (0, 36). dir is the derivative of this point by the angle. For the first arc
            // e is 178 degrees: the end is near (-30, 35) and the arrow points almost straight
            // down.
            const QPointF end(30 * std::cos(e), 36 - 30 * std::sin(e));
            const QPointF dir(-std::sin(e), -std::cos(e));
            bentArrow(p, arc, end, dir, 9, col::black);
        }
    });
    into["A-10"] = warning([](QPainter& p) { locomotive(p); });
    into["A-11"] = warning([](QPainter& p) {
        QPainterPath bumps;
        bumps.moveTo(-60, 62);
        // A quadratic curve reaches only halfway to its control point, so the bumps peak at y =
        // 46, not 30.
        bumps.quadTo(-40, 30, -20, 62);
        bumps.quadTo(0, 30, 20, 62);
        bumps.quadTo(40, 30, 60, 62);
        bumps.lineTo(60, 70);
        bumps.lineTo(-60, 70);
        p.drawPath(bumps);
    });
    into["A-11a"] = warning([](QPainter& p) {
        QPainterPath hump;
        hump.moveTo(-62, 70);
        hump.lineTo(-30, 70);
        hump.cubicTo(-20, 36, 20, 36, 30, 70);
        hump.lineTo(62, 70);
        hump.lineTo(62, 76);
        hump.lineTo(-62, 76);
        p.drawPath(hump);
    });
    into["A-12a"] = warning([](QPainter& p) {
        // The gap between the two polygons shrinks from 56 units at the bottom to 28 at the top.
        // The second polygon repeats the first with x negated, so edit both together.
        p.drawPolygon(QPolygonF{{-40, 72},
                                {-28, 72},
                                {-28, 40},
                                {-14, 10},
                                {-14, -24},
                                {-24, -24},
                                {-24, 8},
                                {-40, 40}});
        p.drawPolygon(QPolygonF{
            {40, 72}, {28, 72}, {28, 40}, {14, 10}, {14, -24}, {24, -24}, {24, 8}, {40, 40}});
    });
    into["A-14"] = warning([](QPainter& p) { roadWorker(p); });
    into["A-15"] = warning([](QPainter& p) { slidingCar(p); });
    into["A-18a"] = warning([](QPainter& p) {
        // Scaling works about the origin, not the animal's centre, so it also lifts the drawing:
        // the feet go from y = 70 to 63.
        p.scale(0.9, 0.9);
        quadruped(p, false);
    });
    into["A-18b"] = warning([](QPainter& p) {
        p.scale(0.9, 0.9);
        quadruped(p, true);
    });
    into["A-20"] = warning([](QPainter& p) {
        arrow(p, QPointF(-20, 72), QPointF(-20, -14), 12, col::black);
        arrow(p, QPointF(20, -14), QPointF(20, 72), 12, col::black);
    });
    into["A-21"] = warning([](QPainter& p) { tram(p, QPointF(0, 28), 64, col::black); });
    into["A-23"] = warning([](QPainter& p) {
        p.drawPolygon(QPolygonF{{42, 22}, {42, 70}, {-62, 70}});
        // The box ends right at the slope, whose edge is at about y = 39.5 where x = 4, so a
        // longer or larger label would run into it.
        text(p, QRectF(-56, 4, 60, 36), QStringLiteral("10%"), 24, col::black);
    });
    into["A-24"] = warning([](QPainter& p) { bicycle(p, QPointF(0, 38), 100, col::black); });
    into["A-29"] = warning([](QPainter& p) {
        p.scale(0.85, 0.85);
        // Coming after the scale, the shift is scaled too: 4 becomes 3.4 units, and the housing
        // ends up between y = -11.9 and 64.6.
        p.translate(0, 4);
        trafficLightsInTriangle(p);
    });
    into["A-32"] = warning([](QPainter& p) { snowflake(p); });
}

void addProhibition(std::map<QString, Art>& into) {
    into["B-3"] = prohibition([](QPainter& p) { carFront(p, QPointF(0, -2), 90, col::black); });
    into["B-3a"] = prohibition([](QPainter& p) { bus(p, QPointF(0, 0), 116, col::black); });
    into["B-4"] = prohibition([](QPainter& p) { motorcycle(p, QPointF(0, 6), 104, col::black); });
    into["B-6"] = prohibition([](QPainter& p) { tractor(p, QPointF(-2, -2), 100, col::black); });
    into["B-7"] = prohibition([](QPainter& p) {
        p.drawRoundedRect(QRectF(-4, -22, 64, 30), 6, 6); // car
        p.drawRect(QRectF(-66, -18, 52, 30));             // trailer
        // The drawbar runs from x = -16 to -2 and so overlaps both the trailer, which ends at -14,
        // and the car, which starts at -4.
        p.drawRect(QRectF(-16, 2, 14, 5));
        p.setPen(QPen(col::white, 3));
        for (double x : {8.0, 46.0, -40.0})
            p.drawEllipse(QPointF(x, 12), 9, 9);
    });
    into["B-9"] = prohibition([](QPainter& p) { bicycle(p, QPointF(0, 4), 112, col::black); });
    into["B-13"] = prohibition([](QPainter& p) {
        lorry(p, QPointF(0, -6), 120, col::black);
        // Drawn after the lorry so that it covers the cargo box: the plate spans x from -31 to 3
        // within the box from -60 to 20.
        orangePlate(p, QPointF(-14, -12), 34);
    });
    into["B-13a"] = prohibition([](QPainter& p) { orangePlate(p, QPointF(0, 0), 100); });
    into["B-14"] = prohibition([](QPainter& p) {
        lorry(p, QPointF(0, -12), 116, col::black);
        for (double x : {-30.0, 0.0, 30.0}) {
            QPainterPath drop;
            drop.moveTo(x, 22);
            // Two mirrored curves run from the point at the top down to y = 50 and back, so the
            // drop is closed and can be filled.
            drop.cubicTo(x + 10, 38, x + 8, 50, x, 50);
            drop.cubicTo(x - 8, 50, x - 10, 38, x, 22);
            p.drawPath(drop);
        }
    });
    into["B-15"] = prohibition([](QPainter& p) {
        text(p, QRectF(-50, -30, 100, 60), QStringLiteral("2,5 m"), 30, col::black);
        p.drawPolygon(QPolygonF{{-76, 0}, {-56, -16}, {-56, 16}});
        p.drawPolygon(QPolygonF{{76, 0}, {56, -16}, {56, 16}});
    });
    into["B-17"] = prohibition([](QPainter& p) {
        lorry(p, QPointF(0, -20), 100, col::black);
        text(p, QRectF(-60, 16, 120, 40), QStringLiteral("12 m"), 34, col::black);
    });
    into["B-19"] = prohibition([](QPainter& p) {
        text(p, QRectF(-70, -56, 140, 70), QStringLiteral("8 t"), 56, col::black);
        p.setPen(QPen(col::black, 6));
        p.drawLine(QPointF(-40, 30), QPointF(40, 30));
        // With the pen of 6 still on, the wheels would grow from radius 14 to 17.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(-40, 36), 14, 14);
        p.drawEllipse(QPointF(40, 36), 14, 14);
    });
    // The flag is captured by value because the picture is painted long after this local helper is
    // gone. s mirrors the path and the arrow direction: for a left turn the shaft rises at x = 16
    // and the tip lies at -18 - 2.2 * 20 = -62. The red bar comes last so that it crosses the
    // arrow.
    const auto noTurn = [](bool left) {
        return prohibition([left](QPainter& p) {
            const double s = left ? -1 : 1;
            QPainterPath path;
            path.moveTo(-16 * s, 62);
            path.lineTo(-16 * s, 0);
            path.quadTo(-16 * s, -22, 8 * s, -22);
            bentArrow(p, path, QPointF(18 * s, -22), QPointF(s, 0), 20, col::black);
            redBar(p, 79);
        });
    };
    into["B-21"] = noTurn(true);
    into["B-22"] = noTurn(false);
    into["B-23"] = prohibition([](QPainter& p) {
        QPainterPath path;
        path.moveTo(22, 62);
        path.lineTo(22, -8);
        path.cubicTo(22, -50, -30, -50, -30, -8);
        path.lineTo(-30, 18);
        // The head's base is at y = 22 and it points down, so the tip reaches 22 + 2.2 * 17 =
        // 59.4, nearly level with the start of the shaft at 62.
        bentArrow(p, path, QPointF(-30, 22), QPointF(0, 1), 17, col::black);
        redBar(p, 79);
    });
    // These signs have no red band, so the disc is painted here instead of by prohibition. The
    // grey repeats the rim colour of signparts.cpp, where the constant is private to that file.
    // The lines go on last, over the vehicles, clipped to the same radius of 100.
    const auto endOfOvertaking = [](bool lorryFirst) {
        return Art{{200, 200}, [lorryFirst](QPainter& p) {
                       p.setPen(QPen(QColor(90, 90, 90), 1.5));
                       p.setBrush(col::white);
                       p.drawEllipse(QPointF(0, 0), 100, 100);
                       if (lorryFirst) {
                           // a lorry seen from the front, beside a car
                           p.setPen(Qt::NoPen);
                           p.setBrush(col::grey);
                           p.drawRoundedRect(QRectF(-55, -30, 50, 52), 4, 4);
                           p.drawRect(QRectF(-53, 22, 10, 10));
                           p.drawRect(QRectF(-17, 22, 10, 10));
                           p.setBrush(col::white);
                           p.drawRect(QRectF(-49, -24, 38, 18));
                           // At width 50 the scale is 1, so the car's tyres end at 8 + 24 = 32,
                           // level with the lorry's at 22 + 10.
                           carFront(p, QPointF(30, 8), 50, col::grey);
                       } else {
                           carFront(p, QPointF(-30, 4), 50, col::grey);
                           carFront(p, QPointF(30, 4), 50, col::grey);
                       }
                       endLines(p, 100);
                   }};
    };
    into["B-27"] = endOfOvertaking(false);
    into["B-28"] = endOfOvertaking(true);
    into["B-29"] = prohibition([](QPainter& p) {
        QPainterPath horn;
        horn.moveTo(-50, -10);
        horn.lineTo(10, -20);
        horn.lineTo(40, -44);
        horn.lineTo(40, 44);
        horn.lineTo(10, 20);
        horn.lineTo(-50, 10);
        horn.closeSubpath();
        p.drawPath(horn);
        redBar(p, 79);
    });
    into["B-31"] = prohibition([](QPainter& p) {
        // With y growing downwards the thick black arrow points down and the thinner red one up.
        arrow(p, QPointF(-24, -56), QPointF(-24, 62), 18, col::black);
        arrow(p, QPointF(26, 50), QPointF(26, -56), 12, col::red);
    });
    into["B-34"] = {{200, 200}, [](QPainter& p) {
                        p.setPen(QPen(QColor(90, 90, 90), 1.5));
                        p.setBrush(col::white);
                        p.drawEllipse(QPointF(0, 0), 100, 100);
                        text(p, QRectF(-75, -55, 150, 110), QStringLiteral("50"), 96, col::grey);
                        endLines(p, 100);
                    }};
    into["B-41"] = prohibition([](QPainter& p) { walker(p, QPointF(-4, 62), 130, col::black); });
    into["B-42"] = {{200, 200}, [](QPainter& p) {
                        p.setPen(QPen(QColor(90, 90, 90), 1.5));
                        p.setBrush(col::white);
                        p.drawEllipse(QPointF(0, 0), 100, 100);
                        endLines(p, 100);
                    }};
    into["B-43"] = {{200, 260}, [](QPainter& p) {
                        p.setPen(QPen(col::black, 5));
                        p.setBrush(col::white);
                        p.drawRoundedRect(QRectF(-98, -128, 196, 256), 10, 10);
                        text(p, QRectF(-90, -122, 180, 50), QStringLiteral("STREFA"), 38,
                             col::black);
                        p.save();
                        // The ring is reused at 80 % and lowered by 30, so it covers y from -50 to
                        // 110 and stays clear of the heading, whose box ends at -72.
                        p.translate(0, 30);
                        p.scale(0.8, 0.8);
                        ring(p);
                        text(p, QRectF(-75, -55, 150, 110), QStringLiteral("30"), 96, col::black);
                        p.restore();
                    }};
    into["B-44"] = {
        {200, 260}, [](QPainter& p) {
            p.setPen(QPen(col::black, 5));
            p.setBrush(col::white);
            p.drawRoundedRect(QRectF(-98, -128, 196, 256), 10, 10);
            text(p, QRectF(-90, -122, 180, 50), QStringLiteral("STREFA"), 38, col::grey);
            p.save();
            p.translate(0, 30);
            p.scale(0.8, 0.8);
            // ring would paint a red band, so the grey disc is drawn by hand with the layout of
            // B-43.
            p.setPen(QPen(col::grey, 3));
            p.setBrush(col::white);
            p.drawEllipse(QPointF(0, 0), 100, 100);
            text(p, QRectF(-75, -55, 150, 110), QStringLiteral("30"), 96, col::grey);
            // Restoring first puts the lines below in the coordinates of the whole board, not of
            // the shrunken disc. The middle one runs from (-90, 120) to (90, -60) and so passes
            // through the disc's centre at (0, 30).
            p.restore();
            p.setPen(QPen(col::black, 5));
            for (int i = -2; i <= 2; ++i)
                p.drawLine(QPointF(-90 + i * 16, 120 + i * 16), QPointF(90 + i * 16, -60 + i * 16));
        }};
}

} // namespace signart
