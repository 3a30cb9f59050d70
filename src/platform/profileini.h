#pragma once

#include <QString>

// Private-profile access to one INI file: one read or one write per call, nothing cached.
// Section and key names are compared without regard to case; values are plain strings.
namespace ProfileIni {

// The value, or the default when the file, the section or the key is missing or the file
// cannot be read.
QString read(const QString& path, const QString& section, const QString& key,
             const QString& defaultValue);

// Stores the value, creating the file, the section and the key as needed and keeping the rest
// of the file. The file is replaced atomically. FileWriteError (naming the full path) when the
// file cannot be written, for example because its folder does not exist.
void write(const QString& path, const QString& section, const QString& key,
           const QString& value);

} // namespace ProfileIni
