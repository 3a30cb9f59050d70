#include "platform/modules.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibrary>
#include <memory>

namespace {

QString& folderOverride() {
    static QString folder;
    return folder;
}

} // namespace

namespace modules {

void setFolder(const QString& folder) {
    folderOverride() = folder;
}

QString folder() {
    const QString& set = folderOverride();
    return set.isEmpty() ? QCoreApplication::applicationDirPath() : set;
}

QString fileName(const QString& name) {
    return QStringLiteral("libkelvana-%1.so").arg(name);
}

QString otherVersionError(const QString& name) {
    return QStringLiteral("Plik %1 w folderze programu pochodzi z innej wersji programu.")
        .arg(fileName(name));
}

Function resolve(const QString& name, const char* symbol, QString* error) {
    // Loaded modules stay loaded: objects they made may outlive any caller.
    static QHash<QString, std::shared_ptr<QLibrary>> loaded;
    const QString path = folder() + u'/' + fileName(name);
    std::shared_ptr<QLibrary>& library = loaded[path];
    if (!library)
        library = std::make_shared<QLibrary>(path);
    if (!library->isLoaded() && !library->load()) {
        if (error)
            *error = QStringLiteral("W folderze programu brakuje pliku %1 albo nie można go "
                                    "wczytać.")
                         .arg(fileName(name));
        return nullptr;
    }
    const auto function = reinterpret_cast<Function>(library->resolve(symbol));
    if (!function && error)
        *error = otherVersionError(name);
    return function;
}

} // namespace modules
