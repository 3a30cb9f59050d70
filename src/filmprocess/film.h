// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// One film file open for decoding: the video stream of a media file, decoded frame by frame in
// order, with one frame "shown" (the one the trainer was last sent). Times are milliseconds
// from the start of the stream.
class Film {
public:
    struct OpenError {
        const char* reason = nullptr; // one of filmprotocol::kReason*
        std::string details;          // FFmpeg's words, for the log
    };

    // Opens the file and decodes its first frame, which becomes the shown one. Returns nullptr
    // and fills `error` when the file is not a film this helper can play.
    static std::unique_ptr<Film> open(const std::string& path, OpenError& error);
    ~Film();
    Film(const Film&) = delete;
    Film& operator=(const Film&) = delete;

    int64_t durationMs() const { return durationMs_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The shape the picture is meant to be seen in, as a reduced ratio (width:height for
    // square pixels).
    int aspectWidth() const { return aspectWidth_; }
    int aspectHeight() const { return aspectHeight_; }

    // The time of the frame after the shown one, decoding it if need be; nothing at the end.
    std::optional<int64_t> peek();
    // Whether the frame after the shown one has been decoded already.
    bool decodedAhead() const;
    // Makes the next frame the shown one; false at the end (the shown one stays).
    bool advance();
    // Shows the frame at `ms`: the last one starting no later than `ms` (within half a frame),
    // decoded forward from the keyframe before it. Beyond the end that is the last frame.
    // False when no frame could be decoded (the shown one is then lost; pixels() keeps it).
    bool seek(int64_t ms);
    int64_t shownMs() const { return shownMs_; }

    // The shown frame as rows of 32-bit B,G,R,0xff pixels (converted on the first call after
    // each change). The picture stays as it was when the shown frame was lost.
    const std::vector<uint8_t>& pixels(int& width, int& height);

private:
    Film() = default;
    bool decode(AVFrame* into);
    bool seekStream(int64_t ms);
    int64_t msOf(const AVFrame* frame) const;
    void show(AVFrame* frame);

    AVFormatContext* format_ = nullptr;
    AVCodecContext* decoder_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* decoded_ = nullptr;
    AVFrame* shown_ = nullptr;
    AVFrame* ahead_ = nullptr; // the next frame, decoded early; empty when not
    int stream_ = -1;
    int64_t startPts_ = 0;
    int64_t durationMs_ = 0;
    int64_t halfFrameMs_ = 20;
    int64_t shownMs_ = 0;
    int64_t lastMs_ = -1; // of the last decoded frame, for frames without a timestamp
    int width_ = 0;
    int height_ = 0;
    int aspectWidth_ = 1;
    int aspectHeight_ = 1;
    bool needKeyframe_ = true; // after a seek the decoder starts at a keyframe
    bool draining_ = false;    // the file is read to its end; the decoder gives what it has left
    bool hasShown_ = false;
    bool converted_ = false;
    std::vector<uint8_t> pixels_;
    int pixelsWidth_ = 0;
    int pixelsHeight_ = 0;
};
