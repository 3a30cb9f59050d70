// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/split.h"

#include "platform/errors.h"

namespace {

bool isBlank(QChar c) {
    return c.unicode() >= 1 && c.unicode() <= 32;
}

} // namespace

void Split(const QString& line, QStringList* fields) {
    if (!fields)
        throw AssertionError(QStringLiteral("Split: brak listy docelowej"));
    fields->clear();

    const qsizetype n = line.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && isBlank(line[i]))
            ++i;
    };

    skipBlanks();
    while (i < n) {
        QString field;
        if (line[i] == u'"') {
            ++i;
            for (;;) {
                if (i >= n)
                    break; // no closing quote: the field runs to the end of the line
                if (line[i] == u'"') {
                    if (i + 1 < n && line[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
        } else {
            const qsizetype start = i;
            while (i < n && !isBlank(line[i]) && line[i] != u',')
                ++i;
            field = line.mid(start, i - start);
        }
        fields->append(field);
        skipBlanks();
        if (i < n && line[i] == u',') {
            if (i == n - 1)
                fields->append(QString());
            ++i;
            skipBlanks();
        }
    }
}
