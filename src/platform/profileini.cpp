#include "platform/profileini.h"

#include "platform/errors.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace ProfileIni {

namespace {

// Names and values are kept as their Windows-1250 bytes, as the files hold them.
std::string toBytes(const QString& text) { return TextFile::encode(text, TextEncoding::Ansi).toStdString(); }

QString fromBytes(const char* bytes) {
    QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes, qsizetype(std::strlen(bytes))));
}

void configure(CSimpleIniA& ini) {
    ini.SetUnicode(false);
    ini.SetSpaces(false);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
}

} // namespace

QString read(const QString& path, const QString& section, const QString& key,
             const QString& defaultValue) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return defaultValue;
    const QByteArray bytes = file.readAll();
    CSimpleIniA ini;
    configure(ini);
    if (ini.LoadData(bytes.constData(), size_t(bytes.size())) < 0)
        return defaultValue;
    const char* value = ini.GetValue(toBytes(section).c_str(), toBytes(key).c_str(), nullptr);
    return value ? fromBytes(value) : defaultValue;
}

void write(const QString& path, const QString& section, const QString& key,
           const QString& value) {
    CSimpleIniA ini;
    configure(ini);
    QFile file(path);
    if (file.exists()) {
        errno = 0;
        if (!file.open(QIODevice::ReadOnly))
            throw FileWriteError(path, systemErrorText(errno));
        const QByteArray bytes = file.readAll();
        file.close();
        if (ini.LoadData(bytes.constData(), size_t(bytes.size())) < 0)
            throw FileWriteError(path, QStringLiteral("Za mało pamięci."));
    }
    if (ini.SetValue(toBytes(section).c_str(), toBytes(key).c_str(), toBytes(value).c_str()) < 0)
        throw FileWriteError(path, QStringLiteral("Za mało pamięci."));
    std::string out;
    if (ini.Save(out, false) < 0)
        throw FileWriteError(path, QStringLiteral("Za mało pamięci."));
    // Windows line breaks, as in files made on the systems the program came from.
    QByteArray bytes;
    bytes.reserve(qsizetype(out.size() + out.size() / 8));
    for (char c : out) {
        if (c == '\n')
            bytes.append('\r');
        bytes.append(c);
    }
    TextFile::writeBytes(path, bytes);
}

} // namespace ProfileIni
