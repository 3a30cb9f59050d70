#include "platform/textfile.h"

#include "platform/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>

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

QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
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
        QStringDecoder decoder(ansiCodePage, QStringConverter::Flag::Stateless);
        if (!decoder.isValid())
            throw KelvanaError(QStringLiteral("Brak strony kodowej %1.").arg(ansiCodePage));
        result.text = decoder.decode(nul < 0 ? QByteArrayView(bytes)
                                             : QByteArrayView(bytes).first(nul));
        return result;
    }
    const qsizetype nul = result.text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        result.text.truncate(nul);
    return result;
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
