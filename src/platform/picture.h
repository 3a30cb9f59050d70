#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <atomic>
#include <future>
#include <memory>

class QLabel;
class QWidget;

// Pictures of the program folder shown in a picture area (the area keeps the file's name in its
// "picture" property, which tests read).
namespace picture {

// Reads a picture file. JPEG files, which are nearly all the pictures of the bank, are decoded
// straight into the window's pixel format; other formats go through the toolkit's readers.
// A null image and the reader's reason when the file cannot be read as a picture.
QImage read(const QString& path, QString* reason = nullptr);

struct Decoded {
    QImage image;   // null when the file could not be read as a picture
    QString reason; // then the reader's reason
};

// The pixels of a picture being decoded, shared by the decoding thread and the window's: the
// rows above `ready` are final. The buffer lives as long as either holds it, so that the
// window's thread may copy rows even when the decoding fails and drops its image.
struct DecodedRows {
    std::shared_ptr<uchar[]> pixels; // RGB32
    int width = 0;
    int height = 0;
    qsizetype bytesPerLine = 0;
    // The number of final rows, and `ended` once the decoding is over, whatever its outcome
    // (set after its result). Waiters are woken every few rows and at the end.
    std::atomic<int> ready{0};
    static constexpr int ended = 1 << 30;

    // The first `count` rows as an image over the shared pixels (no copy).
    QImage upper(int count) const {
        return QImage(static_cast<const uchar*>(pixels.get()), width, count, bytesPerLine,
                      QImage::Format_RGB32);
    }
};

// A reading on a worker thread. `accepted` is true as soon as the JPEG decoder has taken the
// file's header and the picture's room and is decoding its rows: from then on the reading fails
// only for a file damaged past its header. It is false when the reading ended another way
// (refused, or read by the toolkit's readers); `decoded` is then ready.
struct Reading {
    std::future<bool> accepted;
    std::future<Decoded> decoded;
    // Once accepted, the rows decoded so far, which a picture area paints while the rest
    // decodes; null when the reading offers none.
    std::shared_ptr<const DecodedRows> rows;
};

// Starts reading a picture file on a worker thread, so that it decodes on another core while
// this thread goes on; load() takes the result.
Reading readLater(const QString& path);

// Loads a picture file into a picture area; KelvanaError (FileOpenError for a missing file)
// when it cannot be read. `started`, when given, is a reading of the same file begun with
// readLater(), taken instead of reading the file again. When it has been accepted but is still
// decoding, the area takes the rest over and shows the picture at its next paint, after the
// widgets painted before it (or at the next turn of the event loop, if it is not painted): the
// page is painted while the picture decodes, and the new picture appears with it. A failure
// from then on keeps the area's old picture and is reported by the error handler afterwards.
void load(QLabel* area, const QString& path, Reading* started = nullptr);

// Loads a picture into a picture area only when its file exists and reads; nothing is reported.
void loadIfPresent(QLabel* area, const QString& path);

// A new picture area: white while empty, its picture stretched over all of it, and a thin
// border drawn over its edge (a border that took room would leave the pictures two pixels less
// than their size, and every picture would be resampled to fit). The area paints all of itself,
// so a new picture repaints the area alone, not the page and the window beneath it.
QLabel* newArea(const QString& objectName, QWidget* parent);

} // namespace picture
