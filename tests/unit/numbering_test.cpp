// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/numbering.h"
#include "bank/questionbank.h"
#include "platform/random.h"
#include "state/examrules.h"
#include "support/importedfolder.h"
#include "support/tempfolders.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Builds the text form of a bank's numbering: four key=value lines, then one line like
// slot1=low-high for each of the 32 slots, every line ending in a newline. The parser tests start
// from this valid text and either wrap it in harmless extras or spoil one line of it, so it must
// stay acceptable to parseNumbering as it stands.
QString numeracja(const ImportedBank& b) {
    QString text = QStringLiteral("kategoria=%1\njezyk=%2\npodstawowych=%3\nwszystkich=%4\n")
                       .arg(b.kategoria, b.jezyk)
                       .arg(b.podstawowych)
                       .arg(b.wszystkich);
    for (int slot = 1; slot <= 32; ++slot)
        text += QStringLiteral("slot%1=%2-%3\n").arg(slot).arg(b.low(slot)).arg(b.high(slot));
    return text;
}

TEST(Numbering, AFolderWithoutTheFileKeepsTheFixedNumbers) {
    // The folder is left without numeracja.txt, and that absence alone selects the fixed numbers
    // checked below.
    TempProgramFolder folder;
    const bank::Numbering n = bank::numbering();
    EXPECT_FALSE(n.own);
    EXPECT_EQ(n.podstawowych, 1297);
    // The highest number is the largest over the categories: 1498 of C, not 1479 of B.
    EXPECT_EQ(n.highest(), 1498);
    EXPECT_EQ(n.total("B"), 1479);
    EXPECT_EQ(n.total("C"), 1498);
    EXPECT_EQ(n.jezyk, "pl");
    EXPECT_EQ(exam::slotRange("C", 32), (bank::Range{1441, 1498}));
    EXPECT_EQ(exam::slotRange("B", 24), (bank::Range{1336, 1355}));
    EXPECT_EQ(exam::slotRange("A", 21), (bank::Range{1298, 1300}));
    // Specialist lines are counted after the basic questions: 1298 - 1297 = 1.
    EXPECT_EQ(bank::locate("C", 1298)->line, 1);
    EXPECT_EQ(bank::officialNumber(5), QString());
}

// A bank larger than the fixed numbering, of B and of C: every number is found at its line,
// and every draw takes one number of each of the file's ranges, 74 points in all.
TEST(Numbering, AnImportedBankNumbersItsOwnQuestionsAndDraws) {
    for (const auto& [kategoria, file, podstawowych, wszystkich] :
         {std::tuple{"B", "02x.dll", 1750, 2135}, std::tuple{"C", "02xc.dll", 1760, 2306}}) {
        SCOPED_TRACE(kategoria);
        // Each pass gets a folder of its own, so the bank of C is not read beside files left from
        // B.
        TempProgramFolder folder;
        ImportedBank b;
        b.kategoria = kategoria;
        b.podstawowych = podstawowych;
        b.wszystkich = wszystkich;
        // The fields must be set before this call, because the bank is written with the values
        // they hold at that moment.
        b.write(folder);

        const bank::Numbering n = bank::numbering();
        EXPECT_TRUE(n.own);
        EXPECT_EQ(n.kategoria, kategoria);
        EXPECT_EQ(n.podstawowych, podstawowych);
        EXPECT_EQ(bank::categoryTotal(kategoria), wszystkich);
        EXPECT_EQ(n.highest(), wszystkich);
        const auto last = bank::locate(kategoria, wszystkich);
        EXPECT_EQ(last->fileName, file);
        // The line within the specialist file is the number less the basic questions: 2135 - 1750
        // = 385 for B, 2306 - 1760 = 546 for C.
        EXPECT_EQ(last->line, wszystkich - podstawowych);
        // The last basic number still belongs to the basic file; together with the check above
        // this covers both sides of the border.
        EXPECT_EQ(bank::locate(kategoria, podstawowych)->fileName, bank::basicFileName);
        EXPECT_EQ(bank::readQuestion(kategoria, wszystkich)->value(0), b.text(wszystkich));
        EXPECT_EQ(bank::readQuestion(kategoria, podstawowych)->value(0), b.text(podstawowych));

        Random random(7);
        QSet<int> seen;
        // Many sheets are needed for the two checks after the loop. If a slot held 100 numbers
        // drawn evenly, one given number would be missed by all 2000 sheets with a chance of about
        // 2 in a billion (0.99 to the power 2000).
        for (int i = 0; i < 2000; ++i) {
            // There are 33 entries so that slots 1 to 32 index the array directly and entry 0
            // stays unused. It is zeroed anew for each sheet, so a slot that was not drawn keeps 0
            // and fails the lower bound.
            std::array<int, 33> pnr{};
            exam::drawSlots(kategoria, 1, 32, random, pnr);
            int points = 0;
            for (int slot = 1; slot <= 32; ++slot) {
                // ASSERT ends the test at the first bad number instead of repeating the failure
                // over thousands of sheets.
                ASSERT_GE(pnr[slot], b.low(slot));
                ASSERT_LE(pnr[slot], b.high(slot));
                points += b.points(pnr[slot]);
                seen.insert(pnr[slot]);
            }
            ASSERT_EQ(points, 74);
        }
        EXPECT_TRUE(seen.contains(wszystkich)); // the last number is drawn too
        EXPECT_TRUE(seen.contains(1));
    }
}

// An imported bank serves one category. Any other category keeps the basic questions, with the
// same ranges and numbers, but has no specialist slots, so its total stops at the last basic
// question.
TEST(Numbering, AnotherCategoryThanTheBanksHasNoSpecialistNumbers) {
    TempProgramFolder folder;
    ImportedBank b; // B
    b.write(folder);
    EXPECT_TRUE(exam::hasSpecialistRanges("B"));
    EXPECT_FALSE(exam::hasSpecialistRanges("C"));
    // The range 0-0 means that the slot has no questions; a caller must not draw from it.
    EXPECT_EQ(exam::slotRange("C", 21), (bank::Range{0, 0}));
    EXPECT_EQ(exam::slotRange("C", 1), (bank::Range{b.low(1), b.high(1)}));
    EXPECT_EQ(bank::categoryTotal("C"), b.podstawowych);
}

TEST(Numbering, CommentsBlanksUnknownKeysALineEndAndAMarkAreTaken) {
    ImportedBank b;
    // The hex escape ends at the # sign, which is not a hex digit, so the first character is the
    // byte order mark U+FEFF. The replacement gives the valid lines Windows line ends too, so the
    // parser has to drop the carriage return before it reads a number.
    QString text = QStringLiteral("\xFEFF# numeracja\r\n\r\n  nowy_klucz = cokolwiek \r\n") +
                   numeracja(b).replace(u'\n', QStringLiteral("\r\n"));
    const bank::Numbering n = bank::parseNumbering(text.toUtf8(), "numeracja.txt");
    EXPECT_EQ(n.wszystkich, b.wszystkich);
    // Slot 32 is the last line of the text, so this shows that the extras at the top did not stop
    // the reading early.
    EXPECT_EQ(n.ranges[32], (bank::Range{b.low(32), b.high(32)}));
}

// Each case spoils one thing in a text that is otherwise valid, so a rejection can be put down to
// that one thing.
TEST(Numbering, AFileThatCannotBeUsedIsAnErrorNamingIt) {
    ImportedBank b;
    const QString good = numeracja(b);
    // Drops the line of one key. The equals sign is part of the prefix, so that slot3 would not
    // also match slot32.
    auto without = [&](const QString& key) {
        QStringList lines = good.split(u'\n');
        lines.removeIf([&](const QString& l) { return l.startsWith(key + u'='); });
        return lines.join(u'\n');
    };
    // Replaces the value of one key and leaves its line in place. A key that is not in the text
    // changes nothing, and the case would then fail as accepted.
    auto with = [&](const QString& key, const QString& value) {
        QStringList lines = good.split(u'\n');
        for (QString& l : lines)
            if (l.startsWith(key + u'='))
                l = key + u'=' + value;
        return lines.join(u'\n');
    };
    // The limits are missed by the smallest step where possible: a total equal to the basic count,
    // or an end one past it. The last two additions begin with a newline after text that already
    // ends in one; that only adds a blank line, which the parser takes, so the error comes from
    // the line that follows.
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"no slot 32", without("slot32")},
        {"no total", without("wszystkich")},
        {"no category", without("kategoria")},
        {"B1 is not B", with("kategoria", "B1")},
        {"unknown language", with("jezyk", "fr")},
        {"not a number", with("podstawowych", "sto")},
        {"total not above basic", with("wszystkich", QString::number(b.podstawowych))},
        {"basic slot past the basic questions",
         with("slot20", QStringLiteral("%1-%2").arg(b.low(20)).arg(b.podstawowych + 1))},
        {"specialist slot among the basic", with("slot21", QStringLiteral("5-%1").arg(b.high(21)))},
        {"past the total",
         with("slot32", QStringLiteral("%1-%2").arg(b.low(32)).arg(b.wszystkich + 1))},
        {"overlap", with("slot2", QStringLiteral("%1-%2").arg(b.low(1)).arg(b.high(2)))},
        {"reversed", with("slot3", QStringLiteral("%1-%2").arg(b.high(3)).arg(b.low(3)))},
        {"not a range", with("slot4", "12")},
        {"a line without a key", good + "\ntylko tekst\n"},
        {"a key twice", good + "\nslot1=1-2\n"},
        {"empty", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            bank::parseNumbering(c.text.toUtf8(), "/folder/numeracja.txt");
            // Reached only when the parser did not throw; a rejected text goes straight to the
            // handler.
            ADD_FAILURE() << "accepted";
        } catch (const bank::NumberingError& e) {
            // The parser gets the path only to name it in the message, so a path that does not
            // exist on disk is enough here.
            EXPECT_TRUE(e.message().contains("/folder/numeracja.txt")) << e.message().toStdString();
        }
    }
}

// A broken file is never taken for the fixed numbering: every lookup says so.
TEST(Numbering, ABrokenFileFailsEveryLookup) {
    TempProgramFolder folder;
    ImportedBank b;
    b.write(folder);
    // Only numeracja.txt is overwritten and the bank files stay in place, so the errors below come
    // from the numbering and not from a missing bank.
    folder.write("numeracja.txt", "kategoria=B\n");
    EXPECT_THROW(bank::numbering(), bank::NumberingError);
    // Question 5 is a basic one and would need no specialist range, yet it must fail as well.
    EXPECT_THROW(bank::locate("B", 5), bank::NumberingError);
    EXPECT_THROW(exam::slotRange("B", 1), bank::NumberingError);
}

// The same folder is written twice with no reset call in between, so a result kept from the first
// read would show up as 2135 in the second check.
TEST(Numbering, AChangedFileIsReadAgain) {
    TempProgramFolder folder;
    ImportedBank b;
    b.write(folder);
    EXPECT_EQ(bank::numbering().wszystkich, 2135);
    b.wszystkich = 2200;
    b.write(folder);
    EXPECT_EQ(bank::numbering().wszystkich, 2200);
    // The range of slot 32 ends at the total, so it has to move along with it from 2135 to 2200.
    EXPECT_EQ(bank::numbering().ranges[32].high, 2200);
}

TEST(Numbering, OfficialNumbersComeFromNumeryTxt) {
    TempProgramFolder folder;
    ImportedBank b;
    b.write(folder);
    EXPECT_EQ(bank::officialNumber(1), ImportedBank::official(1));
    EXPECT_EQ(bank::officialNumber(2135), ImportedBank::official(2135));
    // One past the total of 2135, and 0 below, lie just outside the numbered questions and give an
    // empty string, not an error.
    EXPECT_EQ(bank::officialNumber(2136), QString());
    EXPECT_EQ(bank::officialNumber(0), QString());
    // Each line is a question number, a tab and the official number. The second line has no tab
    // and must not stop the lines after it; question 3 has nothing after its tab; the last line
    // ends in CRLF, and the carriage return must not end up in 2345.
    folder.write("numery.txt", "1\t17\nzly wiersz\n3\t\n4\t2345\r\n");
    EXPECT_EQ(bank::officialNumber(1), "17");
    EXPECT_EQ(bank::officialNumber(3), QString());
    EXPECT_EQ(bank::officialNumber(4), "2345");
}

TEST(Numbering, PolishOriginalsAtTheSameLine) {
    TempProgramFolder folder;
    ImportedBank b;
    b.jezyk = "uk";
    b.write(folder);
    EXPECT_EQ(bank::readQuestion("B", 7)->value(0), "Питання 7");
    EXPECT_EQ(bank::readOriginal(bank::basicFileName, 7)->value(0), "Pytanie 7");
    // The original is looked up by file and line, not by question number, so the place of question
    // 2000 is worked out first.
    const auto specialist = bank::locate("B", 2000);
    EXPECT_EQ(bank::readOriginal(specialist->fileName, specialist->line)->value(0), "Pytanie 2000");
    EXPECT_EQ(bank::numbering().jezyk, "uk");

    // The newer folder takes over while the first still exists. It holds no originals, so the
    // lookup gives an empty optional.
    TempProgramFolder polish;
    EXPECT_FALSE(bank::readOriginal(bank::basicFileName, 1).has_value());
}

TEST(AnswerWords, WhatALearnerReadsToAnswer) {
    const struct {
        const char* jezyk;
        const char* yes;
        const char* no;
        const char* learning;
        const char* examPage;
        const char* one;
    } cases[] = {
        {"pl", "TAK", "NIE", "2 pkt.", "2 pkt", "1 pkt."},
        {"en", "YES", "NO", "2 pts", "2 pts", "1 pt"},
        {"de", "JA", "NEIN", "2 Pkt.", "2 Pkt.", "1 Pkt."},
        {"uk", "ТАК", "НІ", "2 бал.", "2 бал.", "1 бал."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jezyk);
        // The flag passed to points picks the wording of the examination page. Polish is the case
        // where the two differ: "2 pkt." while learning, "2 pkt" on the page. English also has a
        // singular, "1 pt" beside "2 pts".
        const bank::AnswerWords w = bank::answerWords(c.jezyk);
        EXPECT_EQ(w.yes, QString::fromUtf8(c.yes));
        EXPECT_EQ(w.no, QString::fromUtf8(c.no));
        EXPECT_EQ(w.points("2", false), QString::fromUtf8(c.learning));
        EXPECT_EQ(w.points("2", true), QString::fromUtf8(c.examPage));
        EXPECT_EQ(w.points("1", false), QString::fromUtf8(c.one));
    }
}

// Films of both kinds; in an imported folder names in any letter case.
TEST(Media, FilmsAndPicturesByExtension) {
    const struct {
        const char* name;
        // The kind expected while the folder has no numbering file, where c.MP4 is no film because
        // letter case counts; the next field is the kind expected once a bank has been imported.
        bank::MediaKind fixed;
        bank::MediaKind imported;
    } cases[] = {
        {"a.wmv", bank::MediaKind::Film, bank::MediaKind::Film},
        {"b.mp4", bank::MediaKind::Film, bank::MediaKind::Film},
        {"c.MP4", bank::MediaKind::None, bank::MediaKind::Film},
        {"d.WMV", bank::MediaKind::None, bank::MediaKind::Film},
        {"e.jpg", bank::MediaKind::Picture, bank::MediaKind::Picture},
        {"f.JPG", bank::MediaKind::None, bank::MediaKind::Picture},
        {"g.jpeg", bank::MediaKind::None, bank::MediaKind::Picture},
        {"h.png", bank::MediaKind::None, bank::MediaKind::Picture},
        {"i.avi", bank::MediaKind::None, bank::MediaKind::None},
        {"i", bank::MediaKind::None, bank::MediaKind::None},
    };
    TempProgramFolder folder;
    for (const auto& c : cases)
        folder.write(QStringLiteral("obrazki_kelvac/filmy/") + c.name, "x");
    // The order matters: the imported bank stays in the folder once written, so the pass with the
    // fixed rules has to come first.
    for (const bool imported : {false, true}) {
        if (imported)
            ImportedBank{}.write(folder);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (imported ? " imported" : " fixed"));
            EXPECT_EQ(bank::resolveMedia(c.name).kind, imported ? c.imported : c.fixed);
        }
    }
    // The extension is a known one, so the kind is None only because no such file exists.
    EXPECT_EQ(bank::resolveMedia("missing.mp4").kind, bank::MediaKind::None);
}

} // namespace
