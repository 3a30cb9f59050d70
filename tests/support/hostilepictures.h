// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>

// Pictures that lie about themselves, for the tests: a file whose header declares a size its
// bytes do not hold (a picture bomb), and the process's memory to show that nothing was decoded.

// A picture's file with the size its header declares changed: a JPEG's frame header, a PNG's
// header chunk (with its checksum made anew).
inline QByteArray declaring(QByteArray bytes, QSize size) {
    if (bytes.startsWith("\xFF\xD8")) {
        const qsizetype frame = bytes.indexOf("\xFF\xC0");
        EXPECT_GT(frame, 0);
        bytes[frame + 5] = char(size.height() >> 8);
        bytes[frame + 6] = char(size.height() & 0xff);
        bytes[frame + 7] = char(size.width() >> 8);
        bytes[frame + 8] = char(size.width() & 0xff);
        return bytes;
    }
    auto put32 = [&](qsizetype at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char(v >> (24 - 8 * i));
    };
    put32(16, quint32(size.width()));
    put32(20, quint32(size.height()));
    quint32 crc = 0xffffffffu; // over the chunk's type and data
    for (qsizetype i = 12; i < 29; ++i) {
        crc ^= uchar(bytes[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    put32(29, ~crc);
    return bytes;
}

// A JPEG of a few kilobytes (64 × 48 points of dark red) that declares 30000 × 30000 points:
// 3.6 GB, were it ever decoded.
inline QByteArray jpegBomb() {
    QImage small(64, 48, QImage::Format_RGB32);
    small.fill(Qt::darkRed);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(small.save(&buffer, "JPG"));
    return declaring(jpeg, {30000, 30000});
}

// A value from /proc/<pid>/status in kB ("VmRSS", "VmHWM"; pid 0 for this process); -1 when
// the process is gone.
inline qint64 processStatusKb(qint64 pid, const char* field) {
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid)
                     : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// This process's peak resident memory in kB.
inline qint64 peakMemoryKb() {
    return processStatusKb(0, "VmHWM");
}
