// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// Reading the trainer's commands (protocol.h) off the helper's stdin: the bytes cut into
// lines, each line checked word by word. A line that is not exactly one of the commands, or
// carries a number out of range, is refused whole.
namespace filmprotocol {

struct Command {
    enum class Kind { Open, Play, Pause, Seek, Close, Quit };
    Kind kind = Kind::Quit;
    long seq = 0;     // 0 .. kMaxSeq
    int64_t ms = 0;   // seek: 0 .. kMaxSeekMs
    std::string path; // open: the file, not empty
};

// The trainer numbers its commands with an int; a seek never goes past a day.
inline constexpr long kMaxSeq = 2147483647L;
inline constexpr int64_t kMaxSeekMs = 24LL * 60 * 60 * 1000;
// A longer line is no command (a path is at most PATH_MAX).
inline constexpr size_t kMaxCommandLine = 8192;

// One line without its newline (a '\r' before it already taken off); nothing when refused.
std::optional<Command> parseCommand(std::string_view line);

// A decimal number of plain digits (no sign, no spaces, no leading '+') not above `max`.
std::optional<int64_t> parseNumber(std::string_view word, int64_t max);

// Cuts the bytes read into lines. A line longer than the limit is dropped whole, up to its
// newline, so that what is kept never grows past the limit.
class LineReader {
public:
    explicit LineReader(size_t maxLine = kMaxCommandLine) : maxLine_(maxLine) {}

    // Calls onLine(std::string_view) for every whole line in the bytes (and those held back
    // from before), without the newline and a '\r' before it; stops early, returning false,
    // when onLine returns false.
    template <typename F> bool feed(const char* data, size_t size, F&& onLine);

    size_t pending() const { return pending_.size(); }

private:
    size_t maxLine_;
    std::string pending_;
    bool skipping_ = false; // in the rest of a line that was too long
};

template <typename F> bool LineReader::feed(const char* data, size_t size, F&& onLine) {
    const char* end = data + size;
    while (data < end) {
        const char* newline = static_cast<const char*>(std::memchr(data, '\n', size_t(end - data)));
        const char* stop = newline ? newline : end;
        if (!skipping_) {
            if (pending_.size() + size_t(stop - data) > maxLine_) {
                pending_.clear();
                skipping_ = true;
            } else {
                pending_.append(data, size_t(stop - data));
            }
        }
        if (!newline)
            break;
        data = newline + 1;
        if (skipping_) {
            skipping_ = false;
            continue;
        }
        std::string line = std::move(pending_);
        pending_.clear();
        std::string_view view(line);
        if (!view.empty() && view.back() == '\r')
            view.remove_suffix(1);
        if (!onLine(view))
            return false;
    }
    return true;
}

} // namespace filmprotocol
