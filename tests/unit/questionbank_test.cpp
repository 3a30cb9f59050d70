// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/questionbank.h"
#include "bank/split.h"
#include "platform/errors.h"
#include "support/tempfolders.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using bank::Layout;

TEST(Locate, NumbersMapToFileLineAndLayout) {
    struct Case {
        QString kategoria;
        int n;
        QString file;
        int line;
        Layout layout;
    };
    const Case cases[] = {
        {"C", 1, "0wx.dll", 1, Layout::Basic},
        {"B", 1, "0wx.dll", 1, Layout::Basic},
        {"C", 1297, "0wx.dll", 1297, Layout::Basic},
        {"C", 1298, "02xc.dll", 1, Layout::Specialist},
        {"C", 1498, "02xc.dll", 201, Layout::Specialist},
        {"B", 1479, "02x.dll", 182, Layout::Specialist},
        {"A", 1300, "bazaa.txt", 3, Layout::Specialist},
        {"D", 1298, "bazad.txt", 1, Layout::Specialist},
        {"T", 1298, "bazat.txt", 1, Layout::Specialist},
        // Basic questions do not depend on the category, even an unknown one.
        {"X", 5, "0wx.dll", 5, Layout::Basic},
    };
    for (const Case& c : cases) {
        const auto location = bank::locate(c.kategoria, c.n);
        // ASSERT is needed, since the checks below dereference the optional.
        ASSERT_TRUE(location) << c.n;
        EXPECT_EQ(location->fileName, c.file) << c.n;
        EXPECT_EQ(location->line, c.line) << c.n;
        EXPECT_EQ(location->layout, c.layout) << c.n;
    }
}

// An empty optional, not an exception, is the answer to a number or category that does not exist.
// The categories are tried above 1297 because below that the category plays no part.
TEST(Locate, ZeroAndUnknownCategoryLocateNothing) {
    EXPECT_FALSE(bank::locate("C", 0));
    EXPECT_FALSE(bank::locate("X", 1298));
    EXPECT_FALSE(bank::locate("c", 1298)); // codes are compared exactly
    EXPECT_FALSE(bank::locate("", 1400));
}

// A small bank: header line, three basic questions; specialist file of C with two lines.
class SmallBank : public ::testing::Test {
protected:
    void SetUp() override {
        folder.writeLines("0wx.dll", {
                                         "\"nagłówek, nie pytanie\",\"X\",\"\",\"0\"",
                                         "\"Czy wolno?\",\"T\",\"a.jpg\",\"3\"",
                                         "\"Czy trzeba?\",\"N\",\"b.wmv\",\"2\"",
                                         "\"Krótki\",\"T\"",
                                     });
        folder.writeLines("02xc.dll", {
                                          "header",
                                          "\"Ile?\",\"1\",\"2\",\"3\",\"B\",\"c.jpg\",\"1\"",
                                      });
    }
    TempProgramFolder folder;
};

TEST_F(SmallBank, ReadsBasicAndSpecialistRecords) {
    EXPECT_EQ(*bank::readQuestion("C", 1), (QStringList{"Czy wolno?", "T", "a.jpg", "3"}));
    // 1298 - 1297 = 1, the line right after the header of 02xc.dll.
    EXPECT_EQ(*bank::readQuestion("C", 1298),
              (QStringList{"Ile?", "1", "2", "3", "B", "c.jpg", "1"}));
    EXPECT_FALSE(bank::readQuestion("C", 0));
}

// The file is rewritten between two identical lookups; text kept in memory would return the old
// question.
TEST_F(SmallBank, ReadsTheFileAfreshAtEveryLookup) {
    EXPECT_EQ(bank::readQuestion("C", 1)->at(0), "Czy wolno?");
    folder.writeLines("0wx.dll", {"h", "\"Zmienione\",\"N\",\"\",\"1\""});
    EXPECT_EQ(bank::readQuestion("C", 1)->at(0), "Zmienione");
}

TEST_F(SmallBank, LineOrFieldBeyondTheEndIsListIndexError) {
    try {
        bank::readQuestion("C", 4);
        // Reached only if the lookup did not throw.
        FAIL();
    } catch (const ListIndexError& e) {
        EXPECT_EQ(e.message(), "List index out of bounds (4)");
    }
    try {
        bank::readQuestion("C", 1299);
        FAIL();
    } catch (const ListIndexError& e) {
        EXPECT_EQ(e.message(), "List index out of bounds (2)");
    }
    // Reading a record with too few fields succeeds; the error comes only when a missing field is
    // asked for. This one has fields 0 and 1, and the points are field 3.
    const QStringList shortRecord = *bank::readQuestion("C", 3);
    try {
        listItem(shortRecord, bank::basic::points);
        FAIL();
    } catch (const ListIndexError& e) {
        EXPECT_EQ(e.message(), "List index out of bounds (3)");
    }
}

TEST_F(SmallBank, MissingFileNamesTheFileAndReason) {
    try {
        // Category B needs 02x.dll, which the fixture does not write.
        bank::readQuestion("B", 1298);
        FAIL();
    } catch (const FileOpenError& e) {
        EXPECT_TRUE(e.message().contains(folder.file("02x.dll"))) << e.message().toStdString();
        // The Polish text says that the specified file cannot be found. Only parts of the message
        // are compared, so the words around the path and reason are free to change.
        EXPECT_TRUE(e.message().contains("nie można odnaleźć określonego pliku"))
            << e.message().toStdString();
    }
}

// The totals of B and C are fixed: they hold here although 02x.dll is absent and 02xc.dll has a
// single question. The total of T is counted from its file: four lines less the header make 3, and
// 1297 + 3 = 1300. An unknown category gives 0, while a known one without its file throws.
TEST_F(SmallBank, CategoryTotals) {
    EXPECT_EQ(bank::categoryTotal("B"), 1479);
    EXPECT_EQ(bank::categoryTotal("C"), 1498);
    folder.writeLines("bazat.txt", {"h", "1", "2", "3"});
    EXPECT_EQ(bank::categoryTotal("T"), 1300);
    EXPECT_EQ(bank::categoryTotal("X"), 0);
    EXPECT_THROW(bank::categoryTotal("A"), FileOpenError);
}

TEST(ResolveMedia, KindByExactExtensionOfAnExistingFile) {
    TempProgramFolder folder;
    // Files with unsuitable names are created too, so that None for them comes from the name and
    // not from a missing file.
    for (const char* name : {"film.wmv", "obraz.jpg", "duzy.JPG", "film.WMV", "obraz.png",
                             "bez_kropki", "kropka.w.nazwie.jpg"})
        folder.write(QStringLiteral("obrazki_kelvac/filmy/") + name, "x");
    // Writing a file inside it makes folder.jpg a directory with a picture's extension.
    folder.write("obrazki_kelvac/filmy/folder.jpg/plik", "x");
    folder.write("obrazki_kelvac/filmy/sub/w.jpg", "x");
    // This file lies one level above the media folder and the next one two levels above; the
    // climbing fields below point at them.
    folder.write("obrazki_kelvac/poza.jpg", "x");
    folder.write("obok.wmv", "x");
    struct Case {
        const char* field;
        bank::MediaKind kind;
    };
    const Case cases[] = {
        {"film.wmv", bank::MediaKind::Film},
        {"obraz.jpg", bank::MediaKind::Picture},
        {"kropka.w.nazwie.jpg", bank::MediaKind::Picture},
        {"duzy.JPG", bank::MediaKind::None},
        {"film.WMV", bank::MediaKind::None},
        {"obraz.png", bank::MediaKind::None},
        {"bez_kropki", bank::MediaKind::None},
        {"brak.jpg", bank::MediaKind::None},
        {"brak.wmv", bank::MediaKind::None},
        {"folder.jpg", bank::MediaKind::None}, // a folder is not a file
        {"", bank::MediaKind::None},
        {"sub/w.jpg", bank::MediaKind::Picture},
        // Fields that climb out of the media folder name nothing, though the files exist.
        {"../poza.jpg", bank::MediaKind::None},
        {"../../obok.wmv", bank::MediaKind::None},
        {"sub/../../poza.jpg", bank::MediaKind::None},
    };
    for (const Case& c : cases) {
        const bank::Media media = bank::resolveMedia(c.field);
        EXPECT_EQ(media.kind, c.kind) << c.field;
        // The path is filled in whatever the kind, and is the field joined to the media folder
        // unchanged, even with its dots. A path alone therefore does not show that a file may be
        // used; the kind has to be checked.
        EXPECT_EQ(media.path, folder.path() + "/obrazki_kelvac/filmy/" + c.field);
    }
}

// Points by question number, so that every drawn examination adds up to 74: the slots of
// basic questions 1-10 weigh 3, 11-16 weigh 2, 17-20 weigh 1; specialist 21-26 weigh 3,
// 27-30 weigh 2, 31-32 weigh 1.
int expectedPoints(const char* file, int n) {
    // Wrapping the name in QByteArray compares the characters; == on two plain pointers would
    // compare addresses. A sheet adds up as 10*3 + 6*2 + 4*1 = 46 basic points and 6*3 + 4*2 + 2*1
    // = 28 specialist points, 74 together.
    if (QByteArray(file) == "0wx.dll")
        return n <= 764 ? 3 : n <= 1111 ? 2 : 1;
    if (QByteArray(file) == "02xc.dll")
        return n <= 1323 ? 3 : n <= 1382 ? 2 : 1;
    return n <= 1385 ? 3 : n <= 1436 ? 2 : 1; // 02x.dll
}

// The sample program folder shipped with the trainer.
TEST(SampleBank, HasTheLineCountsAndEveryNamedMedia) {
    const QString data = QStringLiteral(KELVANA_SAMPLE_DATA);
    // Skips before the working directory is changed, so there is nothing to put back.
    if (!QFileInfo::exists(data + "/0wx.dll"))
        GTEST_SKIP() << "no sample data";
    const QString previous = QDir::currentPath();
    // The bank calls below get bare file names, so the sample folder has to be the current one.
    QDir::setCurrent(data);
    struct Case {
        const char* file;
        int lines;
        int fields;
    };
    // The line counts include the header: 1297, 182 and 201 questions, plus one each.
    for (const Case& c :
         {Case{"0wx.dll", 1298, 4}, Case{"02x.dll", 183, 7}, Case{"02xc.dll", 202, 7}}) {
        const QStringList lines = bank::readLines(c.file);
        EXPECT_EQ(lines.size(), c.lines) << c.file;
        for (int i = 1; i < lines.size(); ++i) {
            QStringList fields;
            Split(lines[i], &fields);
            // ASSERT guards the lookups below, which count fields from the end and need a full
            // record.
            ASSERT_EQ(fields.size(), c.fields) << c.file << " line " << i;
            const int n = c.fields == 4 ? i : bank::fixed::basic + i;
            EXPECT_EQ(fields.last(), QString::number(expectedPoints(c.file, n)))
                << c.file << " line " << i;
            // The media field is the one before the points in both layouts: index 2 of 4, or 5 of
            // 7.
            const QString media = fields[c.fields - 2];
            if (!media.isEmpty()) {
                EXPECT_NE(bank::resolveMedia(media).kind, bank::MediaKind::None)
                    << c.file << " line " << i << " " << media.toStdString();
            }
        }
    }
    // The loop above reaches only files that question lines name, so these pictures are checked by
    // name.
    for (const char* picture : {"empty.jpg", "empty2.jpg", "testkonieczle.jpg", "testkoniecok.jpg",
                                "redstar.png", "greenstar.png", "greystar.png"})
        EXPECT_TRUE(QFileInfo::exists(bank::picturePath(picture))) << picture;
    QDir::setCurrent(previous);
}

} // namespace
