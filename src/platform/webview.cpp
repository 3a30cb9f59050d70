// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/webview.h"

#include "platform/remotefetch.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTimer>

namespace {

bool isWebScheme(const QString& scheme) {
    return scheme == u"http" || scheme == u"https";
}

// "C:\Data/x.htm" would parse as a URL with the scheme "c".
bool looksLikeDrivePath(const QString& address) {
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    return drive.match(address).hasMatch();
}

QString decodeHtml(const QByteArray& bytes, const QByteArray& contentType = {}) {
    std::optional<QStringConverter::Encoding> encoding;
    const qsizetype charset = contentType.toLower().indexOf("charset=");
    if (charset >= 0) {
        QByteArray name = contentType.mid(charset + 8).trimmed();
        name = name.left(name.indexOf(';')).trimmed();
        if (name.startsWith('"') && name.endsWith('"') && name.size() >= 2)
            name = name.mid(1, name.size() - 2);
        encoding = QStringConverter::encodingForName(name.constData());
    }
    if (!encoding)
        encoding = QStringConverter::encodingForHtml(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    return decoder(bytes);
}

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

WebView::WebView(const QString& name, QWidget* parent)
    : QTextBrowser(parent), openExternal_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(name);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QTextBrowser::anchorClicked, this, &WebView::followLink);
}

WebView::~WebView() {
    abandonReply();
}

QString WebView::errorTitle() {
    return QStringLiteral("Nie można wyświetlić strony");
}

QString WebView::errorPageHtml(const QString& address, const QString& reason) {
    return QStringLiteral(
               "<html><head><title>%1</title></head>"
               "<body style=\"font-family: 'DejaVu Sans', Tahoma, sans-serif; color: #1d2a3a;\">"
               "<table width=\"100%\" cellpadding=\"18\" cellspacing=\"0\">"
               "<tr><td bgcolor=\"#fff4e5\" style=\"border: 1px solid #e0a040;\">"
               "<h2 style=\"color: #a04000;\">%1</h2>"
               "<p style=\"font-size: 13pt;\">%2</p>"
               "<p>Adres strony:<br><b>%3</b></p>"
               "</td></tr></table></body></html>")
        .arg(escaped(errorTitle()), escaped(reason), escaped(address));
}

QString WebView::title() const {
    return documentTitle().simplified();
}

void WebView::load(const QString& address) {
    abandonReply();
    ++generation_;
    address_ = address;
    const QUrl url(address);
    if (!looksLikeDrivePath(address) && isWebScheme(url.scheme())) {
        root_.clear();
        loadRemote(url);
        return;
    }
    const bool fileUrl = !looksLikeDrivePath(address) && url.scheme() == u"file";
    const QString path = fileUrl ? url.toLocalFile() : address;
    // The folder of the page the program asked for bounds every link and picture after it.
    root_ = QDir::cleanPath(QFileInfo(path).absolutePath()) + u'/';
    loadLocal(path, fileUrl ? url.fragment() : QString());
}

bool WebView::insideRoot(const QUrl& target) const {
    if (!target.isLocalFile() || root_.isEmpty())
        return false;
    const QString path = QDir::cleanPath(QFileInfo(target.toLocalFile()).absoluteFilePath());
    return path.startsWith(root_);
}

void WebView::loadLocal(const QString& path, const QString& fragment) {
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        showError(info.exists() && !info.isFile()
                      ? QStringLiteral("Pod tym adresem nie ma pliku strony.")
                      : QStringLiteral("Nie odnaleziono pliku strony. Sprawdź, czy folder "
                                       "obrazki_kelvac programu jest kompletny."));
        finishLater();
        return;
    }
    const QString html = decodeHtml(file.readAll());
    errorPage_ = false;
    base_ = QUrl::fromLocalFile(info.absoluteFilePath());
    document()->setBaseUrl(base_.adjusted(QUrl::RemoveFilename));
    QTextEdit::setHtml(html);
    if (fragment.isEmpty())
        verticalScrollBar()->setValue(0);
    else
        scrollToAnchor(fragment);
    finishLater();
}

void WebView::loadRemote(const QUrl& url) {
    if (!fetch_)
        fetch_ = remotefetch::create();
    loading_ = true;
    fetch_->get(
        url, transferTimeoutMs_,
        // A page bigger than any page meant for the view is dropped as soon as its size shows:
        // laying it out would hold up the window, and buffering it has no bound.
        [this](qint64 received, qint64 total) {
            if (std::max(received, total) <= maxRemoteBytes)
                return;
            abandonReply();
            showError(
                QStringLiteral("Strona jest za duża (ponad %1 kB).").arg(maxRemoteBytes / 1024));
            finishLater();
        },
        [this](const RemoteFetch::Answer& answer) {
            loading_ = false;
            if (!answer.error.isEmpty()) {
                showError(answer.error);
                Q_EMIT documentComplete();
                return;
            }
            errorPage_ = false;
            // Nothing of a page from the web is loaded besides its text: base_ is not a local
            // file, so loadResource() refuses every picture and style sheet it names.
            base_ = answer.url;
            document()->setBaseUrl(QUrl());
            QTextEdit::setHtml(decodeHtml(answer.body, answer.contentType));
            verticalScrollBar()->setValue(0);
            Q_EMIT documentComplete();
        });
}

void WebView::showError(const QString& reason) {
    errorPage_ = true;
    base_ = QUrl();
    document()->setBaseUrl(QUrl());
    QTextEdit::setHtml(errorPageHtml(address_, reason));
    verticalScrollBar()->setValue(0);
}

void WebView::finishLater() {
    // A browser reports its document from the event loop, never from inside the call to load.
    QTimer::singleShot(0, this, [this, generation = generation_] {
        if (generation == generation_)
            Q_EMIT documentComplete();
    });
}

void WebView::abandonReply() {
    if (!loading_)
        return;
    loading_ = false;
    fetch_->abandon();
}

void WebView::followLink(const QUrl& link) {
    if (link.isEmpty())
        return;
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        scrollToAnchor(link.fragment());
        return;
    }
    const QUrl target = base_.isEmpty() ? link : base_.resolved(link);
    const bool fromLocalPage = !errorPage_ && base_.isLocalFile();
    if (fromLocalPage && target.isLocalFile()) {
        // Pages lead only to pages of their own folder; anything else on the disk stays shut.
        if (!insideRoot(target))
            return;
        ++generation_;
        address_ = target.toLocalFile();
        loadLocal(target.toLocalFile(), target.fragment());
        return;
    }
    // Only web addresses go to the learner's browser: another scheme could start any program
    // registered for it.
    if (isWebScheme(target.scheme()))
        openExternal_(target);
}

QVariant WebView::loadResource(int type, const QUrl& name) {
    // Only local pages may use pictures and style sheets, and only from the disk. A picture that
    // is refused shows as nothing rather than as a broken-picture sign.
    const auto refuse = [type]() -> QVariant {
        if (type != QTextDocument::ImageResource)
            return {};
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    };
    if (errorPage_ || !base_.isLocalFile())
        return refuse();
    const QUrl target = name.isRelative() ? base_.resolved(name) : name;
    if (!insideRoot(target))
        return refuse();
    QFile file(target.toLocalFile());
    if (!file.open(QIODevice::ReadOnly))
        return refuse();
    return file.readAll();
}
