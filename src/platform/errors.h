// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// Errors raised by the platform operations (file access, list indexing, number conversion).
// The general error handler shows their message in an error box; nothing else catches them.
class KelvanaError : public std::runtime_error {
public:
    explicit KelvanaError(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A file that cannot be opened for reading; names the full path and the system's reason:
// "Nie można otworzyć pliku "PATH": REASON." The reason is a phrase (systemErrorText()); a
// sentence given instead is taken in as a phrase.
class FileOpenError : public KelvanaError {
public:
    FileOpenError(const QString& path, const QString& reason);
    const QString& path() const { return path_; }
    const QString& reason() const { return reason_; }

private:
    QString path_;
    QString reason_;
};

// A file that cannot be written; names the full path and the system's reason, as FileOpenError.
class FileWriteError : public KelvanaError {
public:
    FileWriteError(const QString& path, const QString& reason);
    const QString& path() const { return path_; }
    const QString& reason() const { return reason_; }

private:
    QString path_;
    QString reason_;
};

// An index beyond the end of a line list or a field list: "List index out of bounds (%d)".
class ListIndexError : public KelvanaError {
public:
    explicit ListIndexError(qsizetype index);
    qsizetype index() const { return index_; }

private:
    qsizetype index_;
};

// A stored value that is not a whole number; quotes the value, and where it is stored when
// the value came from a file.
class ConvertError : public KelvanaError {
public:
    explicit ConvertError(const QString& value);
    // The value of `key` in section `section` of the file `path`.
    ConvertError(const QString& value, const QString& path, const QString& section,
                 const QString& key);
    const QString& value() const { return value_; }

private:
    QString value_;
};

// A file larger than the program reads: names the full path, its size and the bound.
class FileTooLargeError : public KelvanaError {
public:
    FileTooLargeError(const QString& path, qint64 size, qint64 limit);
    const QString& path() const { return path_; }

private:
    QString path_;
};

// A broken internal assumption (a programming error, not an error of the environment).
class AssertionError : public KelvanaError {
public:
    explicit AssertionError(const QString& what);
};

// The system's reason for a failed file operation (an errno value) as a Polish phrase without
// a final full stop, to stand after a colon: "brak miejsca na dysku", "nośnik tylko do
// odczytu", "odmowa dostępu". A value without a phrase of its own is named by its number and
// symbol, never in the system's English words.
QString systemErrorText(int errnoValue);

class QFileDevice;
// The reason why an operation on a QFile (or QSaveFile) failed, as systemErrorText() words it:
// the errno behind the file's error text where that is one, else the kind of its error.
QString fileErrorText(const QFileDevice& file);

// A size in bytes as the messages give it ("100,0 MB", "15 KB", "12 B"; 1 KB is 1024 B).
QString sizeText(qint64 bytes);

// Element `index` of a list, or ListIndexError. Lines of a bank file and fields of a record are
// always taken through this, so a short file or record fails the same way everywhere.
template <typename List> const auto& listItem(const List& list, qsizetype index) {
    if (index < 0 || index >= list.size())
        throw ListIndexError(index);
    return list.at(index);
}

// Strict conversion of decimal text to a 32-bit integer: an optional sign followed by digits,
// within range; anything else (blanks, letters, an empty text) raises ConvertError.
int StrToInt(const QString& text);
