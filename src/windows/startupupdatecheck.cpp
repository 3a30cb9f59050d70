// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/startupupdatecheck.h"

#include "platform/errorhandler.h"
#include "platform/webview.h"
#include "state/edition.h"
#include "windows/updatecheck.h"
#include "windows/updatewindow.h"

// Makes the hidden browser and ties its lifetime to the page: this object and the browser are both
// children of it, while the update window is only referenced and has to outlive them. The handler
// is connected here, before start() can load anything.
StartupUpdateCheck::StartupUpdateCheck(UpdateWindow& updateform, QWidget* page, const QString& site)
    : QObject(page), updateform_(updateform), site_(site) {
    setObjectName(QStringLiteral("StartupUpdateCheck"));
    WebBrowser4 = new WebView(QStringLiteral("WebBrowser4"), page);
    WebBrowser4->setGeometry(840, 400, 1, 1);
    WebBrowser4->setVisible(false);
    connect(WebBrowser4, &WebView::documentComplete, this,
            guarded([this] { WebBrowser4DocumentComplete(); }));
}

StartupUpdateCheck::StartupUpdateCheck(UpdateWindow& updateform, QWidget* page)
    : StartupUpdateCheck(updateform, page, edition::updateSite()) {}

void StartupUpdateCheck::start() {
    WebBrowser4->load(updatecheck::pageAddress(site_, updatecheck::startupPage));
}

void StartupUpdateCheck::WebBrowser4DocumentComplete() {
    // The length is tested first because the comparison throws on a title that is not a number: a
    // longer title ends here quietly, while "ab" still raises TitleConvertError.
    if (WebBrowser4->title().size() != 2)
        return;
    if (!updatecheck::sameVersion(WebBrowser4->title(), updatecheck::startupVersion))
        updateform_.show();
}
