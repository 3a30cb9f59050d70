// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/bankchoice.h"

#include "bank/questionbank.h"
#include "catalogue/importer.h"
#include "catalogue/language.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace catalogue {
namespace {

QString& startFolder() {
    static QString folder = QDir::currentPath();
    return folder;
}

const QString clearMark = QStringLiteral("wyczyść");

QStringList choiceLines(const QString& userFolder) {
    QFile file(choiceFile(userFolder));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

} // namespace

QString importedBanksFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/katalogi");
}

QString BankInfo::description() const {
    if (!imported)
        return QStringLiteral("Pytania przykładowe");
    QString text = QStringLiteral("Oficjalny katalog pytań: %1").arg(workbook);
    if (!kategoria.isEmpty())
        text += QStringLiteral(", kategoria %1").arg(kategoria);
    Language language;
    if (languageFromCode(jezyk, &language))
        text += QStringLiteral(", język %1").arg(languageName(language));
    return text + QStringLiteral(", zaimportowany %1").arg(date);
}

BankInfo bankInfo(const QString& folder) {
    BankInfo info;
    info.folder = folder;
    QFile report(folder + u'/' + reportFileName);
    if (!report.open(QIODevice::ReadOnly))
        return info;
    info.imported = true;
    QFile about(folder + u'/' + aboutFileName);
    if (about.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromUtf8(about.read(64 * 1024)).split(u'\n')) {
            const QString key = line.section(u'=', 0, 0).trimmed();
            const QString value = line.section(u'=', 1).trimmed();
            if (key == u"skoroszyt")
                info.workbook = value;
            else if (key == u"skrot")
                info.digest = value;
            else if (key == u"kategoria")
                info.kategoria = value;
            else if (key == u"jezyk")
                info.jezyk = value;
            else if (key == u"data")
                info.date = value;
        }
        return info;
    }
    // An import from before the folder recorded its facts apart: category C, in Polish.
    for (const QString& line : QString::fromUtf8(report.read(64 * 1024)).split(u'\n')) {
        if (line.startsWith(QLatin1String("Plik katalogu: ")))
            info.workbook = line.mid(15).trimmed();
        else if (line.startsWith(QLatin1String("Data importu: ")))
            info.date = line.mid(14).trimmed().section(u' ', 0, 0);
        else if (line.startsWith(QLatin1String("SHA-256: ")))
            info.digest = line.mid(9).trimmed();
        else if (line.startsWith(QLatin1String("Kategoria: ")))
            info.kategoria = line.mid(11).trimmed();
    }
    info.jezyk = QStringLiteral("pl");
    return info;
}

QStringList sameImports(const QString& root, const QString& digest, const QString& kategoria,
                        const QString& jezyk) {
    QStringList out;
    for (const QString& folder : importedFolders(root)) {
        const BankInfo info = bankInfo(folder);
        if (!digest.isEmpty() && info.digest == digest && info.kategoria == kategoria &&
            info.jezyk == jezyk)
            out << folder;
    }
    return out;
}

qint64 folderSize(const QString& folder) {
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

bool removeBank(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isSymLink() || !importedFolders(info.absolutePath()).contains(folder))
        return false;
    return QDir(folder).removeRecursively();
}

QStringList importedFolders(const QString& rootPath) {
    QStringList out;
    const QDir root(rootPath);
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFileInfo::exists(root.filePath(name) + u'/' + bank::basicFileName) &&
            QFileInfo::exists(root.filePath(name) + u'/' + reportFileName))
            out << root.filePath(name);
    return out;
}

bool rememberedClear(const QString& userFolder) {
    return choiceLines(userFolder).value(1).trimmed() == clearMark;
}

QString choiceFile(const QString& userFolder) {
    return QDir(userFolder).filePath(QStringLiteral("baza-pytan.txt"));
}

bool rememberChoice(const QString& userFolder, const QString& folder, bool clearLists) {
    QFile file(choiceFile(userFolder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString text = folder + u'\n' + (clearLists ? clearMark + u'\n' : QString());
    return file.write(text.toUtf8()) >= 0 && file.flush();
}

QString rememberedFolder(const QString& userFolder) {
    return choiceLines(userFolder).value(0).trimmed();
}

void enterRememberedFolder(const QString& userFolder, const std::function<void()>& clearLists) {
    startFolder(); // the sample's folder, before any change
    const QStringList lines = choiceLines(userFolder);
    const QString folder = lines.value(0).trimmed();
    if (!folder.isEmpty() && QFileInfo::exists(folder + u'/' + bank::basicFileName))
        QDir::setCurrent(folder);
    if (lines.value(1).trimmed() == clearMark) {
        clearLists();
        rememberChoice(userFolder, folder, false);
    }
}

QString sampleFolder() {
    return startFolder();
}

QString categoryNote() {
    const BankInfo info = bankInfo(bank::programFolder());
    if (!info.imported)
        return QStringLiteral("program edukacyjny wg zasad obowiązujących od 19 stycznia 2013, "
                              "zawiera pytania przykładowe, nie pochodzące z oficjalnej bazy.");
    return QStringLiteral("program edukacyjny wg zasad obowiązujących od 19 stycznia 2013, "
                          "zawiera pytania z oficjalnego katalogu pytań egzaminacyjnych, "
                          "zaimportowane %1.")
        .arg(info.date);
}

} // namespace catalogue
