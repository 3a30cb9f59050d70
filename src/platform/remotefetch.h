// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

// One page fetched over http(s), for the web view: a seam over Qt Network
// (platform/networkfetch.cpp).
class RemoteFetch {
public:
    struct Answer {
        QString error; // why the page did not come, in Polish; empty when it came
        QByteArray body;
        QByteArray contentType; // the Content-Type header
        QUrl url;               // the address the page came from, after redirects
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

// A fetcher over the network.
std::unique_ptr<RemoteFetch> create();

} // namespace remotefetch
