// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/split.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

namespace {

// Checks Split against a table: each row holds a line and the fields it must give, and the
// parameterised test runs once per row. The rows pin down how commas, blanks and quotes work
// together. A separate test covers the call without a target list.
struct SplitCase {
    const char16_t* line;
    QStringList fields;
};

class SplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, SplitsLineIntoFields) {
    const SplitCase& c = GetParam();
    // The list starts with an entry already in it, so a Split that appended to its target instead
    // of replacing it would fail.
    QStringList fields{QStringLiteral("left over")};
    Split(QString::fromUtf16(c.line), &fields);
    EXPECT_EQ(fields, c.fields) << QString::fromUtf16(c.line).toStdString();
}

// A closing comma adds an empty field, but not when a blank follows it: "a," gives two fields, "a,
// " one. A quote opens a field only at its start, and one left open runs to the end of the line.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitTable,
    ::testing::Values(SplitCase{u"a,b", {"a", "b"}}, SplitCase{u"a b,c", {"a", "b", "c"}},
                      SplitCase{u"\"a b\",c", {"a b", "c"}}, SplitCase{u"a,,b", {"a", "", "b"}},
                      SplitCase{u"a,", {"a", ""}}, SplitCase{u"a, ", {"a"}},
                      SplitCase{u",a", {"", "a"}}, SplitCase{u"", {}}, SplitCase{u"  \t ", {}},
                      SplitCase{u"\"x \"\"y\"\" z\"", {"x \"y\" z"}},
                      SplitCase{u"\"ab\"cd", {"ab", "cd"}}, SplitCase{u"ab\"cd", {"ab\"cd"}},
                      SplitCase{u"  \"ab\" ,\tcd ", {"ab", "cd"}},
                      SplitCase{u"\"ab c,d", {"ab c,d"}},
                      // The no-break space is not a blank; control characters are.
                      SplitCase{u"a\u00A0b,c", {"a\u00A0b", "c"}},
                      SplitCase{u"a\x01"
                                u"b",
                                {"a", "b"}},
                      // A full basic record and a specialist record.
                      SplitCase{u"\"Czy wolno tu zawrócić?\",\"N\",\"znak.jpg\",\"3\"",
                                {"Czy wolno tu zawrócić?", "N", "znak.jpg", "3"}},
                      SplitCase{u"\"Pytanie, z przecinkiem\",\"A\",\"B\",\"C\",\"B\",\"\",\"1\"",
                                {"Pytanie, z przecinkiem", "A", "B", "C", "B", "", "1"}}));

TEST(Split, WithoutTargetListIsAnAssertion) {
    EXPECT_THROW(Split(QStringLiteral("a,b"), nullptr), AssertionError);
}

} // namespace
