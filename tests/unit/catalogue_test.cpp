// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/questionbank.h"
#include "bank/split.h"
#include "catalogue/bankwriter.h"
#include "catalogue/catalogue.h"
#include "catalogue/importerror.h"
#include "catalogue/placement.h"
#include "catalogue/ziparchive.h"
#include "platform/textfile.h"
#include "state/examrules.h"
#include "support/workbooks.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace catalogue;
using workbooks::catalogueHeader;

// Checks the way from a catalogue workbook to a numbered question bank, stage by stage. The first
// tests feed tables of strings to the header, field and file-encoding helpers. The workbook tests
// build files with the support functions or from raw XML and pass their bytes to readCatalogue().
// The placement tests skip the file: question() and catalogueOf() make a Catalogue in memory,
// place() numbers it, and expectNumbering() and expectEachQuestionOnce() check the result. The
// tests share no state, so they can run in any order.
TEST(HeaderKey, CaseBlanksAndDiacriticsDoNotMatter) {
    // "Łódź" matters because Ł has no Unicode decomposition: dropping combining marks would turn ó
    // and ź into plain letters but leave the ł.
    const std::pair<QString, QString> cases[] = {
        {"Liczba punktów", "liczba punktow"},
        {"  LICZBA   PUNKTÓW ", "liczba punktow"},
        {"Odpowiedź A", "odpowiedz a"},
        {"Odpowiedz a", "odpowiedz a"},
        {"Zakres\tstruktury", "zakres struktury"},
        {"Łódź", "lodz"},
    };
    for (const auto& [header, key] : cases)
        EXPECT_EQ(headerKey(header), key) << header.toStdString();
}

// A header matches when it holds both a known language word and a known field. Field 0 is the
// question and 1 to 3 are answers A to C, so "ENG" alone, "Pytanie FR" and an answer D are
// refused.
TEST(TranslationHeader, TheLanguageWordBeforeOrAfterTheField) {
    struct Case {
        QString header;
        bool matches;
        Language language;
        int field;
    };
    const Case cases[] = {
        {"Pytanie ENG", true, Language::En, 0},     {"Odpowiedź A [EN]", true, Language::En, 1},
        {"Odp B DE", true, Language::De, 2},        {"odpowiedz c [D]", true, Language::De, 3},
        {"[UA] Pytanie", true, Language::Uk, 0},    {"Treść pytania (UA)", true, Language::Uk, 0},
        {"Pytanie", false, Language::Pl, 0},        {"Odpowiedź A", false, Language::Pl, 0},
        {"Migowy pytanie", false, Language::Pl, 0}, {"ENG", false, Language::Pl, 0},
        {"Pytanie FR", false, Language::Pl, 0},     {"Odpowiedź D ENG", false, Language::Pl, 0},
    };
    for (const Case& c : cases) {
        // Start values that no matching case expects, so an output left unset fails the
        // comparison.
        Language language = Language::Pl;
        int field = -1;
        EXPECT_EQ(translationHeader(c.header, &language, &field), c.matches)
            << c.header.toStdString();
        // The language and field in the rows that do not match are fillers and are not compared.
        if (c.matches) {
            EXPECT_EQ(language, c.language) << c.header.toStdString();
            EXPECT_EQ(field, c.field) << c.header.toStdString();
        }
    }
}

TEST(BankField, SplitGivesBackTheTextWithLineBreaksAsOneSpace) {
    // CR LF counts as one break and gives one space, while two LF in a row give two. Blanks at the
    // ends, tabs, quotes and commas must come back unchanged.
    const std::pair<QString, QString> cases[] = {
        {"Czy wolno?", "Czy wolno?"},
        {"Czy \"ten\" znak, tu, obowiązuje?", "Czy \"ten\" znak, tu, obowiązuje?"},
        {"pierwsza\r\ndruga\nstrzecia\rczwarta", "pierwsza druga strzecia czwarta"},
        {"dwie\n\nprzerwy", "dwie  przerwy"},
        {"  z odstępami  ", "  z odstępami  "},
        {"", ""},
        {"\"\"", "\"\""},
        {"tab\tu,", "tab\tu,"},
    };
    for (const auto& [text, expected] : cases) {
        QStringList fields;
        // The second field shows that a quote or comma inside the text does not end its field
        // early: a wrong split would change the number of fields or the "x".
        Split(bankField(text) + QStringLiteral(",") + bankField("x"), &fields);
        EXPECT_EQ(fields, QStringList({expected, "x"})) << text.toStdString();
    }
}

// The name loses its folders, with either slash, and its outer blanks, and goes to lower case;
// .jpeg becomes .jpg. An unsupported kind, or an extension with no name before it, gives an empty
// field.
TEST(MediaFieldName, LowerCaseFileNameOfAKindTheBankShows) {
    const std::pair<QString, QString> cases[] = {
        {"Znak A-7.JPG", "znak a-7.jpg"},
        {"Skrzyżowanie.JPEG", "skrzyżowanie.jpg"},
        {" film 12.WMV ", "film 12.wmv"},
        {"podfolder/obraz.jpg", "obraz.jpg"},
        {"..\\..\\obraz.jpg", "obraz.jpg"},
        {"../", ""},
        {".jpg", ""},
        {"obraz.png", ""},
        {"film.mp4", "film.mp4"},
        {"Film 7.MP4", "film 7.mp4"},
        {"film.avi", ""},
        {".mp4", ""},
        {"", ""},
    };
    for (const auto& [media, field] : cases)
        EXPECT_EQ(mediaFieldName(media), field) << media.toStdString();
}

TEST(BankFileBytes, Windows1250WhenItHoldsEveryCharacterElseMarkedUtf8) {
    // Polish letters and the quotation marks „ and ” all have a place in Windows-1250, so no byte
    // order mark is expected.
    const QStringList polish{"\"Zażółć gęślą jaźń\"", "\"„cudzysłów”\""};
    const QByteArray ansi = bankFileBytes(polish);
    EXPECT_FALSE(ansi.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(TextFile::splitLines(TextFile::decode(ansi).text), polish);

    // Neither ≥ nor the Cyrillic letters exist in Windows-1250, so these lines must come out as
    // UTF-8 with its mark, or the text would be lost.
    const QStringList wider{"\"prędkość ≥ 50 km/h\"", "\"Що це?\""};
    const QByteArray utf8 = bankFileBytes(wider);
    EXPECT_TRUE(utf8.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(TextFile::decode(utf8).encoding, TextEncoding::Utf8Bom);
    EXPECT_EQ(TextFile::splitLines(TextFile::decode(utf8).text), wider);
}

// Makes one spreadsheet row as wide as the header, with unnamed columns left empty. The correct
// answer decides the kind: A, B or C fills the three answers and makes the row specialist, while
// other values make it basic with no answers.
QStringList row(const QString& number, const QString& text, const QString& correct,
                const QString& points, const QString& categories = "B,C,D",
                const QString& scope = {}, const QString& media = {}) {
    QStringList cells(catalogueHeader().size());
    cells[workbooks::Lp] = number;
    cells[workbooks::Number] = number;
    cells[workbooks::Text] = text;
    const bool specialist = correct == "A" || correct == "B" || correct == "C";
    if (specialist) {
        cells[workbooks::AnswerA] = "odp A " + number;
        cells[workbooks::AnswerB] = "odp B " + number;
        cells[workbooks::AnswerC] = "odp C " + number;
    }
    cells[workbooks::Correct] = correct;
    cells[workbooks::Media] = media;
    // Tests for null, not for empty: leaving the argument out picks the matching scope, whereas an
    // explicit "" stays an empty cell.
    cells[workbooks::Scope] =
        scope.isNull() ? (specialist ? "SPECJALISTYCZNY" : "PODSTAWOWY") : scope;
    cells[workbooks::Points] = points;
    cells[workbooks::Categories] = categories;
    // Text is 2, so this is column 15, "Pytanie ENG" in catalogueHeader().
    cells[workbooks::Text + 13] = "English " + number; // translations are never read
    return cells;
}

TEST(Workbook, ReadsTheVisibleCatalogueSheetAsASpreadsheetProgramWritesIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("katalog.xlsx");
    // Comes first in the file and has good headers and a good question, so a reader that took the
    // first sheet without looking at its state would return question 9999.
    workbooks::Sheet hidden{"W trakcie weryfikacji",
                            true,
                            catalogueHeader(),
                            {row("9999", "W weryfikacji", "T", "3", "C")},
                            {}};
    workbooks::Sheet sheet{"katalog",
                           false,
                           catalogueHeader(),
                           {},
                           {workbooks::Lp, workbooks::Number, workbooks::Points}};
    sheet.rows = {
        row("12", "Czy \"ten\" znak, tu\nobowiązuje?", "T", "3"),
        row("7", "Pytanie z punktami jako tekst", "A", "2"),
    };
    // These four land in spreadsheet rows 4 to 7. They must neither become questions nor count in
    // rowsRead, which is expected to stay 2.
    for (int lp = 3; lp <= 6; ++lp) { // the sheet's trailing rows hold the row counter alone
        QStringList only(catalogueHeader().size());
        only[workbooks::Lp] = QString::number(lp);
        sheet.rows.push_back(only);
    }
    // Replaces the set given above, so the points of both questions are written as strings while
    // the counter and the question number are numeric cells.
    sheet.numbers = {workbooks::Lp, workbooks::Number}; // points of row 2 stay text
    sheet.rows[0][workbooks::Points] = "3";
    workbooks::writeXlsx(path, {hidden, sheet});

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Catalogue c = readCatalogue(file.readAll(), "katalog.xlsx");
    EXPECT_EQ(c.sheetName, "katalog");
    // Stops the test here on a wrong count, before the elements are indexed.
    ASSERT_EQ(c.questions.size(), 2u);
    EXPECT_EQ(c.rowsRead, 2);
    EXPECT_EQ(c.questions[0].number, "12");
    // Rows are counted from 1 as a spreadsheet shows them, so the first question under the header
    // is row 2.
    EXPECT_EQ(c.questions[0].row, 2);
    // Reading keeps the line break of the cell; turning it into a space is the work of
    // bankField().
    EXPECT_EQ(c.questions[0].text, "Czy \"ten\" znak, tu\nobowiązuje?");
    EXPECT_EQ(c.questions[0].correct, "T");
    EXPECT_EQ(c.questions[0].categories, "B,C,D");
    EXPECT_EQ(c.questions[1].answerB, "odp B 7");
    EXPECT_EQ(c.questions[1].points, "2");
    EXPECT_EQ(c.questions[1].scope, "SPECJALISTYCZNY");
}

TEST(Workbook, InlineAndRichStringsEscapesAndCellsWithoutAddresses) {
    const QString header = "<row r=\"1\"><c t=\"inlineStr\"><is><t> numer PYTANIA </t></is></c>"
                           "<c t=\"inlineStr\"><is><t>Pytanie</t></is></c><c t=\"s\"><v>0</v></c>"
                           "<c t=\"inlineStr\"><is><t>Odpowiedz b</t></is></c>"
                           "<c t=\"inlineStr\"><is><t>ODPOWIEDŹ C</t></is></c>"
                           "<c t=\"inlineStr\"><is><t>Poprawna odp</t></is></c>"
                           "<c t=\"inlineStr\"><is><t>Media</t></is></c>"
                           "<c t=\"inlineStr\"><is><t>Zakres struktury</t></is></c>"
                           "<c t=\"inlineStr\"><is><t>Liczba punktów</t></is></c>"
                           "<c r=\"K1\" t=\"inlineStr\"><is><t>Kategorie</t></is></c></row>";
    // Covers the forms a cell can take: 1.2E1 must read as "12" and 3.0 as "3", the runs "Ry" and
    // "ch " join while the phonetic text is skipped, and a formula gives its stored value. There
    // is no G4, so the media field must be empty.
    const QString question =
        "<row r=\"4\"><c r=\"A4\"><v>1.2E1</v></c>"
        "<c r=\"B4\" t=\"s\"><v>1</v></c>"
        "<c r=\"C4\" t=\"inlineStr\"><is><r><t>Ry</t></r><r><rPr><b/></rPr><t "
        "xml:space=\"preserve\">ch </t></r><rPh><t>fonetyka</t></rPh></is></c>"
        "<c r=\"D4\" t=\"str\"><f>1+1</f><v>wzór_x000D_</v></c>"
        "<c r=\"E4\" t=\"inlineStr\"><is><t>C &amp; &lt;D&gt;</t></is></c>"
        "<c r=\"F4\" t=\"inlineStr\"><is><t>a</t></is></c>"
        "<c r=\"H4\" t=\"inlineStr\"><is><t>SPECJALISTYCZNY</t></is></c>"
        "<c r=\"I4\"><v>3.0</v></c><c r=\"K4\" t=\"inlineStr\"><is><t>C</t></is></c></row>";
    // _x005F_ is an escaped underscore, so "_x005F_x" gives "_x", and _x000A_ is a line feed. With
    // the first run this makes "Czy_x linia", a line break and "druga".
    const QString shared = "<si><t>Odpowiedź A</t></si><si><r><t>Czy</t></r><r><t>_x005F_x "
                           "linia_x000A_druga</t></r></si>";
    const Catalogue c = readCatalogue(workbooks::handmadeXlsx(header + question, shared), "k.xlsx");
    ASSERT_EQ(c.questions.size(), 1u);
    const auto& q = c.questions[0];
    // Comes from the row's own r="4", not from its position as the second row in the XML.
    EXPECT_EQ(q.row, 4);
    EXPECT_EQ(q.number, "12");
    EXPECT_EQ(q.text, "Czy_x linia\ndruga");
    EXPECT_EQ(q.answerA, "Rych ");
    EXPECT_EQ(q.answerB, "wzór\r");
    EXPECT_EQ(q.answerC, "C & <D>");
    // The reader hands the letter on in lower case; place() is what accepts either case.
    EXPECT_EQ(q.correct, "a");
    EXPECT_EQ(q.media, "");
    EXPECT_EQ(q.points, "3");
    EXPECT_EQ(q.categories, "C");
}

TEST(Workbook, WhatIsNoCatalogueIsRefusedWithAClearMessage) {
    // One known header out of those needed, so the workbook is sound as a file and fails only at
    // the check of the headers.
    const QString header = "<row r=\"1\"><c t=\"inlineStr\"><is><t>Numer pytania</t></is></c>"
                           "</row>";
    // Entity b expands to ten times entity a. The expected message names the DTD, so the
    // declaration itself is refused, whatever its entities hold.
    const QString laughs = "<!DOCTYPE lol [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                           "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>";
    QByteArray withDtd = workbooks::zipBytes(
        {{"xl/workbook.xml", QByteArray("<?xml version=\"1.0\"?>") + laughs.toUtf8() +
                                 "<workbook><sheets><sheet name=\"&b;\"/></sheets></workbook>"}});
    const QByteArray good = workbooks::handmadeXlsx(header);
    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    // Each message is a fragment that must occur in the error text. The truncated file is held
    // only to naming the file, so its test does not depend on which stage notices the damage. XFD
    // is the last column of an .xlsx sheet, which makes XFE1 the first address outside it.
    const Case cases[] = {
        {"plain text", "Lp;Numer pytania;Pytanie\n1;2;3\n", "to nie jest archiwum zip"},
        {"empty file", "", "to nie jest archiwum zip"},
        {"cut in half", good.left(good.size() / 2), "k.xlsx"},
        {"document type declaration", withDtd, "DTD"},
        {"broken XML", workbooks::handmadeXlsx("<row><c><v>1</v></row>"), "uszkodzony XML"},
        {"shared string missing", workbooks::handmadeXlsx("<row><c t=\"s\"><v>5</v></c></row>"),
         "nieistniejący tekst"},
        {"no visible sheet",
         workbooks::zipBytes({{"xl/workbook.xml", "<workbook><sheets><sheet name=\"katalog\" "
                                                  "state=\"hidden\"/></sheets></workbook>"}}),
         "brak widocznego arkusza"},
        {"no catalogue headers", good, "\"Pytanie\", \"Odpowiedź A\""},
        {"empty sheet", workbooks::handmadeXlsx(""), "jest pusty"},
        {"column beyond XFD",
         workbooks::handmadeXlsx("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"),
         "zły adres komórki"},
        {"rows out of order", workbooks::handmadeXlsx("<row r=\"5\"></row><row r=\"2\"></row>"),
         "zły numer wiersza"},
    };
    for (const Case& c : cases) {
        try {
            readCatalogue(c.bytes, "k.xlsx");
            // Reached when nothing was thrown. It records the failure without leaving the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ImportError& e) {
            EXPECT_TRUE(e.message().contains(c.message))
                << c.what << ": " << e.message().toStdString();
        }
    }
}

TEST(ZipArchive, AnEntryIsRefusedOnceItInflatesPastTheBound) {
    // One mebibyte of zeros deflates to less than 10000 bytes, so the size of the archive says
    // little about the size of its content. The bound therefore applies to the inflated bytes.
    const QByteArray zeros(1 << 20, '\0');
    const QByteArray bytes = workbooks::zipBytes({{"zera.bin", zeros}});
    EXPECT_LT(bytes.size(), 10000);
    const ZipArchive zip = ZipArchive::openBytes(bytes, "bomba.zip");
    ASSERT_EQ(zip.find("zera.bin"), 0);
    // The bound of 2 MiB lies above the entry's 1 MiB, so the same entry that fails below is read
    // whole here.
    EXPECT_EQ(zip.read(0, 2 << 20), zeros);
    try {
        zip.read(0, 4096);
        ADD_FAILURE() << "read past the bound";
    } catch (const ImportError& e) {
        EXPECT_TRUE(e.message().contains("bomba.zip")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("więcej niż 4096")) << e.message().toStdString();
    }
}

// ---- placement ----

CatalogueQuestion question(int number, const QString& correct, int points,
                           const QString& categories = "C") {
    CatalogueQuestion q;
    // As if the header were row 1 and question n stood n rows below it: question 1 is in row 2.
    q.row = number + 1;
    q.number = QString::number(number);
    q.text = "pytanie " + q.number;
    q.correct = correct;
    // The scope agrees with the answer by construction. The comparison is for upper case, so "t"
    // gets the specialist scope and a test using it has to set the scope itself.
    q.scope = correct == "T" || correct == "N" ? "PODSTAWOWY" : "SPECJALISTYCZNY";
    q.points = QString::number(points);
    q.categories = categories;
    return q;
}

// `sizes`: how many questions each group has, basic 3, 2, 1 points, specialist 3, 2, 1.
Catalogue catalogueOf(const std::array<int, 6>& sizes) {
    Catalogue c;
    // Numbers run on through the groups, so no two questions share one.
    int number = 1;
    // Groups 0 to 2 are basic and 3 to 5 specialist, and the remainder gives the points: group 4
    // is specialist with 3 - 4 % 3 = 2.
    for (int g = 0; g < 6; ++g)
        for (int i = 0; i < sizes[g]; ++i)
            c.questions.push_back(question(number++, g < 3 ? "T" : "B", 3 - g % 3));
    c.rowsRead = int(c.questions.size());
    return c;
}

// The numbering's invariants: the ranges run from 1 without a gap or an overlap, basic slots
// below podstawowych+1, every number of a range holds a question of its slot's points, a points
// group's ranges differ in size by at most one, and one question of each slot totals 74.
void expectNumbering(const Catalogue& c, const Placement& p) {
    // `next` is the number the coming slot must start at, and `sheet` adds up the points of one
    // question per slot. A failed ASSERT below leaves this function but not the test that called
    // it.
    int next = 1, sheet = 0;
    std::map<int, std::vector<int>> sizes; // by group: basic 3, 2, 1 as 3, 2, 1; specialist 13...
    for (int slot = 1; slot <= exam::slotCount; ++slot) {
        const auto range = p.ranges[slot];
        ASSERT_EQ(range.low, next) << slot;
        ASSERT_GE(range.high, range.low) << slot;
        next = range.high + 1;
        if (slot == exam::basicSlots) {
            EXPECT_EQ(range.high, p.podstawowych);
        }
        for (int n = range.low; n <= range.high; ++n) {
            // at() gives an index into c.questions, or -1 where there is no question, so this has
            // to hold before the index is used.
            ASSERT_GE(p.at(n), 0) << n;
            // Points and answers are compared as exact text. A catalogue with " 1 " or "t" would
            // fail here even if it were placed correctly.
            EXPECT_EQ(c.questions[p.at(n)].points, QString::number(slotPoints(slot))) << n;
            EXPECT_EQ(c.questions[p.at(n)].correct == "T" || c.questions[p.at(n)].correct == "N",
                      slot <= exam::basicSlots)
                << n;
        }
        // Basic and specialist slots of equal points are separate groups, and adding 10 keeps
        // their keys apart.
        sizes[slotPoints(slot) + (slot > exam::basicSlots ? 10 : 0)].push_back(range.high -
                                                                               range.low + 1);
        sheet += slotPoints(slot);
    }
    // After the loop `next` is one past the last range.
    EXPECT_EQ(next - 1, p.wszystkich);
    EXPECT_EQ(p.at(p.wszystkich + 1), -1);
    EXPECT_EQ(p.at(0), -1);
    // With 10, 6 and 4 basic and 6, 4 and 2 specialist slots for 3, 2 and 1 points this is 46 + 28
    // = 74.
    EXPECT_EQ(sheet, exam::maxPoints);
    for (const auto& [group, list] : sizes)
        EXPECT_LE(*std::max_element(list.begin(), list.end()) -
                      *std::min_element(list.begin(), list.end()),
                  1)
            << group;
}

// Every importable question at exactly one number.
void expectEachQuestionOnce(const Catalogue& c, const Placement& p) {
    // Counts how often each index was placed. This check suits catalogues whose groups have at
    // least as many questions as slots, placed for category C; a smaller group has to repeat its
    // questions.
    std::map<int, int> count;
    for (int n = 1; n <= p.wszystkich; ++n)
        ++count[p.at(n)];
    std::set<int> leftOut;
    for (const Note& note : p.leftOut)
        leftOut.insert(note.question);
    for (int i = 0; i < int(c.questions.size()); ++i)
        if (!leftOut.count(i) && c.questions[i].categories.split(',').contains("C")) {
            // Looking up an index that was not placed creates a count of 0, so a lost question
            // fails just as a doubled one does.
            EXPECT_EQ(count[i], 1) << c.questions[i].number.toStdString();
        }
    EXPECT_TRUE(p.repeated.empty());
}

TEST(Placement, ACatalogueLargerThanTheFixedNumberingHasEveryQuestionAtOneNumber) {
    // The official catalogue's size for one category, well past 1297 basic and 201 specialist
    // numbers, with group sizes that do not divide by their slots.
    const Catalogue c = catalogueOf({911, 503, 337, 199, 97, 85});
    const Placement p = place(c);
    expectNumbering(c, p);
    expectEachQuestionOnce(c, p);
    EXPECT_EQ(p.podstawowych, 911 + 503 + 337);
    EXPECT_EQ(p.wszystkich, 911 + 503 + 337 + 199 + 97 + 85);
    // 911 three-point questions over ten slots: the first one 92, the others 91.
    EXPECT_EQ(p.ranges[1].low, 1);
    EXPECT_EQ(p.ranges[1].high, 92);
    // 92 + 91, the second slot having one question less than the first.
    EXPECT_EQ(p.ranges[2].high, 183);
    EXPECT_EQ(p.ranges[10].high, 911);
    EXPECT_EQ(p.ranges[21].low, p.podstawowych + 1);
    EXPECT_EQ(p.ranges[32].high, p.wszystkich);
    EXPECT_TRUE(p.leftOut.empty());
    // The groups keep the order of catalogueOf(): index 0 is basic for 3 points with ten slots,
    // index 5 specialist for 1 point with two.
    EXPECT_EQ(p.groups[0].positions, 10);
    EXPECT_EQ(p.groups[5].positions, 2);
    EXPECT_EQ(p.groups[5].repeats, 0);
}

TEST(Placement, TheNumberingHoldsForEveryShapeOfGroupSizes) {
    // Group sizes at, just above and far above their slot counts (10, 6, 4; 6, 4, 2).
    const std::array<int, 6> shapes[] = {
        {10, 6, 4, 6, 4, 2},      {11, 7, 5, 7, 5, 3},          {19, 11, 7, 11, 7, 3},
        {1000, 6, 4, 6, 4, 2000}, {752, 347, 179, 26, 59, 116}, {12, 13, 14, 15, 16, 17},
    };
    for (const auto& shape : shapes) {
        const Catalogue c = catalogueOf(shape);
        const Placement p = place(c);
        // The helpers report their own lines, which are the same for all shapes, so the trace
        // tells which shape failed.
        SCOPED_TRACE(::testing::PrintToString(shape));
        expectNumbering(c, p);
        expectEachQuestionOnce(c, p);
    }
}

TEST(Placement, AGroupWithFewerQuestionsThanSlotsRepeatsThemOnePerSlot) {
    const Catalogue c = catalogueOf({2, 1, 1, 1, 1, 1});
    const Placement p = place(c);
    expectNumbering(c, p);
    // Every group has fewer questions than slots, so each slot holds a single number: 20 basic and
    // 12 specialist make 32.
    EXPECT_EQ(p.podstawowych, 20);
    EXPECT_EQ(p.wszystkich, 32);
    // The two questions take turns over the ten slots: index 0, 1, 0 and so on.
    EXPECT_EQ(p.at(1), 0);
    EXPECT_EQ(p.at(2), 1);
    EXPECT_EQ(p.at(3), 0);
    // Ten slots less the two questions that fill them first.
    EXPECT_EQ(p.groups[0].repeats, 8);
    EXPECT_EQ(p.repeated.size(), 7u); // one of each group but the two-question group's two
    EXPECT_TRUE(p.leftOut.empty());
}

TEST(Placement, EachGroupIsSplitInTheOrderOfTheQuestionNumbers) {
    // The first group starts empty, and the other five use up numbers 1 to 22, which leaves 30
    // free for the loop below.
    Catalogue c = catalogueOf({0, 6, 4, 6, 4, 2});
    // Adds numbers 102 to 119 with 1000 and 30 put in before them out of order. Sorted as text,
    // 1000 would come first and 30 last, so the expected order holds only for a numeric
    // comparison.
    for (int number = 100; number < 120; ++number)
        c.questions.push_back(question(number == 100 ? 30 : number == 101 ? 1000 : number, "N", 3));
    const Placement p = place(c);
    expectNumbering(c, p);
    // 20 three-point questions in ten slots of two: 30 first, then 102.., 1000 last.
    EXPECT_EQ(c.questions[p.at(1)].number, "30");
    EXPECT_EQ(c.questions[p.at(2)].number, "102");
    EXPECT_EQ(c.questions[p.at(20)].number, "1000");
    EXPECT_EQ(p.ranges[1].high, 2);
    // The same catalogue in another row order gives the same numbering.
    Catalogue reversed = c;
    // Reversing changes the indexes that at() returns, so the two results are compared by question
    // number.
    std::reverse(reversed.questions.begin(), reversed.questions.end());
    const Placement q = place(reversed);
    for (int n = 1; n <= p.wszystkich; ++n)
        EXPECT_EQ(reversed.questions[q.at(n)].number, c.questions[p.at(n)].number) << n;
}

TEST(Placement, CategoriesAreExactEntriesOfTheList) {
    Catalogue c;
    int number = 1;
    // Gives each of the six groups one question with each of the five lists, 30 in all.
    for (int g = 0; g < 6; ++g)
        for (const char* list : {"B", "B1,C", "A,B,C,D,T", " b ,CE", "BE,C1"})
            c.questions.push_back(question(number++, g < 3 ? "T" : "B", 3 - g % 3, list));
    // Adds five more to each group; their list contains B, C and T, so they do not change the
    // counts of other categories below.
    for (int i = 0; i < 30; ++i) // enough of each group for its slots
        c.questions.push_back(question(1000 + i, i < 15 ? "T" : "B", 3 - i % 3, "A,B,C,D,T"));
    const Placement b = place(c, "B");
    expectNumbering(c, b);
    // In B: "B", "A,B,C,D,T" and " b ,CE"; never "B1,C" nor "BE,C1".
    for (int n = 1; n <= b.wszystkich; ++n) {
        const QString list = c.questions[b.at(n)].categories;
        EXPECT_NE(list, "B1,C");
        EXPECT_NE(list, "BE,C1");
    }
    // Two of the five lists lack B, which gives 2 * 6 = 12. Three lack C and four lack T, hence 18
    // and 24.
    EXPECT_EQ(b.otherCategories, 12);
    EXPECT_EQ(place(c, "C").otherCategories, 18);
    EXPECT_EQ(place(c, "T").otherCategories, 24);
    // Each group has a question listing B1, so an empty group is not the cause: B1 is refused as
    // the category to place.
    EXPECT_THROW(place(c, "B1"), ImportError);
}

TEST(Placement, QuestionsThatCannotBeJudgedAreLeftOutAndNamed) {
    // One good question per group, numbers 1 to 6, so that place() does not throw for an empty
    // group when the cases are left out.
    Catalogue c = catalogueOf({1, 1, 1, 1, 1, 1});
    auto add = [&](CatalogueQuestion q) { c.questions.push_back(q); };
    struct Case {
        CatalogueQuestion q;
        QString reason; // empty: imported; "-": another category
    };
    std::vector<Case> cases;
    // Takes the question by value and returns the changed copy, so each case differs from a good
    // question in what its lambda sets.
    auto with = [](CatalogueQuestion q, auto change) {
        change(q);
        return q;
    };
    cases.push_back({with(question(50, "T", 3), [](auto& q) { q.scope = "PODSTAWOWYY"; }),
                     "nieznany zakres struktury „PODSTAWOWYY”"});
    cases.push_back({with(question(51, "T", 3), [](auto& q) { q.scope = "SPECJALISTYCZNY"; }),
                     "zakres struktury „SPECJALISTYCZNY” przeczy poprawnej odpowiedzi „T”"});
    // The mixed-case scope is understood as basic; the reason must be its conflict with answer A,
    // not an unknown scope.
    cases.push_back(
        {with(question(52, "A", 3), [](auto& q) { q.scope = "Podstawowy"; }), "przeczy"});
    cases.push_back({with(question(53, "N", 3), [](auto& q) { q.points = "trzy"; }),
                     "liczba punktów „trzy” nie jest 1, 2 ani 3"});
    cases.push_back({with(question(54, "N", 3), [](auto& q) { q.points = "4"; }), "„4”"});
    cases.push_back({with(question(55, "X", 3), [](auto& q) {}), "poprawna odpowiedź „X”"});
    // Number 1 is already held by the first question of catalogueOf(), in row 2. The later row is
    // the one left out.
    cases.push_back({with(question(1, "T", 3), [](auto& q) {}), "ma już wiersz 2"});
    cases.push_back(
        {with(question(56, "T", 3), [](auto& q) { q.number.clear(); }), "brak numeru pytania"});
    // C1 and CE are entries of their own and do not count as C.
    cases.push_back({question(57, "T", 3, "C1,CE"), "-"});
    cases.push_back({question(58, "T", 3, "CE"), "-"});
    // Case and blanks must not matter in the answer, the scope or the list. The scope is set
    // because question() takes "t" for specialist.
    cases.push_back(
        {with(question(59, "t", 3, "B, C ,D"), [](auto& q) { q.scope = "podstawowy"; }), ""});
    cases.push_back(
        {with(question(60, "c", 2, "c"), [](auto& q) { q.scope = " specjalistyczny "; }), ""});
    cases.push_back({with(question(61, "T", 1), [](auto& q) { q.points = " 1 "; }), ""});
    // One byte over the limit; question 64 below sits exactly on it and is placed.
    cases.push_back({with(question(62, "T", 3), [](auto& q) { q.text = QString(4097, 'x'); }),
                     "ma 4097 bajtów, a bank przyjmuje najwyżej 4096"});
    // ż takes two bytes in UTF-8, so 2049 letters make 4098 bytes. The limit counts bytes, not
    // characters.
    cases.push_back({with(question(63, "B", 3), [](auto& q) { q.answerC = QString(2049, u'ż'); }),
                     "4098 bajtów"});
    cases.push_back({with(question(64, "T", 3), [](auto& q) { q.text = QString(4096, 'x'); }), ""});
    // A long translation counts only for a bank in that language.
    cases.push_back(
        {with(question(65, "T", 3), [](auto& q) { q.translations[0].text = QString(5000, 'x'); }),
         ""});
    // Taken before the cases are added, so case k has index first + k in the catalogue.
    const int first = int(c.questions.size());
    for (const auto& cs : cases)
        add(cs.q);
    const Placement p = place(c);
    EXPECT_EQ(p.otherCategories, 2);
    for (size_t k = 0; k < cases.size(); ++k) {
        const int index = first + int(k);
        const auto note = std::find_if(p.leftOut.begin(), p.leftOut.end(),
                                       [&](const Note& n) { return n.question == index; });
        bool placed = false;
        for (int n = 1; n <= p.wszystkich; ++n)
            placed = placed || p.at(n) == index;
        // Three outcomes: an imported question has a number and no note, one of another category
        // has neither, and a refused one has a note and no number.
        if (cases[k].reason.isEmpty() || cases[k].reason == "-") {
            EXPECT_EQ(note, p.leftOut.end()) << k;
            EXPECT_EQ(placed, cases[k].reason.isEmpty()) << k;
        } else {
            // The note is dereferenced next, so a missing one has to stop the test here.
            ASSERT_NE(note, p.leftOut.end()) << k;
            EXPECT_TRUE(note->reason.contains(cases[k].reason)) << note->reason.toStdString();
            EXPECT_FALSE(placed) << k;
        }
    }
}

TEST(Placement, AGroupWithoutAnyQuestionMakesNoExamination) {
    try {
        // Five questions are too few for the ten-slot and six-slot groups, but those can repeat
        // them. The last group has nothing to repeat, and the error must name it.
        place(catalogueOf({5, 5, 5, 5, 5, 0}));
        ADD_FAILURE() << "placed";
    } catch (const ImportError& e) {
        EXPECT_TRUE(e.message().contains("specjalistycznego kategorii C za 1 pkt"))
            << e.message().toStdString();
    }
}

} // namespace
