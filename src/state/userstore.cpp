#include "state/userstore.h"

#include "platform/errors.h"
#include "platform/profileini.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <limits>

namespace {

QString withSlash(QString folder) {
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace

UserStore::UserStore() : folder_(defaultFolder()) {}

UserStore::UserStore(const QString& folder) : folder_(withSlash(folder)) {}

QString UserStore::defaultFolder() {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString appData = environment.value(QStringLiteral("APPDATA"));
    if (appData.isEmpty()) {
        for (const QString& name : environment.keys()) {
            if (name.compare(u"APPDATA", Qt::CaseInsensitive) == 0) {
                appData = environment.value(name);
                if (!appData.isEmpty())
                    break;
            }
        }
    }
    if (appData.isEmpty())
        appData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return withSlash(appData) + QStringLiteral("Zanbor/");
}

QString UserStore::statsFile(const QString& kategoria) {
    return QStringLiteral("stats") + kategoria.toLower() + QStringLiteral(".ini");
}

QString UserStore::repeatFile(const QString& kategoria) {
    return QStringLiteral("repeat-") + kategoria.toLower() + QStringLiteral(".txt");
}

QString UserStore::readini(const QString& fileName, const QString& section, const QString& key,
                           const QString& defaultValue) const {
    return ProfileIni::read(path(fileName), section, key, defaultValue);
}

void UserStore::writeini(const QString& fileName, const QString& section, const QString& key,
                         const QString& value) const {
    ProfileIni::write(path(fileName), section, key, value);
}

int UserStore::countUp(const QString& fileName, const QString& section,
                       const QString& key) const {
    const int value = StrToInt(readini(fileName, section, key, QStringLiteral("0")));
    if (value == std::numeric_limits<int>::max())
        throw KelvanaError(QStringLiteral("Licznik \"%1\" osiągnął największą możliwą wartość.")
                               .arg(key));
    const int next = value + 1;
    writeini(fileName, section, key, QString::number(next));
    return next;
}

QString UserStore::nextHistory(const QString& history, QChar outcome) {
    return QString(outcome) + history.left(4);
}

std::optional<QStringList> UserStore::readRepetition(const QString& kategoria) {
    const QString file = repeatFile(kategoria);
    const QString full = path(file);
    if (!QFileInfo(full).isFile())
        return std::nullopt;
    TextFile::Lines read = TextFile::readLines(full);
    repetitionEncodings_.insert(file, read.encoding);
    return read.lines;
}

bool UserStore::saveRepetition(const QString& kategoria, const QStringList& entries) const {
    const QString file = repeatFile(kategoria);
    const QString full = path(file);
    if (!QFileInfo::exists(full))
        return false;
    TextFile::writeLines(full, entries,
                         repetitionEncodings_.value(file, TextEncoding::Ansi));
    return true;
}
