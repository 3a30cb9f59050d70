// SPDX-License-Identifier: GPL-3.0-or-later
#include "signart.h"

#include "../gendata/draw.h"

#include <QImage>

namespace signart {

namespace {

// Codes the sample data generator already draws, with the box each one fills.
struct Borrowed {
    // Key of the entry in the catalogue map, the name callers pass to has() and render().
    const char* code;
    // Name the generator uses for the same sign; it goes to draw::hasSign() and draw::sign().
    const char* id;
    QSizeF units;
};

const Borrowed borrowed[] = {
    {"A-1", "a1", {240, 210}},   {"A-7", "a7", {240, 210}},   {"A-9", "a9", {240, 210}},
    {"A-16", "a16", {240, 210}}, {"A-17", "a17", {240, 210}}, {"A-22", "a22", {240, 210}},
    {"A-30", "a30", {240, 210}}, {"B-1", "b1", {200, 200}},   {"B-2", "b2", {200, 200}},
    {"B-5", "b5", {200, 200}},   {"B-16", "b16", {200, 200}}, {"B-18", "b18", {200, 200}},
    {"B-20", "b20", {200, 200}}, {"B-25", "b25", {200, 200}}, {"B-26", "b26", {200, 200}},
    {"B-33", "b33", {200, 200}}, {"B-35", "b35", {200, 200}}, {"B-36", "b36", {200, 200}},
    {"C-2", "c2", {200, 200}},   {"C-12", "c12", {200, 200}}, {"D-1", "d1", {200, 200}},
    {"D-3", "d3", {200, 200}},   {"D-6", "d6", {200, 200}},   {"D-18", "d18", {200, 200}},
};

// Fills the map from the borrowed table first, then from the five add functions, one per family of
// signs.
std::map<QString, Art> build() {
    std::map<QString, Art> all;
    for (const Borrowed& b : borrowed) {
        const QString id = QString::fromLatin1(b.id);
        // The generator's drawing is shared: a sign it no longer draws must not go blank here.
        if (!draw::hasSign(id))
            qFatal("refpages: tools/gendata no longer draws sign %s", b.id);
        // The lambda holds its own copy of id because it runs long after this loop iteration has
        // ended.
        all[QString::fromLatin1(b.code)] = {
            b.units, [id](QPainter& p) { draw::sign(p, id, QPointF(0, 0), 200); }};
    }
    addWarning(all);
    addProhibition(all);
    addMandatoryAndInformation(all);
    addBoardsAndPlates(all);
    addMarkingsAndSignals(all);
    return all;
}

} // namespace

const std::map<QString, Art>& catalogue() {
    // Built on the first call and kept until the program exits, so later calls cost no more than a
    // lookup.
    static const std::map<QString, Art> all = build();
    return all;
}

bool has(const QString& code) {
    return catalogue().count(code) > 0;
}

// Height is in pixels and the width follows from the proportions of the box. A-1 is 240 by 210, so
// at height 72 the scale is about 0.343 and the width rounds to 82. An unknown code makes at()
// throw, so ask has() first when unsure.
QImage render(const QString& code, int height) {
    const Art& art = catalogue().at(code);
    const double scale = height / art.units.height();
    const int width = qRound(art.units.width() * scale);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Drawings are centred on the origin, so the origin moves to the middle of the image. This
    // comes before scaling, while units are still pixels; 0.96 then leaves a 2% margin on each
    // side.
    p.translate(width / 2.0, height / 2.0);
    p.scale(scale * 0.96, scale * 0.96);
    art.paint(p);
    p.end();
    return image;
}

} // namespace signart
