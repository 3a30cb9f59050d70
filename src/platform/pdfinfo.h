// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The document information of a finished PDF file, set by an incremental update: the file as
// it was, followed by a new information dictionary, a cross-reference section for it and a
// trailer that points at both. Readers take the newest definition; nothing else changes.
namespace pdfinfo {

struct DocumentInfo {
    QString title;
    QString author;
    QString creator;  // the program that made the document's content
    QString producer; // the program that wrote the PDF
    QDateTime created;
};

// Appends the update to `pdf`. False, leaving `pdf` unchanged, when its trailer cannot be read.
bool setDocumentInfo(QByteArray& pdf, const DocumentInfo& info);

} // namespace pdfinfo
