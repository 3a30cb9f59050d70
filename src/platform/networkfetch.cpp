// SPDX-License-Identifier: GPL-3.0-or-later
// The web view's fetching of http(s) pages over Qt Network.
#include "platform/remotefetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>

namespace {

QString networkReason(QNetworkReply* reply) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Serwer odmówił połączenia.");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Nie odnaleziono serwera o tej nazwie.");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("Serwer nie odpowiedział w wyznaczonym czasie.");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Serwer przerwał połączenie.");
    default:
        break;
    }
    if (status >= 400)
        return QStringLiteral("Serwer odpowiedział błędem HTTP %1.").arg(status);
    return QStringLiteral("Błąd połączenia: %1").arg(reply->errorString());
}

class NetworkFetch final : public RemoteFetch {
public:
    NetworkFetch() { network_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy); }
    ~NetworkFetch() override { abandon(); }

    void get(const QUrl& url, int transferTimeoutMs, Progress progress,
             Finished finished) override {
        abandon();
        QNetworkRequest request(url);
        request.setTransferTimeout(transferTimeoutMs);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kelvana"));
        QNetworkReply* reply = network_.get(request);
        reply_ = reply;
        QObject::connect(reply, &QNetworkReply::downloadProgress, &context_,
                         [progress = std::move(progress)](qint64 received, qint64 total) {
                             if (progress)
                                 progress(received, total);
                         });
        QObject::connect(
            reply, &QNetworkReply::finished, &context_,
            [this, reply, finished = std::move(finished)] {
                if (reply != reply_)
                    return;
                reply_ = nullptr;
                reply->deleteLater();
                Answer answer;
                if (reply->error() != QNetworkReply::NoError) {
                    answer.error = networkReason(reply);
                } else {
                    answer.body = reply->readAll();
                    answer.contentType =
                        reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
                    answer.url = reply->url();
                }
                // The callback may end this fetcher: nothing of it is used after.
                finished(answer);
            });
    }

    void abandon() override {
        if (!reply_)
            return;
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        QObject::disconnect(reply, nullptr, &context_, nullptr);
        reply->abort();
        reply->deleteLater();
    }

private:
    QNetworkAccessManager network_;
    QObject context_; // receiver of the reply's signals: disconnecting it drops them all
    QNetworkReply* reply_ = nullptr;
};

} // namespace

std::unique_ptr<RemoteFetch> remotefetch::create() {
    return std::make_unique<NetworkFetch>();
}
