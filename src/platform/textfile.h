// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Text files as the program meets them: a byte-order mark selects UTF-8 or UTF-16, otherwise
// the bytes are Windows-1250 (the ANSI code page of the Polish systems the data comes from).
enum class TextEncoding { Ansi, Utf8Bom, Utf16LE, Utf16BE };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Ansi;
};

namespace TextFile {

// Decides the encoding by the mark (EF BB BF, then FF FE, then FE FF), skips the mark and
// decodes. The text ends at its first NUL character.
DecodedText decode(const QByteArray& bytes);

// As decode(), but the text goes on past NUL characters, which are kept.
DecodedText decodeWhole(const QByteArray& bytes);

// Lines of a text: CR, LF and CR LF end a line (LF CR is two breaks); a final line without a
// break is a line; a break at the very end opens no further line; an empty text has no lines.
QStringList splitLines(const QString& text);

// Line `index` of a text file, as splitLines(decode(bytes)) would give it, without building the
// other lines, the file read `chunk` bytes at a time only as far as that line's end.
// ListIndexError when the file has no such line; FileOpenError when it cannot be read.
QString readLine(const QString& path, qsizetype index, qsizetype chunk = 32 * 1024);

// Line `index` of a file's bytes, as splitLines(decode(bytes)) would give it.
QString lineOf(const QByteArray& bytes, qsizetype index);

// Lines `indices` of a file's bytes, in the order asked, each as lineOf() gives it, found in one
// pass; nullopt for a line the text does not have.
std::vector<std::optional<QString>> linesOf(const QByteArray& bytes,
                                            const std::vector<qsizetype>& indices);

struct Lines {
    QStringList lines;
    TextEncoding encoding = TextEncoding::Ansi;
};

// Reads the whole file and splits it into lines; FileOpenError when it cannot be read.
Lines readLines(const QString& path);

// The bytes of a text in an encoding, with that encoding's byte-order mark.
QByteArray encode(const QString& text, TextEncoding encoding);

// Replaces the file with the lines, each ended by CR LF, atomically (a crash mid-write leaves
// the old file); FileWriteError when it cannot be written.
void writeLines(const QString& path, const QStringList& lines, TextEncoding encoding);

// Replaces the file's bytes atomically: a process killed at any moment leaves the old file or the
// new one (the new one is not flushed to the disk before it takes the name); FileWriteError
// when it cannot be written.
void writeBytes(const QString& path, const QByteArray& bytes);

// The whole file's bytes; FileOpenError when it cannot be read.
QByteArray readBytes(const QString& path);

// The bytes of a file the user may have put anything in place of: only a regular file is read
// (a FIFO or a device would never end or never answer: FileOpenError), and only up to `limit`
// bytes (FileTooLargeError beyond, checked before reading). FileOpenError when it cannot be read.
QByteArray readRegularFile(const QString& path, qint64 limit);

// Removes what writeBytes() leaves behind when its process is killed between making its new file
// and renaming it: files "NAME.XXXX.tmp" in `folder` for the given NAMEs, XXXX being the random
// part writeBytes() puts there, last changed more than `age` seconds ago (a younger one may be
// another run's write in progress). Only regular files are removed. Returns how many.
int removeStaleTemporaries(const QString& folder, const QStringList& names, int age = 60);

} // namespace TextFile
