// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <memory>

class RemoteFetch;

// The embedded web view of the reference pages and the update pages: a QTextBrowser (no
// scripts ever run) behind the few operations the program uses: load an address, tell when a
// document has loaded, expose the document's title.
//
// - A local address (a path or a file: URL) shows that page; pictures and style sheets next to
//   it are read from disk. Links inside it are followed here; a link to another site opens in
//   the learner's own browser. A missing file shows our error page. Links and pictures reach
//   only the folder (and its subfolders) of the page the program asked for; links of other
//   schemes than http(s) and file are not followed.
// - An http(s) address is fetched without blocking the GUI thread, with a transfer timeout. The
//   body is shown without loading anything else, neither from the web nor from disk. A failed
//   load (refused, unknown host, timeout, an HTTP error status, a page over maxRemoteBytes, no
//   network module) shows our error page. The fetching is the network module's (RemoteFetch),
//   loaded with the first http(s) address.
// Every load ends in exactly one documentComplete(), after load() has returned.
class WebView : public QTextBrowser {
    Q_OBJECT
public:
    explicit WebView(const QString& name, QWidget* parent = nullptr);
    ~WebView() override;

    // Loads `address`: a local path ("/data/obrazki_kelvac/zakazu.htm", "C:\Data/x.htm"), a
    // file: URL or an http(s) URL. A load still running is abandoned.
    void load(const QString& address);
    // The address last given to load() or reached through a link.
    QString address() const { return address_; }
    // The document's title as a browser reports it: blanks at both ends dropped, inner runs of
    // blanks made one.
    QString title() const;
    // True while an http(s) load is waiting for its answer.
    bool isLoading() const { return loading_; }
    // True when the page on show is our error page.
    bool showsErrorPage() const { return errorPage_; }

    // How long an http(s) load may go without receiving anything (milliseconds).
    void setTransferTimeout(int ms) { transferTimeoutMs_ = ms; }
    // The largest http(s) page shown (bytes); a bigger one ends in our error page.
    static constexpr qint64 maxRemoteBytes = 1024 * 1024;
    int transferTimeout() const { return transferTimeoutMs_; }

    // Where links to other sites go; the learner's browser (QDesktopServices) unless replaced.
    using ExternalOpener = std::function<void(const QUrl&)>;
    void setExternalOpener(ExternalOpener opener) { openExternal_ = std::move(opener); }

    // The error page's title and text for a reason given in Polish.
    static QString errorTitle();
    static QString errorPageHtml(const QString& address, const QString& reason);

Q_SIGNALS:
    // A document has loaded into the view (a page or our error page).
    void documentComplete();

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void loadLocal(const QString& path, const QString& fragment);
    void loadRemote(const QUrl& url);
    void showError(const QString& reason);
    void finishLater();
    void followLink(const QUrl& link);
    void abandonReply();
    // Whether a local address lies in the folder of the page last given to load().
    bool insideRoot(const QUrl& target) const;

    QString address_;
    QUrl base_;    // directory of the local page on show; empty for remote pages
    QString root_; // folder of the local page last given to load(), with a final slash
    bool errorPage_ = false;
    int transferTimeoutMs_ = 5000;
    std::unique_ptr<RemoteFetch> fetch_;
    bool loading_ = false;
    quint64 generation_ = 0;
    ExternalOpener openExternal_;
};
