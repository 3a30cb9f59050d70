// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QPixmap>

// A group box that keeps its finished look (the page's background behind it, the style's frame
// and title) as one picture, and paints all of itself from it: when its children change, as
// the 32 question buttons do at each draw, nothing beneath it is repainted and the frame is not
// drawn again. The page's background is taken from the nearest ancestor that holds it in its
// "pageBackground" property (a QPixmap of its whole area); without one, the palette's window
// colour.
class PanelGroup : public QGroupBox {
public:
    PanelGroup(const QString& title, QWidget* parent);

    // The first of the rows where the style draws the frame's top line (the 3 rows above the
    // group's contents), in the group's coordinates: a widget in the band beside the title ends
    // above it.
    int frameLineTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap look();

    QPixmap look_;
    QString lookKey_;
};
