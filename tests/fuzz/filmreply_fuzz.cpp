// SPDX-License-Identifier: GPL-3.0-or-later
// The film player's reading of what its helper says: any bytes on the helper's stdout, in any
// pieces, give only replies whose numbers are in range and whose frames carry exactly their
// pixels, and what is held back never grows past a line and a frame.
#include "filmprocess/protocol.h"
#include "platform/filmreplies.h"

#include "fuzzsupport.h"

using filmreplies::Reply;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte sets the size of the pieces the bytes arrive in, as reads from a pipe.
    const size_t piece = 1 + data[0] % 97;
    const QByteArray bytes = fuzz::bytes(data + 1, size - 1);
    filmreplies::ReplyReader reader;
    const qsizetype mostHeld = filmreplies::ReplyReader::kMaxLine + 1 +
                               4 * filmprotocol::kMaxFramePixels + qsizetype(piece);
    for (qsizetype at = 0; at < bytes.size(); at += qsizetype(piece)) {
        const bool understood = reader.feed(bytes.mid(at, qsizetype(piece)), [](const Reply& r) {
            fuzz::check(r.film >= 0 && r.seq >= 0, "a negative command number");
            switch (r.kind) {
            case Reply::Kind::Opened:
                fuzz::check(r.width > 0 && r.height > 0 &&
                                qint64(r.width) * r.height <= filmprotocol::kMaxFramePixels,
                            "an opened film out of size");
                fuzz::check(r.aspectWidth > 0 && r.aspectHeight > 0, "no aspect");
                fuzz::check(r.ms >= 0, "a negative length");
                break;
            case Reply::Kind::Frame:
                fuzz::check(r.bytes == 0 || r.bytes == qsizetype(r.width) * r.height * 4,
                            "a frame whose pixels do not match its size");
                fuzz::check((r.pixels != nullptr) == (r.bytes > 0), "pixels without bytes");
                if (r.pixels) {
                    // Every byte of the frame can be read.
                    volatile char sum = 0;
                    for (qsizetype i = 0; i < r.bytes; i += 4096)
                        sum = sum + r.pixels[i];
                    sum = sum + r.pixels[r.bytes - 1];
                }
                break;
            case Reply::Kind::Failed:
                fuzz::check(!r.reason.isEmpty(), "a failure without its reason");
                break;
            case Reply::Kind::End:
            case Reply::Kind::Alive:
                break;
            }
        });
        fuzz::check(reader.pending() <= mostHeld, "more held back than a line and a frame");
        if (!understood) {
            fuzz::check(reader.broken(), "refused without being broken");
            fuzz::check(!reader.feed("alive 1\n",
                                     [](const Reply&) {
                                         fuzz::check(false, "a reply after the reader broke");
                                     }),
                        "a broken reader reads on");
            break;
        }
    }
    return 0;
}
