// SPDX-License-Identifier: GPL-3.0-or-later
#include "filmprocess/commands.h"

#include "filmprocess/protocol.h"

#include <charconv>

namespace filmprotocol {

// Turns one line of text into a checked command, or refuses it whole. The line is cut at its first
// two spaces into a name, a sequence number and an argument, and both numeric fields pass through
// the same strict digit parser with a limit set by the caller. Nothing is kept between calls, so a
// refused line cannot affect the next one.
std::optional<int64_t> parseNumber(std::string_view word, int64_t max) {
    if (word.empty() || word.size() > 19)
        return std::nullopt;
    for (char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value > max)
        return std::nullopt;
    return value;
}

std::optional<Command> parseCommand(std::string_view line) {
    const size_t space = line.find(' ');
    const std::string_view name = line.substr(0, space);
    const std::string_view rest =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    Command command;
    if (name == kQuit) {
        // Even a trailing space after the word makes the line invalid, since the test is for the
        // space and not for text behind it.
        if (space != std::string_view::npos)
            return std::nullopt;
        command.kind = Command::Kind::Quit;
        return command;
    }
    if (name == kOpen)
        command.kind = Command::Kind::Open;
    else if (name == kPlay)
        command.kind = Command::Kind::Play;
    else if (name == kPause)
        command.kind = Command::Kind::Pause;
    else if (name == kSeek)
        command.kind = Command::Kind::Seek;
    else if (name == kClose)
        command.kind = Command::Kind::Close;
    else
        return std::nullopt;
    if (space == std::string_view::npos)
        return std::nullopt;

    // Two spaces in a row leave an empty word here, which parseNumber refuses: "play  5" is no
    // command.
    const size_t seqEnd = rest.find(' ');
    const std::optional<int64_t> seq = parseNumber(rest.substr(0, seqEnd), kMaxSeq);
    if (!seq)
        return std::nullopt;
    command.seq = long(*seq);
    // The second space alone counts as an argument, so "pause 7 " is refused below although
    // nothing follows it.
    const bool hasArgument = seqEnd != std::string_view::npos;
    const std::string_view argument = hasArgument ? rest.substr(seqEnd + 1) : std::string_view();

    switch (command.kind) {
    case Command::Kind::Open:
        // The path is the rest of the line, spaces and all; it never holds a NUL.
        if (argument.empty() || argument.find('\0') != std::string_view::npos)
            return std::nullopt;
        command.path = std::string(argument);
        return command;
    case Command::Kind::Seek: {
        if (!hasArgument)
            return std::nullopt;
        const std::optional<int64_t> ms = parseNumber(argument, kMaxSeekMs);
        if (!ms)
            return std::nullopt;
        command.ms = *ms;
        return command;
    }
    default:
        if (hasArgument)
            return std::nullopt;
        return command;
    }
}

} // namespace filmprotocol
