// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/placement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// The bank files of an imported catalogue, in the bank's own line format.
namespace catalogue {

// One field of a bank line: in double quotes, a quote doubled, every line break (CR LF, CR or
// LF) one space, so that Split gives back exactly the text.
QString bankField(const QString& text);

// The media field of a question: the file's name alone, in lower case, ".jpeg" as ".jpg";
// empty for no media, a kind the bank cannot show, or a name that is no file name. Pictures are
// ".jpg"; films ".wmv" or ".mp4" (any letter case in the catalogue).
QString mediaFieldName(const QString& media);
// Whether a media field names a film.
bool isFilmField(const QString& field);

// The lines of the basic bank file (line 0 a header, then 1..podstawowych) and of the category's
// specialist bank file (line 0 a header, then its questions), by the placement, with the texts in
// `language` (the Polish ones where a row has no translation). `mediaField` gives each
// question's media field.
QStringList basicLines(const Catalogue& catalogue, const Placement& placement,
                       const std::function<QString(int)>& mediaField, const QString& source,
                       Language language = Language::Pl);
QStringList specialistLines(const Catalogue& catalogue, const Placement& placement,
                            const std::function<QString(int)>& mediaField, const QString& source,
                            Language language = Language::Pl);

// The folder's numbering file ("numeracja.txt"): category, language, the counts and the 32
// slots' ranges, one "key=value" a line.
QString numberingText(const Placement& placement, Language language);
// The official numbers ("numery.txt"): a line "bank number<TAB>Numer pytania" per bank number.
QString officialNumbersText(const Catalogue& catalogue, const Placement& placement);

// The file's bytes: Windows-1250, as the bank's own files are, when that holds every character;
// otherwise UTF-8 with its byte-order mark, which the bank reads as well. Lines end in CR LF.
QByteArray bankFileBytes(const QStringList& lines);

} // namespace catalogue
