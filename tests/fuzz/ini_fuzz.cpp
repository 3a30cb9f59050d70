// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics file reader and writer over any file content: reading never fails, and a
// value written is the value read back, whatever else the file holds.
#include "fuzzsupport.h"
#include "platform/profileini.h"
#include "platform/textfile.h"

#include <QFile>

// Puts the raw input on disk as the statistics file, then works on that path only through
// ProfileIni, with reads first so that the lookups meet the bytes as the fuzzer made them. The two
// writes come after, and each is followed by a read of the same first value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::scratchFolder() + QStringLiteral("statsc.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    // Closing flushes QFile's buffer; without it the reads below could meet a shorter file than
    // the input.
    file.close();

    static const char* const sections[] = {"statystyki", "Statystyki", "ostatnie", "x"};
    static const char* const keys[] = {"dobre", "zle", "last", "pytanie", "historia"};
    // The results are dropped: these twenty lookups, two of the sections differing only in case,
    // need only return.
    for (const char* section : sections)
        for (const char* key : keys)
            ProfileIni::read(path, QString::fromLatin1(section), QString::fromLatin1(key),
                             QStringLiteral("0"));

    ProfileIni::write(path, QStringLiteral("statystyki"), QStringLiteral("dobre"),
                      QStringLiteral("17"));
    fuzz::check(ProfileIni::read(path, QStringLiteral("statystyki"), QStringLiteral("dobre"),
                                 QStringLiteral("0")) == QStringLiteral("17"),
                "a written value did not read back");
    // This write goes to another section, so the check after it shows that rewriting the file
    // keeps the earlier 17.
    ProfileIni::write(path, QStringLiteral("ostatnie"), QStringLiteral("last"),
                      QStringLiteral("1297"));
    fuzz::check(ProfileIni::read(path, QStringLiteral("statystyki"), QStringLiteral("dobre"),
                                 QStringLiteral("0")) == QStringLiteral("17"),
                "a second write lost the first value");
    return 0;
}
