// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The conversation between the trainer and its film helper (kelvana-film), over the helper's
// stdin and stdout. Plain C++, shared by both sides.
//
// The trainer sends one command a line; each carries a number of its own (`seq`, growing):
//   open <seq> <path>     opens the file (closing the film open before); the film is known
//                         by this number from then on
//   play <seq>            plays from the frame shown, paced by the frames' timestamps;
//                         after the end it starts again from the beginning
//   pause <seq>           stops where it is
//   seek <seq> <ms>       shows the frame at <ms>, keeps playing if it was
//   close <seq>           stops and releases the file
//   quit                  ends the helper (as does the end of its stdin)
//
// A line that is not exactly one of these (a number with a sign, out of range or followed by
// anything) is refused whole (commands.h).
//
// The helper answers with lines; a frame line is followed by its pixels:
//   opened <seq> <durationMs> <width> <height> <aspectWidth> <aspectHeight>
//                         the aspect: the shape the picture is meant to be seen in (its
//                         pixels need not be square), as a reduced ratio
//   failed <seq> <reason> [details]       reason: one of the kReason* words below
//   frame <film> <seq> <ms> <width> <height> <bytes>\n<bytes of pixels>
//                         <width>, <height>: as sent (at most kMaxSentWidth × kMaxSentHeight)
//                         <film>: the open command's number; <seq>: the command the frame
//                         answers (open: the first frame, seek: the frame at the position,
//                         play: every frame played); the pixels are rows of 32-bit B,G,R,0xff
//                         without padding (QImage::Format_RGB32 on a little-endian machine)
//   end <film> <seq>      the film played to its end and stands at its last frame; <seq>:
//                         the last command handled before (a command sent after it, such as
//                         a seek, may have moved the film since)
//   alive <film>          playing, with no frame due for a while (a still picture): sent
//                         every kAliveMs while no other line is
//
// Between two frames the helper reads the commands that have come, so a command is answered
// after at most one more frame, however slowly the film decodes.
//
// Answers about a film closed meanwhile may still come; the trainer drops them by <film>.

namespace filmprotocol {

inline constexpr char kOpen[] = "open";
inline constexpr char kPlay[] = "play";
inline constexpr char kPause[] = "pause";
inline constexpr char kSeek[] = "seek";
inline constexpr char kClose[] = "close";
inline constexpr char kQuit[] = "quit";

inline constexpr char kOpened[] = "opened";
inline constexpr char kFailed[] = "failed";
inline constexpr char kFrame[] = "frame";
inline constexpr char kEnd[] = "end";
inline constexpr char kAlive[] = "alive";

// How often a playing film says it is alive when it sends no frame.
inline constexpr int kAliveMs = 1000;

// Why a film could not be opened.
inline constexpr char kReasonMissing[] = "missing";         // no such file
inline constexpr char kReasonDenied[] = "denied";           // no right to read it
inline constexpr char kReasonUnreadable[] = "unreadable";   // reading it failed
inline constexpr char kReasonUnsupported[] = "unsupported"; // not a film, or one we cannot decode
inline constexpr char kReasonNoVideo[] = "novideo";         // a media file without a picture

// The largest film the helper plays (pixels of a frame); a bigger one is a broken file.
inline constexpr long long kMaxFramePixels = 4096LL * 4096LL;
// Frames go to the trainer at most this large, scaled down in their own proportions: twice the
// film panel, enough for a screen at a scale factor of 2.
inline constexpr int kMaxSentWidth = 960;
inline constexpr int kMaxSentHeight = 720;

} // namespace filmprotocol
