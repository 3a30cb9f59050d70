// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filmreplies.h"

#include "filmprocess/protocol.h"

#include <QList>

#include <climits>

namespace fp = filmprotocol;

namespace filmreplies {

namespace {

// A whole number of plain digits within [min, max], with a '-' before it where min allows.
std::optional<qint64> number(const QByteArray& word, qint64 min, qint64 max) {
    qsizetype at = 0;
    if (word.startsWith('-') && min < 0)
        at = 1;
    if (word.size() == at || word.size() - at > 18)
        return std::nullopt;
    for (qsizetype i = at; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = word.toLongLong(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

constexpr qint64 kMaxSide = fp::kMaxFramePixels;
constexpr qint64 kMaxFilmMs = 1000LL * 1000 * 1000 * 1000; // far past any film
constexpr qint64 kMaxAspect = 1 << 20;

} // namespace

std::optional<Reply> parseLine(const QByteArray& line) {
    const QList<QByteArray> words = line.split(' ');
    const QByteArray& what = words.first();
    Reply reply;
    auto at = [&](qsizetype i, qint64 min, qint64 max) {
        return i < words.size() ? number(words[i], min, max) : std::nullopt;
    };
    if (what == fp::kOpened) {
        const auto film = at(1, 0, INT_MAX), duration = at(2, 0, kMaxFilmMs),
                   width = at(3, 1, kMaxSide), height = at(4, 1, kMaxSide),
                   aspectWidth = at(5, 1, kMaxAspect), aspectHeight = at(6, 1, kMaxAspect);
        if (words.size() != 7 || !film || !duration || !width || !height || !aspectWidth ||
            !aspectHeight || *width * *height > fp::kMaxFramePixels)
            return std::nullopt;
        reply.kind = Reply::Kind::Opened;
        reply.film = int(*film);
        reply.ms = *duration;
        reply.width = int(*width);
        reply.height = int(*height);
        reply.aspectWidth = int(*aspectWidth);
        reply.aspectHeight = int(*aspectHeight);
        return reply;
    }
    if (what == fp::kFailed) {
        const auto film = at(1, 0, INT_MAX);
        if (words.size() < 3 || !film || words[2].isEmpty())
            return std::nullopt;
        reply.kind = Reply::Kind::Failed;
        reply.film = int(*film);
        reply.reason = words[2];
        reply.details = words.mid(3).join(' ');
        return reply;
    }
    if (what == fp::kFrame) {
        const auto film = at(1, 0, INT_MAX), seq = at(2, 0, INT_MAX),
                   ms = at(3, -kMaxFilmMs, kMaxFilmMs), width = at(4, 0, kMaxSide),
                   height = at(5, 0, kMaxSide), bytes = at(6, 0, 4 * fp::kMaxFramePixels);
        if (words.size() != 7 || !film || !seq || !ms || !width || !height || !bytes)
            return std::nullopt;
        const bool sized = *width > 0 && *height > 0 && *width * *height <= fp::kMaxFramePixels &&
                           *bytes == *width * *height * 4;
        // A frame the helper could not convert comes without pixels.
        if (!sized && *bytes != 0)
            return std::nullopt;
        reply.kind = Reply::Kind::Frame;
        reply.film = int(*film);
        reply.seq = int(*seq);
        reply.ms = *ms;
        reply.width = int(*width);
        reply.height = int(*height);
        reply.bytes = qsizetype(*bytes);
        return reply;
    }
    if (what == fp::kEnd) {
        const auto film = at(1, 0, INT_MAX), seq = at(2, 0, INT_MAX);
        if (words.size() != 3 || !film || !seq)
            return std::nullopt;
        reply.kind = Reply::Kind::End;
        reply.film = int(*film);
        reply.seq = int(*seq);
        return reply;
    }
    if (what == fp::kAlive) {
        const auto film = at(1, 0, INT_MAX);
        if (words.size() != 2 || !film)
            return std::nullopt;
        reply.kind = Reply::Kind::Alive;
        reply.film = int(*film);
        return reply;
    }
    return std::nullopt;
}

bool ReplyReader::feed(const QByteArray& bytes, const std::function<void(const Reply&)>& onReply) {
    if (broken_)
        return false;
    input_ += bytes;
    qsizetype at = 0;
    while (!broken_) {
        if (frame_) {
            if (input_.size() - at < frame_->bytes)
                break;
            Reply frame = *std::exchange(frame_, std::nullopt);
            frame.pixels = frame.bytes ? input_.constData() + at : nullptr;
            at += frame.bytes;
            const quint64 resets = resets_;
            onReply(frame);
            if (resets != resets_)
                return true; // a new start: what was held back is gone
            continue;
        }
        const qsizetype newline = input_.indexOf('\n', at);
        if (newline < 0) {
            if (input_.size() - at > kMaxLine) {
                broken_ = true;
                brokenAt_ = input_.mid(at, 80);
            }
            break;
        }
        const QByteArray line = input_.mid(at, newline - at);
        at = newline + 1;
        std::optional<Reply> reply = line.size() <= kMaxLine ? parseLine(line) : std::nullopt;
        if (!reply) {
            broken_ = true;
            brokenAt_ = line.left(80);
            break;
        }
        if (reply->kind == Reply::Kind::Frame) {
            frame_ = *reply;
        } else {
            const quint64 resets = resets_;
            onReply(*reply);
            if (resets != resets_)
                return true;
        }
    }
    if (broken_) {
        input_.clear();
        frame_.reset();
        return false;
    }
    input_.remove(0, at);
    return true;
}

void ReplyReader::reset() {
    ++resets_;
    input_.clear();
    frame_.reset();
    broken_ = false;
    brokenAt_.clear();
}

} // namespace filmreplies
