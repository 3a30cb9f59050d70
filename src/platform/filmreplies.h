// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <optional>

// Reading what the film helper (kelvana-film) says on its stdout (filmprocess/protocol.h):
// the bytes cut into lines and frames, each line checked word by word. Anything the helper
// should never say (a word too many or too few, a number out of range, a frame whose size
// does not match its pixels, a line without end) breaks the reader: the helper can no longer
// be understood, and nothing it says after counts.
namespace filmreplies {

struct Reply {
    enum class Kind { Opened, Failed, Frame, End, Alive };
    Kind kind = Kind::Alive;
    int film = 0;  // the open command's number (opened, failed: the command answered)
    int seq = 0;   // frame: the command answered; end: the last command handled
    qint64 ms = 0; // frame: its time in the film; opened: the film's length
    int width = 0; // opened, frame
    int height = 0;
    int aspectWidth = 0; // opened: the shape it is meant to be seen in
    int aspectHeight = 0;
    QByteArray reason; // failed: one of the helper's reason words; details after it
    QByteArray details;
    // frame: width × height rows of B,G,R,0xff; none when the helper could not convert it
    const char* pixels = nullptr;
    qsizetype bytes = 0;
};

// One line (without its newline) as a reply; nothing when it is not one. A frame's reply has
// its header only.
std::optional<Reply> parseLine(const QByteArray& line);

class ReplyReader {
public:
    // The longest line the helper sends (its reason words and FFmpeg's details).
    static constexpr qsizetype kMaxLine = 4096;

    // Takes the bytes read and calls onReply for every whole reply in them (a frame once its
    // pixels are all there; its pixels live until onReply returns). Returns false once the
    // reader is broken; onReply may reset() it to go on with a new helper.
    bool feed(const QByteArray& bytes, const std::function<void(const Reply&)>& onReply);
    bool broken() const { return broken_; }
    // The start of what broke it, for the log.
    const QByteArray& brokenAt() const { return brokenAt_; }
    // Bytes held back for a reply not whole yet.
    qsizetype pending() const { return input_.size(); }
    void reset();

private:
    QByteArray input_;
    std::optional<Reply> frame_; // the header of the frame whose pixels are awaited
    bool broken_ = false;
    QByteArray brokenAt_;
    quint64 resets_ = 0;
};

} // namespace filmreplies
