// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Which question bank the trainer runs on: the sample it was installed with (the folder it was
// started in) or a catalogue imported into a folder of its own under the user's data location.
// The choice is remembered in the user data folder and takes effect at the next start, before
// anything reads the bank.
namespace catalogue {

// Where imported catalogues are made: AppLocalDataLocation + "/katalogi".
QString importedBanksFolder();

struct BankInfo {
    QString folder;
    bool imported = false; // a folder made by the import (it holds its report)
    QString workbook;      // the catalogue's file name
    QString date;          // "16.12.2026"
    QString digest;        // SHA-256 of the workbook ("" for an import that did not record it)
    QString kategoria;     // "C" ("" for an import that did not record it)
    QString jezyk;         // "pl", "en", "de", "uk" ("" as for kategoria)
    // "Pytania przykładowe" or "Oficjalny katalog pytań: katalog.xlsx, kategoria B, język
    // polski, zaimportowany 16.12.2026".
    QString description() const;
};
// What the folder's import recorded (o-katalogu.txt; the report for older imports).
BankInfo bankInfo(const QString& folder);

// The imported folders under `root` (importedBanksFolder() in the program), by name.
QStringList importedFolders(const QString& root);

// The imported folders under `root` made from a workbook of this content with the same category
// and language.
QStringList sameImports(const QString& root, const QString& digest, const QString& kategoria,
                        const QString& jezyk);

// The bytes the files under a folder take.
qint64 folderSize(const QString& folder);

// Removes an imported bank folder (one importedFolders() lists); false when any of it remains.
bool removeBank(const QString& folder);

// Whether the remembered choice asks to clear the lists at the next start.
bool rememberedClear(const QString& userFolder);

// The file in the user data folder that remembers the choice: the chosen folder's path (empty
// for the sample) and, when the learner agreed to it, "wyczyść", to clear the repetition lists
// and last questions at the next start.
QString choiceFile(const QString& userFolder);
// False when the file cannot be written.
bool rememberChoice(const QString& userFolder, const QString& folder, bool clearLists);
// The remembered folder ("" for the sample).
QString rememberedFolder(const QString& userFolder);

// At start: makes the remembered imported folder the program folder (the current directory)
// when it still holds a bank, and runs `clearLists` once when the choice asked for it. The
// folder started in is kept as the sample's.
void enterRememberedFolder(const QString& userFolder, const std::function<void()>& clearLists);
// The folder the trainer was started in (the sample's program folder).
QString sampleFolder();

// The category page's note on where the questions come from.
QString categoryNote();

} // namespace catalogue
