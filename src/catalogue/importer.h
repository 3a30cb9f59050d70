#pragma once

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
    int missingMedia = 0;
    int pictures = 0, films = 0;
    int workers = 0; // picture workers used
};

// The import's report file in the new folder.
inline const QString reportFileName = QStringLiteral("raport-importu.txt");

// Builds the new folder beside the target and moves it into place only when it is complete:
// on any failure (ImportError, with a Polish message) or when `cancel` becomes true
// (ImportCancelled), nothing is left at the target. `progress` is called on the calling thread.
ImportResult importCatalogue(const ImportRequest& request,
                             const std::function<void(const ImportProgress&)>& progress = {},
                             const std::atomic<bool>* cancel = nullptr);

} // namespace catalogue
