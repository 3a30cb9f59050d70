// SPDX-License-Identifier: GPL-3.0-or-later
// Mandatory signs (C) and information signs (D) that the sample data generator does not draw.
#include "signart.h"

#include <QPainterPath>
#include <QtMath>

namespace signart {

namespace {

// Wraps a pictogram painter in a 200 by 200 Art. The disc goes down first because the pictogram is
// painted over it. The callback is captured by value, so it stays usable after this function
// returns; nothing is painted until the Art's painter function is called.
Art mandatory(std::function<void(QPainter&)> pictogram) {
    return {{200, 200}, [pictogram](QPainter& p) {
                blueDisc(p);
                pictogram(p);
            }};
}

// Works like mandatory(), with a blue square as the ground. Pictograms such as D-4a set only a
// brush, so they are drawn with whichever pen blueSquare leaves on the painter.
Art information(std::function<void(QPainter&)> pictogram) {
    return {{200, 200}, [pictogram](QPainter& p) {
                blueSquare(p);
                pictogram(p);
            }};
}

// A white field inside a blue square (signs of facilities and crossings).
void whiteField(QPainter& p) {
    // Leaves the painter without a pen and with a white brush. D-23 counts on the missing pen when
    // it fills its first shapes right after this call, so keep both settings if this is reworked.
    p.setPen(Qt::NoPen);
    p.setBrush(col::white);
    p.drawRoundedRect(QRectF(-70, -70, 140, 140), 6, 6);
}

// Turn arrow: up from the bottom, then to one side; `early` turns low (before the sign).
void turnArrow(QPainter& p, bool right, bool early) {
    // Mirrors every x coordinate, so one set of numbers serves both directions: the stem stands at
    // x = -22 for a right turn and at x = 22 for a left turn.
    const double s = right ? 1 : -1;
    // y is the height of the horizontal arm, and y grows downwards. With early the stem runs from
    // 72 up to 50 and bends to y = 20; otherwise it runs up to 8 and bends to y = -22.
    const double y = early ? 20 : -22;
    QPainterPath path;
    path.moveTo(-22 * s, 72);
    path.lineTo(-22 * s, y + 30);
    // The control point lies straight above the stem and level with the arm, so the curve leaves
    // vertically and arrives horizontally, in line with the direction (s, 0) passed to bentArrow.
    path.quadTo(-22 * s, y, 8 * s, y);
    bentArrow(p, path, QPointF(20 * s, y), QPointF(s, 0), 24, col::white);
}

// Builds a branching arrow from one common stem plus optional parts. C-6 uses straight on and
// right, C-7 straight on and left, and C-8 both sides without the straight part.
void forkArrow(QPainter& p, bool straight, int side) {
    // side: -1 left, +1 right, 0 both
    p.setPen(QPen(col::white, 22, Qt::SolidLine, Qt::FlatCap));
    // The flat cap ends the stem exactly at y = 10. The straight arrow starts at y = 12 and the
    // side branches at y = 22, so they overlap the stem and no gap shows at the joint.
    p.drawLine(QPointF(0, 76), QPointF(0, 10));
    if (straight)
        arrow(p, QPointF(0, 12), QPointF(0, -76), 22, col::white);
    for (int k : {-1, 1}) {
        // With side = 1 the pass for k = -1 is skipped and only the right branch is drawn; with
        // side = 0 neither pass is skipped.
        if (side != 0 && side != k)
            continue;
        QPainterPath path;
        path.moveTo(0, 22);
        path.quadTo(0, -4, 26 * k, -4);
        bentArrow(p, path, QPointF(32 * k, -4), QPointF(k, 0), 20, col::white);
    }
}

// Draws a slanting arrow downwards to the chosen side. For side = 1 it runs from (-36, -40) to
// (38, 40); multiplying x by k mirrors it for side = -1. Passing 0 would draw both, crossing each
// other.
void keepSide(QPainter& p, int side) {
    for (int k : {-1, 1}) {
        if (side != 0 && side != k)
            continue;
        arrow(p, QPointF(-36 * k, -40), QPointF(38 * k, 40), 20, col::white);
    }
}

// Holds the bar size shared by D-8, D-10 and D-41. Call it last, since the bar has to lie over the
// finished pictogram. The mandatory signs call redBar themselves with 95.
void endOfInformation(QPainter& p) {
    redBar(p, 94);
}

// Paints a skyline in a single colour, spanning x from -80 to 76 and y from -62 to 40. It is not
// centred vertically, so the caller has to shift it into place.
void houses(QPainter& p, QColor c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(-76, -10, 40, 50));
    p.drawPolygon(QPolygonF{{-80, -10}, {-56, -36}, {-32, -10}});
    p.drawRect(QRectF(-28, -50, 26, 90));
    p.drawRect(QRectF(4, -30, 34, 70));
    p.drawPolygon(QPolygonF{{0, -30}, {21, -56}, {42, -30}});
    p.drawRect(QRectF(44, -6, 32, 46));
    p.drawRect(QRectF(54, -46, 8, 40));
    p.drawPolygon(QPolygonF{{50, -46}, {58, -62}, {66, -46}});
}

// Shared picture of D-40 and D-41. The white panel covers all but a 20 unit margin of the 200 unit
// square and must come first, because the black figures are drawn on it.
void residentialZone(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(col::white);
    p.drawRect(QRectF(-80, -80, 160, 160));
    p.setBrush(col::black);
    p.drawRect(QRectF(-70, -10, 52, 50));
    p.drawPolygon(QPolygonF{{-76, -10}, {-44, -40}, {-12, -10}});
    walker(p, QPointF(20, 56), 80, col::black);
    walker(p, QPointF(52, 62), 52, col::black);
    // Set again after the walker calls, so that the circle is black whatever brush they leave
    // behind.
    p.setBrush(col::black);
    p.drawEllipse(QPointF(-10, 62), 9, 9);
    carFront(p, QPointF(-40, 60), 34, col::black);
}

} // namespace

// Registers each drawing under its sign code. Assignment through operator[] replaces an entry that
// already has the same code. The painters run later, so the local factories below capture their
// end flag by value; a reference would dangle once this function returns.
void addMandatoryAndInformation(std::map<QString, Art>& into) {
    into["C-1"] = mandatory([](QPainter& p) { turnArrow(p, true, true); });
    into["C-3"] = mandatory([](QPainter& p) { turnArrow(p, false, true); });
    into["C-4"] = mandatory([](QPainter& p) { turnArrow(p, false, false); });
    into["C-5"] =
        mandatory([](QPainter& p) { arrow(p, QPointF(0, 76), QPointF(0, -76), 24, col::white); });
    into["C-6"] = mandatory([](QPainter& p) { forkArrow(p, true, 1); });
    into["C-7"] = mandatory([](QPainter& p) { forkArrow(p, true, -1); });
    into["C-8"] = mandatory([](QPainter& p) { forkArrow(p, false, 0); });
    into["C-9"] = mandatory([](QPainter& p) { keepSide(p, 1); });
    into["C-10"] = mandatory([](QPainter& p) { keepSide(p, -1); });
    into["C-11"] = mandatory([](QPainter& p) {
        // Shrinks both arrows together about the centre: the end at (56, 40) lands at (47.6, 34),
        // and the 18 unit width becomes 15.3. The scale is not undone here, so anything added
        // after the arrows would shrink too.
        p.scale(0.85, 0.85);
        arrow(p, QPointF(0, -50), QPointF(-56, 40), 18, col::white);
        arrow(p, QPointF(0, -50), QPointF(56, 40), 18, col::white);
    });
    into["C-13"] = mandatory([](QPainter& p) { bicycle(p, QPointF(0, 4), 120, col::white); });
    into["C-13a"] = mandatory([](QPainter& p) {
        bicycle(p, QPointF(0, 4), 120, col::white);
        // Drawn after the bicycle so that the bar crosses over it.
        redBar(p, 95);
    });
    into["C-14"] = mandatory([](QPainter& p) {
        text(p, QRectF(-75, -55, 150, 110), QStringLiteral("30"), 96, col::white);
    });
    into["C-16"] = mandatory([](QPainter& p) { walker(p, QPointF(-4, 70), 140, col::white); });
    into["C-16a"] = mandatory([](QPainter& p) {
        walker(p, QPointF(-4, 70), 140, col::white);
        redBar(p, 95);
    });
    // Makes C-18 and C-19 from one drawing that differs only in the final bar, so a change to the
    // wheel reaches both signs.
    const auto chains = [](bool end) {
        return mandatory([end](QPainter& p) {
            p.setPen(QPen(col::white, 14));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(0, 0), 58, 58);
            p.setPen(QPen(col::white, 6));
            // Places twelve outlined ellipses 30 degrees apart on a circle of radius 66. For i = 3
            // the angle is 90 degrees and the centre is (0, 66), at the bottom because y grows
            // downwards. The ellipses are not rotated, so their long axis stays horizontal all the
            // way round.
            for (int i = 0; i < 12; ++i) {
                const double a = qDegreesToRadians(30.0 * i);
                p.drawEllipse(QPointF(66 * std::cos(a), 66 * std::sin(a)), 9, 6);
            }
            // The ring and the small ellipses were drawn without a fill, so the brush has to be
            // switched on again for the solid hub.
            p.setBrush(col::white);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(0, 0), 18, 18);
            if (end)
                redBar(p, 95);
        });
    };
    into["C-18"] = chains(false);
    into["C-19"] = chains(true);

    // Assembles its own Art, because the ground is a diamond touching the middle of each side of
    // the 200 unit square rather than a disc or a square.
    into["D-2"] = {{200, 200}, [](QPainter& p) {
                       p.setPen(QPen(QColor(90, 90, 90), 1.5));
                       p.setBrush(col::white);
                       p.drawPolygon(QPolygonF{{0, -100}, {100, 0}, {0, 100}, {-100, 0}});
                       p.setPen(Qt::NoPen);
                       p.setBrush(col::yellow);
                       p.drawPolygon(QPolygonF{{0, -68}, {68, 0}, {0, 68}, {-68, 0}});
                       QPainterPath diamond;
                       diamond.addPolygon(QPolygonF{{0, -100}, {100, 0}, {0, 100}, {-100, 0}});
                       // The stripes are drawn longer than the sign is wide; this clip cuts them
                       // off at the edge of the diamond.
                       p.setClipPath(diamond);
                       p.setPen(QPen(col::black, 5));
                       for (int i = -4; i <= 4; ++i) {
                           // Adding o to both x and y moves the line sideways without turning it.
                           // Each stripe follows x + y = 2 * o, so i = 0 passes through the centre
                           // and i = 3 gives x + y = 96, just inside the edge at 100.
                           const double o = i * 16.0;
                           p.drawLine(QPointF(-100 + o, 100 + o), QPointF(100 + o, -100 + o));
                       }
                       // Lifts the clip so that later drawing with the same painter is not cut to
                       // the diamond.
                       p.setClipping(false);
                   }};
    into["D-4a"] = information([](QPainter& p) {
        p.setBrush(col::white);
        p.drawRect(QRectF(-20, -30, 40, 104));
        p.setBrush(col::red);
        // The lower edge, -64 + 34 = -30, meets the top of the white stem, so the two rectangles
        // join without a gap.
        p.drawRect(QRectF(-56, -64, 112, 34));
    });
    into["D-5"] = information([](QPainter& p) {
        arrow(p, QPointF(-26, 70), QPointF(-26, -70), 22, col::white);
        // Runs from top to bottom, against the white arrow, and is narrower: 14 against 22.
        arrow(p, QPointF(28, -58), QPointF(28, 58), 14, col::red);
    });
    into["D-6a"] = information([](QPainter& p) {
        p.setBrush(col::white);
        p.drawPolygon(QPolygonF{{0, -80}, {-80, 68}, {80, 68}});
        bicycle(p, QPointF(0, 30), 84, col::black);
    });
    // This sign is 300 units wide, so it cannot use information() and paints its own ground. The
    // blue rectangle is 6 units smaller on each side than the white one, which leaves a white rim.
    into["D-6b"] = {{300, 200}, [](QPainter& p) {
                        p.setPen(QPen(QColor(90, 90, 90), 1.5));
                        p.setBrush(col::white);
                        p.drawRoundedRect(QRectF(-150, -100, 300, 200), 12, 12);
                        p.setPen(Qt::NoPen);
                        p.setBrush(col::blue);
                        p.drawRoundedRect(QRectF(-144, -94, 288, 188), 8, 8);
                        // Each x is the centre of one triangle. With a half width of 68 they span
                        // -138 to -2 and 2 to 138, which leaves a 4 unit gap and stays inside the
                        // blue field at 144.
                        for (double x : {-70.0, 70.0}) {
                            p.setBrush(col::white);
                            p.drawPolygon(QPolygonF{{x, -78}, {x - 68, 66}, {x + 68, 66}});
                        }
                        walker(p, QPointF(-70, 52), 80, col::black);
                        bicycle(p, QPointF(70, 34), 72, col::black);
                    }};
    into["D-7"] = information([](QPainter& p) {
        carFront(p, QPointF(0, -18), 110, col::white);
        p.setPen(QPen(col::white, 8));
        p.drawLine(QPointF(-70, 54), QPointF(70, 54));
    });
    // Repeats the D-7 drawing in full before adding the bar, so a change to the car or the line
    // has to be made in both entries.
    into["D-8"] = information([](QPainter& p) {
        carFront(p, QPointF(0, -18), 110, col::white);
        p.setPen(QPen(col::white, 8));
        p.drawLine(QPointF(-70, 54), QPointF(70, 54));
        endOfInformation(p);
    });
    const auto motorway = [](bool end) {
        return information([end](QPainter& p) {
            p.setBrush(col::white);
            // The two white halves spread towards the bottom. The blue gap between them grows from
            // 12 units at the top to 80 at the bottom, which gives the road its perspective.
            p.drawPolygon(QPolygonF{{-12, -70}, {-70, 72}, {-40, 72}, {-6, -70}});
            p.drawPolygon(QPolygonF{{12, -70}, {70, 72}, {40, 72}, {6, -70}});
            // Crosses both halves and closes the gap between y = -18 and y = -2. The two short
            // posts start at y = -2, directly under it.
            p.drawRect(QRectF(-80, -18, 160, 16));
            p.drawRect(QRectF(-72, -2, 10, 26));
            p.drawRect(QRectF(62, -2, 10, 26));
            p.setBrush(col::blue);
            p.drawRect(QRectF(-3, 10, 6, 20));
            p.drawRect(QRectF(-3, 44, 6, 22));
            if (end)
                endOfInformation(p);
        });
    };
    into["D-9"] = motorway(false);
    into["D-10"] = motorway(true);
    into["D-11"] = information([](QPainter& p) {
        text(p, QRectF(-70, -84, 140, 56), QStringLiteral("BUS"), 46, col::white);
        p.setPen(QPen(col::white, 4, Qt::DashLine));
        p.drawLine(QPointF(0, -20), QPointF(0, 80));
        arrow(p, QPointF(-40, 80), QPointF(-40, -10), 16, col::white);
        arrow(p, QPointF(40, 80), QPointF(40, -10), 16, col::white);
    });
    into["D-14"] = information([](QPainter& p) {
        p.setBrush(col::white);
        p.drawRect(QRectF(-56, -20, 20, 96));
        QPainterPath merge;
        merge.moveTo(40, 76);
        merge.lineTo(40, 10);
        // The curve ends heading up and to the left, nearly parallel to the direction handed to
        // bentArrow, so the path runs into the arrow's end without a visible kink.
        merge.quadTo(40, -20, 4, -36);
        bentArrow(p, merge, QPointF(0, -38), QPointF(-1.2, -0.6), 16, col::white);
        // Starts at y = -18, two units inside the white rectangle, and has the same centre line
        // and width, so both read as one long arrow.
        arrow(p, QPointF(-46, -18), QPointF(-46, -76), 20, col::white);
    });
    into["D-15"] = information([](QPainter& p) {
        whiteField(p);
        bus(p, QPointF(0, 6), 120, col::black);
    });
    into["D-17"] = information([](QPainter& p) {
        whiteField(p);
        tram(p, QPointF(0, 12), 80, col::black);
    });
    into["D-19"] = information([](QPainter& p) {
        text(p, QRectF(-92, -40, 184, 80), QStringLiteral("TAXI"), 56, col::white);
    });
    into["D-23"] = information([](QPainter& p) {
        whiteField(p);
        p.setBrush(col::black);
        p.drawRoundedRect(QRectF(-36, -50, 50, 104), 4, 4);
        p.setBrush(col::white);
        p.drawRect(QRectF(-28, -40, 34, 26));
        p.setPen(QPen(col::black, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF{{14, -30}, {32, -30}, {32, 30}, {42, 30}, {42, -20}});
    });
    into["D-40"] = information([](QPainter& p) { residentialZone(p); });
    into["D-41"] = information([](QPainter& p) {
        residentialZone(p);
        endOfInformation(p);
    });
    // Makes D-42 and D-43. The board is white and 300 by 180, so it bypasses information().
    const auto builtUp = [](bool end) {
        return Art{{300, 180}, [end](QPainter& p) {
                       p.setPen(QPen(col::black, 6));
                       p.setBrush(col::white);
                       // The outline is 6 wide and centred on this rectangle, so half of it lies
                       // outside: 147 + 3 reaches the art's edge at 150.
                       p.drawRoundedRect(QRectF(-147, -87, 294, 174), 10, 10);
                       // The skyline is scaled before it is shifted, so its y range of -62 to 40
                       // becomes -63.5 to 64, almost centred. The restore keeps the stretch off
                       // the red line below, whose width of 18 would otherwise be distorted.
                       p.save();
                       p.translate(0, 14);
                       p.scale(1.6, 1.25);
                       houses(p, col::black);
                       p.restore();
                       if (end) {
                           p.setPen(QPen(col::red, 18, Qt::SolidLine, Qt::FlatCap));
                           p.drawLine(QPointF(-140, 80), QPointF(140, -80));
                       }
                   }};
    };
    into["D-42"] = builtUp(false);
    into["D-43"] = builtUp(true);
    const auto internalRoad = [](bool end) {
        return Art{{300, 180}, [end](QPainter& p) {
                       p.setPen(QPen(QColor(90, 90, 90), 1.5));
                       p.setBrush(col::white);
                       p.drawRoundedRect(QRectF(-150, -90, 300, 180), 12, 12);
                       p.setPen(Qt::NoPen);
                       p.setBrush(col::blue);
                       p.drawRoundedRect(QRectF(-144, -84, 288, 168), 8, 8);
                       text(p, QRectF(-140, -70, 280, 70), QStringLiteral("DROGA"), 46, col::white);
                       // This word has ten letters against five above and gets the same 280 unit
                       // box, so its text size is 31 instead of 46.
                       text(p, QRectF(-140, 0, 280, 70), QStringLiteral("WEWNĘTRZNA"), 31,
                            col::white);
                       if (end) {
                           p.setPen(QPen(col::red, 18, Qt::SolidLine, Qt::FlatCap));
                           // Ends at 130 and 76, short of the blue field's edges at 144 and 84, so
                           // the bar leaves the white rim uncovered.
                           p.drawLine(QPointF(-130, 76), QPointF(130, -76));
                       }
                   }};
    };
    into["D-46"] = internalRoad(false);
    into["D-47"] = internalRoad(true);
    into["D-51"] = information([](QPainter& p) {
        p.setBrush(col::white);
        p.drawRoundedRect(QRectF(-62, -36, 96, 56), 8, 8);
        p.drawEllipse(QPointF(50, -8), 20, 20);
        p.drawRect(QRectF(-20, 20, 14, 50));
        p.setBrush(col::blue);
        // Has to follow the white circle with the same centre: it covers the middle and leaves a
        // white ring 10 units wide.
        p.drawEllipse(QPointF(50, -8), 10, 10);
    });
    // Uses the same ground and red bar geometry as internalRoad, with its own copy of the numbers,
    // so the two need changing together if they are to keep matching.
    const auto trafficZone = [](bool end) {
        return Art{{300, 180}, [end](QPainter& p) {
                       p.setPen(QPen(QColor(90, 90, 90), 1.5));
                       p.setBrush(col::white);
                       p.drawRoundedRect(QRectF(-150, -90, 300, 180), 12, 12);
                       p.setPen(Qt::NoPen);
                       p.setBrush(col::blue);
                       p.drawRoundedRect(QRectF(-144, -84, 288, 168), 8, 8);
                       text(p, QRectF(-140, -70, 280, 70), QStringLiteral("STREFA"), 46,
                            col::white);
                       text(p, QRectF(-140, 0, 280, 70), QStringLiteral("RUCHU"), 46, col::white);
                       if (end) {
                           p.setPen(QPen(col::red, 18, Qt::SolidLine, Qt::FlatCap));
                           p.drawLine(QPointF(-130, 76), QPointF(130, -76));
                       }
                   }};
    };
    into["D-52"] = trafficZone(false);
    into["D-53"] = trafficZone(true);
}

} // namespace signart
