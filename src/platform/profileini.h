// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Private-profile access to one INI file: one read or one write per call, nothing cached.
// Section and key names are compared without regard to case; values are plain strings.
namespace ProfileIni {

// The largest file read or written. A statistics file holds a few hundred bytes, or a learner's
// notes beside them; a larger file is not one of ours, and reading and writing it whole at
// every access (at every question shown) would cost seconds.
constexpr qint64 maxFileSize = 2 * 1024 * 1024;

// The value, or the default when the file, the section or the key is missing or the file
// cannot be read. FileTooLargeError for a file over maxFileSize, which is not read.
QString read(const QString& path, const QString& section, const QString& key,
             const QString& defaultValue);

// Stores the value, creating the file, the section and the key as needed and keeping the rest
// of the file. The file is replaced atomically. FileWriteError (naming the full path) when the
// file cannot be written, for example because its folder does not exist; FileTooLargeError for
// a file over maxFileSize, which is left as it is.
void write(const QString& path, const QString& section, const QString& key, const QString& value);

} // namespace ProfileIni
