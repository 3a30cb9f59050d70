// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textfile.h"

#include "platform/errors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <bit>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace TextFile {

namespace {

constexpr const char* ansiCodePage = "windows-1250";

bool startsWith(const QByteArray& bytes, std::initializer_list<unsigned char> mark) {
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char b : mark) {
        if (static_cast<unsigned char>(bytes[i++]) != b)
            return false;
    }
    return true;
}

// Windows-1250 as a table, taken once from the system's converter: decoding a bank line is
// then a plain loop.
const std::array<char16_t, 256>& ansiTable() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        QStringDecoder decoder(ansiCodePage, QStringConverter::Flag::Stateless);
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString decoded = decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1))
                                                      : QString(QChar(0xFFFD));
            t[b] = decoded.isEmpty() ? char16_t(0xFFFD) : decoded.at(0).unicode();
        }
        return t;
    }();
    return table;
}

QString decodeAnsi(QByteArrayView bytes) {
    const auto& table = ansiTable();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = table[static_cast<unsigned char>(bytes[i])];
    return text;
}

// Start and length of the lines `wanted` (ascending line numbers) in a text whose line breaks
// and NUL are single code units (bytes of ANSI or UTF-8, or UTF-16 code units); start -1 for a
// line the text does not have.
class LineFinder {
public:
    using Span = std::pair<qsizetype, qsizetype>;

    explicit LineFinder(std::span<const qsizetype> wanted)
        : wanted_(wanted), found_(wanted.size(), Span{-1, 0}) {
        while (next_ < wanted_.size() && wanted_[next_] < 0)
            ++next_;
    }

    // Feeds the code unit at position i that may end a line or the text (any unit below 14);
    // returns true when the search is over.
    bool control(qsizetype i, unsigned c) {
        if (c == 0) {
            end_ = i;
            return true;
        }
        if (c != '\r' && c != '\n')
            return false;
        if (skipLf_) {
            skipLf_ = false;
            if (c == '\n' && i == start_) {
                start_ = i + 1;
                return false;
            }
        }
        if (take({start_, i - start_}))
            return true;
        ++line_;
        start_ = i + 1;
        skipLf_ = c == '\r';
        return false;
    }

    const std::vector<Span>& result(qsizetype size) {
        const qsizetype end = end_ >= 0 ? end_ : size;
        if (start_ < end)
            take({start_, end - start_});
        return found_;
    }

private:
    // Line line_ spans `span`; true when every wanted line is found.
    bool take(Span span) {
        while (next_ < wanted_.size() && wanted_[next_] == line_)
            found_[next_++] = span;
        return next_ == wanted_.size();
    }

    std::span<const qsizetype> wanted_;
    std::vector<Span> found_;
    size_t next_ = 0;
    qsizetype line_ = 0;
    qsizetype start_ = 0;
    qsizetype end_ = -1;
    bool skipLf_ = false;
};

// Feeds the finder the bytes [from, to) of `data` (positions count from `data`); true when the
// search is over.
bool scanLines(LineFinder& finder, const char* data, qsizetype from, qsizetype to) {
    qsizetype i = from;
#ifdef __SSE2__
    // Sixteen bytes at a time: only bytes below 14 need a look.
    const __m128i thirteen = _mm_set1_epi8(13);
    for (; i + 16 <= to; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, thirteen), v)));
        while (mask) {
            const int bit = std::countr_zero(mask);
            mask &= mask - 1;
            if (finder.control(i + bit, static_cast<unsigned char>(data[i + bit])))
                return true;
        }
    }
#endif
    for (; i < to; ++i) {
        const unsigned c = static_cast<unsigned char>(data[i]);
        if (c < 14 && finder.control(i, c))
            return true;
    }
    return false;
}

const std::vector<LineFinder::Span>& findLines(LineFinder& finder, const char* data,
                                               qsizetype size) {
    scanLines(finder, data, 0, size);
    return finder.result(size);
}

const std::vector<LineFinder::Span>& findLines(LineFinder& finder, const char16_t* data,
                                               qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned c = data[i];
        if (c < 14 && finder.control(i, c))
            return finder.result(size);
    }
    return finder.result(size);
}

// The byte-order mark is taken off by the caller; a second one after it is a character (U+FEFF)
// like any other, so that a line decodes the same alone and within its file.
QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless |
                                         QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// One line's bytes of an ANSI or a UTF-8 text.
QString decodeLine(bool utf8, QByteArrayView line) {
    return utf8 ? decodeWith(QStringConverter::Utf8, line) : decodeAnsi(line);
}

// Opens a file to read it whole; FileOpenError when it cannot be, or is a folder.
int openToRead(const QString& path, struct stat* info) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw FileOpenError(path, systemErrorText(errno));
    int err = 0;
    if (::fstat(fd, info) != 0)
        err = errno;
    else if (S_ISDIR(info->st_mode))
        err = EISDIR;
    if (err != 0) {
        ::close(fd);
        throw FileOpenError(path, systemErrorText(err));
    }
    return fd;
}

// Reads at most `room` bytes into `into`; 0 at the end of the file.
qsizetype readSome(int fd, char* into, qsizetype room, const QString& path) {
    for (;;) {
        const ssize_t got = ::read(fd, into, size_t(room));
        if (got >= 0)
            return got;
        if (errno != EINTR)
            throw FileOpenError(path, systemErrorText(errno));
    }
}

struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
};

} // namespace

namespace {

DecodedText decodeText(const QByteArray& bytes, bool cutAtNul) {
    DecodedText result;
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        result.encoding = TextEncoding::Utf8Bom;
        result.text = decodeWith(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    } else if (startsWith(bytes, {0xFF, 0xFE})) {
        result.encoding = TextEncoding::Utf16LE;
        result.text = decodeWith(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    } else if (startsWith(bytes, {0xFE, 0xFF})) {
        result.encoding = TextEncoding::Utf16BE;
        result.text = decodeWith(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    } else {
        result.encoding = TextEncoding::Ansi;
        // Cut at the first NUL before decoding: the decoder need not see what is never used.
        const qsizetype nul = cutAtNul ? bytes.indexOf('\0') : -1;
        result.text =
            decodeAnsi(nul < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(nul));
        return result;
    }
    const qsizetype nul = cutAtNul ? result.text.indexOf(QChar(u'\0')) : -1;
    if (nul >= 0)
        result.text.truncate(nul);
    return result;
}

} // namespace

DecodedText decode(const QByteArray& bytes) {
    return decodeText(bytes, true);
}

DecodedText decodeWhole(const QByteArray& bytes) {
    return decodeText(bytes, false);
}

std::vector<std::optional<QString>> linesOf(const QByteArray& bytes,
                                            const std::vector<qsizetype>& indices) {
    std::vector<qsizetype> wanted = indices;
    std::sort(wanted.begin(), wanted.end());
    LineFinder finder(wanted);
    std::vector<std::optional<QString>> lines(indices.size());
    auto place = [&](const std::vector<LineFinder::Span>& spans, auto&& lineAt) {
        for (size_t k = 0; k < indices.size(); ++k) {
            const auto at = std::lower_bound(wanted.begin(), wanted.end(), indices[k]);
            const auto [start, length] = spans[size_t(at - wanted.begin())];
            if (start >= 0)
                lines[k] = lineAt(start, length);
        }
    };
    const bool utf8 = startsWith(bytes, {0xEF, 0xBB, 0xBF});
    if (utf8 || !(startsWith(bytes, {0xFF, 0xFE}) || startsWith(bytes, {0xFE, 0xFF}))) {
        // In ANSI and UTF-8, CR, LF and NUL bytes stand only for themselves: find the lines in
        // the bytes and decode just those lines.
        const char* data = bytes.constData() + (utf8 ? 3 : 0);
        place(findLines(finder, data, bytes.size() - (utf8 ? 3 : 0)),
              [&](qsizetype start, qsizetype length) {
                  return decodeLine(utf8, QByteArrayView(data + start, length));
              });
        return lines;
    }
    const QString text = decode(bytes).text;
    place(findLines(finder, reinterpret_cast<const char16_t*>(text.constData()), text.size()),
          [&](qsizetype start, qsizetype length) { return text.mid(start, length); });
    return lines;
}

QString lineOf(const QByteArray& bytes, qsizetype index) {
    std::vector<std::optional<QString>> lines = linesOf(bytes, {index});
    if (!lines.front().has_value())
        throw ListIndexError(index);
    return std::move(lines.front()).value();
}

QString readLine(const QString& path, qsizetype index, qsizetype chunk) {
    // The file is read from its start only as far as the line's end: on average half of it.
    // In ANSI and UTF-8 the lines are found in the bytes as they come; a UTF-16 file is read
    // whole and taken by lineOf().
    struct stat info {};
    const Closer closer{openToRead(path, &info)};
    chunk = std::max<qsizetype>(chunk, 1);
    QByteArray bytes(qsizetype(std::max<off_t>(info.st_size, 0)) + 1, Qt::Uninitialized);
    enum class Kind { Unknown, Bytes, Utf16 } kind = Kind::Unknown;
    bool utf8 = false;
    qsizetype mark = 0; // the byte-order mark's length
    qsizetype filled = 0;
    qsizetype scanned = 0; // bytes after the mark given to the finder
    LineFinder finder(std::span<const qsizetype>(&index, 1));
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2);
        const qsizetype got = readSome(closer.fd, bytes.data() + filled,
                                       std::min(chunk, bytes.size() - filled), path);
        filled += got;
        const bool end = got == 0;
        if (kind == Kind::Unknown && (filled >= 3 || end)) {
            const QByteArray start = bytes.first(std::min<qsizetype>(filled, 3));
            utf8 = startsWith(start, {0xEF, 0xBB, 0xBF});
            mark = utf8 ? 3 : 0;
            kind = !utf8 && (startsWith(start, {0xFF, 0xFE}) || startsWith(start, {0xFE, 0xFF}))
                       ? Kind::Utf16
                       : Kind::Bytes;
        }
        if (kind == Kind::Bytes) {
            if (scanLines(finder, bytes.constData() + mark, scanned, filled - mark))
                break;
            scanned = filled - mark;
        }
        if (end)
            break;
    }
    bytes.truncate(filled);
    if (kind != Kind::Bytes)
        return lineOf(bytes, index);
    const auto [start, length] = finder.result(filled - mark).front();
    if (start < 0)
        throw ListIndexError(index);
    return decodeLine(utf8, QByteArrayView(bytes.constData() + mark + start, length));
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            ++i;
            if (c == u'\r' && i < n && text[i] == u'\n')
                ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QByteArray readBytes(const QString& path) {
    // Straight through the system: the bank is read afresh at every question shown.
    struct stat info {};
    const Closer closer{openToRead(path, &info)};
    // The size is a first guess; a file that grows or shrinks meanwhile is read to its end.
    QByteArray bytes(qsizetype(std::max<off_t>(info.st_size, 0)) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2);
        const qsizetype got =
            readSome(closer.fd, bytes.data() + filled, bytes.size() - filled, path);
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}

QByteArray readRegularFile(const QString& path, qint64 limit) {
    // Opened without waiting: a FIFO opened to read waits for a writer, which may never come.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        throw FileOpenError(path, systemErrorText(errno));
    const Closer closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw FileOpenError(path, systemErrorText(errno));
    if (S_ISDIR(info.st_mode))
        throw FileOpenError(path, systemErrorText(EISDIR));
    if (!S_ISREG(info.st_mode))
        throw FileOpenError(path, QStringLiteral("to nie jest zwykły plik"));
    if (info.st_size > limit)
        throw FileTooLargeError(path, info.st_size, limit);
    // One byte more than the bound tells a file that grew past it meanwhile.
    QByteArray bytes(qsizetype(std::min<qint64>(info.st_size, limit) + 1), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit)
                throw FileTooLargeError(path, filled, limit);
            bytes.resize(qsizetype(std::min<qint64>(qint64(bytes.size()) * 2, limit + 1)));
        }
        const qsizetype got = readSome(fd, bytes.data() + filled, bytes.size() - filled, path);
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > limit)
        throw FileTooLargeError(path, filled, limit);
    bytes.truncate(filled);
    return bytes;
}

int removeStaleTemporaries(const QString& folder, const QStringList& names, int age) {
    const QDir dir(folder);
    int removed = 0;
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-age);
    for (const QString& name : names) {
        const QStringList found = dir.entryList({name + QStringLiteral(".*.tmp")},
                                                QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& file : found) {
            // The random part writeBytes() gives its new file: a 32-bit number in base 36.
            const QStringView middle =
                QStringView(file).sliced(name.size() + 1, file.size() - name.size() - 5);
            if (middle.isEmpty() || middle.size() > 7 ||
                !std::all_of(middle.begin(), middle.end(), [](QChar c) {
                    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
                }))
                continue;
            const QByteArray path = QFile::encodeName(dir.filePath(file));
            struct stat info {};
            if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
                continue;
            if (QDateTime::fromSecsSinceEpoch(info.st_mtime, Qt::UTC) > before)
                continue;
            if (::unlink(path.constData()) == 0)
                ++removed;
        }
    }
    return removed;
}

Lines readLines(const QString& path) {
    DecodedText decoded = decode(readBytes(path));
    return {splitLines(decoded.text), decoded.encoding};
}

QByteArray encode(const QString& text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE: {
        QStringEncoder encoder(QStringConverter::Utf16LE);
        return QByteArray("\xFF\xFE", 2) + QByteArray(encoder.encode(text));
    }
    case TextEncoding::Utf16BE: {
        QStringEncoder encoder(QStringConverter::Utf16BE);
        return QByteArray("\xFE\xFF", 2) + QByteArray(encoder.encode(text));
    }
    case TextEncoding::Ansi:
        break;
    }
    // One converter for each thread: making one costs more than encoding a statistics file.
    // It keeps no state from one text to the next.
    thread_local QStringEncoder encoder(ansiCodePage, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        throw KelvanaError(QStringLiteral("Brak strony kodowej %1.").arg(ansiCodePage));
    return encoder.encode(text);
}

namespace {

bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// Writes over the file itself: the new bytes from its start, then it is cut to their length
// and flushed to the disk. Not atomic, but a killed write leaves the new text's beginning over
// the old text's end rather than an empty file.
template <typename Fail>
void writeInPlace(const QByteArray& target, const QByteArray& bytes, Fail fail) {
    const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        fail(errno);
    if (!writeAll(fd, bytes) || ::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        fail(err);
    }
    if (::close(fd) != 0)
        fail(errno);
}

} // namespace

void writeBytes(const QString& path, const QByteArray& bytes) {
    // The bytes go to a new file beside the old one, which then takes the old one's name in one
    // rename(): whenever the process is killed, the file is either the old one or the new one,
    // never a part of either. The data are not flushed before the rename: the learning page
    // writes at every question shown, and a flush cost a millisecond there, at times 17 ms.
    // Against a power cut the file system's ordering stands in: ext4 (by default) and btrfs
    // write a file's data before a rename that replaces another file, so the name does not end
    // up on an empty file; the cut may bring back the old file.
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;
    const QByteArray targetName = QFile::encodeName(target);
    auto fail = [&path](int err) {
        // A new file that cannot be made for want of a name means its folder is missing.
        throw FileWriteError(path, err == ENOENT ? QStringLiteral("nie można odnaleźć folderu")
                                                 : systemErrorText(err));
    };

    struct stat old {};
    const bool existed = ::stat(targetName.constData(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode))
        fail(EISDIR);
    // A file the user may not write stays as it is, although the folder would allow replacing it.
    if (existed && ::access(targetName.constData(), W_OK) != 0)
        fail(errno);

    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        tempName = targetName + '.' +
                   QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && existed && (errno == EACCES || errno == EPERM)) {
            // A writable file in a folder that takes no new files is written where it is.
            writeInPlace(targetName, bytes, fail);
            return;
        }
        if (fd < 0 && (errno != EEXIST || attempt == 16))
            fail(errno);
    }
    auto abandon = [&](int err) {
        ::close(fd);
        ::unlink(tempName.constData());
        fail(err);
    };
    // A file that existed keeps its permissions; a new one gets the usual ones (umask).
    if (existed && ::fchmod(fd, old.st_mode & 07777) != 0)
        abandon(errno);
    if (!writeAll(fd, bytes))
        abandon(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tempName.constData());
        fail(err);
    }
    if (::rename(tempName.constData(), targetName.constData()) != 0) {
        const int err = errno;
        ::unlink(tempName.constData());
        fail(err);
    }
}

void writeLines(const QString& path, const QStringList& lines, TextEncoding encoding) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    writeBytes(path, encode(text, encoding));
}

} // namespace TextFile
