// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/importer.h"
#include "catalogue/placement.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The files an import writes into the new folder (README.md: the files of an imported folder)
// and the learner's summary.
namespace catalogue {

// What the import found, for the files and the report.
struct ImportFacts {
    const Catalogue& catalogue;
    const Placement& placement;
    Language language;
    QString workbookName;
    QString digest;    // SHA-256 of the workbook
    QString mediaName; // the media folder's or zip's name
    QDateTime when;    // of the import
    // Notes on questions, in the order of the catalogue's rows: media missing or unreadable,
    // media of a kind the program cannot show, texts kept in Polish.
    std::vector<Note> mediaNotes, otherKindNotes, untranslated;
    QStringList mediaFileNotes; // about the media files themselves
};

// Writes the file `fileName` of `folder`; ImportError when it cannot.
void writeFolderFile(const QString& folder, const QString& fileName, const QByteArray& bytes);

// Writes into `root` the bank files in the bank's language (and for a translated bank the
// Polish originals beside them), the numbering, the official numbers and the bank list's facts
// about the `questions` imported. `mediaField` gives each question's media field.
void writeBankFiles(const QString& root, const ImportFacts& facts,
                    const std::function<QString(int)>& mediaField, int questions);

// The import's report (raport-importu.txt): what was imported and what was left out, and why.
QString reportText(const ImportFacts& facts, const ImportResult& result);
// The short summary for the learner, naming the report at `reportPath`.
QString summaryText(const ImportFacts& facts, const ImportResult& result,
                    const QString& reportPath);

} // namespace catalogue
