// SPDX-License-Identifier: GPL-3.0-or-later
// The film helper's command reader: any bytes on its stdin are cut into lines no longer than
// the limit, and a line read as a command has every number in range and reads the same when
// written out again.
#include "filmprocess/commands.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

std::string written(const filmprotocol::Command& command) {
    using Kind = filmprotocol::Command::Kind;
    const std::string seq = std::to_string(command.seq);
    switch (command.kind) {
    case Kind::Open:
        return "open " + seq + ' ' + command.path;
    case Kind::Play:
        return "play " + seq;
    case Kind::Pause:
        return "pause " + seq;
    case Kind::Seek:
        return "seek " + seq + ' ' + std::to_string(command.ms);
    case Kind::Close:
        return "close " + seq;
    case Kind::Quit:
        return "quit";
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte sets the size of the pieces the bytes arrive in, as reads from a pipe.
    const size_t piece = 1 + data[0] % 64;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const size_t count = size - 1;
    filmprotocol::LineReader reader(256);
    for (size_t at = 0; at < count; at += piece) {
        reader.feed(bytes + at, std::min(piece, count - at), [](std::string_view line) {
            check(line.size() <= 256, "a line longer than the limit");
            const std::optional<filmprotocol::Command> command = filmprotocol::parseCommand(line);
            if (!command)
                return true;
            check(command->seq >= 0 && command->seq <= filmprotocol::kMaxSeq, "seq out of range");
            check(command->ms >= 0 && command->ms <= filmprotocol::kMaxSeekMs, "ms out of range");
            check(command->kind != filmprotocol::Command::Kind::Open || !command->path.empty(),
                  "open without a path");
            const std::optional<filmprotocol::Command> again =
                filmprotocol::parseCommand(written(*command));
            check(again && again->kind == command->kind && again->seq == command->seq &&
                      again->ms == command->ms && again->path == command->path,
                  "a command reads differently when written out again");
            return true;
        });
        check(reader.pending() <= 256, "more than a line kept");
    }
    return 0;
}
