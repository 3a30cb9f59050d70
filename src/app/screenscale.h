// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <utility>

struct xcb_connection_t;

// A connection to the X server kept open until it is destroyed. A server resets when its last
// client leaves and turns away whoever connects in that moment (a bare X server without a
// window manager, such as a virtual one): the program's first look at the screen stays
// connected until the toolkit has made its own connection.
class HeldXConnection {
public:
    HeldXConnection() = default;
    explicit HeldXConnection(xcb_connection_t* connection) : connection_(connection) {}
    HeldXConnection(HeldXConnection&& other) noexcept
        : connection_(std::exchange(other.connection_, nullptr)) {}
    HeldXConnection& operator=(HeldXConnection&& other) noexcept {
        std::swap(connection_, other.connection_);
        return *this;
    }
    ~HeldXConnection();

private:
    xcb_connection_t* connection_ = nullptr;
};

// The scale of the whole program's drawing, chosen from the screen's size so that the pages
// (the content panel with the window buttons above it) fill a large screen and fit a small one,
// keeping their proportions. Qt's own high-DPI scaling draws text, pictures and frames at that
// scale, so nothing is a stretched bitmap.

// The factor for a screen of the given size in device pixels: the largest that still leaves the
// content box (the panel and the buttons above it) and a small margin on the screen, in steps
// of 1/20 rounded down, and never below 1; 1 for an unknown (empty) size.
double scaleFactorForScreen(QSize screen);

// The size of the X server's first screen (the one of $DISPLAY), or an empty size when there is
// no X server to ask. `held` keeps the connection asked open.
QSize xScreenSize(HeldXConnection* held = nullptr);

// Sets QT_SCALE_FACTOR from the screen's size, before the application object exists, unless
// the user has set it (or QT_SCREEN_SCALE_FACTORS) themselves or the program does not run on X.
// The connection asked is kept open for as long as the caller keeps what this returns: until
// the application object exists.
[[nodiscard]] HeldXConnection chooseScaleFactor();
