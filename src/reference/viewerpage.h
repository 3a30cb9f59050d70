// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/shell.h"

#include <QWidget>

class WebView;

// A viewer page of the reference library: one web view filling the page (929 x 619). It keeps
// the last page loaded into it until a button loads another.
class ViewerPage : public QWidget {
    Q_OBJECT
public:
    ViewerPage(const QString& pageName, const QString& browserName, QWidget* parent = nullptr);

    WebView* browser() const { return browser_; }

private:
    WebView* browser_;
};

// The three viewers, for the menu pages to load into.
struct ReferenceViewers {
    ViewerPage* code = nullptr;    // TabSheet3 with WebBrowser3
    ViewerPage* sign = nullptr;    // TabSheet8 with WebBrowser1
    ViewerPage* vehicle = nullptr; // TabSheet10 with WebBrowser2

    ViewerPage& of(Page page) const;
};
