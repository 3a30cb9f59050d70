// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/numbering.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The question bank: text files in the program folder (the current directory at the moment of
// each lookup), one question per line. Nothing is cached; every lookup reads its file afresh.
namespace bank {

inline const QString basicFileName = QStringLiteral("0wx.dll");

enum class Layout { Basic, Specialist };

// Field numbers of a question record.
namespace basic {
inline constexpr int text = 0, correct = 1, media = 2, points = 3;
}
namespace specialist {
inline constexpr int text = 0, answerA = 1, answerB = 2, answerC = 3, correct = 4, media = 5,
                     points = 6;
}

struct Location {
    QString fileName; // bare name in the program folder
    int line = 0;     // 0-based; line 0 is a header and never a question
    Layout layout = Layout::Basic;
};

// The program folder: the current directory, now.
QString programFolder();

// Specialist bank file of a category code ("02xc.dll" for "C"); empty for an unknown code.
QString specialistFileName(const QString& kategoria);

// Where question n of a category lies in the folder's numbering (numbering.h): a basic
// question n <= wspolnych is line n of the basic file, a specialist one line n - wspolnych of
// the category's file. 0 locates nothing; a number above wspolnych in an unknown category
// locates nothing.
std::optional<Location> locate(const QString& kategoria, int n, int wspolnych);
// The same in the program folder's numbering, read now.
std::optional<Location> locate(const QString& kategoria, int n);

// All lines of a bank file in the program folder (FileOpenError when it cannot be read).
QStringList readLines(const QString& fileName);

// The record at a line of a bank file, split into fields. ListIndexError for a line beyond the
// end; FileOpenError when the file cannot be read.
QStringList readRecord(const QString& fileName, int line);

// Told the file name and line of every record readRecord() reads, before it reads it: tests count
// the lookups a step makes with it. Set it while no lookup runs; by default nothing is told.
using RecordReadObserver = std::function<void(const QString& fileName, int line)>;
void setRecordReadObserver(RecordReadObserver observer);

// Locates and reads question n; nullopt where locate() finds nothing.
std::optional<QStringList> readQuestion(const QString& kategoria, int n);

// Highest valid question number of a category in the program folder's numbering
// (Numbering::total).
int categoryTotal(const QString& kategoria);

// The Polish original of the record at a line of a translated bank: the same line of
// "pl-" + fileName; nullopt where the folder has no such file.
std::optional<QStringList> readOriginal(const QString& fileName, int line);

enum class MediaKind { None, Film, Picture };

struct Media {
    QString path; // program folder + "/obrazki_kelvac/filmy/" + field
    MediaKind kind = MediaKind::None;
};

// Full path and kind of a media field: ".wmv" and ".mp4" a film, ".jpg" a picture, compared
// exactly in a folder of the original layout; in a folder with its own numbering (an imported
// one) regardless of case, and ".jpeg" and ".png" are pictures too. Anything else, a missing
// file or a path leading out of the media folder, none.
Media resolveMedia(const QString& field);

// Path of a file in the program's "obrazki_kelvac" folder (placeholder and result pictures).
QString picturePath(const QString& name);

} // namespace bank
