// Road signs in their real shapes and colours, drawn in a local 200-unit box.
#include "draw.h"

#include <QPainterPath>
#include <QtMath>
#include <functional>
#include <map>

namespace draw {
namespace {

const QColor kBorder(90, 90, 90);

// Warning triangle, red edge on yellow; inverted for "give way".
void triangle(QPainter &p, bool inverted)
{
    const QPolygonF outer = inverted ? QPolygonF{{-115, -99}, {115, -99}, {0, 100}}
                                     : QPolygonF{{0, -100}, {-115, 99}, {115, 99}};
    p.setPen(QPen(col::red, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(col::red);
    p.drawPolygon(outer);
    const double cy = inverted ? -32.67 : 32.67;
    QPolygonF inner;
    for (const QPointF &pt : outer)
        inner << QPointF(pt.x() * 0.7, cy + (pt.y() - cy) * 0.7);
    p.setPen(QPen(col::yellow, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(col::yellow);
    p.drawPolygon(inner);
}

// Prohibition: red ring on white (or on blue for the stopping/parking signs).
void ring(QPainter &p, QColor inside = col::white)
{
    p.setPen(QPen(kBorder, 1.5));
    p.setBrush(col::red);
    p.drawEllipse(QPointF(0, 0), 100, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawEllipse(QPointF(0, 0), 79, 79);
}

QPainterPath discPath(double r)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), r, r);
    return path;
}

void blueDisc(QPainter &p)
{
    p.setPen(QPen(kBorder, 1.5));
    p.setBrush(col::white);
    p.drawEllipse(QPointF(0, 0), 100, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(col::blue);
    p.drawEllipse(QPointF(0, 0), 95, 95);
}

void blueSquare(QPainter &p)
{
    p.setPen(QPen(kBorder, 1.5));
    p.setBrush(col::white);
    p.drawRoundedRect(QRectF(-100, -100, 200, 200), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(col::blue);
    p.drawRoundedRect(QRectF(-94, -94, 188, 188), 8, 8);
}

void carFront(QPainter &p, QPointF c, double w, QColor colr)
{
    const double s = w / 50.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colr);
    p.drawPolygon(QPolygonF{{-17, -14}, {17, -14}, {21, -2}, {-21, -2}});
    p.drawRoundedRect(QRectF(-25, -4, 50, 20), 4, 4);
    p.drawRect(QRectF(-22, 14, 9, 10));
    p.drawRect(QRectF(13, 14, 9, 10));
    p.setBrush(col::white);
    p.drawPolygon(QPolygonF{{-14, -11}, {14, -11}, {17, -3}, {-17, -3}});
    p.drawEllipse(QPointF(-16, 5), 4.5, 4.5);
    p.drawEllipse(QPointF(16, 5), 4.5, 4.5);
    p.restore();
}

void truckFront(QPainter &p, QPointF c, double w, QColor colr)
{
    const double s = w / 50.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colr);
    p.drawRoundedRect(QRectF(-25, -34, 50, 52), 4, 4);
    p.drawRect(QRectF(-23, 18, 10, 10));
    p.drawRect(QRectF(13, 18, 10, 10));
    p.setBrush(col::white);
    p.drawRect(QRectF(-19, -28, 38, 18));
    p.drawRect(QRectF(-19, 4, 8, 6));
    p.drawRect(QRectF(11, 4, 8, 6));
    p.restore();
}

void truckSilhouette(QPainter &p, QPointF c, double w, QColor colr)
{
    const double s = w / 120.0;
    p.save();
    p.translate(c);
    p.scale(s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(colr);
    p.drawRect(QRectF(-60, -30, 80, 42));                                          // box
    p.drawPolygon(QPolygonF{{24, 12}, {24, -22}, {46, -22}, {60, -4}, {60, 12}}); // cab
    p.drawRect(QRectF(-60, 12, 120, 5));
    p.setBrush(col::white);
    p.drawPolygon(QPolygonF{{30, -17}, {44, -17}, {53, -5}, {30, -5}});
    p.setBrush(colr);
    p.setPen(QPen(col::white, 3));
    for (double x : {-42.0, -22.0, 40.0})
        p.drawEllipse(QPointF(x, 20), 10, 10);
    p.restore();
}

void childFigure(QPainter &p, QPointF feet, double h)
{
    pedestrian(p, feet, h, col::black, 1.4);
}

void arrowHead(QPainter &p, QPointF tip, QPointF dir, double len, double halfWidth, QColor c)
{
    const double l = std::hypot(dir.x(), dir.y());
    const QPointF u = dir / l, n(-u.y(), u.x());
    const QPointF base = tip - u * len;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{tip, base + n * halfWidth, base - n * halfWidth});
}

void roundaboutArrows(QPainter &p, double r, double width, QColor c)
{
    for (int k = 0; k < 3; ++k) {
        const double start = 90 + k * 120 + 18;
        const double span = 70;
        QPainterPath arc;
        arc.arcMoveTo(QRectF(-r, -r, 2 * r, 2 * r), start);
        arc.arcTo(QRectF(-r, -r, 2 * r, 2 * r), start, span);
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        const double e = qDegreesToRadians(start + span);
        const QPointF end(r * std::cos(e), -r * std::sin(e));
        const QPointF tangent(-std::sin(e), -std::cos(e));
        arrowHead(p, end + tangent * (width * 1.5), tangent, width * 2.2, width * 1.1, c);
    }
}

using SignFn = std::function<void(QPainter &)>;

const std::map<QString, SignFn> &catalogue()
{
    static const std::map<QString, SignFn> signs = {
        // --- warning signs --------------------------------------------------------------
        {"a1",
         [](QPainter &p) { // dangerous bend to the right
             triangle(p, false);
             QPainterPath path;
             path.moveTo(-16, 72);
             path.lineTo(-16, 28);
             path.quadTo(-16, -2, 16, -18);
             p.setPen(QPen(col::black, 15, Qt::SolidLine, Qt::FlatCap));
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
         }},
        {"a7", [](QPainter &p) { triangle(p, true); }},
        {"a9",
         [](QPainter &p) { // level crossing with barriers
             triangle(p, false);
             p.setPen(QPen(col::black, 7, Qt::SolidLine, Qt::FlatCap));
             p.drawLine(QPointF(-46, 26), QPointF(46, 26));
             p.drawLine(QPointF(-46, 52), QPointF(46, 52));
             for (double x : {-42.0, -21.0, 0.0, 21.0, 42.0})
                 p.drawLine(QPointF(x, 14), QPointF(x, 66));
         }},
        {"a16",
         [](QPainter &p) { // pedestrian crossing
             triangle(p, false);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             for (int i = 0; i < 5; ++i) {
                 const double x = -52 + i * 22;
                 p.drawPolygon(QPolygonF{{x, 70}, {x + 12, 70}, {x + 16, 60}, {x + 4, 60}});
             }
             pedestrian(p, QPointF(0, 55), 92, col::black);
         }},
        {"a17",
         [](QPainter &p) { // children
             triangle(p, false);
             childFigure(p, QPointF(-18, 68), 78);
             childFigure(p, QPointF(22, 68), 60);
         }},
        {"a22",
         [](QPainter &p) { // dangerous descent
             triangle(p, false);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawPolygon(QPolygonF{{-42, 22}, {-42, 70}, {62, 70}});
             text(p, QRectF(-10, 4, 60, 36), QStringLiteral("10%"), 24, col::black, true);
         }},
        {"a30",
         [](QPainter &p) { // other danger
             triangle(p, false);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawPolygon(QPolygonF{{-10, -24}, {10, -24}, {6, 42}, {-6, 42}});
             p.drawEllipse(QPointF(0, 60), 10, 10);
         }},
        // --- prohibition signs ----------------------------------------------------------
        {"b1", [](QPainter &p) { ring(p); }},
        {"b2",
         [](QPainter &p) { // no entry
             p.setPen(QPen(kBorder, 1.5));
             p.setBrush(col::red);
             p.drawEllipse(QPointF(0, 0), 100, 100);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawRect(QRectF(-70, -16, 140, 32));
         }},
        {"b5",
         [](QPainter &p) { // no lorries
             ring(p);
             truckSilhouette(p, QPointF(0, -4), 120, col::black);
         }},
        {"b16",
         [](QPainter &p) { // height limit
             ring(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::black);
             p.drawPolygon(QPolygonF{{-16, -66}, {16, -66}, {0, -40}});
             p.drawPolygon(QPolygonF{{-16, 66}, {16, 66}, {0, 40}});
             text(p, QRectF(-75, -30, 150, 60), QStringLiteral("3,5 m"), 40, col::black, true);
         }},
        {"b18",
         [](QPainter &p) { // actual mass limit
             ring(p);
             text(p, QRectF(-75, -40, 150, 80), QStringLiteral("10 t"), 60, col::black, true);
         }},
        {"b20",
         [](QPainter &p) { // STOP
             QPolygonF oct, inner;
             for (int i = 0; i < 8; ++i) {
                 const double a = qDegreesToRadians(22.5 + 45 * i);
                 oct << QPointF(100 * std::cos(a), 100 * std::sin(a));
                 inner << QPointF(92 * std::cos(a), 92 * std::sin(a));
             }
             p.setPen(QPen(kBorder, 1.5));
             p.setBrush(col::white);
             p.drawPolygon(oct);
             p.setPen(Qt::NoPen);
             p.setBrush(col::red);
             p.drawPolygon(inner);
             text(p, QRectF(-90, -40, 180, 80), QStringLiteral("STOP"), 58, col::white, true);
         }},
        {"b25",
         [](QPainter &p) { // no overtaking
             ring(p);
             carFront(p, QPointF(-30, 4), 50, col::red);
             carFront(p, QPointF(30, 4), 50, col::black);
         }},
        {"b26",
         [](QPainter &p) { // no overtaking by lorries
             ring(p);
             truckFront(p, QPointF(-30, 4), 48, col::red);
             carFront(p, QPointF(30, 8), 50, col::black);
         }},
        {"b33",
         [](QPainter &p) { // speed limit
             ring(p);
             text(p, QRectF(-75, -55, 150, 110), QStringLiteral("50"), 96, col::black, true);
         }},
        {"b35",
         [](QPainter &p) { // no parking
             ring(p, col::blue);
             p.setPen(QPen(col::red, 20, Qt::SolidLine, Qt::FlatCap));
             p.setClipPath(discPath(79));
             p.drawLine(QPointF(-70, -70), QPointF(70, 70));
             p.setClipping(false);
         }},
        {"b36",
         [](QPainter &p) { // no stopping
             ring(p, col::blue);
             p.setPen(QPen(col::red, 20, Qt::SolidLine, Qt::FlatCap));
             p.setClipPath(discPath(79));
             p.drawLine(QPointF(-70, -70), QPointF(70, 70));
             p.drawLine(QPointF(70, -70), QPointF(-70, 70));
             p.setClipping(false);
         }},
        // --- mandatory signs ------------------------------------------------------------
        {"c2",
         [](QPainter &p) { // turn right ahead
             blueDisc(p);
             QPainterPath path;
             path.moveTo(-22, 70);
             path.lineTo(-22, 8);
             path.quadTo(-22, -22, 8, -22);
             path.lineTo(22, -22);
             p.setPen(QPen(col::white, 24, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             p.drawPath(path);
             arrowHead(p, QPointF(68, -22), QPointF(1, 0), 48, 32, col::white);
         }},
        {"c12",
         [](QPainter &p) { // roundabout
             blueDisc(p);
             roundaboutArrows(p, 50, 16, col::white);
         }},
        // --- information signs ----------------------------------------------------------
        {"d1",
         [](QPainter &p) { // priority road
             const QPolygonF outer{{0, -100}, {100, 0}, {0, 100}, {-100, 0}};
             p.setPen(QPen(kBorder, 1.5));
             p.setBrush(col::white);
             p.drawPolygon(outer);
             p.setPen(Qt::NoPen);
             p.setBrush(col::yellow);
             p.drawPolygon(QPolygonF{{0, -68}, {68, 0}, {0, 68}, {-68, 0}});
         }},
        {"d3",
         [](QPainter &p) { // one-way road
             blueSquare(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawRect(QRectF(-15, -14, 30, 88));
             p.drawPolygon(QPolygonF{{0, -76}, {-44, -12}, {44, -12}});
         }},
        {"d6",
         [](QPainter &p) { // pedestrian crossing
             blueSquare(p);
             p.setPen(Qt::NoPen);
             p.setBrush(col::white);
             p.drawPolygon(QPolygonF{{0, -80}, {-80, 68}, {80, 68}});
             p.setBrush(col::black);
             for (int i = 0; i < 5; ++i) {
                 const double x = -50 + i * 21;
                 p.drawRect(QRectF(x, 46, 13, 14));
             }
             pedestrian(p, QPointF(0, 42), 86, col::black);
         }},
        {"d18",
         [](QPainter &p) { // parking
             blueSquare(p);
             text(p, QRectF(-90, -90, 180, 180), QStringLiteral("P"), 150, col::white, true);
         }},
    };
    return signs;
}

} // namespace

bool hasSign(const QString &id)
{
    return catalogue().count(id) > 0;
}

void sign(QPainter &p, const QString &id, QPointF c, double size)
{
    const auto it = catalogue().find(id);
    if (it == catalogue().end())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(c);
    p.scale(size / 200.0, size / 200.0);
    it->second(p);
    p.restore();
}

} // namespace draw
