// SPDX-License-Identifier: GPL-3.0-or-later
#include "filmprocess/film.h"

#include "filmprocess/commands.h"
#include "filmprocess/protocol.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace {

// Decodes the video stream of a media file in order and turns the current frame into 32-bit
// pixels. Packets pass from the demuxer through the decoder in decode(); a frame read early waits
// in ahead_ and moves to shown_ when it becomes current, while a seek decodes through decoded_
// until it reaches the position. A buffer in ahead_ is the only mark that a frame is waiting, so
// whatever moves the stream must empty it. Conversion is put off until pixels() is called, and its
// buffer outlives the loss of the shown frame.
std::string errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

const char* reasonFor(int code) {
    using namespace filmprotocol;
    if (code == AVERROR(ENOENT) || code == AVERROR(ENOTDIR))
        return kReasonMissing;
    if (code == AVERROR(EACCES) || code == AVERROR(EPERM))
        return kReasonDenied;
    if (code == AVERROR(EIO) || code == AVERROR(EISDIR))
        return kReasonUnreadable;
    return kReasonUnsupported;
}

// Bytes after a converted picture for the scaler to write into.
constexpr size_t kScalerSlack = 1024;

} // namespace

std::unique_ptr<Film> Film::open(const std::string& path, OpenError& error) {
    using namespace filmprotocol;
    // Owned from the start, so each failing return below destroys the half-built film and frees
    // what it had acquired.
    std::unique_ptr<Film> film(new Film);
    auto fail = [&](const char* reason, std::string details) {
        error.reason = reason;
        error.details = std::move(details);
        return nullptr;
    };

    int result = avformat_open_input(&film->format_, path.c_str(), nullptr, nullptr);
    if (result < 0)
        return fail(reasonFor(result), errorText(result));
    result = avformat_find_stream_info(film->format_, nullptr);
    if (result < 0)
        return fail(kReasonUnsupported, errorText(result));

    const AVCodec* codec = nullptr;
    result = av_find_best_stream(film->format_, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (result == AVERROR_STREAM_NOT_FOUND)
        return fail(kReasonNoVideo, errorText(result));
    if (result < 0)
        return fail(kReasonUnsupported, errorText(result));
    film->stream_ = result;
    AVStream* stream = film->format_->streams[film->stream_];
    // A cover picture of a sound file is no film.
    if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
        return fail(kReasonNoVideo, "attached picture only");
    // Tells the demuxer to drop the packets of the other streams, which saves reading sound that
    // is never played.
    for (unsigned i = 0; i < film->format_->nb_streams; ++i) {
        if (static_cast<int>(i) != film->stream_)
            film->format_->streams[i]->discard = AVDISCARD_ALL;
    }

    film->decoder_ = avcodec_alloc_context3(codec);
    if (!film->decoder_)
        return fail(kReasonUnsupported, "no memory for the decoder");
    result = avcodec_parameters_to_context(film->decoder_, stream->codecpar);
    if (result >= 0) {
        film->decoder_->thread_count = 1; // small films; threads only cost memory
        result = avcodec_open2(film->decoder_, codec, nullptr);
    }
    if (result < 0)
        return fail(kReasonUnsupported, errorText(result));

    film->packet_ = av_packet_alloc();
    film->decoded_ = av_frame_alloc();
    film->shown_ = av_frame_alloc();
    film->ahead_ = av_frame_alloc();
    if (!film->packet_ || !film->decoded_ || !film->shown_ || !film->ahead_)
        return fail(kReasonUnsupported, "no memory for frames");

    // Streams need not start at timestamp 0; msOf() subtracts this and seekStream() adds it back.
    film->startPts_ = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    // The container's duration counts in AV_TIME_BASE units, the stream's in its own time base.
    // With neither known the duration stays 0.
    if (film->format_->duration > 0)
        film->durationMs_ = av_rescale(film->format_->duration, 1000, AV_TIME_BASE);
    else if (stream->duration > 0)
        film->durationMs_ = av_rescale_q(stream->duration, stream->time_base, {1, 1000});
    AVRational rate =
        stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    // Half of 1000 * den / num milliseconds: 25/1 gives 20, 30000/1001 gives 17. At least 1, so
    // that very high rates keep some tolerance in seek().
    if (rate.num > 0 && rate.den > 0)
        film->halfFrameMs_ = std::max<int64_t>(1, av_rescale(rate.den, 500, rate.num));

    if (!film->advance())
        return fail(kReasonUnsupported, "no frame could be decoded");
    // The size comes from the decoded frame, so the limit is checked against the real picture. The
    // product is widened first to keep it from overflowing an int.
    film->width_ = film->shown_->width;
    film->height_ = film->shown_->height;
    if (film->width_ <= 0 || film->height_ <= 0 ||
        static_cast<long long>(film->width_) * film->height_ > kMaxFramePixels)
        return fail(kReasonUnsupported, "bad frame size");
    AVRational sample = av_guess_sample_aspect_ratio(film->format_, stream, film->shown_);
    if (sample.num <= 0 || sample.den <= 0)
        sample = {1, 1};
    // Pixels wider or narrower than 1:4 are a broken header, not a film.
    if (av_cmp_q(sample, {1, 4}) < 0 || av_cmp_q(sample, {4, 1}) > 0)
        sample = {1, 1};
    // Frame size times pixel shape, reduced: 720 x 576 with pixels of 16:15 gives 11520:8640, that
    // is 4:3.
    av_reduce(&film->aspectWidth_, &film->aspectHeight_, int64_t(film->width_) * sample.num,
              int64_t(film->height_) * sample.den, 1 << 20);
    return film;
}

// Also runs on a film whose opening failed halfway; these FFmpeg calls accept members that are
// still null.
Film::~Film() {
    av_frame_free(&ahead_);
    av_frame_free(&shown_);
    av_frame_free(&decoded_);
    av_packet_free(&packet_);
    sws_freeContext(scaler_);
    avcodec_free_context(&decoder_);
    avformat_close_input(&format_);
}

// The next frame of the video stream in order; false at its end or when the rest cannot be
// read. Packets the decoder rejects (damaged data) are skipped.
bool Film::decode(AVFrame* into) {
    // Frames are taken out before another packet goes in, as one packet may yield several frames
    // or none. Only EAGAIN asks for more input, and once draining there is none to give.
    for (;;) {
        int result = avcodec_receive_frame(decoder_, into);
        if (result == 0) {
            lastMs_ = msOf(into);
            return true;
        }
        if (result != AVERROR(EAGAIN) || draining_)
            return false;
        result = av_read_frame(format_, packet_);
        if (result < 0) {
            // End of the file (or an unreadable rest): take what the decoder still holds.
            draining_ = true;
            avcodec_send_packet(decoder_, nullptr);
            continue;
        }
        // After a seek, packets before the first keyframe are dropped, because they build on
        // pictures the flushed decoder no longer has.
        const bool wanted = packet_->stream_index == stream_ &&
                            (!needKeyframe_ || (packet_->flags & AV_PKT_FLAG_KEY));
        if (wanted) {
            needKeyframe_ = false;
            avcodec_send_packet(decoder_, packet_);
        }
        // Each packet read holds a reference, wanted or not; the decoder keeps its own, so this
        // one is released either way.
        av_packet_unref(packet_);
    }
}

int64_t Film::msOf(const AVFrame* frame) const {
    int64_t pts = frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE)
        pts = frame->pts;
    if (pts == AV_NOPTS_VALUE)
        return lastMs_ < 0 ? 0 : lastMs_ + 2 * halfFrameMs_;
    // With a time base of 1/90000 and a start of 9000, a timestamp of 99000 becomes 1000 ms.
    return av_rescale_q(pts - startPts_, format_->streams[stream_]->time_base, {1, 1000});
}

void Film::show(AVFrame* frame) {
    // The time must be read before the move, which leaves `frame` empty. The old shown frame is
    // released first because the move overwrites it without freeing.
    shownMs_ = msOf(frame);
    av_frame_unref(shown_);
    av_frame_move_ref(shown_, frame);
    hasShown_ = true;
    converted_ = false;
}

std::optional<int64_t> Film::peek() {
    // A waiting frame is reused, so repeated calls decode once until show() empties ahead_.
    if (!ahead_->buf[0] && !decode(ahead_))
        return std::nullopt;
    return msOf(ahead_);
}

bool Film::decodedAhead() const {
    return ahead_->buf[0] != nullptr;
}

bool Film::advance() {
    if (!peek())
        return false;
    show(ahead_);
    return true;
}

bool Film::seekStream(int64_t ms) {
    const AVStream* stream = format_->streams[stream_];
    const int64_t target = startPts_ + av_rescale_q(ms, {1, 1000}, stream->time_base);
    // Backward lands on a keyframe at or before the target, from which seek() can decode forward.
    // If that fails, the file is rewound to its beginning instead, whatever `ms` was.
    int result = av_seek_frame(format_, stream_, target, AVSEEK_FLAG_BACKWARD);
    if (result < 0)
        result = avformat_seek_file(format_, -1, INT64_MIN, 0, 0, 0);
    if (result < 0)
        return false;
    // The decoder still holds frames from the old position, and may be draining; flushing makes it
    // accept packets again. The waiting frame belongs to the old position too.
    avcodec_flush_buffers(decoder_);
    av_frame_unref(ahead_);
    needKeyframe_ = true;
    draining_ = false;
    lastMs_ = -1;
    return true;
}

bool Film::seek(int64_t ms) {
    ms = std::clamp<int64_t>(ms, 0, filmprotocol::kMaxSeekMs);
    av_frame_unref(shown_);
    hasShown_ = false;
    // Tells whether the beginning has been tried already, so that the search falls back to it at
    // most once.
    bool fromStart = ms == 0;
    if (!seekStream(ms)) {
        if (fromStart || !seekStream(0))
            return false;
        fromStart = true;
    }
    for (;;) {
        // The stream ended before the position was passed: the last frame shown on the way stands,
        // if there was one.
        if (!decode(decoded_))
            return hasShown_;
        // At 25 frames a second and `ms` 1000, frames up to 1020 are taken, each replacing the one
        // before; the frame at 1040 ends the search.
        if (msOf(decoded_) <= ms + halfFrameMs_) {
            show(decoded_);
            continue;
        }
        // The frame that passed the position is the next one to play. It is kept in ahead_, which
        // seekStream() emptied, or playback would skip it.
        if (hasShown_) {
            av_frame_move_ref(ahead_, decoded_);
            return true;
        }
        // The seek landed past the position (a file without a usable index): from the start.
        if (fromStart) {
            show(decoded_);
            return true;
        }
        fromStart = true;
        if (!seekStream(0))
            return false;
    }
}

const std::vector<uint8_t>& Film::pixels(int& width, int& height) {
    if (hasShown_ && !converted_) {
        // Set before the attempt, so a frame that cannot be converted is not tried again at each
        // call and the previous picture stays.
        converted_ = true;
        const int w = shown_->width;
        const int h = shown_->height;
        // Checked again for each frame, since the size can change in the middle of a stream.
        if (w > 0 && h > 0 && static_cast<long long>(w) * h <= filmprotocol::kMaxFramePixels) {
            // A picture larger than the trainer can show goes scaled down (in its own
            // proportions), so that the window's side never copies nor scales more.
            int outW = w;
            int outH = h;
            if (w > filmprotocol::kMaxSentWidth || h > filmprotocol::kMaxSentHeight) {
                // The tighter side decides: 1920 x 1080 gives min(0.5, 0.667), so 960 x 540. The
                // lower bound of 1 keeps a very thin picture from vanishing.
                const double factor = std::min(double(filmprotocol::kMaxSentWidth) / w,
                                               double(filmprotocol::kMaxSentHeight) / h);
                outW = std::max(1, int(std::lround(w * factor)));
                outH = std::max(1, int(std::lround(h * factor)));
            }
            const int flags = outW == w ? SWS_POINT : SWS_AREA;
            // The context is reused while sizes and format stay the same and replaced otherwise,
            // so the result must be stored back.
            scaler_ =
                sws_getCachedContext(scaler_, w, h, static_cast<AVPixelFormat>(shown_->format),
                                     outW, outH, AV_PIX_FMT_BGRA, flags, nullptr, nullptr, nullptr);
            if (scaler_) {
                // The scaler's vector code may write a little past the last row: room
                // beyond the picture (never sent) keeps that inside the buffer.
                pixels_.resize(static_cast<size_t>(outW) * outH * 4 + kScalerSlack);
                uint8_t* planes[4] = {pixels_.data(), nullptr, nullptr, nullptr};
                const int strides[4] = {outW * 4, 0, 0, 0};
                sws_scale(scaler_, shown_->data, shown_->linesize, 0, h, planes, strides);
                // Set only once the buffer holds the new picture, so size and pixels belong
                // together. The vector is longer than the picture; callers must count width *
                // height * 4 bytes instead of using its size.
                pixelsWidth_ = outW;
                pixelsHeight_ = outH;
            }
        }
    }
    width = pixelsWidth_;
    height = pixelsHeight_;
    return pixels_;
}
