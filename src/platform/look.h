// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

// The named colours and fonts of the program.
namespace look {

inline const QColor skyBlue{166, 202, 240}; // idle buttons
inline const QColor lightYellow{255, 255,
                                128}; // highlighted menu button, chosen answer, slot on screen
inline const QColor lightGreen{128, 255, 128};     // correct answer, passed
inline const QColor lightRed{255, 128, 128};       // wrong or missing answer, low band of the gauge
inline const QColor red{255, 0, 0};                // failed
inline const QColor white{255, 255, 255};          // answer boxes
inline const QColor memoYellow{0xFF, 0xFF, 0xC0};  // question texts
inline const QColor badgeOrange{0xFF, 0x99, 0x00}; // points badge
inline const QColor lime{0x00, 0xFF, 0x00};        // "Prawidłowa" badge
inline const QColor labelBlue{128, 128, 255};      // category label, about text
inline const QColor maroon{128, 0, 0};

// Georgia where it is installed, else DejaVu Serif (Debian package fonts-dejavu-core).
QFont serif(int pixelSize, bool bold = false);
// Tahoma where installed, else DejaVu Sans.
QFont sans(int pixelSize, bool bold = false);

} // namespace look
