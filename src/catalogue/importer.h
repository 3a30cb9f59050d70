// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/catalogue.h"

#include <QString>
#include <atomic>
#include <functional>

// Turning the catalogue workbook and its media into a new program folder.
namespace catalogue {

struct ImportRequest {
    QString workbook;      // the catalogue's .xlsx file
    QString media;         // a folder (searched with its sub-folders) or a .zip of the media
    QString target;        // the new program folder: missing or empty
    QString programFolder; // the folder whose reference pages and program pictures are taken
    int threads = 0;       // picture workers; 0 for one per core
    QString kategoria = QStringLiteral("C"); // "A", "B", "C", "D" or "T"
    Language language = Language::Pl;        // of the bank's texts
};

struct ImportProgress {
    QString stage; // "Obrazy", ...
    qint64 done = 0, total = 0;
};

struct ImportResult {
    QString summary;    // the short Polish summary for the learner
    QString reportPath; // raport-importu.txt in the new folder
    int questionsImported = 0;
    int leftOut = 0;
    int missingMedia = 0;     // named files not in the media, or unreadable there
    int unsupportedMedia = 0; // named files of a kind the program cannot show
    int untranslated = 0;     // imported questions kept in Polish for want of the translation
    int pictures = 0, films = 0;
    int workers = 0; // picture workers used
};

// The import's report file in the new folder.
inline const QString reportFileName = QStringLiteral("raport-importu.txt");
// The folder's numbering, official numbers and the bank list's facts about the import.
inline const QString numberingFileName = QStringLiteral("numeracja.txt");
inline const QString officialNumbersFileName = QStringLiteral("numery.txt");
inline const QString aboutFileName = QStringLiteral("o-katalogu.txt");

// SHA-256 of a file's content, in hexadecimal; empty when it cannot be read.
QString fileDigest(const QString& path);

// Removes the build folders an import left behind in `folder` when it was killed: folders named
// ".NAME.import-XXXXXX", owned by this user, that no running import holds. Returns how many.
int removeStaleBuildFolders(const QString& folder);

// Builds the new folder beside the target and moves it into place only when it is complete and
// on the disk: on any failure (ImportError, with a Polish message) or when `cancel` becomes true
// (ImportCancelled), nothing is left at the target. Build folders of earlier imports killed
// beside the target are removed first. `progress` is called on the calling thread.
ImportResult importCatalogue(const ImportRequest& request,
                             const std::function<void(const ImportProgress&)>& progress = {},
                             const std::atomic<bool>* cancel = nullptr);

} // namespace catalogue
