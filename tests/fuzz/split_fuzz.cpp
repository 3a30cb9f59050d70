// SPDX-License-Identifier: GPL-3.0-or-later
// Split over any line: the bytes are taken as UTF-16 code units, so lone surrogates, NULs and
// every control character reach it.
#include "bank/split.h"
#include "fuzzsupport.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString line = QString::fromUtf16(reinterpret_cast<const char16_t*>(data),
                                            static_cast<qsizetype>(size / 2));
    QStringList fields{QStringLiteral("stale")};
    Split(line, &fields);
    // Every field is made of the line's characters (a quote pair gives one), so all fields
    // together are never longer than the line, and each field needs at least one character of
    // the line or one delimiter.
    qsizetype total = 0;
    for (const QString& field : fields)
        total += field.size();
    fuzz::check(total <= line.size(), "fields longer than the line");
    fuzz::check(fields.size() <= line.size() + 1, "more fields than characters");
    fuzz::check(!fields.contains(QStringLiteral("stale")) || line.contains(u"stale"),
                "the list was not cleared");
    return 0;
}
