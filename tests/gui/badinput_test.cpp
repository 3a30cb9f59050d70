// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile input, file by file: spoiled bank files, statistics and repetition files, user data
// folders, report definitions, update pages and films. Each row spoils one thing, acts through
// the main window and checks four things: nothing crashes, the learner is told what is wrong in
// the error box the program defines (or nothing is shown where nothing should be), the program
// is still usable afterwards (choose a category, show a question, draw an examination), and the
// user's stored files are unchanged unless the action wrote them, with every value the action
// did not write kept.
#include "app/startup.h"
#include "exam/exampage.h"
#include "learn/learnpage.h"
#include "platform/errorhandler.h"
#include "platform/processfilmplayer.h"
#include "platform/profileini.h"
#include "platform/textfile.h"
#include "platform/timer.h"
#include "platform/webview.h"
#include "platform/widgets/picturebutton.h"
#include "state/shell.h"
#include "support/httpserver.h"
#include "support/shellfixture.h"
#include "windows/updatewindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <unistd.h>

// Failure messages show texts as text.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString installedDefinition =
    QStringLiteral(KELVANA_SAMPLE_DATA "/../install/userdata/testy.rav");

// ---------------------------------------------------------------------------------------------
// Expected boxes. An expected text may name "{prog}" (the program folder) and "{user}" (the
// user data folder, no trailing slash); one ending in "…" matches every text that begins with
// the part before it. An empty text means that no error box is shown.

QString expand(QString text, const QString& user) {
    text.replace(QStringLiteral("{prog}"), QDir::currentPath());
    text.replace(QStringLiteral("{user}"), user);
    return text;
}

bool matches(const QString& actual, const QString& expected) {
    if (expected.endsWith(u'…'))
        return actual.startsWith(expected.chopped(1));
    return actual == expected;
}

// Bytes of every file of a folder by name (sub-folders are not used by the program).
std::map<QString, QByteArray> snapshot(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files[name] = readAll(QDir(folder).filePath(name));
    return files;
}

const QByteArray seededStatsC = "[last]\r\npytanie=1\r\n[nauka]\r\npoprawne=4\r\nniepoprawne=2\r\n"
                                "[egzamin]\r\nzdane=1\r\nniezdane=3\r\n[stats]\r\nwyniki=10100\r\n";
const QByteArray seededStatsB = "[last]\r\npytanie=1400\r\n[nauka]\r\npoprawne=8\r\n"
                                "[stats]\r\nwyniki=1\r\n";
const QByteArray seededRepeatC = "12\r\n40\r\n";
const QByteArray seededRepeatB = "1300\r\n";

// The values the statistics file of category C can hold, as "section/key".
const QStringList statsKeys{"last/pytanie",  "nauka/poprawne",   "nauka/niepoprawne",
                            "egzamin/zdane", "egzamin/niezdane", "stats/wyniki",
                            "inne/zostaje"};

// A whole main window on the generated program folder, with a seeded user data folder
// (statistics and repetition files of C and B, the report definition), and the steps of the
// rows. By default the window is the fixture's own, with the film player that plays nothing;
// useRealPlayer() gives the window the real one.
class Matrix {
public:
    Matrix() {
        writeUser("statsc.ini", seededStatsC);
        writeUser("statsb.ini", seededStatsB);
        writeUser("repeat-c.txt", seededRepeatC);
        writeUser("repeat-b.txt", seededRepeatB);
        QFile::copy(installedDefinition, f.userStore.path(QStringLiteral("testy.rav")));
    }

    void useRealPlayer() {
        realPlayer_ = std::make_unique<ProcessFilmPlayer>(QStringLiteral(KELVANA_FILM_HELPER));
        showSplashThen(f.clock, [this] {
            window_ = std::make_unique<MainWindow>(
                Services{f.clock, f.dialogs, f.userStore, *realPlayer_, f.random});
        });
        f.clock.advance(1000);
        window_->resize(1366, 768);
        window_->ensurePages();
    }

    MainWindow& window() { return window_ ? *window_ : f.window(); }
    ProcessFilmPlayer* realPlayer() { return realPlayer_.get(); }
    template <typename T> T* find(const QString& name) { return window().findChild<T*>(name); }
    PictureButton* button(const QString& name) { return find<PictureButton>(name); }
    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QString text(const QString& memo) { return find<QPlainTextEdit>(memo)->toPlainText(); }
    ProgramState& state() { return window().state(); }
    QStringList repetitionEntries() {
        QStringList entries;
        auto* list = find<QListWidget>("dopowtorkilistbox1");
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        return entries;
    }

    QString user() const { return QDir(f.userFolder.path()).absolutePath(); }
    void writeUser(const QString& name, const QByteArray& bytes) {
        writeAll(f.userStore.path(name), bytes);
    }
    QByteArray userBytes(const QString& name) { return readAll(f.userStore.path(name)); }
    QString stored(const QString& sectionKey, const QString& file = "statsc.ini") {
        const QStringList sectionAndKey = sectionKey.split(u'/');
        return ProfileIni::read(f.userStore.path(file), sectionAndKey[0], sectionAndKey[1],
                                "<brak>");
    }
    std::map<QString, QString> statsValues() {
        std::map<QString, QString> values;
        for (const QString& key : statsKeys)
            values[key] = stored(key);
        return values;
    }

    // Steps of the rows, each through the window as the learner would go.
    void chooseC() {
        window().show();
        if (state().kategoria.isEmpty()) {
            click("AdvSmoothButton26");
            return;
        }
        f.dialogs.queueAnswer(DialogButton::Yes); // a running examination is broken off
        ErrorHandler::run([this] {
            window().AdvSmoothButton41Click();
            window().categoryChosen("C");
        });
        f.dialogs.clear();
    }
    void show(int n) { window().learnPage().showQuestion(n); }
    void draw() {
        window().AdvSmoothButton37Click();
        if (state().testtrwa)
            f.dialogs.queueAnswer(DialogButton::Yes);
        click("nowytest");
        f.clock.advance(100); // the load step shows slot 1
    }
    // Lets the answer time of slot 1 open, answers it right and leaves it with "Dalej".
    void passSlot() {
        if (!state().testtrwa)
            return;
        for (int i = 0; i < 400 && !button("NextTestButton")->isEnabled(); ++i)
            f.clock.advance(100);
        const QString right = state().sheet.prawodp[state().globalint];
        if (right == "N")
            click("Nietest");
        else if (right == "A" || right == "B" || right == "C")
            click(right + "test");
        else
            click("Taktest");
        click("NextTestButton");
        f.clock.advance(100);
    }
    void endExam() {
        if (state().testtrwa) {
            f.dialogs.queueAnswer(DialogButton::Yes);
            click("koniec");
        }
    }

    // Runs a step and checks the error box it shows: `expected` (see expand()) or none.
    void step(const char* label, const std::function<void()>& action, const QString& expected) {
        const qsizetype before = f.dialogs.errors().size();
        action();
        const QList<DialogRequest> errors = f.dialogs.errors().mid(before);
        QStringList texts;
        for (const DialogRequest& e : errors)
            texts << e.text;
        if (expected.isEmpty()) {
            EXPECT_TRUE(errors.isEmpty()) << label << ": " << texts.join(" | ").toStdString();
            return;
        }
        const QString want = expand(expected, user());
        ASSERT_EQ(errors.size(), 1) << label << ": " << texts.join(" | ").toStdString();
        EXPECT_TRUE(matches(errors[0].text, want))
            << label << "\n  shown:    " << errors[0].text.toStdString()
            << "\n  expected: " << want.toStdString();
        EXPECT_EQ(errors[0].title, "Kelvana 2012") << label;
    }

    // Choose the category, show a basic and a specialist question, draw an examination whose
    // first question appears: all without an error box.
    void expectUsable() {
        SCOPED_TRACE("usable afterwards");
        const qsizetype before = f.dialogs.errors().size();
        chooseC();
        EXPECT_EQ(window().activePage(), Page::Learn);
        EXPECT_EQ(state().kategoria, "C");
        show(find<QSpinBox>("numer")->value() == 5 ? 6 : 5);
        EXPECT_EQ(text("Memo2"), basicText(find<QSpinBox>("numer")->value()));
        show(1301);
        EXPECT_EQ(text("Memo3"), "Pytanie specjalistyczne 1301");
        draw();
        EXPECT_TRUE(state().testtrwa);
        EXPECT_EQ(state().globalint, 1);
        const int first = state().sheet.pnr[1];
        EXPECT_GE(first, 1);
        EXPECT_LE(first, 1297);
        EXPECT_EQ(text("memopytanietaknietest"), basicText(first));
        QStringList texts;
        for (const DialogRequest& e : f.dialogs.errors().mid(before))
            texts << e.text;
        EXPECT_TRUE(texts.isEmpty()) << texts.join(" | ").toStdString();
    }

    // Every file of the user data folder is byte for byte as before, except `written`, whose
    // values other than `changedKeys` are as before.
    void expectUserFilesKept(const std::map<QString, QByteArray>& before,
                             const std::map<QString, QString>& valuesBefore,
                             const QStringList& written = {"statsc.ini"},
                             const QStringList& changedKeys = {"last/pytanie"}) {
        const auto after = snapshot(f.userFolder.path());
        for (const auto& [name, bytes] : before) {
            if (written.contains(name))
                continue;
            const auto it = after.find(name);
            ASSERT_NE(it, after.end()) << name.toStdString() << " is gone";
            EXPECT_TRUE(it->second == bytes) << name.toStdString() << " changed";
        }
        // The question memory and its history are files of their own, written beside the
        // others as answers and examinations are recorded.
        for (const auto& [name, bytes] : after)
            EXPECT_TRUE(before.count(name) || written.contains(name) ||
                        name.startsWith("pamiec-") || name.startsWith("postep-"))
                << name.toStdString() << " appeared";
        if (!written.contains("statsc.ini"))
            return;
        const auto values = statsValues();
        for (const QString& key : statsKeys) {
            if (!changedKeys.contains(key)) {
                EXPECT_EQ(values.at(key), valuesBefore.at(key)) << key.toStdString();
            }
        }
    }

    ShellFixture f;

private:
    std::unique_ptr<ProcessFilmPlayer> realPlayer_;
    std::unique_ptr<MainWindow> window_;
};

// Deterministic bytes of every value.
QByteArray garbage(qsizetype size, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random() & 0xFF);
    return bytes;
}

QByteArray joined(const QStringList& lines, TextEncoding encoding) {
    return TextFile::encode(lines.join("\r\n") + "\r\n", encoding);
}

// ---------------------------------------------------------------------------------------------
// Bank files. Steps: choose C (shows the last question, 1), show 700, show 1300, draw an
// examination, answer slot 1 right and leave it (its points are summed). Afterwards the
// file is put back and the program must work; the statistics file gets only its last question.

struct BankRow {
    const char* name;
    const char* file;
    // The spoiled bytes from the file's lines; none: the file is removed.
    std::function<std::optional<QByteArray>(const QStringList& lines)> spoil;
    std::array<const char*, 5> expected; // choose, 700, 1300, draw, slot 1
    const char* memo2 = nullptr;         // Memo2 after choosing, when it matters
    const char* memo3 = nullptr;         // Memo3 after showing 1300, when it matters
};

const QString polishQuestion =
    QStringLiteral("Czy na przejściu dla pieszych wolno wyprzedzać? Żółw, źdźbło, gęś.");
const QString polishSpecialist = QStringLiteral("Ładunek wystający z tyłu pojazdu – oznakowanie?");

std::optional<QByteArray> withPolish(QStringList lines, TextEncoding encoding) {
    lines[1] = QStringLiteral("\"%1\",\"T\",\"p.jpg\",\"3\"").arg(polishQuestion);
    return joined(lines, encoding);
}

std::optional<QByteArray> withPolishSpecialist(QStringList lines, TextEncoding encoding) {
    lines[3] =
        QStringLiteral("\"%1\",\"a\",\"b\",\"c\",\"C\",\"s.jpg\",\"3\"").arg(polishSpecialist);
    return joined(lines, encoding);
}

const char* const missing0wx =
    "Nie można otworzyć pliku \"{prog}/0wx.dll\": nie można odnaleźć określonego pliku.";
const char* const missing02xc =
    "Nie można otworzyć pliku \"{prog}/02xc.dll\": nie można odnaleźć określonego pliku.";
const char* const beyond = "List index out of bounds (…";

const BankRow bankRows[] = {
    {"BasicMissing",
     "0wx.dll",
     [](const QStringList&) { return std::nullopt; },
     {missing0wx, missing0wx, "", missing0wx, ""}},
    {"BasicEmpty",
     "0wx.dll",
     [](const QStringList&) { return QByteArray(); },
     {"List index out of bounds (1)", "List index out of bounds (700)", "", beyond, ""}},
    {"BasicHeaderLineOnly",
     "0wx.dll",
     [](const QStringList& lines) { return joined(lines.mid(0, 1), TextEncoding::Ansi); },
     {"List index out of bounds (1)", "List index out of bounds (700)", "", beyond, ""}},
    {"BasicBinaryGarbage",
     "0wx.dll",
     [](const QStringList&) { return garbage(256 * 1024, 7); },
     {"List index out of bounds (1)", "List index out of bounds (700)", "", beyond, ""}},
    // 50 MB: the bank followed by half a million lines nobody asks for.
    {"Basic50MegabytesOfLines",
     "0wx.dll",
     [](const QStringList& lines) {
         QByteArray bytes = joined(lines, TextEncoding::Ansi);
         const QByteArray filler = QByteArray(98, 'x') + "\r\n";
         bytes.reserve(50 * 1024 * 1024 + bytes.size());
         while (bytes.size() < 50 * 1024 * 1024)
             bytes += filler;
         return bytes;
     },
     {"", "", "", "", ""}},
    // 50 MB without a line break: all of it is the header line.
    {"Basic50MegabytesInOneLine",
     "0wx.dll",
     [](const QStringList&) { return QByteArray(50 * 1024 * 1024, 'q'); },
     {"List index out of bounds (1)", "List index out of bounds (700)", "", beyond, ""}},
    // A quote that is never closed takes the rest of the line into the question text; the
    // record then lacks its answer, so no question is shown (not its text alone).
    {"BasicUnclosedQuotes",
     "0wx.dll",
     [](QStringList lines) {
         for (int i = 1; i < lines.size(); ++i)
             lines[i] = QStringLiteral("\"Pytanie bez końca %1,T,p.jpg,3").arg(i);
         return joined(lines, TextEncoding::Ansi);
     },
     {"List index out of bounds (1)", "List index out of bounds (1)", "",
      "List index out of bounds (1)", ""},
     ""},
    {"BasicThreeFields",
     "0wx.dll",
     [](QStringList lines) {
         for (int i = 1; i < lines.size(); ++i)
             lines[i] =
                 QStringLiteral("\"%1\",\"%2\",\"p.jpg\"").arg(basicText(i), i % 2 ? "T" : "N");
         return joined(lines, TextEncoding::Ansi);
     },
     {"List index out of bounds (3)", "List index out of bounds (3)", "",
      "List index out of bounds (3)", ""},
     ""},
    // The points are only summed: shown as they are, drawn as they are, refused when scored.
    {"BasicPointsX",
     "0wx.dll",
     [](QStringList lines) {
         for (int i = 1; i < lines.size(); ++i)
             lines[i] = QStringLiteral("\"%1\",\"%2\",\"p.jpg\",\"x\"")
                            .arg(basicText(i), i % 2 ? "T" : "N");
         return joined(lines, TextEncoding::Ansi);
     },
     {"", "", "", "", "'x' nie jest poprawną liczbą całkowitą"}},
    {"BasicUtf16LEWithBom",
     "0wx.dll",
     [](const QStringList& lines) { return withPolish(lines, TextEncoding::Utf16LE); },
     {"", "", "", "", ""},
     "Czy na przejściu dla pieszych wolno wyprzedzać? Żółw, źdźbło, gęś."},
    {"BasicUtf16BEWithBom",
     "0wx.dll",
     [](const QStringList& lines) { return withPolish(lines, TextEncoding::Utf16BE); },
     {"", "", "", "", ""},
     "Czy na przejściu dla pieszych wolno wyprzedzać? Żółw, źdźbło, gęś."},
    // Without a mark the bytes are Windows-1250: the text ends at the first NUL, after '"'.
    {"BasicUtf16LEWithoutBom",
     "0wx.dll",
     [](const QStringList& lines) {
         return std::optional<QByteArray>(withPolish(lines, TextEncoding::Utf16LE)->mid(2));
     },
     {"List index out of bounds (1)", "List index out of bounds (700)", "", beyond, ""}},
    {"BasicUtf16BEWithoutBom",
     "0wx.dll",
     [](const QStringList& lines) {
         return std::optional<QByteArray>(withPolish(lines, TextEncoding::Utf16BE)->mid(2));
     },
     {"List index out of bounds (1)", "List index out of bounds (700)", "", beyond, ""}},
    // The text ends at a NUL: questions up to 599 are there, the rest is not.
    {"BasicNulInTheMiddle",
     "0wx.dll",
     [](QStringList lines) {
         lines[600].insert(10, QChar(u'\0'));
         return joined(lines, TextEncoding::Ansi);
     },
     {"", "List index out of bounds (700)", "", beyond, ""}},
    {"SpecialistMissing",
     "02xc.dll",
     [](const QStringList&) { return std::nullopt; },
     {"", "", missing02xc, missing02xc, ""}},
    {"SpecialistFiveFields",
     "02xc.dll",
     [](QStringList lines) {
         for (int i = 1; i < lines.size(); ++i)
             lines[i] = QStringLiteral("\"Pytanie %1\",\"a\",\"b\",\"c\",\"A\"").arg(i);
         return joined(lines, TextEncoding::Ansi);
     },
     {"", "", "List index out of bounds (6)", "List index out of bounds (6)", ""}},
    {"SpecialistUtf16BEWithBom",
     "02xc.dll",
     [](const QStringList& lines) { return withPolishSpecialist(lines, TextEncoding::Utf16BE); },
     {"", "", "", "", ""},
     nullptr,
     "Ładunek wystający z tyłu pojazdu – oznakowanie?"},
    {"SpecialistBinaryGarbage",
     "02xc.dll",
     [](const QStringList&) { return garbage(64 * 1024, 11); },
     {"", "", "List index out of bounds (3)", beyond, ""}},
};

void PrintTo(const BankRow& row, std::ostream* os) {
    *os << row.name;
}

class BankFiles : public ::testing::TestWithParam<BankRow> {};

TEST_P(BankFiles, ReportedAndTheProgramGoesOn) {
    const BankRow& row = GetParam();
    Matrix m;
    const QString path = m.f.program.file(row.file);
    const QByteArray original = readAll(path);
    const std::optional<QByteArray> spoiled = row.spoil(TextFile::readLines(path).lines);
    if (spoiled)
        writeAll(path, *spoiled);
    else
        QFile::remove(path);
    m.window();
    const auto filesBefore = snapshot(m.f.userFolder.path());
    const auto valuesBefore = m.statsValues();

    m.step(
        "choose C", [&] { m.chooseC(); }, QString::fromUtf8(row.expected[0]));
    if (row.memo2) {
        EXPECT_EQ(m.text("Memo2"), QString::fromUtf8(row.memo2));
    }
    m.step(
        "show 700", [&] { m.show(700); }, QString::fromUtf8(row.expected[1]));
    m.step(
        "show 1300", [&] { m.show(1300); }, QString::fromUtf8(row.expected[2]));
    if (row.memo3) {
        EXPECT_EQ(m.text("Memo3"), QString::fromUtf8(row.memo3));
    }
    m.step(
        "draw", [&] { m.draw(); }, QString::fromUtf8(row.expected[3]));
    m.step(
        "slot 1", [&] { m.passSlot(); }, QString::fromUtf8(row.expected[4]));
    EXPECT_EQ(m.stored("last/pytanie"), "1300");
    m.expectUserFilesKept(filesBefore, valuesBefore);

    writeAll(path, original);
    m.expectUsable();
}

INSTANTIATE_TEST_SUITE_P(Matrix, BankFiles, ::testing::ValuesIn(bankRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Statistics files of category C. Steps: choose C, answer question 3 right, answer question 4
// wrong, open the statistics page, draw an examination and break it off ("Przerwij": a failed
// examination is recorded). The spoiled file stays for the usability check.

struct StatsRow {
    const char* name;
    std::function<QByteArray()> content;
    std::array<const char*, 5> expected; // choose, right, wrong, statistics, exam end
    // Values after the steps ("section/key" -> value); every other value is kept.
    std::map<QString, QString> after;
};

const QByteArray junkAroundValues = "to nie jest plik ini\r\n"
                                    "=bez klucza\r\n"
                                    "[last]\r\n"
                                    "pytanie=7\r\n"
                                    "linia bez znaku równości\r\n"
                                    "[nauka\r\n"
                                    "]\r\n"
                                    "[nauka]\r\n"
                                    "   poprawne   =   4   \r\n"
                                    "niepoprawne=2\r\n"
                                    "\x01\x02\x7f\xff\xfe\r\n"
                                    "[egzamin]\r\n"
                                    "zdane=1\r\n"
                                    "niezdane=3\r\n"
                                    "[stats]\r\n"
                                    "wyniki=10100\r\n"
                                    "[inne]\r\n"
                                    "zostaje=tak\r\n";

// Sections and keys given twice (names compare without regard to case): the values read are
// the ones written back, and no other value is lost.
const QByteArray duplicates = "[nauka]\r\n"
                              "poprawne=4\r\n"
                              "[egzamin]\r\n"
                              "zdane=1\r\n"
                              "[NAUKA]\r\n"
                              "poprawne=9\r\n"
                              "niepoprawne=2\r\n"
                              "niepoprawne=6\r\n"
                              "[inne]\r\n"
                              "zostaje=tak\r\n"
                              "[Egzamin]\r\n"
                              "niezdane=3\r\n";

QByteArray megabyteOfText() {
    QByteArray bytes = seededStatsC + "[inne]\r\nzostaje=tak\r\n[notatki]\r\n";
    for (int i = 0; bytes.size() < 1024 * 1024; ++i)
        bytes += "wpis" + QByteArray::number(i) + "=Notatka ucznia o pytaniu numer " +
                 QByteArray::number(i) + ", do przejrzenia przed egzaminem.\r\n";
    return bytes + "[koniec]\r\nostatni=1\r\n";
}

QByteArray seededWith(const QByteArray& from, const QByteArray& to) {
    QByteArray bytes = seededStatsC;
    bytes.replace(from, to);
    return bytes;
}

// The file, the section and the key of the value are named.
const char* const abcError = "'abc' nie jest poprawną liczbą całkowitą (klucz \"poprawne\" w "
                             "sekcji [nauka] pliku \"{user}/statsc.ini\")";

const StatsRow statsRows[] = {
    {"BinaryGarbage",
     [] { return garbage(4096, 3); },
     {"", "", "", "", ""},
     {{"last/pytanie", "4"},
      {"nauka/poprawne", "1"},
      {"nauka/niepoprawne", "1"},
      {"egzamin/niezdane", "1"},
      {"stats/wyniki", "02222"}}},
    {"JunkAroundTheValues",
     [] { return junkAroundValues; },
     {"", "", "", "", ""},
     {{"last/pytanie", "4"},
      {"nauka/poprawne", "5"},
      {"nauka/niepoprawne", "3"},
      {"egzamin/niezdane", "4"},
      {"stats/wyniki", "01010"}}},
    {"DuplicateSectionsAndKeys",
     [] { return duplicates; },
     {"", "", "", "", ""},
     {{"last/pytanie", "4"},
      {"nauka/poprawne", "10"},
      {"nauka/niepoprawne", "7"},
      {"egzamin/niezdane", "4"},
      {"stats/wyniki", "02222"}}},
    {"MegabyteOfText",
     megabyteOfText,
     {"", "", "", "", ""},
     {{"last/pytanie", "4"},
      {"nauka/poprawne", "5"},
      {"nauka/niepoprawne", "3"},
      {"egzamin/niezdane", "4"},
      {"stats/wyniki", "01010"}}},
    // The counting that meets the value stops before writing; the page is not switched.
    {"CounterAbc",
     [] { return seededWith("poprawne=4", "poprawne=abc"); },
     {"", abcError, "", abcError, ""},
     {{"last/pytanie", "4"},
      {"nauka/poprawne", "abc"},
      {"nauka/niepoprawne", "3"},
      {"egzamin/niezdane", "4"},
      {"stats/wyniki", "01010"}}},
    {"CounterMinus5",
     [] { return seededWith("poprawne=4", "poprawne=-5"); },
     {"", "", "", "", ""},
     {{"last/pytanie", "4"},
      {"nauka/poprawne", "-4"},
      {"nauka/niepoprawne", "3"},
      {"egzamin/niezdane", "4"},
      {"stats/wyniki", "01010"}}},
    // Beyond a 32-bit counter: not a whole number to the counting, a number to the page.
    {"Counter99999999999",
     [] { return seededWith("niezdane=3", "niezdane=99999999999"); },
     {"", "", "", "",
      "'99999999999' nie jest poprawną liczbą całkowitą (klucz \"niezdane\" w "
      "sekcji [egzamin] pliku \"{user}/statsc.ini\")"},
     {{"last/pytanie", "4"},
      {"nauka/poprawne", "5"},
      {"nauka/niepoprawne", "3"},
      {"egzamin/niezdane", "99999999999"},
      {"stats/wyniki", "01010"}}},
    {"CounterAtTheLargestWholeNumber",
     [] { return seededWith("poprawne=4", "poprawne=2147483647"); },
     {"", "Licznik \"poprawne\" osiągnął największą możliwą wartość.", "", "", ""},
     {{"last/pytanie", "4"},
      {"nauka/poprawne", "2147483647"},
      {"nauka/niepoprawne", "3"},
      {"egzamin/niezdane", "4"},
      {"stats/wyniki", "01010"}}},
};

void PrintTo(const StatsRow& row, std::ostream* os) {
    *os << row.name;
}

class StatisticsFiles : public ::testing::TestWithParam<StatsRow> {};

TEST_P(StatisticsFiles, CountedOrReportedWithoutLosingValues) {
    const StatsRow& row = GetParam();
    Matrix m;
    m.writeUser("statsc.ini", row.content());
    m.window();
    const auto filesBefore = snapshot(m.f.userFolder.path());
    const auto valuesBefore = m.statsValues();

    m.step(
        "choose C", [&] { m.chooseC(); }, QString::fromUtf8(row.expected[0]));
    m.step(
        "right answer",
        [&] {
            m.show(3);
            m.click("AdvSmoothButton32");
        },
        QString::fromUtf8(row.expected[1]));
    m.step(
        "wrong answer",
        [&] {
            m.show(4);
            m.click("AdvSmoothButton32");
        },
        QString::fromUtf8(row.expected[2]));
    m.step(
        "statistics page",
        [&] {
            m.click("AdvSmoothButton79");
            m.click("statystykibutton");
        },
        QString::fromUtf8(row.expected[3]));
    EXPECT_EQ(m.window().activePage(),
              QString(row.expected[3]).isEmpty() ? Page::Statistics : Page::More);
    m.step(
        "exam broken off",
        [&] {
            m.draw();
            m.endExam();
        },
        QString::fromUtf8(row.expected[4]));
    EXPECT_FALSE(m.state().testtrwa);

    QStringList changed;
    for (const auto& [key, value] : row.after) {
        EXPECT_EQ(m.stored(key), value) << key.toStdString();
        changed << key;
    }
    m.expectUserFilesKept(filesBefore, valuesBefore, {"statsc.ini"}, changed);
    if (QString(row.name) == "MegabyteOfText") {
        EXPECT_EQ(m.stored("notatki/wpis0"),
                  "Notatka ucznia o pytaniu numer 0, do przejrzenia przed egzaminem.");
        EXPECT_EQ(m.stored("koniec/ostatni"), "1");
        EXPECT_GE(m.userBytes("statsc.ini").size(), 1024 * 1024);
    }
    m.expectUsable();
}

INSTANTIATE_TEST_SUITE_P(Matrix, StatisticsFiles, ::testing::ValuesIn(statsRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Repetition files of category C. Steps: choose C (the list is loaded), pick the first entry
// (its question is shown 200 ms later), start the repetition mode (the first entry again),
// close the window (the list is saved into its file, in the encoding it was read in).

struct RepetitionRow {
    const char* name;
    std::function<QByteArray()> content;
    qsizetype entries;                   // entries in the list after choosing
    std::array<const char*, 2> expected; // picking the first entry, starting the mode
    // The file after closing: the same bytes unless given.
    std::function<QByteArray()> saved = nullptr;
};

QByteArray numbersUpTo(int count) {
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += QByteArray::number(1 + i % 1498) + "\r\n";
    return bytes;
}

const RepetitionRow repetitionRows[] = {
    {"NotNumbers",
     [] { return QByteArray("abc\r\n12\r\n7x\r\n 40\r\n"); },
     4,
     {"'abc' nie jest poprawną liczbą całkowitą", "'abc' nie jest poprawną liczbą całkowitą"}},
    {"EmptyLines",
     [] { return QByteArray("\r\n12\r\n\r\n\r\n40\r\n"); },
     5,
     {"'' nie jest poprawną liczbą całkowitą", "'' nie jest poprawną liczbą całkowitą"}},
    // Other line breaks are read alike and written back as CR LF.
    {"EmptyLinesAnyBreaks",
     [] { return QByteArray("12\n\n40\r\r\n7"); },
     5,
     {"", ""},
     [] { return QByteArray("12\r\n\r\n40\r\n\r\n7\r\n"); }},
    {"HundredThousandEntries", [] { return numbersUpTo(100000); }, 100000, {"", ""}},
    {"Utf16WithBom",
     [] { return TextFile::encode(QStringLiteral("12\r\n40\r\n"), TextEncoding::Utf16LE); },
     2,
     {"", ""}},
    {"BinaryGarbage", [] { return garbage(2048, 5); }, -1, {"'…", "'…"}},
};

void PrintTo(const RepetitionRow& row, std::ostream* os) {
    *os << row.name;
}

class RepetitionFiles : public ::testing::TestWithParam<RepetitionRow> {};

TEST_P(RepetitionFiles, LoadedShownAndSavedBack) {
    const RepetitionRow& row = GetParam();
    Matrix m;
    const QByteArray content = row.content();
    m.writeUser("repeat-c.txt", content);
    m.window();
    const auto filesBefore = snapshot(m.f.userFolder.path());
    const auto valuesBefore = m.statsValues();
    auto* list = m.find<QListWidget>("dopowtorkilistbox1");

    m.step(
        "choose C", [&] { m.chooseC(); }, "");
    if (row.entries >= 0) {
        EXPECT_EQ(list->count(), row.entries);
    }
    const QString first = list->count() ? list->item(0)->text() : QString();
    m.step(
        "pick the first entry",
        [&] {
            list->setCurrentRow(0);
            list->item(0)->setSelected(true);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
            m.f.clock.advance(200);
        },
        QString::fromUtf8(row.expected[0]));
    m.step(
        "repetition mode",
        [&] {
            m.f.dialogs.queueAnswer(DialogButton::Ok);
            m.click("AdvSmoothButton77");
            m.f.clock.advance(200);
        },
        QString::fromUtf8(row.expected[1]));
    EXPECT_TRUE(m.state().powtorkatrwa);
    EXPECT_EQ(list->selectedItems().value(0) ? list->selectedItems()[0]->text() : QString(), first);
    // Nothing reached the file yet.
    m.expectUserFilesKept(filesBefore, valuesBefore);
    m.step(
        "close", [&] { m.window().close(); }, "");
    const QByteArray expected = row.saved ? row.saved() : content;
    if (row.entries >= 0) {
        EXPECT_TRUE(m.userBytes("repeat-c.txt") == expected)
            << m.userBytes("repeat-c.txt").left(200).toStdString();
    }
    m.expectUserFilesKept(filesBefore, valuesBefore, {"statsc.ini", "repeat-c.txt"});
    // The list comes back from the file as it went in.
    const QStringList entries = m.repetitionEntries();
    m.expectUsable();
    EXPECT_EQ(m.repetitionEntries(), entries);
}

INSTANTIATE_TEST_SUITE_P(Matrix, RepetitionFiles, ::testing::ValuesIn(repetitionRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The user data folder missing, a regular file in its place, or read-only. Reads give their
// defaults; each write fails naming its full path and the operation that was writing stops
// (the presenter before the question appears); the program never creates the folder. With the
// folder back, everything works again without a restart.

struct FolderRow {
    const char* name;
    // Spoils the folder; false when the row cannot be made meaningful here (the reason is in
    // `skip`).
    std::function<bool(Matrix&, QString& skip)> spoil;
    std::function<void(Matrix&)> repair;
    const char* writeError; // every failed write of a statistics value
    const char* closeError; // saving the repetition list when the window closes
};

bool removeFolder(Matrix& m, QString&) {
    return QDir(m.user()).removeRecursively();
}

const FolderRow folderRows[] = {
    {"Missing", removeFolder, [](Matrix& m) { QDir().mkpath(m.user()); },
     "Nie można zapisać pliku \"{user}/statsc.ini\": nie można odnaleźć folderu.", ""},
    {"ARegularFileInItsPlace",
     [](Matrix& m, QString& skip) {
         removeFolder(m, skip);
         writeAll(m.user(), "to nie jest folder");
         return true;
     },
     [](Matrix& m) {
         EXPECT_EQ(readAll(m.user()), "to nie jest folder");
         QFile::remove(m.user());
         QDir().mkpath(m.user());
     },
     "Nie można zapisać pliku \"{user}/statsc.ini\": nie można odnaleźć określonej ścieżki.", ""},
    {"ReadOnly",
     [](Matrix& m, QString& skip) {
         if (geteuid() == 0) {
             skip = "running as root, which writes into read-only folders; the rows "
                    "Missing and ARegularFileInItsPlace cover failing writes";
             return false;
         }
         // Its files read-only too: a writable file in a read-only folder is written in place
         // (textfile_test).
         for (const QFileInfo& file : QDir(m.user()).entryInfoList(QDir::Files))
             QFile::setPermissions(file.filePath(), QFile::ReadOwner);
         return QFile::setPermissions(m.user(), QFile::ReadOwner | QFile::ExeOwner);
     },
     [](Matrix& m) {
         QFile::setPermissions(m.user(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         for (const QFileInfo& file : QDir(m.user()).entryInfoList(QDir::Files))
             QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::WriteOwner);
     },
     "Nie można zapisać pliku \"{user}/statsc.ini\": odmowa dostępu.",
     // The repetition file is there, so the list is saved into it, which fails.
     "Nie można zapisać pliku \"{user}/repeat-c.txt\": odmowa dostępu."},
};

void PrintTo(const FolderRow& row, std::ostream* os) {
    *os << row.name;
}

class UserFolder : public ::testing::TestWithParam<FolderRow> {};

TEST_P(UserFolder, WritesFailNamingTheFileAndNothingIsCreated) {
    const FolderRow& row = GetParam();
    Matrix m;
    const auto filesBefore = snapshot(m.user());
    const auto valuesBefore = m.statsValues();
    QString skip;
    if (!row.spoil(m, skip))
        GTEST_SKIP() << skip.toStdString();
    const bool folderKept = QFileInfo(m.user()).isDir();
    m.window();

    const QString writeError = QString::fromUtf8(row.writeError);
    m.step(
        "choose C", [&] { m.chooseC(); }, writeError);
    EXPECT_EQ(m.state().kategoria, "C");
    EXPECT_EQ(m.window().activePage(), Page::Learn);
    EXPECT_EQ(m.text("Memo2"), "") << "the presenter stops at the write, before the question";
    m.step(
        "show 5", [&] { m.show(5); }, writeError);
    m.step(
        "statistics page",
        [&] {
            m.click("AdvSmoothButton79");
            m.click("statystykibutton");
        },
        "");
    m.step(
        "draw", [&] { m.draw(); }, "");
    EXPECT_TRUE(m.state().testtrwa);
    EXPECT_EQ(m.text("memopytanietaknietest"), basicText(m.state().sheet.pnr[1]));
    m.step(
        "exam broken off", [&] { m.endExam(); }, writeError);
    EXPECT_FALSE(m.state().testtrwa);
    m.step(
        "close", [&] { m.window().close(); }, QString::fromUtf8(row.closeError));

    if (folderKept)
        m.expectUserFilesKept(filesBefore, valuesBefore, {});
    else
        EXPECT_FALSE(QFileInfo(m.user()).isDir()) << "the program never creates the folder";
    row.repair(m);
    m.expectUsable();
}

INSTANTIATE_TEST_SUITE_P(Matrix, UserFolder, ::testing::ValuesIn(folderRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Report definitions. Steps: choose C, draw an examination and break it off, "Zapisz" into a
// PDF file. The definition is never changed; the PDF is written.

struct ReportRow {
    const char* name;
    std::function<QByteArray()> definition;
    const char* shows; // a text the PDF holds
    const char* never; // a text it must not hold (nullptr: none)
};

QByteArray definitionWith(const QByteArray& body) {
    QByteArray bytes = readAll(installedDefinition);
    const qsizetype end = bytes.lastIndexOf("</body>");
    bytes.insert(end, body);
    return bytes;
}

// 5 MB that the filler and the HTML reader go through but that lays out on a few pages: a
// comment full of parameters between two visible paragraphs. (Five megabytes of visible text
// are some 1500 pages, whose rendering alone takes many seconds.)
QByteArray fiveMegabytes() {
    QByteArray block = "<p>Pierwszy akapit {{wynik}}.</p>\n<!--\n";
    for (int i = 0; block.size() < 5 * 1024 * 1024; ++i)
        block += "uwaga " + QByteArray::number(i) + " {{kategoria}} {{pnr7}} {{nieznany}} {{\n";
    return definitionWith(block + "-->\n<p>Ostatni akapit {{kategoria}}.</p>");
}

const ReportRow reportRows[] = {
    {"UnknownNames",
     [] {
         return definitionWith("<p>Znaczniki: [{{unknown}}] [{{ nieznany_parametr }}] "
                               "[{{1a}}] [{{kategoria}}] [{{niedomknięte</p>");
     },
     "Znaczniki: [] [] [{{1a}}] [C] [{{niedomknięte", "{{unknown"},
    {"FiveMegabytes", fiveMegabytes, "Ostatni akapit C.", "{{kategoria"},
    {"BinaryGarbage", [] { return garbage(16 * 1024, 9); }, "", nullptr},
};

void PrintTo(const ReportRow& row, std::ostream* os) {
    *os << row.name;
}

class ReportDefinitions : public ::testing::TestWithParam<ReportRow> {};

TEST_P(ReportDefinitions, FilledAndSavedAsPdf) {
    const ReportRow& row = GetParam();
    Matrix m;
    m.writeUser("testy.rav", row.definition());
    m.window();
    QTemporaryDir out;
    const QString pdf = out.filePath("raport.pdf");
    m.step(
        "choose C", [&] { m.chooseC(); }, "");
    m.step(
        "exam broken off",
        [&] {
            m.draw();
            m.endExam();
        },
        "");
    const auto filesBefore = snapshot(m.user());
    const auto valuesBefore = m.statsValues();
    m.step(
        "Zapisz",
        [&] {
            m.f.dialogs.queueFileName(pdf);
            m.click("AdvSmoothButton76");
        },
        "");
    m.expectUserFilesKept(filesBefore, valuesBefore, {});
    const QByteArray written = readAll(pdf);
    ASSERT_TRUE(written.startsWith("%PDF-"));
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    if (!text.waitForFinished(30000) || text.exitCode() != 0)
        GTEST_SKIP() << "pdftotext is not available to read the report back";
    const QString plain = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(plain.contains(QString::fromUtf8(row.shows))) << row.shows;
    if (row.never) {
        EXPECT_FALSE(plain.contains(QString::fromUtf8(row.never))) << row.never;
    }
    m.expectUsable();
}

INSTANTIATE_TEST_SUITE_P(Matrix, ReportDefinitions, ::testing::ValuesIn(reportRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Update pages, served on 127.0.0.1 for both checks. The window must go on working while a
// page is on its way, and the checks must end in one of their three states without a box.

// How the server answers every request for an update page.
enum class Kind { Page, RedirectLoop, Trickle, Silent };

LocalHttpServer::Answer answerOf(Kind kind, const QByteArray& body) {
    LocalHttpServer::Answer answer{200, body};
    answer.redirectToSelf = kind == Kind::RedirectLoop;
    answer.silent = kind == Kind::Silent;
    if (kind == Kind::Trickle) {
        answer.pieces = 15;
        answer.pieceMs = 100;
    }
    return answer;
}

QByteArray pageTitled(const QByteArray& title) {
    return "<html><head><title>" + title +
           "</title></head><body><p>Nowa wersja programu.</p>"
           "</body></html>";
}

struct UpdateRow {
    const char* name;
    Kind kind;
    std::function<QByteArray()> body;
    const char* label; // Label1 of the update window at the end
    bool complete;     // both pages arrive (otherwise the window is closed while waiting)
};

// The program is used while these pages are still on their way.
bool slowToArrive(const UpdateRow& row) {
    return row.kind == Kind::Trickle || row.kind == Kind::Silent;
}

const UpdateRow updateRows[] = {
    {"TenMegabyteTitle", Kind::Page, [] { return pageTitled(QByteArray(10 * 1024 * 1024, '2')); },
     "Brak połączenia z serwerem, proszę spróbować później.", true},
    // Two characters to the eye, four UTF-16 code units to the length test.
    {"TitleOfTwoEmoji", Kind::Page, [] { return pageTitled("😀🚗"); },
     "Brak połączenia z serwerem, proszę spróbować później.", true},
    {"RedirectLoop", Kind::RedirectLoop, [] { return QByteArray(); },
     "Brak połączenia z serwerem, proszę spróbować później.", true},
    // Both pages arrive a piece at a time over a second and a half.
    {"SlowServer", Kind::Trickle,
     []() -> QByteArray { return pageTitled("10") + QByteArray(3000, ' '); },
     "Twoje wersja NIE jest aktualna.", true},
    {"ServerThatNeverAnswers", Kind::Silent, [] { return QByteArray(); },
     "Sprawdzam dostępne aktualizacje, proszę czekać...", false},
};

void PrintTo(const UpdateRow& row, std::ostream* os) {
    *os << row.name;
}

class UpdatePages : public ::testing::TestWithParam<UpdateRow> {};

TEST_P(UpdatePages, TheWindowKeepsWorkingAndTheCheckEnds) {
    const UpdateRow& row = GetParam();
    LocalHttpServer server;
    server.otherwise = answerOf(row.kind, row.body());
    Matrix m;
    const QByteArray site = qgetenv("KELVANA_UPDATE_SITE");
    qputenv("KELVANA_UPDATE_SITE", server.site().toUtf8());
    m.window();
    qputenv("KELVANA_UPDATE_SITE", site);
    UpdateWindow* update = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "updateform")
            update = qobject_cast<UpdateWindow*>(top);
    }
    ASSERT_NE(update, nullptr);
    WebView* startup = m.find<WebView>("WebBrowser4");
    ASSERT_NE(startup, nullptr);
    QSignalSpy windowPage(update->browser(), &WebView::documentComplete);
    QSignalSpy startupPage(startup, &WebView::documentComplete);

    const auto filesBefore = snapshot(m.user());
    const auto valuesBefore = m.statsValues();
    ASSERT_TRUE(update->browser()->isLoading());
    // A slow page: the learner works on while it is on its way.
    if (slowToArrive(row)) {
        m.expectUsable();
        EXPECT_TRUE(update->browser()->isLoading() && startup->isLoading())
            << "the pages arrived before the window had been used";
    }

    const bool arrived =
        QTest::qWaitFor([&] { return !windowPage.isEmpty() && !startupPage.isEmpty(); },
                        row.complete ? 30000 : 300);
    EXPECT_LE(windowPage.size(), 1);
    EXPECT_LE(startupPage.size(), 1);
    EXPECT_EQ(arrived, row.complete);
    EXPECT_EQ(update->label()->text(), QString::fromUtf8(row.label));
    EXPECT_FALSE(update->isVisible()) << "the start-up check shows the window only for a version";
    EXPECT_TRUE(m.f.dialogs.errors().isEmpty());
    if (row.kind == Kind::RedirectLoop) {
        EXPECT_GT(server.requests.size(), 2);
        EXPECT_LT(server.requests.size(), 250)
            << "the redirects are followed a bounded number of times";
    }
    if (row.kind == Kind::Page && QString(row.name) == "TenMegabyteTitle") {
        EXPECT_TRUE(update->browser()->showsErrorPage());
        EXPECT_TRUE(update->browser()->toPlainText().contains("Strona jest za duża"));
        EXPECT_LE(server.requests.size(), 2);
    }
    if (slowToArrive(row)) {
        m.expectUserFilesKept(filesBefore, valuesBefore, {"statsc.ini"}, {"last/pytanie"});
    } else {
        m.expectUserFilesKept(filesBefore, valuesBefore, {});
        m.expectUsable();
    }
}

INSTANTIATE_TEST_SUITE_P(Matrix, UpdatePages, ::testing::ValuesIn(updateRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// A ".wmv" that is not a film, opened by the real film player: the learning question that names
// it is reported once (when the film helper has said so); the examination slot shows no box, its
// panel says the film is not available; the page goes on.

TEST(Film, AFileThatIsNotAFilmIsReportedOnceAndTheQuestionGoesOn) {
    Matrix m;
    m.useRealPlayer();
    m.f.program.write("obrazki_kelvac/filmy/zly.wmv", "To nie jest film, tylko tekst.\r\n");
    const QString basicBank = m.f.program.file("0wx.dll");
    const QByteArray bank = readAll(basicBank);
    const auto filmLine = [](int n) {
        return QStringLiteral("\"Film %1\",\"%2\",\"zly.wmv\",\"3\"").arg(n).arg(n % 2 ? "T" : "N");
    };
    m.f.setBankLine("0wx.dll", 1, filmLine(1));
    // The reason after the path is the film helper's: the file is not a film it can read.
    const QString error = "Nie można odtworzyć filmu \"{prog}/obrazki_kelvac/filmy/zly.wmv\". …";
    const auto filesBefore = snapshot(m.user());
    const auto valuesBefore = m.statsValues();
    // The player gives the film up and, once the events queued with that are handled, says so.
    const auto givesUp = [&](const std::function<void()>& act) {
        QSignalSpy failed(m.realPlayer(), &FilmPlayer::failed);
        act();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, 30000));
        EXPECT_EQ(failed.size(), 1);
        EXPECT_TRUE(m.realPlayer()->isGivenUp());
    };

    m.step(
        "choose C", [&] { givesUp([&] { m.chooseC(); }); }, error);
    EXPECT_EQ(m.text("Memo2"), "Film 1");
    EXPECT_EQ(m.state().prawodp, "T");
    m.step(
        "answer", [&] { m.click("AdvSmoothButton32"); }, "");
    EXPECT_EQ(m.stored("nauka/poprawne"), "5");
    m.step(
        "show 3", [&] { m.show(3); }, "");
    EXPECT_TRUE(m.find<QWidget>("ImageTest")->isVisibleTo(&m.window().learnPage()));

    // Slot 1's question names the film before the slot is shown (its record is read then).
    Random next = m.f.random;
    const int pnr1 = next.uniform(1, 109);
    m.f.setBankLine("0wx.dll", pnr1, filmLine(pnr1));
    m.step(
        "draw", [&] { m.draw(); }, "");
    ASSERT_EQ(m.state().sheet.pnr[1], pnr1);
    m.step(
        "reading time of slot 1", [&] { givesUp([&] { m.f.clock.advance(20000); }); }, "");
    EXPECT_EQ(m.realPlayer()->videoWidget()->status(), "Film niedostępny");
    m.step(
        "answer time of slot 1", [&] { m.f.clock.advance(1000); }, "");
    EXPECT_TRUE(m.button("Taktest")->isEnabled());
    m.step(
        "slot 1", [&] { m.passSlot(); }, "");
    EXPECT_EQ(m.state().globalint, 2);
    m.expectUserFilesKept(filesBefore, valuesBefore, {"statsc.ini"},
                          {"last/pytanie", "nauka/poprawne"});

    writeAll(basicBank, bank);
    m.expectUsable();
}

} // namespace
