// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers shared by the question pictures and the film frames.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace draw {

// Canvas of every question picture and film frame.
inline constexpr int kWidth = 480;
inline constexpr int kHeight = 360;

namespace col {
inline const QColor red{200, 16, 46};
inline const QColor yellow{255, 204, 0};
inline const QColor blue{0, 82, 165};
inline const QColor black{20, 20, 20};
inline const QColor white{250, 250, 250};
inline const QColor asphalt{92, 94, 98};
inline const QColor grass{118, 166, 84};
inline const QColor orange{245, 130, 32};
} // namespace col

// Registers the DejaVu fonts so Polish letters render the same everywhere.
// Returns false when the font files are missing.
bool loadFonts();
QFont font(double pixelSize, bool bold = false);
void text(QPainter& p, const QRectF& box, const QString& s, double px, QColor c, bool bold = false,
          int align = Qt::AlignCenter);

// ---- road signs -------------------------------------------------------
// id is the sign's catalogue code in lower case ("a7", "b20", "d6", ...).
// The sign is drawn centred on c; size is its overall height in pixels.
bool hasSign(const QString& id);
// Codes of every sign that can be drawn, in code order.
QStringList signIds();
void sign(QPainter& p, const QString& id, QPointF c, double size);
// A sign on a grey post standing on groundY.
void signOnPost(QPainter& p, const QString& id, QPointF c, double size, double groundY);

// ---- general shapes ---------------------------------------------------
void arrowLine(QPainter& p, QPointF from, QPointF to, double width, QColor c);
QPolygonF star(QPointF c, double outer, double inner, int points = 5);

// ---- perspective road scenes -----------------------------------------
// A driver's eye view: u is metres to the right of the road axis, d metres ahead.
struct Persp {
    double cx = 240, horizon = 150, f = 200, camH = 4.2, camU = 0;
    QPointF at(double u, double d) const {
        return {cx + f * (u - camU) / d, horizon + f * camH / d};
    }
    double px(double metres, double d) const { return f * metres / d; }
};
void skyAndGround(QPainter& p, double horizon, bool night = false);
void roadSurface(QPainter& p, const Persp& v, double uLeft, double uRight, QColor c = col::asphalt);
void roadLine(QPainter& p, const Persp& v, double u, bool dashed, QColor c = col::white,
              double dFrom = 3, double width = 0.15);
void tree(QPainter& p, const Persp& v, double u, double d);
void carRear(QPainter& p, const Persp& v, double u, double d, QColor body, bool brake = false,
             bool hazard = false);
void truckRear(QPainter& p, const Persp& v, double u, double d, QColor cab);
void carFrontLit(QPainter& p, const Persp& v, double u, double d);
void pedestrian(QPainter& p, QPointF feet, double height, QColor c, double stride = 1.0);
void cyclistRear(QPainter& p, const Persp& v, double u, double d);

// ---- top-down scenes ---------------------------------------------------
void carTop(QPainter& p, QPointF c, double headingDeg, QColor body, int indicator = 0);
void truckTop(QPainter& p, QPointF frontCentre, double headingDeg, QColor cab);
void busTop(QPainter& p, QPointF c, double headingDeg, int indicator = 0);
void pedestrianTop(QPainter& p, QPointF c, double headingDeg, QColor coat, double phase);
void cyclistTop(QPainter& p, QPointF c, double headingDeg);
void dashedSegment(QPainter& p, QPointF a, QPointF b, double width, double dash, double gap,
                   QColor c = col::white);
// A four-way junction: roads of the given width crossing at c, on grass.
void junctionBase(QPainter& p, QPointF c, double roadWidth, bool arms[4] = nullptr);
void trafficLightIcon(QPainter& p, QRectF box,
                      int lit); // lit: 0 red, 1 yellow, 2 green, 3 red+yellow

// ---- side views (facing right, rear wheel contact at x0 on groundY) --------
void carSide(QPainter& p, double x0, double groundY, double pxPerM, QColor body);
void trailerSide(QPainter& p, double x0, double groundY, double pxPerM);
void truckSide(QPainter& p, double x0, double groundY, double pxPerM, QColor cab);
void tractorSemiSide(QPainter& p, double x0, double groundY, double pxPerM, QColor cab);
void busSide(QPainter& p, double x0, double groundY, double pxPerM);
void motorcycleSide(QPainter& p, double x0, double groundY, double pxPerM);
void farmTractorSide(QPainter& p, double x0, double groundY, double pxPerM);
void wheel(QPainter& p, QPointF c, double r);
void dimension(QPainter& p, QPointF a, QPointF b, const QString& label, QColor c = col::black);

} // namespace draw
