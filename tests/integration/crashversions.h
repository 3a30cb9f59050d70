// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/memory.h"

#include <QString>
#include <QStringList>

// The file versions the crash writer stores: big enough that a write torn by a kill would show,
// and each recognisable as a whole.
namespace crash {

inline QString section() {
    return QStringLiteral("nauka");
}
inline QString key() {
    return QStringLiteral("historia");
}

// "k:" then 200 000 characters chosen by k, then ":k".
inline QString statsValue(int k) {
    return QString::number(k) + u':' + QString(200000, QChar(u'a' + k % 26)) + u':' +
           QString::number(k);
}

// 20 000 entries, all the number k.
inline QStringList repetitionEntries(int k) {
    return QStringList(20000, QString::number(k));
}

// 3000 questions, each answered right k times.
inline memory::Memory memoryVersion(int k) {
    memory::Memory memory;
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    for (int n = 1; n <= 3000; ++n)
        for (int i = 0; i < k % 5 + 1; ++i)
            memory.review(n, true, start.addDays(i));
    return memory;
}
inline QString memoryBank() {
    return QStringLiteral("crash");
}

} // namespace crash
