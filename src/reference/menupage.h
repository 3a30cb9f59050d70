// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reference/referencetables.h"
#include "reference/viewerpage.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <span>

class HoverLabel;
class PictureButton;
class Shell;

// What the three reference menu pages share: their picture buttons, the click that loads a
// page into a viewer and shows that viewer, and the hover label that names the button under
// the mouse.
class ReferenceMenuPage : public QWidget {
    Q_OBJECT
public:
    PictureButton* button(int number) const;
    // The hover label; none on the code menu page.
    HoverLabel* hoverLabel() const { return label_; }

protected:
    ReferenceMenuPage(const QString& pageName, const QString& heading,
                      std::span<const ReferenceButton> buttons, Shell& shell,
                      const ReferenceViewers& viewers, QWidget* parent);

    // The click of a reference button: the address is built from the current directory, the
    // button's viewer loads it (in the background) and becomes the active page. The left-menu
    // highlight is left as it is.
    void open(int number);
    // The button's hover text into the hover label.
    void showHoverText(int number);

    // Connects a button's click and its mouse entering and leaving to handlers (each run inside
    // the general error handler).
    void wire(int number, std::function<void()> click, std::function<void()> enter = {},
              std::function<void()> leave = {});
    // A hover label with the texts it will show (the font is made to fit the widest of them).
    HoverLabel* addHoverLabel(const QString& name, const QString& atRest, const QRect& geometry);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ReferenceButton& entry(int number) const;

    std::span<const ReferenceButton> buttons_;
    Shell& shell_;
    ReferenceViewers viewers_;
    HoverLabel* label_ = nullptr;
    struct Hover {
        std::function<void()> enter, leave;
    };
    QHash<QObject*, Hover> hover_;
};
