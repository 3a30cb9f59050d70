// SPDX-License-Identifier: GPL-3.0-or-later
// Direction and place signs (E), supplementary signs (F), plates (T) and the additional signs
// before level crossings (G).
#include "signart.h"

#include <QPainterPath>
#include <QtMath>

namespace signart {

namespace {

// Paints the ground of a rectangular sign. The size must equal the one given to the Art, as the
// two are passed separately. On return the pen is off but the brush still holds the fill colour,
// so callers pick a new brush before filling shapes.
void board(QPainter& p, const QSizeF& size, QColor fill, QColor rim = col::white) {
    p.setPen(QPen(rim, 6));
    p.setBrush(fill);
    // The inset of 3 is half the rim's width, so the rim's outer edge falls exactly on the given
    // size. For 280 by 240 the rectangle is 274 by 234 and the stroke reaches 140 and 120.
    p.drawRoundedRect(
        QRectF(-size.width() / 2 + 3, -size.height() / 2 + 3, size.width() - 6, size.height() - 6),
        12, 12);
    p.setPen(Qt::NoPen);
}

// Draws a numbered box whose outline and digits share one colour. The outline is centred on the
// box edge and so reaches 1.5 units beyond it. The pen is off again on return.
void roadNumber(QPainter& p, const QRectF& box, const QString& number, QColor fill, QColor ink) {
    p.setPen(QPen(ink, 3));
    p.setBrush(fill);
    p.drawRoundedRect(box, 6, 6);
    // Text size follows the box height: a box 92 high gives about 57, and the 32 high box on E-1
    // gives about 20.
    text(p, box, number, box.height() * 0.62, ink);
    p.setPen(Qt::NoPen);
}

// Builds a yellow plate with a black frame and paints the contents over it. The units serve both
// as the Art's size and for the frame, so the two cannot drift apart. Both captures are copies,
// since the painter runs after this function has returned.
Art plate(QSizeF units, std::function<void(QPainter&)> inside) {
    return {units, [units, inside](QPainter& p) {
                p.setPen(QPen(col::black, 5));
                p.setBrush(col::yellow);
                p.drawRect(QRectF(-units.width() / 2 + 3, -units.height() / 2 + 3,
                                  units.width() - 6, units.height() - 6));
                // The contents start with no pen and a black brush, so simple filled shapes need
                // no setup of their own.
                p.setPen(Qt::NoPen);
                p.setBrush(col::black);
                inside(p);
            }};
}

// Sketches a junction, with main as a thick polyline and minor as thin lines. The order matters:
// the thin lines meet at the centre, where the thick stroke then covers their ends.
void prioritySketch(QPainter& p, const QPolygonF& main, const QList<QLineF>& minor) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(col::black, 5, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& line : minor)
        p.drawLine(line);
    // The mitre join keeps the bend of the main road sharp, and the flat caps stop the stroke
    // exactly at the given end points.
    p.setPen(QPen(col::black, 16, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(main);
}

// A white post with red slanted stripes (count 1 to 3), slanting towards the road.
Art post(int stripes, bool rightSide) {
    return {{80, 260}, [stripes, rightSide](QPainter& p) {
                p.setPen(QPen(col::black, 3));
                p.setBrush(col::white);
                p.drawRect(QRectF(-36, -126, 72, 252));
                p.setPen(Qt::NoPen);
                p.setBrush(col::red);
                // Only x is multiplied by s, so switching sides mirrors the slant and leaves the
                // stripe heights alone. With s = 1 the stripes rise to the right.
                const double s = rightSide ? 1 : -1;
                for (int i = 0; i < stripes; ++i) {
                    // Stripes are placed from the top down at y = -100, -30 and 40. Each one
                    // covers 60 units of height, so the third ends at 100, inside the post's edge
                    // at 126. A fourth would start at 110 and run off the post.
                    const double y = -100 + i * 70;
                    p.drawPolygon(QPolygonF{
                        {-34 * s, y + 30 * 1}, {34 * s, y}, {34 * s, y + 30}, {-34 * s, y + 60}});
                }
            }};
}

// Paints one crossed pair of bars, or two pairs when multiTrack is set. In the second case the
// main cross moves up 34 units and its bars shorten from 220 to 190 to make room for the small one
// below.
Art andrewsCross(bool multiTrack) {
    return {{240, 240}, [multiTrack](QPainter& p) {
                // Draws one striped bar centred at (0, dy). Save and restore keep each rotation to
                // its own bar; without them the second bar would be turned relative to the first.
                const auto bar = [&](double angle, double dy, double length) {
                    p.save();
                    // Shifting before rotating keeps dy vertical on the sign. In the opposite
                    // order the offset would follow the tilted bar, and the two bars of a pair
                    // would no longer share a centre.
                    p.translate(0, dy);
                    p.rotate(angle);
                    const QRectF r(-length / 2, -13, length, 26);
                    p.setPen(QPen(col::red, 3));
                    p.setBrush(col::white);
                    p.drawRect(r);
                    p.setPen(Qt::NoPen);
                    p.setBrush(col::red);
                    const int parts = 7;
                    // Splits the bar into seven equal parts and fills parts 1, 3 and 5 in red, so
                    // both ends stay white. For a length of 220 a part is about 31.4 long, and the
                    // first red one starts near -78.6.
                    for (int i = 1; i < parts; i += 2)
                        p.drawRect(QRectF(r.left() + r.width() * i / parts, r.top(),
                                          r.width() / parts, r.height()));
                    p.restore();
                };
                const double dy = multiTrack ? -34 : 0;
                const double length = multiTrack ? 190 : 220;
                bar(40, dy, length);
                bar(-40, dy, length);
                if (multiTrack) {
                    // The small cross is centred at y = 92, clear of the large one, whose bars
                    // reach down to about y = 37.
                    bar(40, 92, 80);
                    bar(-40, 92, 80);
                }
            }};
}

} // namespace

// Stores one Art per sign code, replacing an entry that already exists under that code. Only the
// descriptions are built here; the lambdas paint later, so they hold copies of the values they
// need and no references to locals.
void addBoardsAndPlates(std::map<QString, Art>& into) {
    // ---- E ----
    into["E-1"] = {
        {280, 240}, [](QPainter& p) {
            board(p, {280, 240}, col::green);
            p.setPen(QPen(col::white, 14, Qt::SolidLine, Qt::FlatCap));
            // Stops at y = -70, inside the triangle whose base is at y = -66, so shaft and head
            // overlap by 4 units. The horizontal line overlaps its two heads by the same amount.
            p.drawLine(QPointF(0, 100), QPointF(0, -70));
            p.drawLine(QPointF(-90, -10), QPointF(90, -10));
            // Without this the heads would also be stroked with the 14 unit pen and grow well
            // beyond their corner points.
            p.setPen(Qt::NoPen);
            p.setBrush(col::white);
            p.drawPolygon(QPolygonF{{0, -96}, {-16, -66}, {16, -66}});
            p.drawPolygon(QPolygonF{{-116, -10}, {-86, -26}, {-86, 6}});
            p.drawPolygon(QPolygonF{{116, -10}, {86, -26}, {86, 6}});
            text(p, QRectF(-130, -110, 120, 34), QStringLiteral("Kraków"), 24, col::white, false);
            text(p, QRectF(10, -110, 120, 34), QStringLiteral("Warszawa"), 24, col::white, false);
            text(p, QRectF(-136, 16, 120, 34), QStringLiteral("Łódź"), 24, col::white, false);
            text(p, QRectF(16, 16, 120, 34), QStringLiteral("Radom"), 24, col::white, false);
            roadNumber(p, QRectF(-66, 56, 50, 32), QStringLiteral("7"), col::red, col::white);
        }};
    into["E-2a"] = {{320, 160}, [](QPainter& p) {
                        board(p, {320, 160}, col::green);
                        arrow(p, QPointF(-110, 46), QPointF(-110, -50), 12, col::white);
                        text(p, QRectF(-90, -64, 220, 40), QStringLiteral("Gdańsk  128"), 28,
                             col::white, false);
                        p.setPen(QPen(col::white, 3));
                        // Divides the board into two rows; the text boxes lie on either side of
                        // it, from y = -64 to -24 and from 20 to 60.
                        p.drawLine(QPointF(-140, 0), QPointF(140, 0));
                        arrow(p, QPointF(-96, 40), QPointF(-140, 40), 12, col::white);
                        text(p, QRectF(-90, 20, 220, 40), QStringLiteral("Toruń   64"), 28,
                             col::white, false);
                    }};
    into["E-3"] = {
        {340, 110}, [](QPainter& p) {
            // board() draws only rectangles, so the pointed shape is a polygon of its own. Its tip
            // at x = 166 stays 4 units inside the art's edge at 170, which leaves room for the
            // outer half of the 5 unit outline.
            QPolygonF shape{{-166, -50}, {120, -50}, {166, 0}, {120, 50}, {-166, 50}};
            p.setPen(QPen(col::white, 5));
            p.setBrush(col::green);
            p.drawPolygon(shape);
            text(p, QRectF(-150, -36, 190, 72), QStringLiteral("Poznań"), 36, col::white, false);
            roadNumber(p, QRectF(52, -22, 56, 44), QStringLiteral("5"), col::red, col::white);
        }};
    into["E-4"] = {{340, 110}, [](QPainter& p) {
                       QPolygonF shape{{-166, -50}, {120, -50}, {166, 0}, {120, 50}, {-166, 50}};
                       p.setPen(QPen(col::black, 5));
                       p.setBrush(col::white);
                       p.drawPolygon(shape);
                       text(p, QRectF(-150, -36, 200, 72), QStringLiteral("Zalesie"), 36,
                            col::black, false);
                       // This box begins at x = 50, exactly where the name's box ends, and is 70
                       // wide, so it stops at x = 120, where the board starts to narrow.
                       text(p, QRectF(50, -36, 70, 72), QStringLiteral("3"), 36, col::black, false);
                   }};
    into["E-15a"] = {{160, 100}, [](QPainter& p) {
                         // The box leaves 4 units on each side of the art, of which the outline
                         // takes 1.5. E-15a to E-15d share this box and differ only in number and
                         // colours.
                         roadNumber(p, QRectF(-76, -46, 152, 92), QStringLiteral("7"), col::red,
                                    col::white);
                     }};
    into["E-15b"] = {{160, 100}, [](QPainter& p) {
                         roadNumber(p, QRectF(-76, -46, 152, 92), QStringLiteral("501"),
                                    col::yellow, col::black);
                     }};
    into["E-15c"] = {{160, 100}, [](QPainter& p) {
                         roadNumber(p, QRectF(-76, -46, 152, 92), QStringLiteral("A2"), col::red,
                                    col::white);
                     }};
    into["E-15d"] = {{160, 100}, [](QPainter& p) {
                         roadNumber(p, QRectF(-76, -46, 152, 92), QStringLiteral("S8"), col::red,
                                    col::white);
                     }};
    // Makes E-17a and E-18a from one drawing. Inside the board's own black rim comes a second,
    // thinner black frame, and the end version adds a red line on top.
    const auto placeName = [](bool end) {
        return Art{{320, 120}, [end](QPainter& p) {
                       board(p, {320, 120}, col::white, col::black);
                       p.setPen(QPen(col::black, 5));
                       p.setBrush(Qt::NoBrush);
                       p.drawRoundedRect(QRectF(-150, -50, 300, 100), 8, 8);
                       text(p, QRectF(-150, -50, 300, 100), QStringLiteral("KELVANOWO"), 40,
                            col::black);
                       if (end) {
                           p.setPen(QPen(col::red, 12, Qt::SolidLine, Qt::FlatCap));
                           // Runs between opposite corners of the inner frame, from lower left to
                           // upper right, and comes after the text so that it crosses the name.
                           p.drawLine(QPointF(-150, 50), QPointF(150, -50));
                       }
                   }};
    };
    into["E-17a"] = placeName(false);
    into["E-18a"] = placeName(true);

    // ---- F ----
    into["F-3"] = {{300, 180}, [](QPainter& p) {
                       board(p, {300, 180}, col::blue);
                       text(p, QRectF(-140, -76, 280, 40), QStringLiteral("województwo"), 26,
                            col::white, false);
                       text(p, QRectF(-140, -30, 280, 60), QStringLiteral("MAZOWIECKIE"), 32,
                            col::white);
                   }};
    into["F-4"] = {{300, 110}, [](QPainter& p) {
                       board(p, {300, 110}, col::blue);
                       text(p, QRectF(-140, -44, 280, 88), QStringLiteral("Wisła"), 42, col::white);
                   }};
    into["F-5"] = {{200, 280}, [](QPainter& p) {
                       board(p, {200, 280}, col::blue);
                       // Shrinks the ring and the lorry together, so they keep their proportions.
                       // A span of 200 units becomes 140, here from y = -104 to 36, which stays
                       // above the text box starting at 60. The restore brings the text back to
                       // full scale.
                       p.save();
                       p.translate(0, -34);
                       p.scale(0.7, 0.7);
                       ring(p);
                       lorry(p, QPointF(0, -4), 120, col::black);
                       p.restore();
                       text(p, QRectF(-90, 60, 180, 60), QStringLiteral("300 m"), 40, col::white);
                   }};
    into["F-6"] = {{240, 280}, [](QPainter& p) {
                       board(p, {240, 280}, col::blue);
                       p.setPen(QPen(col::white, 16, Qt::SolidLine, Qt::FlatCap));
                       // The stem ends at y = 20, the middle of the 16 unit thick crossbar, so the
                       // flat ends leave no notch where they meet.
                       p.drawLine(QPointF(0, 124), QPointF(0, 20));
                       p.drawLine(QPointF(-100, 20), QPointF(100, 20));
                       p.setPen(Qt::NoPen);
                       p.save();
                       p.translate(0, -62);
                       // Half size around y = -62 puts a 200 unit span between -112 and -12, above
                       // the crossbar, whose upper edge is at y = 12. The text is scaled too: 60
                       // here appears as 30.
                       p.scale(0.5, 0.5);
                       ring(p);
                       text(p, QRectF(-75, -40, 150, 80), QStringLiteral("10 t"), 60, col::black);
                       p.restore();
                   }};
    into["F-8"] = {{220, 300}, [](QPainter& p) {
                       board(p, {220, 300}, col::yellow, col::black);
                       text(p, QRectF(-100, -140, 200, 50), QStringLiteral("OBJAZD"), 36,
                            col::black);
                       // At 0.45 a 200 unit span becomes 90 units, from y = -75 to 15. That fits
                       // between the heading, whose box ends at -90, and the arrow at y = 100.
                       p.save();
                       p.translate(0, -30);
                       p.scale(0.45, 0.45);
                       ring(p);
                       lorry(p, QPointF(0, -4), 120, col::black);
                       p.restore();
                       arrow(p, QPointF(-40, 100), QPointF(60, 100), 16, col::black);
                   }};
    into["F-9"] = {{260, 160}, [](QPainter& p) {
                       board(p, {260, 160}, col::yellow, col::black);
                       text(p, QRectF(-120, -70, 240, 50), QStringLiteral("OBJAZD"), 36,
                            col::black);
                       arrow(p, QPointF(-80, 30), QPointF(90, 30), 18, col::black);
                   }};
    into["F-10"] = {{260, 220}, [](QPainter& p) {
                        board(p, {260, 220}, col::blue);
                        p.setPen(QPen(col::white, 4, Qt::DashLine));
                        // The dashed lines at -42 and 42 mark off three lanes, and the arrows
                        // stand at x = -84, 0 and 84 so that each has its own lane.
                        p.drawLine(QPointF(-42, -90), QPointF(-42, 90));
                        p.drawLine(QPointF(42, -90), QPointF(42, 90));
                        p.setPen(Qt::NoPen);
                        QPainterPath left;
                        left.moveTo(-84, 90);
                        left.lineTo(-84, -10);
                        left.quadTo(-84, -40, -104, -40);
                        bentArrow(p, left, QPointF(-104, -40), QPointF(-1, 0), 14, col::white);
                        arrow(p, QPointF(0, 90), QPointF(0, -86), 14, col::white);
                        QPainterPath right;
                        right.moveTo(84, 90);
                        right.lineTo(84, -10);
                        right.quadTo(84, -40, 100, -40);
                        bentArrow(p, right, QPointF(100, -40), QPointF(1, 0), 14, col::white);
                        // Starts at y = 0 on the straight part of the right-hand path, which runs
                        // from 90 to -10. The two therefore share a stem and look like one arrow
                        // with a branch.
                        arrow(p, QPointF(84, 0), QPointF(84, -86), 14, col::white);
                    }};
    into["F-11"] = {{200, 200}, [](QPainter& p) {
                        board(p, {200, 200}, col::blue);
                        arrow(p, QPointF(0, 84), QPointF(0, -80), 18, col::white);
                        QPainterPath right;
                        // The branch begins on the shaft of the upright arrow and follows it up to
                        // y = 10 before curving away, so the joint is hidden.
                        right.moveTo(0, 60);
                        right.lineTo(0, 10);
                        right.quadTo(0, -20, 40, -20);
                        bentArrow(p, right, QPointF(44, -20), QPointF(1, 0), 16, col::white);
                    }};
    into["F-14a"] = {{120, 240}, [](QPainter& p) {
                         board(p, {120, 240}, col::blue);
                         p.setBrush(col::white);
                         // Each stripe sits 60 units below the one before; for i = 2 its left edge
                         // runs from y = 50 to 74 and its right edge from 20 to 44. The factor
                         // 60.0 keeps the sums in floating point, as a non-constant int inside
                         // these braces would be a narrowing error.
                         for (int i = 0; i < 3; ++i)
                             p.drawPolygon(QPolygonF{{-44, -70 + i * 60.0},
                                                     {44, -100 + i * 60.0},
                                                     {44, -76 + i * 60.0},
                                                     {-44, -46 + i * 60.0}});
                     }};

    // ---- T ----
    into["T-1"] = plate({240, 100}, [](QPainter& p) {
        text(p, QRectF(-110, -40, 220, 80), QStringLiteral("150 m"), 50, col::black);
    });
    into["T-2"] = plate({240, 100}, [](QPainter& p) {
        // Two arrows leave the same point in opposite directions, which together make one
        // double-headed arrow.
        arrow(p, QPointF(-84, 0), QPointF(-84, -36), 8, col::black);
        arrow(p, QPointF(-84, 0), QPointF(-84, 36), 8, col::black);
        text(p, QRectF(-60, -40, 170, 80), QStringLiteral("2 km"), 50, col::black);
    });
    into["T-3"] = plate({240, 100}, [](QPainter& p) {
        arrow(p, QPointF(-84, -30), QPointF(-84, 36), 10, col::black);
        // Centred on the arrow: from x = -110 it is 52 wide, so its middle is at -84.
        p.drawRect(QRectF(-110, -40, 52, 8));
        text(p, QRectF(-50, -40, 160, 80), QStringLiteral("koniec"), 38, col::black, false);
    });
    into["T-4"] = plate({240, 100}, [](QPainter& p) {
        text(p, QRectF(-110, -40, 220, 80), QStringLiteral("3"), 60, col::black);
    });
    into["T-6a"] = plate({200, 200}, [](QPainter& p) {
        // The main road enters from the bottom and turns left at the centre; the two thin lines
        // complete the junction to the right and to the top.
        prioritySketch(p, QPolygonF{{0, 80}, {0, 0}, {-70, 0}},
                       {QLineF(0, 0, 70, 0), QLineF(0, 0, 0, -80)});
    });
    into["T-6c"] = plate({200, 200}, [](QPainter& p) {
        // Here the main road comes from the left and turns up, so the thin lines are the ones to
        // the bottom and to the right.
        prioritySketch(p, QPolygonF{{-80, 0}, {0, 0}, {0, -80}},
                       {QLineF(0, 0, 0, 80), QLineF(0, 0, 80, 0)});
    });
    into["T-9"] = plate({240, 100}, [](QPainter& p) {
        text(p, QRectF(-110, -40, 220, 80), QStringLiteral("12%"), 56, col::black);
    });
    // Has a white ground, whereas plate() paints yellow, so the frame is drawn here. The same
    // holds for T-23a.
    into["T-22"] = {{240, 140}, [](QPainter& p) {
                        p.setPen(QPen(col::black, 5));
                        p.setBrush(col::white);
                        p.drawRect(QRectF(-117, -67, 234, 134));
                        text(p, QRectF(-110, -64, 220, 40), QStringLiteral("NIE DOTYCZY"), 26,
                             col::black);
                        bicycle(p, QPointF(0, 24), 90, col::black);
                    }};
    into["T-23a"] = {{240, 120}, [](QPainter& p) {
                         p.setPen(QPen(col::black, 5));
                         p.setBrush(col::white);
                         p.drawRect(QRectF(-117, -57, 234, 114));
                         lorry(p, QPointF(0, -4), 150, col::black);
                     }};
    into["T-29"] = {{200, 140}, [](QPainter& p) {
                        p.setPen(QPen(col::white, 5));
                        p.setBrush(col::blue);
                        p.drawRect(QRectF(-97, -67, 194, 134));
                        // The figure is made of open strokes 9 units wide; round caps soften their
                        // free ends, and the empty brush keeps the circle hollow.
                        p.setPen(QPen(col::white, 9, Qt::SolidLine, Qt::RoundCap));
                        p.setBrush(Qt::NoBrush);
                        p.drawEllipse(QPointF(-6, 24), 30, 30);
                        p.drawPolyline(QPolygonF{{0, -30}, {0, 10}, {30, 10}, {40, 44}});
                        p.drawLine(QPointF(0, -10), QPointF(26, -10));
                        // The circle at the top is solid, so the pen goes off and the white brush
                        // comes on; a leftover pen would enlarge it by 4.5 units all round.
                        p.setPen(Qt::NoPen);
                        p.setBrush(col::white);
                        p.drawEllipse(QPointF(0, -46), 11, 11);
                    }};

    // ---- G ----
    into["G-1a"] = post(3, true);
    into["G-1b"] = post(2, true);
    into["G-1c"] = post(1, true);
    into["G-1d"] = post(3, false);
    into["G-1e"] = post(2, false);
    into["G-1f"] = post(1, false);
    into["G-3"] = andrewsCross(false);
    into["G-4"] = andrewsCross(true);
}

} // namespace signart
