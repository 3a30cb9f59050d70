#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

// One page fetched over http(s), for the web view. The fetching itself (Qt Network) lives in the
// module libkelvana-net.so (src/modules/net.cpp), loaded the first time a page is fetched.
class RemoteFetch {
public:
    struct Answer {
        QString error; // why the page did not come, in Polish; empty when it came
        QByteArray body;
        QByteArray contentType; // the Content-Type header
        QUrl url; // the address the page came from, after redirects
    };
    using Progress = std::function<void(qint64 received, qint64 total)>;
    using Finished = std::function<void(const Answer& answer)>;

    virtual ~RemoteFetch() = default;

    // Starts fetching `url` (GET, never from a cache, redirects only to as safe a scheme). The
    // callbacks come from the event loop, never from inside get(); `finished` exactly once
    // unless the fetch is abandoned. A fetch still running is abandoned first.
    virtual void get(const QUrl& url, int transferTimeoutMs, Progress progress,
                     Finished finished) = 0;
    // Drops the fetch running, if any: none of its callbacks comes after this.
    virtual void abandon() = 0;
};

namespace remotefetch {

// A fetcher from the network module; null when the module cannot be loaded, with `error` set.
std::unique_ptr<RemoteFetch> create(QString* error);

// The module's entry point: a fetcher for interfaceVersion, else null.
using Create = RemoteFetch* (*)(int interfaceVersion);
inline constexpr char createSymbol[] = "kelvana_net_create_fetch";

} // namespace remotefetch
