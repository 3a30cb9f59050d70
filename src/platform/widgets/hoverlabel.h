// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label with a soft rounded background for the short texts that follow the mouse over a menu
// (the description of the button under the mouse, a text at rest otherwise).
class HoverLabel : public QLabel {
    Q_OBJECT
public:
    HoverLabel(const QString& name, const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
