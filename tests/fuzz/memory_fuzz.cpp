// SPDX-License-Identifier: GPL-3.0-or-later
// The question memory file and its history over any content: reading drops what it does not
// understand and keeps the rest, and what is written reads back the same.
#include "fuzzsupport.h"
#include "platform/textfile.h"
#include "state/memory.h"
#include "state/practice.h"
#include "state/userstore.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UserStore store(fuzz::scratchFolder());
    const QString id = QStringLiteral("fuzz");
    {
        QFile file(store.path(memory::fileName(QStringLiteral("C"), id)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const memory::Memory read = memory::read(store, QStringLiteral("C"), id);
    fuzz::check(memory::Memory::parse(read.lines()) == read, "written lines read back differently");
    memory::write(store, QStringLiteral("C"), id, read);
    fuzz::check(memory::read(store, QStringLiteral("C"), id) == read,
                "the file read back differently");
    // A review of every question read keeps the others as they were.
    memory::Memory reviewed = read;
    const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    reviewed.review(1, size % 2 == 0, now);
    for (const auto& [n, record] : read.records())
        if (n != 1)
            fuzz::check(reviewed.find(n) && *reviewed.find(n) == record,
                        "a review changed another");
    fuzz::check(memory::Memory::parse(reviewed.lines()) == reviewed, "a review does not read back");

    const QStringList lines = TextFile::splitLines(TextFile::decode(fuzz::bytes(data, size)).text);
    const practice::History history = practice::History::parse(lines);
    fuzz::check(practice::History::parse(history.lines()) == history,
                "history reads back differently");
    return 0;
}
