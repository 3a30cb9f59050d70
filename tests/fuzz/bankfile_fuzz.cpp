// SPDX-License-Identifier: GPL-3.0-or-later
// The bank file decoder and line breaker: the single-line path (the one every question lookup
// takes) must give exactly what decoding the whole file and breaking it into lines gives, and
// every line must split.
#include "bank/split.h"
#include "fuzzsupport.h"
#include "platform/errors.h"
#include "platform/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    const DecodedText decoded = TextFile::decode(bytes);
    fuzz::check(!decoded.text.contains(QChar(0)), "a NUL survived decoding");
    const QStringList lines = TextFile::splitLines(decoded.text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        fuzz::check(TextFile::lineOf(bytes, i) == lines.at(i), "lineOf differs from splitLines");
        QStringList fields;
        Split(lines.at(i), &fields);
    }
    bool raised = false;
    try {
        TextFile::lineOf(bytes, lines.size());
    } catch (const ListIndexError&) {
        raised = true;
    }
    fuzz::check(raised, "a line past the end did not raise");
    for (const QString& line : lines)
        fuzz::check(!line.contains(u'\r') && !line.contains(u'\n'), "a break inside a line");
    return 0;
}
