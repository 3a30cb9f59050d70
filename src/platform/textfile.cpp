#include "platform/textfile.h"

#include "platform/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <bit>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cerrno>
#include <cstring>
#include <utility>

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

// Start and length of line `index` in a text whose line breaks and NUL are single code units
// (bytes of ANSI or UTF-8, or UTF-16 code units). -1 when there is no such line.
class LineFinder {
public:
    explicit LineFinder(qsizetype index) : index_(index) {}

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
        if (line_ == index_) {
            found_ = {start_, i - start_};
            return true;
        }
        ++line_;
        start_ = i + 1;
        skipLf_ = c == '\r';
        return false;
    }

    std::pair<qsizetype, qsizetype> result(qsizetype size) const {
        if (found_.first >= 0)
            return found_;
        const qsizetype end = end_ >= 0 ? end_ : size;
        if (line_ == index_ && start_ < end)
            return {start_, end - start_};
        return {-1, 0};
    }

private:
    qsizetype index_;
    qsizetype line_ = 0;
    qsizetype start_ = 0;
    qsizetype end_ = -1;
    bool skipLf_ = false;
    std::pair<qsizetype, qsizetype> found_{-1, 0};
};

std::pair<qsizetype, qsizetype> findLine(const char* data, qsizetype size, qsizetype index) {
    LineFinder finder(index);
    qsizetype i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time: only bytes below 14 need a look.
    const __m128i thirteen = _mm_set1_epi8(13);
    for (; i + 16 <= size; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, thirteen), v)));
        while (mask) {
            const int bit = std::countr_zero(mask);
            mask &= mask - 1;
            if (finder.control(i + bit, static_cast<unsigned char>(data[i + bit])))
                return finder.result(size);
        }
    }
#endif
    for (; i < size; ++i) {
        const unsigned c = static_cast<unsigned char>(data[i]);
        if (c < 14 && finder.control(i, c))
            return finder.result(size);
    }
    return finder.result(size);
}

std::pair<qsizetype, qsizetype> findLine(const char16_t* data, qsizetype size, qsizetype index) {
    LineFinder finder(index);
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

} // namespace

DecodedText decode(const QByteArray& bytes) {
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
        const qsizetype nul = bytes.indexOf('\0');
        result.text = decodeAnsi(nul < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(nul));
        return result;
    }
    const qsizetype nul = result.text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        result.text.truncate(nul);
    return result;
}

QString lineOf(const QByteArray& bytes, qsizetype index) {
    const bool utf8 = startsWith(bytes, {0xEF, 0xBB, 0xBF});
    if (utf8 || !(startsWith(bytes, {0xFF, 0xFE}) || startsWith(bytes, {0xFE, 0xFF}))) {
        // In ANSI and UTF-8, CR, LF and NUL bytes stand only for themselves: find the line in
        // the bytes and decode just that line.
        const qsizetype skip = utf8 ? 3 : 0;
        const auto [start, length] =
            findLine(bytes.constData() + skip, bytes.size() - skip, index);
        if (start < 0)
            throw ListIndexError(index);
        const QByteArrayView line(bytes.constData() + skip + start, length);
        return utf8 ? decodeWith(QStringConverter::Utf8, line) : decodeAnsi(line);
    }
    const QString text = decode(bytes).text;
    const auto [start, length] =
        findLine(reinterpret_cast<const char16_t*>(text.constData()), text.size(), index);
    if (start < 0)
        throw ListIndexError(index);
    return text.mid(start, length);
}

QString readLine(const QString& path, qsizetype index) { return lineOf(readBytes(path), index); }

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
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int err = errno;
        throw FileOpenError(path, systemErrorText(err));
    }
    if (QFileInfo(path).isDir())
        throw FileOpenError(path, systemErrorText(EISDIR));
    return file.readAll();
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
    QStringEncoder encoder(ansiCodePage, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        throw KelvanaError(QStringLiteral("Brak strony kodowej %1.").arg(ansiCodePage));
    return encoder.encode(text);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int err = errno;
        throw FileWriteError(path, err ? systemErrorText(err) : file.errorString());
    }
    if (file.write(bytes) != bytes.size()) {
        const int err = errno;
        const QString reason = err ? systemErrorText(err) : file.errorString();
        file.cancelWriting();
        throw FileWriteError(path, reason);
    }
    if (!file.commit()) {
        const int err = errno;
        throw FileWriteError(path, err ? systemErrorText(err) : file.errorString());
    }
}

void writeLines(const QString& path, const QStringList& lines, TextEncoding encoding) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    writeBytes(path, encode(text, encoding));
}

} // namespace TextFile
