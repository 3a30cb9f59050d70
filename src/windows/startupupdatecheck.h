// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;
class UpdateWindow;
class WebView;

// The start-up check: the hidden 1 x 1 browser WebBrowser4 (at 840, 400 of the page it is put
// on, the category page) loads "/updates/twersja10c.html" of the maker's site. When a document
// has loaded and its title is two characters that differ from 10 as a number, the update
// window is shown (not modal); otherwise nothing happens.
class StartupUpdateCheck : public QObject {
    Q_OBJECT
public:
    StartupUpdateCheck(UpdateWindow& updateform, QWidget* page, const QString& site);
    // The site from the build setting (edition::updateSite()).
    StartupUpdateCheck(UpdateWindow& updateform, QWidget* page);

    // Starts loading the start-up page; the check runs when it has loaded.
    void start();
    void WebBrowser4DocumentComplete();

    WebView* browser() const { return WebBrowser4; }

private:
    UpdateWindow& updateform_;
    QString site_;
    WebView* WebBrowser4 = nullptr;
};
