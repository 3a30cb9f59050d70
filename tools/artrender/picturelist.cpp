#include "artbake/bakelist.h"

#include "platform/artwork.h"
#include "windows/windowart.h"

namespace artbake {

namespace {

std::function<QImage()> image(QPixmap (*draw)()) {
    return [draw] { return draw().toImage(); };
}

} // namespace

const std::vector<Picture>& pictures() {
    using artwork::MenuIcon;
    using artwork::MoreIcon;
    auto menu = [](MenuIcon icon) { return [icon] { return artwork::menuIcon(icon).toImage(); }; };
    auto more = [](MoreIcon icon) { return [icon] { return artwork::moreIcon(icon).toImage(); }; };
    auto category = [](char code) {
        return [code] { return artwork::categoryPicture(QChar(code)).toImage(); };
    };
    static const std::vector<Picture> all = {
        {QStringLiteral("splash"), windowart::splash},
        {QStringLiteral("about-picture"), image(windowart::aboutPicture)},
        {QStringLiteral("tick"), image(windowart::tick)},
        {QStringLiteral("cross"), image(windowart::cross)},
        {QStringLiteral("logo"), image(artwork::logo)},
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
    return all;
}

} // namespace artbake
