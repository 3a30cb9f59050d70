// SPDX-License-Identifier: GPL-3.0-or-later
// The repetition file over any content: it reads in any encoding, its entries convert or raise
// the conversion error, and saving what was read gives back the same entries.
#include "fuzzsupport.h"
#include "platform/errors.h"
#include "state/userstore.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UserStore store(fuzz::scratchFolder());
    QFile file(store.path(UserStore::repeatFile(QStringLiteral("C"))));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    const std::optional<QStringList> entries = store.readRepetition(QStringLiteral("C"));
    fuzz::check(entries.has_value(), "an existing file read as missing");
    for (const QString& entry : *entries) {
        try {
            StrToInt(entry);
        } catch (const ConvertError&) {
        }
    }
    fuzz::check(store.saveRepetition(QStringLiteral("C"), *entries), "save did not write");
    const std::optional<QStringList> again = store.readRepetition(QStringLiteral("C"));
    fuzz::check(again.has_value() && *again == *entries, "saving changed the entries");
    return 0;
}
