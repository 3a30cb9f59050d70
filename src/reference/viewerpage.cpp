// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/viewerpage.h"

#include "platform/errors.h"
#include "platform/webview.h"

// Builds a viewer page around one web view, which is a child of the page and so is deleted with
// it, and maps a Page value to its viewer.
ViewerPage::ViewerPage(const QString& pageName, const QString& browserName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(pageName);
    browser_ = new WebView(browserName, this);
    browser_->setGeometry(4, 14, 929, 619);
    browser_->setFrameShape(QFrame::StyledPanel);
}

// The pointers start as nullptr and must be set before this call.
ViewerPage& ReferenceViewers::of(Page page) const {
    switch (page) {
    case Page::CodeViewer:
        return *code;
    case Page::SignViewer:
        return *sign;
    case Page::VehicleViewer:
        return *vehicle;
    default:
        throw AssertionError(QStringLiteral("strona %1 nie jest przeglądarką").arg(int(page)));
    }
}
