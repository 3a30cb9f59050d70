// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screenscale.h"

#include "app/centring.h"

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <xcb/xcb.h>

double scaleFactorForScreen(QSize screen) {
    if (screen.isEmpty())
        return 1.0;
    // The content box and a margin of a few pixels on every side.
    constexpr double margin = 8;
    const double across = screen.width() / (mainPanelWidth + 2 * margin);
    const double down = screen.height() / (contentBoxHeight + 2 * margin);
    const double factor = std::floor(std::min(across, down) * 20) / 20;
    // Below 1 the toolkit (6.4, on X) repaints parts of the window in the wrong place, so a
    // small screen keeps the scale of 1.
    return std::clamp(factor, 1.0, 4.0);
}

HeldXConnection::~HeldXConnection() {
    if (connection_)
        xcb_disconnect(connection_);
}

QSize xScreenSize(HeldXConnection* held) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    QSize size;
    if (!xcb_connection_has_error(connection)) {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; it.rem > 0 && i < screenNumber; ++i)
            xcb_screen_next(&it);
        if (it.rem > 0)
            size = QSize(it.data->width_in_pixels, it.data->height_in_pixels);
    }
    if (held && !xcb_connection_has_error(connection))
        *held = HeldXConnection(connection);
    else
        xcb_disconnect(connection);
    return size;
}

HeldXConnection chooseScaleFactor() {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ||
        qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
        return {};
    // Only the X platform is asked; elsewhere (Wayland, offscreen) the toolkit's own choice
    // stands.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return {};
    if (platform.isEmpty() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return {};
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        return {};
    HeldXConnection held;
    const double factor = scaleFactorForScreen(xScreenSize(&held));
    if (factor != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 4));
    return held;
}
