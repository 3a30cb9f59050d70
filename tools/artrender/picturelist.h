// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// The program's pictures kelvana-artrender writes, each under the file name the program loads it
// by (resources/pictures/NAME.png, platform/artwork.h).
namespace artrender {

struct Picture {
    QString name;
    std::function<QImage()> draw;
};

const std::vector<Picture>& pictures();

} // namespace artrender
