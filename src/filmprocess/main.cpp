// SPDX-License-Identifier: GPL-3.0-or-later
// kelvana-film: the trainer's film helper. It plays one film at a time, decoding it with FFmpeg
// and sending its frames to the trainer, which draws them. Playing films in a process of their
// own keeps the decoders' memory out of the trainer, and the trainer ends the helper when no
// film has been open for a while. The conversation is described in protocol.h.
//
// A film that cannot be read or decoded is answered with "failed"; nothing about a film may
// end the helper. It ends on "quit", at the end of its stdin (the trainer is gone) or when its
// stdout is closed.
#include "filmprocess/commands.h"
#include "filmprocess/film.h"
#include "filmprocess/protocol.h"

extern "C" {
#include <libavutil/log.h>
}

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
namespace fp = filmprotocol;

// The trainer stopped reading: there is nobody left to play for.
struct TrainerGone {};

void writeAll(const void* data, size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw TrainerGone{};
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
}

Clock::time_point lastWrite;

void writeLine(const std::string& line) {
    writeAll((line + '\n').data(), line.size() + 1);
    lastWrite = Clock::now();
}

// A pause before every frame decoded while playing (and before a film is opened), to try the
// trainer against a helper that decodes slowly (KELVANA_FILM_DELAY_MS, milliseconds; none when
// unset).
std::chrono::milliseconds frameDelay() {
    static const std::chrono::milliseconds delay = [] {
        const char* text = std::getenv("KELVANA_FILM_DELAY_MS");
        const std::optional<int64_t> ms =
            text ? filmprotocol::parseNumber(text, 60000) : std::nullopt;
        return std::chrono::milliseconds(ms.value_or(0));
    }();
    return delay;
}

void crawl() {
    if (frameDelay().count() > 0)
        std::this_thread::sleep_for(frameDelay());
}

class Helper {
public:
    // Handles one command line; false on "quit".
    bool handle(std::string_view line);
    // Sends the frame due now when playing; otherwise returns how long input may be awaited
    // (milliseconds, -1: as long as it takes).
    int tick();
    // Lets the film go (when memory ran out on it).
    void closeFilm() { close(); }

private:
    void open(long seq, const std::string& path);
    void play(long seq);
    void seek(long seq, int64_t ms);
    void close();
    void sendShown(long seq);
    void anchor();

    std::unique_ptr<Film> film_;
    long filmSeq_ = 0;
    long playSeq_ = 0;
    long lastSeq_ = 0; // of the last command handled
    bool playing_ = false;
    bool atEnd_ = false;
    // While playing, the frame of time anchorMs_ is due at anchorTime_.
    Clock::time_point anchorTime_;
    int64_t anchorMs_ = 0;
};

bool Helper::handle(std::string_view line) {
    using Kind = fp::Command::Kind;
    const std::optional<fp::Command> command = fp::parseCommand(line);
    if (!command) {
        if (!line.empty())
            std::fprintf(stderr, "kelvana-film: command refused: %.*s\n",
                         static_cast<int>(std::min<size_t>(line.size(), 200)), line.data());
        return true;
    }
    if (command->kind == Kind::Quit)
        return false;
    lastSeq_ = command->seq;
    switch (command->kind) {
    case Kind::Open:
        open(command->seq, command->path);
        break;
    case Kind::Play:
        play(command->seq);
        break;
    case Kind::Pause:
        playing_ = false;
        break;
    case Kind::Seek:
        seek(command->seq, command->ms);
        break;
    case Kind::Close:
        close();
        break;
    case Kind::Quit:
        break;
    }
    return true;
}

void Helper::open(long seq, const std::string& path) {
    close();
    Film::OpenError error;
    crawl();
    try {
        film_ = Film::open(path, error);
    } catch (const std::bad_alloc&) {
        error = {fp::kReasonUnsupported, "out of memory"};
    }
    if (!film_) {
        writeLine(std::string(fp::kFailed) + ' ' + std::to_string(seq) + ' ' + error.reason + ' ' +
                  error.details);
        return;
    }
    filmSeq_ = seq;
    writeLine(std::string(fp::kOpened) + ' ' + std::to_string(seq) + ' ' +
              std::to_string(film_->durationMs()) + ' ' + std::to_string(film_->width()) + ' ' +
              std::to_string(film_->height()) + ' ' + std::to_string(film_->aspectWidth()) + ' ' +
              std::to_string(film_->aspectHeight()));
    sendShown(seq);
}

void Helper::play(long seq) {
    if (!film_)
        return;
    playSeq_ = seq;
    if (atEnd_) {
        // Played to the end: again from the beginning.
        atEnd_ = false;
        film_->seek(0);
        sendShown(seq);
    }
    playing_ = true;
    anchor();
}

void Helper::seek(long seq, int64_t ms) {
    if (!film_)
        return;
    atEnd_ = false;
    film_->seek(ms);
    sendShown(seq);
    if (playing_)
        anchor();
}

void Helper::close() {
    film_.reset();
    playing_ = false;
    atEnd_ = false;
}

void Helper::anchor() {
    anchorTime_ = Clock::now();
    anchorMs_ = film_->shownMs();
}

void Helper::sendShown(long seq) {
    int width = 0;
    int height = 0;
    const std::vector<uint8_t>& pixels = film_->pixels(width, height);
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    writeLine(std::string(fp::kFrame) + ' ' + std::to_string(filmSeq_) + ' ' + std::to_string(seq) +
              ' ' + std::to_string(film_->shownMs()) + ' ' + std::to_string(width) + ' ' +
              std::to_string(height) + ' ' + std::to_string(bytes));
    writeAll(pixels.data(), bytes);
}

int Helper::tick() {
    if (!playing_)
        return -1;
    if (!film_->decodedAhead())
        crawl();
    const std::optional<int64_t> next = film_->peek();
    if (!next) {
        playing_ = false;
        atEnd_ = true;
        writeLine(std::string(fp::kEnd) + ' ' + std::to_string(filmSeq_) + ' ' +
                  std::to_string(lastSeq_));
        return -1;
    }
    const Clock::time_point due = anchorTime_ + std::chrono::milliseconds(*next - anchorMs_);
    const Clock::time_point now = Clock::now();
    if (due > now) {
        // A frame far ahead (a still picture): the trainer hears every second that the film
        // still plays.
        if (now - lastWrite >= std::chrono::milliseconds(fp::kAliveMs))
            writeLine(std::string(fp::kAlive) + ' ' + std::to_string(filmSeq_));
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - now).count();
        return static_cast<int>(std::min<long long>(wait, fp::kAliveMs));
    }
    film_->advance();
    sendShown(playSeq_);
    // Far behind (the trainer was busy): carry on from here rather than rush to catch up.
    if (now - due > std::chrono::milliseconds(250))
        anchor();
    return 0;
}

// Between any two frames the helper looks at its input (without waiting when a frame is due
// already), so a command is handled after at most one frame however slowly the film decodes.
int run() {
    Helper helper;
    fp::LineReader reader;
    char buffer[4096];
    for (;;) {
        int timeout = -1;
        try {
            timeout = helper.tick();
        } catch (const std::bad_alloc&) {
            helper.closeFilm();
        }
        pollfd in{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&in, 1, timeout);
        if (ready < 0 && errno != EINTR)
            return 1;
        if (ready <= 0)
            continue;
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return 0; // the trainer is gone
        const bool goOn = reader.feed(buffer, static_cast<size_t>(got), [&](std::string_view line) {
            try {
                return helper.handle(line);
            } catch (const std::bad_alloc&) {
                helper.closeFilm();
                return true;
            }
        });
        if (!goOn)
            return 0;
    }
}

} // namespace

int main() {
    std::signal(SIGPIPE, SIG_IGN); // a closed stdout shows as a failed write
    // Room in the pipe for a whole frame, so that the trainer gets each in one read rather
    // than in 64 KiB pieces. Where the system allows less (or stdout is no pipe) it stays.
    ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20);
    av_log_set_level(std::getenv("KELVANA_FILM_LOG") ? AV_LOG_INFO : AV_LOG_QUIET);
    try {
        return run();
    } catch (const TrainerGone&) {
        return 0;
    }
}
