// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/errors.h"

#include <QFileDevice>
#include <QLocale>
#include <cerrno>
#include <cstring>
#include <limits>

namespace {

// A reason given as a sentence ("Nie można utworzyć pliku PDF.") stands after a colon as a
// phrase: its first letter small (unless it begins a capitalised word such as PDF), no full stop.
QString asPhrase(QString reason) {
    reason = reason.trimmed();
    // Takes off repeated full stops too; a reason of nothing but stops ends up empty, and
    // fileMessage() then leaves out the colon.
    while (reason.endsWith(u'.'))
        reason.chop(1);
    if (reason.size() >= 2 && reason[0].isUpper() && reason[1].isLower())
        reason[0] = reason[0].toLower();
    return reason;
}

// `what` is the Polish infinitive that follows "Nie można", such as "otworzyć".
QString fileMessage(const QString& what, const QString& path, const QString& reason) {
    const QString phrase = asPhrase(reason);
    if (phrase.isEmpty())
        return QStringLiteral("Nie można %1 pliku \"%2\".").arg(what, path);
    // One arg() call fills all the places at once, so a "%1" or "%2" inside a path is kept as it
    // is; chained calls would replace it.
    return QStringLiteral("Nie można %1 pliku \"%2\": %3.").arg(what, path, phrase);
}

} // namespace

// The base class gets the text as UTF-8 for what(), while message_ keeps the original for the
// error box.
KelvanaError::KelvanaError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

// reason_ keeps the reason as given; only the message holds it reworded as a phrase.
FileOpenError::FileOpenError(const QString& path, const QString& reason)
    : KelvanaError(fileMessage(QStringLiteral("otworzyć"), path, reason)), path_(path),
      reason_(reason) {}

FileWriteError::FileWriteError(const QString& path, const QString& reason)
    : KelvanaError(fileMessage(QStringLiteral("zapisać"), path, reason)), path_(path),
      reason_(reason) {}

ListIndexError::ListIndexError(qsizetype index)
    : KelvanaError(QStringLiteral("List index out of bounds (%1)").arg(index)), index_(index) {}

ConvertError::ConvertError(const QString& value)
    : KelvanaError(QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(value)),
      value_(value) {}

// The arguments follow the numbers of the places (value, key, section, path), not the order of the
// parameters; swapping them would still compile.
ConvertError::ConvertError(const QString& value, const QString& path, const QString& section,
                           const QString& key)
    : KelvanaError(QStringLiteral("'%1' nie jest poprawną liczbą całkowitą (klucz \"%2\" w "
                                  "sekcji [%3] pliku \"%4\")")
                       .arg(value, key, section, path)),
      value_(value) {}

// Both sizes go through sizeText(), so a limit of 104857600 reads "100,0 MB".
FileTooLargeError::FileTooLargeError(const QString& path, qint64 size, qint64 limit)
    : KelvanaError(QStringLiteral("Plik \"%1\" jest zbyt duży (%2, najwyżej %3).")
                       .arg(path, sizeText(size), sizeText(limit))),
      path_(path) {}

AssertionError::AssertionError(const QString& what)
    : KelvanaError(QStringLiteral("Błąd wewnętrzny programu: %1").arg(what)) {}

// The phrases begin with a small letter and have no full stop, because fileMessage() sets them
// after a colon and adds the stop itself. A new phrase should keep to that.
QString systemErrorText(int errnoValue) {
    switch (errnoValue) {
    case ENOENT:
        return QStringLiteral("nie można odnaleźć określonego pliku");
    case ENOTDIR:
        return QStringLiteral("nie można odnaleźć określonej ścieżki");
    case EACCES:
    case EPERM:
        return QStringLiteral("odmowa dostępu");
    case EISDIR:
        return QStringLiteral("podana ścieżka jest folderem");
    case ENOSPC:
        return QStringLiteral("brak miejsca na dysku");
    case EDQUOT:
        return QStringLiteral("brak miejsca na dysku w przydziale użytkownika");
    case EROFS:
        return QStringLiteral("nośnik tylko do odczytu");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("otwarto zbyt wiele plików");
    case EIO:
        return QStringLiteral("błąd odczytu lub zapisu nośnika");
    case EFBIG:
        return QStringLiteral("plik jest zbyt duży");
    case ENAMETOOLONG:
        return QStringLiteral("zbyt długa nazwa pliku");
    case ELOOP:
        return QStringLiteral("zbyt wiele dowiązań symbolicznych w ścieżce");
    case EBUSY:
        return QStringLiteral("plik lub urządzenie jest zajęte");
    case ETXTBSY:
        return QStringLiteral("plik jest w użyciu");
    case EEXIST:
        return QStringLiteral("plik już istnieje");
    case ENOTEMPTY:
        return QStringLiteral("folder nie jest pusty");
    case ENOMEM:
        return QStringLiteral("za mało pamięci");
    case EAGAIN:
        return QStringLiteral("zasób jest chwilowo niedostępny");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("urządzenie nie istnieje");
    case EXDEV:
        return QStringLiteral("pliku nie można przenieść na inny nośnik");
    case EINVAL:
        return QStringLiteral("nieprawidłowa operacja na pliku");
    case ESTALE:
        return QStringLiteral("plik w folderze sieciowym jest już niedostępny");
    case ETIMEDOUT:
        return QStringLiteral("upłynął czas oczekiwania");
    case EINTR:
        return QStringLiteral("operacja została przerwana");
    // Zero means that no error was recorded, so no number is shown.
    case 0:
        return QStringLiteral("nieznany błąd");
    default:
        break;
    }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 32))
    // Gives the symbol, for example "błąd systemu nr 32 (EPIPE)" on Linux. It returns null for a
    // number it doesn't know, and the number then stands alone below.
    if (const char* symbol = strerrorname_np(errnoValue))
        return QStringLiteral("błąd systemu nr %1 (%2)")
            .arg(errnoValue)
            .arg(QString::fromLatin1(symbol));
#endif
    return QStringLiteral("błąd systemu nr %1").arg(errnoValue);
}

QString fileErrorText(const QFileDevice& file) {
    // The toolkit words a failed system call with strerror() of its errno: the same words
    // give that errno back.
    const QString text = file.errorString();
    // Tries each number until its words equal the file's text: "No space left on device" matches
    // ENOSPC and comes back as "brak miejsca na dysku". The range goes beyond the errno values
    // Linux defines.
    for (int e = 1; e < 256; ++e) {
        char buffer[256];
        // The GNU strerror_r, safe on any thread; it returns the words, in `buffer` or not.
        const char* words = strerror_r(e, buffer, sizeof buffer);
        // The words are in the locale's language and encoding, so they are decoded as local text
        // before comparing. If the locale's messages changed after the failure, nothing would
        // match and the kind of error below would decide.
        if (words && text == QString::fromLocal8Bit(words))
            return systemErrorText(e);
    }
    // Reached when the text isn't a system one, for example one that Qt worded itself. The answer
    // is then less exact, as only the kind of operation is known.
    switch (file.error()) {
    case QFileDevice::ReadError:
        return QStringLiteral("błąd odczytu");
    case QFileDevice::WriteError:
        return QStringLiteral("błąd zapisu");
    case QFileDevice::ResourceError:
        return QStringLiteral("brak zasobów systemu (na przykład miejsca na dysku)");
    case QFileDevice::OpenError:
        return QStringLiteral("nie można otworzyć pliku");
    case QFileDevice::AbortError:
        return QStringLiteral("operacja została przerwana");
    case QFileDevice::TimeOutError:
        return QStringLiteral("upłynął czas oczekiwania");
    case QFileDevice::RemoveError:
        return QStringLiteral("nie można usunąć pliku");
    case QFileDevice::RenameError:
        return QStringLiteral("nie można zmienić nazwy pliku");
    case QFileDevice::PositionError:
        return QStringLiteral("nie można ustawić położenia w pliku");
    case QFileDevice::ResizeError:
        return QStringLiteral("nie można zmienić rozmiaru pliku");
    case QFileDevice::PermissionsError:
        return QStringLiteral("nie można zmienić uprawnień pliku");
    case QFileDevice::CopyError:
        return QStringLiteral("nie można skopiować pliku");
    // These kinds say nothing useful about the cause, so they share the final phrase. They are
    // listed instead of covered by a default, which lets the compiler point out a kind that isn't
    // handled.
    case QFileDevice::FatalError:
    case QFileDevice::UnspecifiedError:
    case QFileDevice::NoError:
        break;
    }
    return QStringLiteral("nieznany błąd");
}

QString sizeText(qint64 bytes) {
    // Fixed to Polish, so that the decimal comma appears whatever the user's locale is.
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    // Kilobytes are rounded to whole numbers: 1700 bytes are 1.66 KB and read "2 KB". Larger units
    // keep one decimal, so 1572864 bytes read "1,5 MB".
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 KB").arg(polish.toString(double(bytes) / 1024.0, 'f', 0));
    if (bytes < qint64(1024) * 1024 * 1024)
        return QStringLiteral("%1 MB").arg(
            polish.toString(double(bytes) / (1024.0 * 1024.0), 'f', 1));
    return QStringLiteral("%1 GB").arg(
        polish.toString(double(bytes) / (1024.0 * 1024.0 * 1024.0), 'f', 1));
}

int StrToInt(const QString& text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // Catches an empty text and a sign standing alone.
    if (i == text.size())
        throw ConvertError(text);
    // Checked by hand because toLongLong() skips blanks around the number, and " 12" must be
    // refused. Comparing with '0' and '9' also keeps out digits of other scripts.
    for (qsizetype j = i; j < text.size(); ++j) {
        if (text[j] < u'0' || text[j] > u'9')
            throw ConvertError(text);
    }
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    // `ok` is false when the digits exceed even 64 bits; the comparisons catch the rest.
    // 2147483647 and -2147483648 pass, 2147483648 raises the error.
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw ConvertError(text);
    return static_cast<int>(value);
}
