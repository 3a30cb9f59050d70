#include "platform/errors.h"

#include <cerrno>
#include <cstring>
#include <limits>

KelvanaError::KelvanaError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

FileOpenError::FileOpenError(const QString& path, const QString& reason)
    : KelvanaError(QStringLiteral("Nie można otworzyć pliku \"%1\". %2").arg(path, reason)),
      path_(path) {}

FileWriteError::FileWriteError(const QString& path, const QString& reason)
    : KelvanaError(QStringLiteral("Nie można zapisać pliku \"%1\". %2").arg(path, reason)),
      path_(path) {}

ListIndexError::ListIndexError(qsizetype index)
    : KelvanaError(QStringLiteral("List index out of bounds (%1)").arg(index)), index_(index) {}

ConvertError::ConvertError(const QString& value)
    : KelvanaError(QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(value)),
      value_(value) {}

AssertionError::AssertionError(const QString& what)
    : KelvanaError(QStringLiteral("Błąd wewnętrzny programu: %1").arg(what)) {}

QString systemErrorText(int errnoValue) {
    switch (errnoValue) {
    case ENOENT:
        return QStringLiteral("Nie można odnaleźć określonego pliku.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Odmowa dostępu.");
    case EISDIR:
        return QStringLiteral("Podana ścieżka jest folderem.");
    case ENOTDIR:
        return QStringLiteral("Nie można odnaleźć określonej ścieżki.");
    case ENOSPC:
        return QStringLiteral("Za mało miejsca na dysku.");
    case EROFS:
        return QStringLiteral("Nośnik jest tylko do odczytu.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Otwarto zbyt wiele plików.");
    case 0:
        return QStringLiteral("Nieznany błąd.");
    default:
        return QString::fromLocal8Bit(std::strerror(errnoValue));
    }
}

int StrToInt(const QString& text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i == text.size())
        throw ConvertError(text);
    for (qsizetype j = i; j < text.size(); ++j) {
        if (text[j] < u'0' || text[j] > u'9')
            throw ConvertError(text);
    }
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw ConvertError(text);
    return static_cast<int>(value);
}
