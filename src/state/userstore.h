// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/textfile.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The per-user data folder and its files: a statistics file "stats<c>.ini" and a repetition
// file "repeat-<c>.txt" per category (c the lower-case category code). Every value is read or
// written by its own access; nothing is cached. The program never creates the folder.
class UserStore {
public:
    // The folder from the environment: APPDATA (name looked up without regard to case) +
    // "/Zanbor/", or the per-user data location + "/Zanbor/" where APPDATA is unset or empty.
    UserStore();
    // A fixed folder (tests).
    explicit UserStore(const QString& folder);

    static QString defaultFolder();
    // Ends with a slash.
    const QString& folder() const { return folder_; }
    QString path(const QString& fileName) const { return folder_ + fileName; }

    static QString statsFile(const QString& kategoria);
    static QString repeatFile(const QString& kategoria);

    // The largest repetition file read (some 150 000 entries): a larger one is not one of ours,
    // and a list box of millions of entries would take minutes and gigabytes.
    static constexpr qint64 maxRepetitionSize = 1024 * 1024;

    // The files this folder holds for the program, by name.
    static QStringList ownFiles();
    // Removes the new files that writes killed half-way left beside the program's own files
    // (never anything else). Returns how many.
    int removeLeftovers() const;
    // After a change of bank the same numbers name other questions: every category's
    // repetition list is emptied and its last question set back to 1 (only where the
    // category's statistics file exists: none is made). Nothing else is touched.
    void forgetBankNumbers() const;

    // The value, or the default when the file, section or key is missing.
    QString readini(const QString& fileName, const QString& section, const QString& key,
                    const QString& defaultValue) const;
    // FileWriteError naming the full path when the file cannot be written.
    void writeini(const QString& fileName, const QString& section, const QString& key,
                  const QString& value) const;
    // A statistics file too large to be one of ours (see ProfileIni::maxFileSize) is left as it
    // is: the learner is told once in a run, reads of it give their defaults, writes to it are
    // not made.

    // Adds 1 to a counter: read with the default "0", strict conversion (ConvertError quoting
    // the stored value and naming its file, nothing written), add 1, write back. Returns the new
    // value.
    int countUp(const QString& fileName, const QString& section, const QString& key) const;

    // The result history after an examination: the outcome digit in front of the first four
    // characters of the old history.
    static QString nextHistory(const QString& history, QChar outcome);
    // The result history of a category that has none yet: five examinations not taken ("2",
    // no result), so the stars are grey until examinations fill them.
    static inline const QString noHistory = QStringLiteral("22222");

    // Reads the category's repetition file (BOM detection; one entry a line, empty lines too)
    // and remembers its encoding for saving. nullopt when the file does not exist. NUL
    // characters and other control characters are dropped wherever they stand, and a line that
    // held nothing else with them, so that they never take the entries after them. A file over
    // maxRepetitionSize is not read (the learner is told once in a run) and never written.
    std::optional<QStringList> readRepetition(const QString& kategoria);
    // Replaces the category's repetition file with the entries, each ended by CR LF, in the
    // encoding it was last read in (ANSI when it was not read in this run). Does nothing when
    // the file does not exist. Returns whether it wrote.
    bool saveRepetition(const QString& kategoria, const QStringList& entries) const;

private:
    // Tells the learner, once in a run for each file, that the file is too large to be used.
    void refuse(const QString& message, const QString& consequence) const;

    QString folder_;
    QHash<QString, TextEncoding> repetitionEncodings_;
    mutable QSet<QString> refused_;
};
