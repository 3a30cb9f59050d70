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

// A file that cannot be opened for reading; names the full path and the system's reason.
class FileOpenError : public KelvanaError {
public:
    FileOpenError(const QString& path, const QString& reason);
    const QString& path() const { return path_; }

private:
    QString path_;
};

// A file that cannot be written; names the full path and the system's reason.
class FileWriteError : public KelvanaError {
public:
    FileWriteError(const QString& path, const QString& reason);
    const QString& path() const { return path_; }

private:
    QString path_;
};

// An index beyond the end of a line list or a field list: "List index out of bounds (%d)".
class ListIndexError : public KelvanaError {
public:
    explicit ListIndexError(qsizetype index);
    qsizetype index() const { return index_; }

private:
    qsizetype index_;
};

// A stored value that is not a whole number; quotes the value.
class ConvertError : public KelvanaError {
public:
    explicit ConvertError(const QString& value);
    const QString& value() const { return value_; }

private:
    QString value_;
};

// A broken internal assumption (a programming error, not an error of the environment).
class AssertionError : public KelvanaError {
public:
    explicit AssertionError(const QString& what);
};

// The system's reason for the last failed file operation (errno), in Polish where we know it.
QString systemErrorText(int errnoValue);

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
