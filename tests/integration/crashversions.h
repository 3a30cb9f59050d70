#pragma once

#include <QString>
#include <QStringList>

// The file versions the crash writer stores: big enough that a write torn by a kill would show,
// and each recognisable as a whole.
namespace crash {

inline QString section() { return QStringLiteral("nauka"); }
inline QString key() { return QStringLiteral("historia"); }

// "k:" then 200 000 characters chosen by k, then ":k".
inline QString statsValue(int k) {
    return QString::number(k) + u':' + QString(200000, QChar(u'a' + k % 26)) + u':' +
           QString::number(k);
}

// 20 000 entries, all the number k.
inline QStringList repetitionEntries(int k) {
    return QStringList(20000, QString::number(k));
}

} // namespace crash
