// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/errorhandler.h"
#include "platform/errors.h"
#include "state/userstore.h"
#include "support/scripteddialogs.h"
#include "support/tempfolders.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Exercises the store of a learner's statistics and repetition lists on real files in a temporary
// folder. Most tests write a file's raw bytes, call the store and compare the bytes afterwards,
// because the store must leave alone what it does not mean to change. Each fixture test gets a new
// folder and a new store. That matters because a store remembers things between calls, such as the
// encoding of a repetition list it has read, so some tests make further stores on the same folder
// to act as a later run.
class Store : public ::testing::Test {
protected:
    // Must stand before the store, whose initialiser asks for its path. It also outlives the store
    // and removes the folder with its files at the end.
    QTemporaryDir dir;
    UserStore store{dir.path()};
    // A bare file name, as readini and writeini expect; store.path() turns it into a full path for
    // direct access to the file.
    const QString stats = UserStore::statsFile("C");
};

TEST_F(Store, FileNamesFollowTheCategory) {
    EXPECT_EQ(UserStore::statsFile("C"), "statsc.ini");
    EXPECT_EQ(UserStore::statsFile("T"), "statst.ini");
    EXPECT_EQ(UserStore::repeatFile("A"), "repeat-a.txt");
    EXPECT_EQ(store.folder(), dir.path() + "/");
}

// A change of bank: every list of bank numbers is emptied, every stored last question goes back
// to 1; the counters, the history and the other lines stay, and no file is made that was not there.
TEST_F(Store, ForgettingTheBankNumbersClearsTheListsAndLastQuestionsOnly) {
    // Category C has both files and B only a list, while A, D and T have none, so the test sees
    // files changed as well as files that must not appear.
    writeAll(store.path(stats),
             "[last]\r\npytanie=713\r\n[nauka]\r\npoprawne=12\r\n[stats]\r\nwyniki=01010\r\n");
    writeAll(store.path(UserStore::repeatFile("C")), "12\r\n40\r\n713\r\n");
    writeAll(store.path(UserStore::repeatFile("B")), "5\r\n");
    store.forgetBankNumbers();
    EXPECT_EQ(readAll(store.path(stats)),
              QByteArray("[last]\r\npytanie=1\r\n[nauka]\r\npoprawne=12\r\n[stats]\r\n"
                         "wyniki=01010\r\n"));
    // The list is emptied and not deleted: readAll alone would not show the difference if it gave
    // nothing for an absent file, but the absent ones are checked by name below.
    EXPECT_EQ(readAll(store.path(UserStore::repeatFile("C"))), QByteArray());
    EXPECT_EQ(readAll(store.path(UserStore::repeatFile("B"))), QByteArray());
    for (const char* code : {"A", "D", "T"})
        EXPECT_FALSE(QFileInfo::exists(store.path(UserStore::repeatFile(code)))) << code;
    for (const char* code : {"A", "B", "D", "T"})
        EXPECT_FALSE(QFileInfo::exists(store.path(UserStore::statsFile(code)))) << code;
}

TEST_F(Store, FreshFolderGivesDefaultsAndReadingCreatesNothing) {
    EXPECT_EQ(store.readini(stats, "last", "pytanie", "1"), "1");
    EXPECT_EQ(store.readini(stats, "nauka", "poprawne", "0"), "0");
    EXPECT_FALSE(QFileInfo::exists(store.path(stats)));
}

TEST_F(Store, WriteCreatesTheFileAndReplacesValues) {
    store.writeini(stats, "last", "pytanie", "1300");
    EXPECT_EQ(store.readini(stats, "last", "pytanie", "1"), "1300");
    store.writeini(stats, "last", "pytanie", "0");
    EXPECT_EQ(store.readini(stats, "last", "pytanie", "1"), "0");
    store.writeini(stats, "stats", "wyniki", "10000");
    // The second write to the same key replaced its value instead of adding a line. A new section
    // is set off from the one before it by an empty line.
    EXPECT_EQ(readAll(store.path(stats)),
              QByteArray("[last]\r\npytanie=0\r\n\r\n[stats]\r\nwyniki=10000\r\n"));
}

TEST_F(Store, SectionsAndKeysIgnoreCase) {
    writeAll(store.path(stats), "[Nauka]\r\nPoprawne=3\r\n");
    EXPECT_EQ(store.readini(stats, "nauka", "poprawne", "0"), "3");
    EXPECT_EQ(store.readini(stats, "NAUKA", "POPRAWNE", "0"), "3");
    store.writeini(stats, "nauka", "poprawne", "4");
    // The write finds the entry whatever its case and keeps the file's own spelling of section and
    // key, so no second entry appears beside it.
    EXPECT_EQ(readAll(store.path(stats)), QByteArray("[Nauka]\r\nPoprawne=4\r\n"));
}

// Nothing is ever deleted from a statistics file: a write changes the one value and keeps every
// other byte, whatever the file holds besides the program's entries.
TEST_F(Store, WriteChangesOneValueAndKeepsEveryOtherLine) {
    // Mixes what a write could disturb: both kinds of line break, an indented key with blanks
    // around its sign, a comment that looks like an entry, a line without a sign, the same key in
    // two sections, and no break at the end.
    const QByteArray handMade = "; komentarz na początku\n"
                                "\n"
                                "[egzamin]\r\n"
                                "  zdane = 2\r\n"
                                "# zdane=99 w komentarzu\r\n"
                                "niezdane=5\r\n"
                                "linia bez znaku równości\r\n"
                                "\r\n"
                                "[obca sekcja]\n"
                                "zdane=7\n"
                                "x=y";
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
        QByteArray expected;
    };
    // In the first row the indent and the key's own spelling stay, but the blanks around the
    // equals sign go: "  zdane = 2" becomes "  zdane=3". In the second the new key follows the
    // last real entry, niezdane=5, and so stands before the stray line. In the last two a CR LF
    // first closes "x=y", or the new text would run on from it; a new section then gets an empty
    // line as well.
    const Case cases[] = {
        {"a value in place", "EGZAMIN", "Zdane", "3",
         "; komentarz na początku\n\n[egzamin]\r\n  zdane=3\r\n# zdane=99 w komentarzu\r\n"
         "niezdane=5\r\nlinia bez znaku równości\r\n\r\n[obca sekcja]\nzdane=7\nx=y"},
        {"a new key after the section's last entry", "egzamin", "wyniki", "10000",
         "; komentarz na początku\n\n[egzamin]\r\n  zdane = 2\r\n# zdane=99 w komentarzu\r\n"
         "niezdane=5\r\nwyniki=10000\r\nlinia bez znaku równości\r\n\r\n[obca sekcja]\n"
         "zdane=7\nx=y"},
        {"a new key in the last section, which has no final line break", "obca sekcja", "z", "1",
         "; komentarz na początku\n\n[egzamin]\r\n  zdane = 2\r\n# zdane=99 w komentarzu\r\n"
         "niezdane=5\r\nlinia bez znaku równości\r\n\r\n[obca sekcja]\nzdane=7\nx=y\r\n"
         "z=1\r\n"},
        {"a new section at the end", "last", "pytanie", "12",
         handMade + "\r\n\r\n[last]\r\npytanie=12\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from the same bytes, so no row depends on the one before it.
        writeAll(store.path(stats), handMade);
        store.writeini(stats, c.section, c.key, c.value);
        EXPECT_EQ(readAll(store.path(stats)), c.expected)
            << readAll(store.path(stats)).toStdString();
        EXPECT_EQ(store.readini(stats, c.section, c.key, "?"), c.value);
    }
    // Reading sees the same entries; comments and stray lines are none.
    writeAll(store.path(stats), handMade);
    // The value comes back without the blanks around it, and the comment's zdane=99 does not hide
    // it.
    EXPECT_EQ(store.readini(stats, "egzamin", "zdane", "?"), "2");
    EXPECT_EQ(store.readini(stats, "egzamin", "niezdane", "?"), "5");
    EXPECT_EQ(store.readini(stats, "obca sekcja", "zdane", "?"), "7");
    EXPECT_EQ(store.readini(stats, "obca sekcja", "x", "?"), "y");
    // A line without an equals sign is no key, so the caller's default comes back.
    EXPECT_EQ(store.readini(stats, "egzamin", "linia bez znaku równości", "?"), "?");
}

TEST(StoreFolder, WriteIntoMissingFolderFailsNamingTheFullPath) {
    QTemporaryDir dir;
    const QString missing = dir.path() + "/Zanbor";
    UserStore store(missing);
    // Reading where there is no folder is no error and gives the default; only the write below
    // fails.
    EXPECT_EQ(store.readini("statsc.ini", "last", "pytanie", "1"), "1");
    try {
        store.writeini("statsc.ini", "last", "pytanie", "5");
        FAIL();
    } catch (const FileWriteError& e) {
        EXPECT_TRUE(e.message().contains(missing + "/statsc.ini")) << e.message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(missing)); // the program never creates the folder
}

TEST_F(Store, CounterStep) {
    struct Case {
        const char* stored; // nullptr: key missing
        const char* after;
    };
    // A missing counter counts from 0, so its first step gives 1. Leading zeros are read as
    // decimal and not kept: "0041" becomes "42".
    for (const Case& c : {Case{nullptr, "1"}, Case{"7", "8"}, Case{"0", "1"}, Case{"-5", "-4"},
                          Case{"0041", "42"}}) {
        // With nothing stored the whole file goes, since the row before has left its value in it;
        // countUp must then make the file again.
        if (c.stored)
            store.writeini(stats, "nauka", "poprawne", c.stored);
        else
            QFile::remove(store.path(stats));
        store.countUp(stats, "nauka", "poprawne");
        // The default "?" equals none of the expected values, so a step that was never written
        // cannot pass.
        EXPECT_EQ(store.readini(stats, "nauka", "poprawne", "?"), c.after)
            << (c.stored ? c.stored : "-");
    }
}

TEST_F(Store, CounterThatIsNotAWholeNumberStopsAndStaysUnchanged) {
    // The last value is the largest int: it is a whole number, but one more would overflow, so the
    // step must fail too.
    for (const char* bad : {"abc", "99999999999", "1.5", "2147483647"}) {
        store.writeini(stats, "nauka", "niepoprawne", bad);
        const QByteArray before = readAll(store.path(stats));
        try {
            store.countUp(stats, "nauka", "niepoprawne");
            ADD_FAILURE() << bad;
        } catch (const KelvanaError& e) {
            // For the largest int the number itself is fine and only the step fails, so the
            // message need not quote it.
            if (QByteArray(bad) != "2147483647") {
                EXPECT_TRUE(e.message().contains(QString::fromLatin1(bad)))
                    << e.message().toStdString();
            }
        }
        EXPECT_EQ(readAll(store.path(stats)), before) << bad;
    }
}

TEST(ResultHistory, NewOutcomeGoesInFrontOfTheFirstFour) {
    struct Case {
        const char* before;
        char outcome;
        const char* after;
    };
    // The outcome is put before the first four characters and the rest is dropped: '1' with
    // "000000" gives "1" + "0000". A shorter history grows by one, so "1" with '0' becomes "01",
    // and an empty one becomes the outcome alone.
    for (const Case& c :
         {Case{"000000", '1', "10000"}, Case{"000000", '0', "00000"}, Case{"1", '0', "01"},
          Case{"22222", '1', "12222"}, Case{"", '1', "1"}, Case{"10101", '0', "01010"}})
        EXPECT_EQ(UserStore::nextHistory(c.before, QChar::fromLatin1(c.outcome)), c.after)
            << c.before;
}

TEST_F(Store, RepetitionFileRoundTripIsByteForByte) {
    const QString path = store.path(UserStore::repeatFile("C"));
    QByteArray utf16;
    // A zero byte after each ASCII character makes it UTF-16 little-endian. This text also has an
    // empty line, which must survive the round trip.
    for (char c : QByteArray("12\r\n\r\n345\r\n7\r\n"))
        utf16.append(c).append('\0');
    const QByteArray files[] = {
        "12\r\n345\r\n7\r\n",
        "\xEF\xBB\xBF"
        "12\r\n345\r\n7\r\n",
        QByteArray("\xFF\xFE", 2) + utf16,
        "",
    };
    for (const QByteArray& bytes : files) {
        writeAll(path, bytes);
        // A new store for each file, so that the encoding remembered from the row before cannot
        // decide how this one is saved.
        UserStore fresh(dir.path());
        const auto entries = fresh.readRepetition("C");
        ASSERT_TRUE(entries);
        if (bytes.startsWith("12")) {
            EXPECT_EQ(*entries, (QStringList{"12", "345", "7"}));
        }
        // The save relies on the read just before it: that is where the store learns the encoding,
        // mark included, to write back.
        EXPECT_TRUE(fresh.saveRepetition("C", *entries));
        EXPECT_EQ(readAll(path), bytes) << bytes.toHex().toStdString();
    }
}

TEST_F(Store, RepetitionFileLineBreaksAndEmptyLines) {
    const QString path = store.path(UserStore::repeatFile("C"));
    writeAll(path, "5\n\n6\r7");
    EXPECT_EQ(*store.readRepetition("C"), (QStringList{"5", "", "6", "7"}));
    EXPECT_TRUE(store.saveRepetition("C", {"5", "6", "1400"}));
    // Whatever breaks the file had, saving ends every entry with CR LF, the last one too.
    EXPECT_EQ(readAll(path), "5\r\n6\r\n1400\r\n");
}

TEST_F(Store, RepetitionFileNotReadInThisRunIsWrittenInAnsi) {
    const QString path = store.path(UserStore::repeatFile("B"));
    writeAll(path, "\xEF\xBB\xBF"
                   "1\r\n");
    EXPECT_TRUE(store.saveRepetition("B", {"2"}));
    // Without a read in this run the store does not know of the file's UTF-8 mark, so the save
    // replaces the file without one.
    EXPECT_EQ(readAll(path), "2\r\n");
}

TEST_F(Store, AbsentRepetitionFileStaysAbsent) {
    EXPECT_FALSE(store.readRepetition("C"));
    // The save answers false and makes no file: a list is kept only where its file already exists.
    EXPECT_FALSE(store.saveRepetition("C", {"1", "2", "3"}));
    EXPECT_FALSE(QFileInfo::exists(store.path(UserStore::repeatFile("C"))));
}

TEST(StoreFolder, AppDataIsLookedUpWithoutRegardToCase) {
    const QByteArray saved = qgetenv("APPDATA");
    // The usual spelling must be absent, so that only the mixed-case name can supply the folder.
    // With neither set, the toolkit's generic data folder is used.
    qunsetenv("APPDATA");
    qputenv("AppData", "/tmp/kelvana-appdata");
    EXPECT_EQ(UserStore::defaultFolder(), "/tmp/kelvana-appdata/Zanbor/");
    qunsetenv("AppData");
    EXPECT_EQ(UserStore::defaultFolder(),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Zanbor/");
    qputenv("APPDATA", "/x");
    EXPECT_EQ(UserStore::defaultFolder(), "/x/Zanbor/");
    // The environment belongs to the whole process, so the old state is put back for the tests
    // that follow; a null value means that the variable was not set.
    if (saved.isNull())
        qunsetenv("APPDATA");
    else
        qputenv("APPDATA", saved);
}

// NUL bytes and other control characters are dropped where they stand; they never take the
// entries after them, and a line of nothing else goes with them. Saving writes the list clean.
TEST_F(Store, RepetitionFileJunkIsDroppedWithoutTheEntriesAfterIt) {
    const QString path = store.path(UserStore::repeatFile("C"));
    struct Case {
        QByteArray bytes;
        QStringList entries;
    };
    // The text has 15 bytes, and the length of 16 takes in the literal's closing NUL, so junk also
    // stands after the last break and must add no entry.
    QByteArray utf16;
    for (char c : QByteArray("5\r\n7\0\0\r\n\0\r\n12\r\n", 16))
        utf16.append(c).append('\0');
    // A line of junk alone vanishes, while a line that was empty from the start stays as "". Junk
    // inside a number closes up: 1, 7F, 3 reads as "13". In the row with FE and FF the two bytes
    // end up side by side, which is the UTF-16 big-endian mark, so plain Windows-1250 bytes would
    // be read back in the wrong encoding.
    const Case cases[] = {
        {QByteArray("5\r\n7\0\0\r\n\0\r\n12\r\n", 16), {"5", "7", "12"}},
        {QByteArray("\0\0\0"
                    "12\r\n\x01\x02\r\n\r\n1\x7f"
                    "3\r\n",
                    18),
         {"12", "", "13"}},
        {QByteArray("\xEF\xBB\xBF"
                    "4\0\r\n9\r\n",
                    9),
         {"4", "9"}},
        // What the junk left begins with the bytes of a mark: saved so that it reads back.
        {QByteArray("\xFE\x01\0\0\x02\xFF", 6), {QStringLiteral("ţ˙")}},
        {QByteArray("\xFF\xFE", 2) + utf16, {"5", "7", "12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        writeAll(path, c.bytes);
        UserStore fresh(dir.path());
        EXPECT_EQ(fresh.readRepetition("C"), c.entries);
        EXPECT_TRUE(fresh.saveRepetition("C", *fresh.readRepetition("C")));
        UserStore again(dir.path());
        EXPECT_EQ(again.readRepetition("C"), c.entries);
        // The UTF-16 file is left out because its ASCII characters hold zero bytes by nature.
        if (!c.bytes.startsWith("\xFF")) {
            EXPECT_FALSE(readAll(path).contains('\0'));
        }
        EXPECT_EQ(UserStore(dir.path()).readRepetition("C"), c.entries);
    }
}

// A conversion error names where the value is stored.
TEST_F(Store, ACounterThatIsNoNumberIsReportedWithItsFile) {
    store.writeini(stats, "nauka", "poprawne", "99999999999999999999");
    try {
        store.countUp(stats, "nauka", "poprawne");
        FAIL();
    } catch (const ConvertError& e) {
        // The message gives the stored text as well as the key, the section and the full path, so
        // the learner can find the entry and mend it.
        EXPECT_EQ(e.message(), QStringLiteral("'99999999999999999999' nie jest poprawną liczbą "
                                              "całkowitą (klucz \"poprawne\" w sekcji [nauka] "
                                              "pliku \"%1\")")
                                   .arg(store.path(stats)));
    }
}

// Files far larger than ours: not read and not changed, the learner told once in a run, and
// the program goes on with the defaults and an empty list.
TEST_F(Store, FilesTooLargeToBeOursAreLeftAsTheyAreAndReportedOnce) {
    ScriptedDialogs dialogs;
    ErrorHandler::install(&dialogs, "Kelvana 2012");
    // A little over 3 MB against a limit of 2. The real entries stand at the front, so a store
    // that read even the start of the file would answer 700 and not the default.
    QByteArray bigStats = "[last]\r\npytanie=700\r\n[nauka]\r\npoprawne=4\r\n";
    bigStats += QByteArray(3 * 1024 * 1024, ';');
    writeAll(store.path(stats), bigStats);
    const QString repeat = store.path(UserStore::repeatFile("C"));
    // 4 bytes times 400 * 1024 is 1,638,400 bytes, shown as 1,6 MB and over the list's limit of
    // 1,0 MB.
    const QByteArray bigList = QByteArray("12\r\n").repeated(400 * 1024);
    writeAll(repeat, bigList);

    EXPECT_EQ(store.readini(stats, "last", "pytanie", "1"), "1");
    store.writeini(stats, "last", "pytanie", "8");
    // The 4 in the file is not read, so the count goes from 0 to 1; the result is returned but not
    // stored.
    EXPECT_EQ(store.countUp(stats, "nauka", "poprawne"), 1);
    EXPECT_FALSE(store.readRepetition("C"));
    EXPECT_FALSE(store.saveRepetition("C", {"5"}));
    EXPECT_EQ(readAll(store.path(stats)), bigStats);
    EXPECT_EQ(readAll(repeat), bigList);
    // Five calls met a file that is too large, but each file is reported once, in the order in
    // which they were first touched.
    ASSERT_EQ(dialogs.errors().size(), 2);
    EXPECT_EQ(dialogs.errors()[0].text,
              QStringLiteral("Plik \"%1\" jest zbyt duży (3,0 MB, najwyżej 2,0 MB). Program go nie "
                             "czyta ani nie zmienia: statystyki i ostatnie pytanie tej kategorii "
                             "nie będą zapisywane, dopóki plik nie zostanie usunięty lub "
                             "zmniejszony.")
                  .arg(store.path(stats)));
    EXPECT_TRUE(dialogs.errors()[1].text.startsWith(
        QStringLiteral("Plik \"%1\" jest zbyt duży (1,6 MB, najwyżej 1,0 MB).").arg(repeat)))
        << dialogs.errors()[1].text.toStdString();
    ErrorHandler::install(nullptr, "Kelvana 2012");
}

// What a killed write leaves beside the program's files goes at the next start; nothing else
// does: not a file of another name, not one being written right now by another run.
TEST_F(Store, LeftoversOfKilledWritesAreRemovedAndNothingElse) {
    const QDateTime hourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    // The time is set after the content, since writing the file would make it new again.
    auto make = [&](const QString& name, bool old) {
        writeAll(store.path(name), QByteArray(2 * 1024 * 1024, '1'));
        if (old) {
            QFile file(store.path(name));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(hourAgo, QFileDevice::FileModificationTime));
        }
    };
    // The name of one of the program's files, then a middle part of one, six or seven lower-case
    // letters or digits, then .tmp.
    const QStringList stale{"statsc.ini.1a2b3c.tmp", "repeat-c.txt.zzzzzzz.tmp",
                            "statst.ini.0.tmp"};
    // These are made just as old as the stale ones, so only their names can save them: a middle
    // part that is too long, in capitals or absent, or a file that is not the program's.
    const QStringList kept{"statsc.ini.inprogress.tmp",
                           "notatki.txt.1a2b3c.tmp",
                           "statsc.ini.ABC.tmp",
                           "statsc.ini",
                           "statsc.ini.tmp",
                           "statsc.ini.12345678.tmp"};
    for (const QString& name : stale)
        make(name, true);
    for (const QString& name : kept)
        make(name, true);
    // The name fits the pattern, so only its recent time keeps this file.
    make("statsb.ini.9x.tmp", false);              // another run's write going on now
    QDir().mkpath(store.path("statsd.ini.1.tmp")); // a folder is not ours to remove
    // The result is the number of files removed, so the folder and the kept files must not be
    // counted.
    EXPECT_EQ(store.removeLeftovers(), stale.size());
    for (const QString& name : stale)
        EXPECT_FALSE(QFileInfo::exists(store.path(name))) << name.toStdString();
    for (const QString& name : kept + QStringList{"statsb.ini.9x.tmp", "statsd.ini.1.tmp"})
        EXPECT_TRUE(QFileInfo::exists(store.path(name))) << name.toStdString();
    // Reads never look at the leftovers.
    writeAll(store.path("statsc.ini"), "[last]\r\npytanie=9\r\n");
    EXPECT_EQ(store.readini(stats, "last", "pytanie", "1"), "9");
}

} // namespace
