// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary program folder made the current directory for the life of the object, and
// helpers to put files into it.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    // Lines joined with CR LF, Windows-1250, every line ended.
    void writeLines(const QString& name, const QStringList& lines) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Bytes of a whole file (empty when missing).
QByteArray readAll(const QString& path);
void writeAll(const QString& path, const QByteArray& bytes);
