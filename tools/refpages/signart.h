// SPDX-License-Identifier: GPL-3.0-or-later
// Road signs, markings and signals of the reference pages, drawn in a local box centred on
// (0, 0): 200 x 200 units for a sign, wider for boards and road markings.
#pragma once

#include <QColor>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <functional>
#include <map>

namespace signart {

struct Art {
    QSizeF units{200, 200};
    std::function<void(QPainter&)> paint;
};

// Every picture by its catalogue code ("A-7", "B-33", "P-10", "S-1"); codes the sample data
// generator draws are taken from there.
const std::map<QString, Art>& catalogue();
bool has(const QString& code);
// The picture of `code` at `height` pixels (width from its units), on transparency.
QImage render(const QString& code, int height);

// Sections of the catalogue, one per file.
void addWarning(std::map<QString, Art>& into);
void addProhibition(std::map<QString, Art>& into);
void addMandatoryAndInformation(std::map<QString, Art>& into);
void addBoardsAndPlates(std::map<QString, Art>& into);
void addMarkingsAndSignals(std::map<QString, Art>& into);

// ---- shared shapes (signparts.cpp) ----
namespace col {
inline const QColor red{200, 16, 46};
inline const QColor yellow{255, 204, 0};
inline const QColor blue{0, 82, 165};
inline const QColor green{0, 122, 61};
inline const QColor black{20, 20, 20};
inline const QColor white{250, 250, 250};
inline const QColor grey{150, 150, 150};
inline const QColor orange{245, 130, 32};
inline const QColor asphalt{92, 94, 98};
} // namespace col

void triangle(QPainter& p, bool inverted = false);
void ring(QPainter& p, QColor inside = col::white);
void blueDisc(QPainter& p);
void blueSquare(QPainter& p);
void whiteSquare(QPainter& p); // white square, black rim (end-of-zone signs and the like)
// Black thin diagonal lines across a disc of radius r: the "end of" signs.
void endLines(QPainter& p, double r);
// One red diagonal bar across a square or disc of half-size r.
void redBar(QPainter& p, double r);
void text(QPainter& p, const QRectF& box, const QString& s, double px, QColor c, bool bold = true);
void arrow(QPainter& p, QPointF from, QPointF to, double width, QColor c, double head = 2.4);
// A path with an arrowhead at its end; `end` is the end point, `dir` the direction there.
void bentArrow(QPainter& p, const QPainterPath& shaft, QPointF end, QPointF dir, double width,
               QColor c);

// Pictograms, drawn centred on c, about w units wide.
void carFront(QPainter& p, QPointF c, double w, QColor colour);
void lorry(QPainter& p, QPointF c, double w, QColor colour);
void bus(QPainter& p, QPointF c, double w, QColor colour);
void bicycle(QPainter& p, QPointF c, double w, QColor colour);
void motorcycle(QPainter& p, QPointF c, double w, QColor colour);
void tractor(QPainter& p, QPointF c, double w, QColor colour);
void tram(QPainter& p, QPointF c, double w, QColor colour);
void walker(QPainter& p, QPointF feet, double h, QColor colour);
void orangePlate(QPainter& p, QPointF c, double w);

} // namespace signart
