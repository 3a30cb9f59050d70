// SPDX-License-Identifier: GPL-3.0-or-later
// The film helper's reading of the trainer's commands: which lines are commands, which are
// refused, and how the bytes read are cut into lines.
#include "filmprocess/commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using filmprotocol::Command;
using Kind = filmprotocol::Command::Kind;

// A line and what must be read from it. Parts a command does not carry are expected at their
// defaults: 0 for the numbers, an empty path.
struct Accepted {
    const char* line;
    Kind kind;
    long seq;
    int64_t ms;
    const char* path;
};

TEST(FilmCommands, TheTrainersCommandsAreRead) {
    // One space separates the parts and the path is all that follows, so a second space already
    // belongs to it. The limits themselves are accepted: 86400000 ms is 24 * 3600 * 1000, a full
    // day. Leading zeros stay decimal, 007 being 7.
    const Accepted cases[] = {
        {"open 1 /tmp/a.wmv", Kind::Open, 1, 0, "/tmp/a.wmv"},
        {"open 7 /tmp/z spacją/ą.wmv", Kind::Open, 7, 0, "/tmp/z spacją/ą.wmv"},
        {"open 2  lead", Kind::Open, 2, 0, " lead"},
        {"play 3", Kind::Play, 3, 0, ""},
        {"pause 4", Kind::Pause, 4, 0, ""},
        {"seek 5 0", Kind::Seek, 5, 0, ""},
        {"seek 6 200", Kind::Seek, 6, 200, ""},
        {"seek 0 86400000", Kind::Seek, 0, 86400000, ""},
        {"close 2147483647", Kind::Close, 2147483647L, 0, ""},
        {"seek 1 007", Kind::Seek, 1, 7, ""},
        {"quit", Kind::Quit, 0, 0, ""},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<Command> command = filmprotocol::parseCommand(c.line);
        // This must stop the test, as the lines below dereference the optional.
        ASSERT_TRUE(command);
        EXPECT_EQ(command->kind, c.kind);
        EXPECT_EQ(command->seq, c.seq);
        EXPECT_EQ(command->ms, c.ms);
        EXPECT_EQ(command->path, c.path);
    }
}

TEST(FilmCommands, MalformedAndOverflowingLinesAreRefused) {
    // The entries are std::string so that one can hold a zero byte. Its length of 19 is given
    // because a plain literal would end at the zero and leave "open 1 /tmp/a", a valid command.
    const std::string refused[] = {
        "seek 2 9223372036854775807", // would overflow the film's time arithmetic
        "seek 2 9223372036854775808", // past the largest number
        "seek 2 99999999999999999999999",
        "seek 2 86400001", // past a day
        "seek 2 -1",
        "seek 2 +5",
        "seek 2 5 ",
        "seek 2 5x",
        "seek 2 ",
        "seek 2",
        "seek 2 0x10",
        "seek 2147483648 0", // the trainer's numbers are ints
        "seek -1 0",
        "seek  2 0",
        "play",
        "play ",
        "play x",
        "play 3 4",
        "play 3 ",
        "pause 99999999999999999999",
        "close 1 now",
        "open 1",
        "open 1 ",
        "open x /tmp/a.wmv",
        std::string("open 1 /tmp/a\0b.wmv", 19),
        "quit now",
        "quit ",
        "QUIT",
        "Play 1",
        "stop 1",
        "",
        " ",
        "frame 1 1 0 1 1 4",
    };
    for (const std::string& line : refused) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(filmprotocol::parseCommand(line));
    }
}

// Feeds the bytes in pieces, the last one perhaps shorter, and copies each line inside the
// callback. The piece must be above 0, or the loop would not advance.
std::vector<std::string> linesOf(filmprotocol::LineReader& reader, const std::string& bytes,
                                 size_t piece) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        reader.feed(bytes.data() + at, std::min(piece, bytes.size() - at),
                    [&](std::string_view line) {
                        lines.emplace_back(line);
                        return true;
                    });
    }
    return lines;
}

TEST(FilmCommands, BytesAreCutIntoLinesWhateverPiecesTheyComeIn) {
    const std::string bytes = "play 1\nseek 2 5\r\n\npause 3\nclose";
    // Sizes 1 and 2 part the CR from its LF, so the CR must be removed even when the two come in
    // different feeds.
    for (size_t piece : {size_t(1), size_t(2), size_t(5), bytes.size()}) {
        SCOPED_TRACE(piece);
        // A new reader for each size, as the unfinished "close" would otherwise run into the first
        // line of the next round.
        filmprotocol::LineReader reader;
        EXPECT_EQ(linesOf(reader, bytes, piece),
                  (std::vector<std::string>{"play 1", "seek 2 5", "", "pause 3"}));
        EXPECT_EQ(reader.pending(), 5u); // "close" waits for its newline
    }
}

TEST(FilmCommands, AnOverlongLineIsDroppedWholeAndNeverKept) {
    filmprotocol::LineReader reader(16);
    // No newline stands between the x's and "seek 1 0", so those words are the tail of the
    // overlong line and must not come out as a command.
    const std::string bytes = "play 1\n" + std::string(100, 'x') + "seek 1 0\nplay 2\n";
    // One reader serves all the sizes, which also shows that it recovers after dropping a line.
    for (size_t piece : {size_t(1), size_t(7), bytes.size()}) {
        SCOPED_TRACE(piece);
        size_t most = 0;
        std::vector<std::string> lines;
        for (size_t at = 0; at < bytes.size(); at += piece) {
            reader.feed(bytes.data() + at, std::min(piece, bytes.size() - at),
                        [&](std::string_view line) {
                            lines.emplace_back(line);
                            return true;
                        });
            // Taken after every feed: with pieces of one byte this watches the buffer at each
            // step, with the whole text only at the end.
            most = std::max(most, reader.pending());
        }
        EXPECT_EQ(lines, (std::vector<std::string>{"play 1", "play 2"}));
        EXPECT_LE(most, 16u);
    }
}

TEST(FilmCommands, ReadingStopsAtTheLineThatSaysSo) {
    filmprotocol::LineReader reader;
    const std::string bytes = "play 1\nquit\nplay 2\n";
    std::vector<std::string> lines;
    // The callback gets "quit" before it can refuse, so that line is still recorded. "play 2" is
    // in the same buffer but is no longer handed over, and feed passes the refusal on as false.
    EXPECT_FALSE(reader.feed(bytes.data(), bytes.size(), [&](std::string_view line) {
        lines.emplace_back(line);
        return line != "quit";
    }));
    EXPECT_EQ(lines, (std::vector<std::string>{"play 1", "quit"}));
}

} // namespace
