// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tempfolders.h"

#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// Gives a test a working directory of its own and puts the former one back afterwards, while the
// free functions read and write whole files by path. The current directory belongs to the whole
// process, so objects that overlap must be destroyed in the reverse order of their creation.
TempProgramFolder::TempProgramFolder() : previous_(QDir::currentPath()) {
    EXPECT_TRUE(dir_.isValid());
    QDir::setCurrent(dir_.path());
}

TempProgramFolder::~TempProgramFolder() {
    // Runs before dir_ is destroyed, so the process has left the folder when QTemporaryDir removes
    // it.
    QDir::setCurrent(previous_);
}

void TempProgramFolder::write(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(file(name)).path());
    writeAll(file(name), bytes);
}

void TempProgramFolder::writeLines(const QString& name, const QStringList& lines) const {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    write(name, TextFile::encode(text, TextEncoding::Ansi));
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}
