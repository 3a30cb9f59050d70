// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// Shared bits of the fuzz targets.
namespace fuzz {

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A scratch folder for targets that go through files: in memory where the system has one, so
// that the atomic replace (which flushes to disk) costs little.
inline const QString& scratchFolder() {
    static const QString folder = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
        QString path = base + QStringLiteral("/kelvana-fuzz-%1/").arg(getpid());
        QDir().mkpath(path);
        return path;
    }();
    return folder;
}

// A property that must hold for every input: abort so that the fuzzer keeps the input.
inline void check(bool holds, const char* what) {
    if (!holds) {
        fprintf(stderr, "property broken: %s\n", what);
        abort();
    }
}

} // namespace fuzz
