// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/menupage.h"

#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "platform/look.h"
#include "platform/webview.h"
#include "platform/widgets/hoverlabel.h"
#include "platform/widgets/picturebutton.h"
#include "reference/referenceart.h"

#include <QEvent>
#include <QFontMetrics>

// Builds a page of picture buttons from a table and links them to viewers and an optional hover
// label. The button number is the key throughout: entry() finds the table row by it and button()
// the child widget. A derived constructor first lets this one make the buttons, then adds its
// label and calls wire() for each number. Clicks then reach open(), while mouse movements pass
// through eventFilter() to the handlers kept in hover_.
ReferenceMenuPage::ReferenceMenuPage(const QString& pageName, const QString& heading,
                                     std::span<const ReferenceButton> buttons, Shell& shell,
                                     const ReferenceViewers& viewers, QWidget* parent)
    : QWidget(parent), buttons_(buttons), shell_(shell), viewers_(viewers) {
    setObjectName(pageName);

    auto* title = new QLabel(heading, this);
    title->setObjectName(QStringLiteral("naglowek"));
    title->setFont(look::serif(22, true));
    title->setGeometry(64, 14, 800, 36);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, QColor(24, 50, 98));
    title->setPalette(palette);

    for (const ReferenceButton& entry : buttons_) {
        auto* button = new PictureButton(entry.name(), entry.captionText(), this);
        button->setFont(look::serif(16));
        button->setGeometry(QRect(entry.place, entry.size));
        // The number is captured by value, so the callable does not depend on the loop's entry.
        button->setPicture([number = entry.number] { return referenceart::buttonPicture(number); });
        button->setToolTip(entry.hover ? entry.hoverText() : entry.captionText());
    }
}

// Searches this page's own buttons only, so a number from another menu page throws. The reference
// points into the table behind buttons_, which the page does not own and which must outlive it.
const ReferenceButton& ReferenceMenuPage::entry(int number) const {
    for (const ReferenceButton& entry : buttons_) {
        if (entry.number == number)
            return entry;
    }
    throw AssertionError(QStringLiteral("brak przycisku AdvSmoothButton%1").arg(number));
}

// Relies on entry.name() having given the button exactly this object name. Returns nullptr when
// the page has no such direct child.
PictureButton* ReferenceMenuPage::button(int number) const {
    return findChild<PictureButton*>(QStringLiteral("AdvSmoothButton%1").arg(number),
                                     Qt::FindDirectChildrenOnly);
}

void ReferenceMenuPage::open(int number) {
    // Looked up first, so an unknown number throws before a viewer is loaded or shown.
    const ReferenceButton& button = entry(number);
    ViewerPage& viewer = viewers_.of(button.viewer);
    viewer.browser()->load(reference::address(button.fileName()));
    shell_.showPage(button.viewer);
}

// Needs addHoverLabel() to have run, as label_ is null until then.
void ReferenceMenuPage::showHoverText(int number) {
    label_->setText(entry(number).hoverText());
}

void ReferenceMenuPage::wire(int number, std::function<void()> click, std::function<void()> enter,
                             std::function<void()> leave) {
    // The number must belong to a button of this page, since the result is used without a null
    // test. Wiring a button twice replaces its hover handlers but adds a second click connection.
    PictureButton* target = button(number);
    connect(target, &PictureButton::clicked, this, guarded(std::move(click)));
    if (enter || leave) {
        hover_.insert(target, Hover{std::move(enter), std::move(leave)});
        target->installEventFilter(this);
    }
}

HoverLabel* ReferenceMenuPage::addHoverLabel(const QString& name, const QString& atRest,
                                             const QRect& geometry) {
    label_ = new HoverLabel(name, atRest, this);
    label_->setGeometry(geometry);
    label_->setMargin(2);
    label_->setWordWrap(false);
    // Tahoma 27 px; a wider substitute font is made smaller until every text fits on one line.
    QStringList texts{atRest};
    for (const ReferenceButton& entry : buttons_)
        texts << entry.hoverText();
    int pixels = 27;
    // Sizes from 27 down to 13 are measured; if none fits, the loop ends at 12, which is used
    // unmeasured.
    for (; pixels > 12; --pixels) {
        const QFontMetrics metrics(look::sans(pixels));
        bool fits = true;
        // The 16 px kept free include the label's margin of 2 on each side. A label 361 wide thus
        // allows texts up to 345.
        for (const QString& text : texts)
            fits = fits && metrics.horizontalAdvance(text) <= geometry.width() - 16;
        if (fits)
            break;
    }
    label_->setFont(look::sans(pixels));
    return label_;
}

bool ReferenceMenuPage::eventFilter(QObject* watched, QEvent* event) {
    const auto it = hover_.constFind(watched);
    if (it != hover_.constEnd()) {
        if (event->type() == QEvent::Enter && it->enter)
            ErrorHandler::run(it->enter);
        else if (event->type() == QEvent::Leave && it->leave)
            ErrorHandler::run(it->leave);
    }
    // The base class does not consume the event, so the button still gets its own Enter and Leave.
    return QWidget::eventFilter(watched, event);
}
