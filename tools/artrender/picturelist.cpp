// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturelist.h"

#include "paint/artwork.h"
#include "paint/artworkpaint.h"
#include "paint/referenceart.h"
#include "paint/windowart.h"

#include <QStringList>
#include <algorithm>

namespace artrender {

namespace {

// Builds, on the first call, the table of named pictures, each name paired with a function that
// paints it only when called. The plain entries come first, then the numbered reference pictures,
// then the "@2x" repeats, which are made by walking the entries gathered so far. Pixmap painters
// are wrapped so that all entries yield a QImage. The "@2x" repeats switch a ratio shared by the
// artwork painters, so pictures should be drawn one after another, not in parallel.
std::function<QImage()> image(QPixmap (*draw)()) {
    return [draw] { return draw().toImage(); };
}

} // namespace

const std::vector<Picture>& pictures() {
    using artwork::MenuIcon;
    using artwork::MoreIcon;
    // The inner function holds its own copy of the icon, because the argument of the outer one is
    // gone by the time the picture is drawn.
    auto menu = [](MenuIcon icon) { return [icon] { return artwork::menuIcon(icon).toImage(); }; };
    auto more = [](MoreIcon icon) { return [icon] { return artwork::moreIcon(icon).toImage(); }; };
    auto category = [](char code) {
        return [code] { return artwork::categoryPicture(QChar(code)).toImage(); };
    };
    // Filled once by calling the lambda on the spot; later calls return the same vector. Capturing
    // by reference is fine here, since the helpers are used only while the list is being built.
    static const std::vector<Picture> all = [&] {
        std::vector<Picture> list = {
            {QStringLiteral("splash"), windowart::splash},
            {QStringLiteral("about-picture"), image(windowart::aboutPicture)},
            // The about window is 688 x 380.
            {QStringLiteral("about-background"),
             [] {
                 return windowart::aboutBackground({688, 380}).toImage();
             }},
            {QStringLiteral("tick"), image(windowart::tick)},
            {QStringLiteral("cross"), image(windowart::cross)},
            {QStringLiteral("logo"), image(artwork::logo)},
            // The window's background is made for the most common screen and scaled to the
            // window; the page host is 937 x 648.
            {QStringLiteral("window-background"),
             [] {
                 return artwork::mainBackground({1366, 768}).toImage();
             }},
            {QStringLiteral("page-background"),
             [] {
                 return artwork::pageBackground({937, 648}).toImage();
             }},
            // The two again for a screen at twice the scale, from which the program takes any
            // scale above 1.
            {QStringLiteral("window-background@2x"),
             [] {
                 // This painter takes no ratio, so the doubled size is asked for directly: 2732 x
                 // 1536. The page background below keeps its size of 937 x 648 and passes the
                 // ratio 2 instead.
                 return artwork::mainBackground({2 * 1366, 2 * 768}).toImage();
             }},
            {QStringLiteral("page-background@2x"),
             [] {
                 return artwork::pageBackgroundImage({937, 648}, 2);
             }},
            {QStringLiteral("menu-learn"), menu(MenuIcon::Learn)},
            {QStringLiteral("menu-exam"), menu(MenuIcon::Exam)},
            {QStringLiteral("menu-code"), menu(MenuIcon::Code)},
            {QStringLiteral("menu-vehicles"), menu(MenuIcon::Vehicles)},
            {QStringLiteral("menu-signs"), menu(MenuIcon::Signs)},
            {QStringLiteral("menu-category"), menu(MenuIcon::Category)},
            {QStringLiteral("menu-more"), menu(MenuIcon::More)},
            {QStringLiteral("category-A"), category('A')},
            {QStringLiteral("category-B"), category('B')},
            {QStringLiteral("category-C"), category('C')},
            {QStringLiteral("category-D"), category('D')},
            {QStringLiteral("category-T"), category('T')},
            {QStringLiteral("category-card"), category('X')},
            {QStringLiteral("more-statistics"), more(MoreIcon::Statistics)},
            {QStringLiteral("more-updates"), more(MoreIcon::Updates)},
            {QStringLiteral("more-about"), more(MoreIcon::About)},
            {QStringLiteral("glyph-minimize"), image(artwork::minimizeGlyph)},
            {QStringLiteral("glyph-close"), image(artwork::closeGlyph)},
            {QStringLiteral("glyph-rewind"), image(artwork::rewindGlyph)},
            {QStringLiteral("glyph-replay"), image(artwork::replayGlyph)},
        };
        for (int number = 1; number <= 21; ++number)
            list.push_back({QStringLiteral("reference-%1").arg(number),
                            [number] { return referenceart::buttonPicture(number).toImage(); }});
        // The logo and the buttons' pictures again for a screen at twice the scale.
        const QStringList twice = {QStringLiteral("logo"), QStringLiteral("menu-"),
                                   QStringLiteral("category-"), QStringLiteral("more-"),
                                   QStringLiteral("glyph-")};
        // Gathered apart from the list, as appending to a vector while looping over it could move
        // its elements from under the loop.
        std::vector<Picture> doubled;
        for (const Picture& picture : list) {
            // A name is doubled when it begins with one of these starts: "menu-learn" gains
            // "menu-learn@2x", while "splash" and "reference-1" are passed over.
            if (std::none_of(twice.begin(), twice.end(),
                             [&](const QString& start) { return picture.name.startsWith(start); }))
                continue;
            // Copies the painter out of the entry; a reference to the entry would dangle once the
            // list grows below.
            doubled.push_back({picture.name + QStringLiteral("@2x"), [draw = picture.draw] {
                                   // The ratio must go back to 1 after drawing, or the pictures
                                   // drawn later would come out at twice their scale.
                                   artwork::paint::setPictureRatio(2);
                                   const QImage image = draw();
                                   artwork::paint::setPictureRatio(1);
                                   return image;
                               }});
        }
        list.insert(list.end(), doubled.begin(), doubled.end());
        return list;
    }();
    return all;
}

} // namespace artrender
