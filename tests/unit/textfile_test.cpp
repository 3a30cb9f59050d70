// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/errors.h"
#include "platform/profileini.h"
#include "platform/textfile.h"
#include "support/tempfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <vector>

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// "Zażółć" in Windows-1250 and in UTF-8.
const QByteArray cp1250Bytes("Za\xbf\xf3\xb3\xe6");
const QByteArray utf8Bytes("Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87");
const QString polish = QStringLiteral("Zażółć");

TEST(TextFileDecode, ByteOrderMarkDecidesTheEncoding) {
    struct Case {
        QByteArray bytes;
        QString text;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {QByteArray("\xEF\xBB\xBF") + utf8Bytes, polish, TextEncoding::Utf8Bom},
        // The same text bytes without the mark are Windows-1250.
        {utf8Bytes, QStringLiteral("ZaĹĽĂłĹ‚Ä‡"), TextEncoding::Ansi},
        {cp1250Bytes, polish, TextEncoding::Ansi},
        {QByteArray("\xFF\xFE"
                    "a\0b\0",
                    6),
         QStringLiteral("ab"), TextEncoding::Utf16LE},
        {QByteArray("\xFE\xFF\0a\0b", 6), QStringLiteral("ab"), TextEncoding::Utf16BE},
        // FF FE is tested before FE FF; EF BB BF before both.
        {QByteArray("\xFF\xFE\xFE\xFF", 4), QString(QChar(0xFFFE)), TextEncoding::Utf16LE},
        {QByteArray(), QString(), TextEncoding::Ansi},
        // Text ends at the first NUL, whatever follows.
        {QByteArray("ab\0cd\r\nef", 9), QStringLiteral("ab"), TextEncoding::Ansi},
        {QByteArray("\xFF\xFE"
                    "a\0\0\0b\0",
                    8),
         QStringLiteral("a"), TextEncoding::Utf16LE},
        {QByteArray("\xEF\xBB\xBF"
                    "x\0y",
                    6),
         QStringLiteral("x"), TextEncoding::Utf8Bom},
    };
    for (const Case& c : cases) {
        const DecodedText decoded = TextFile::decode(c.bytes);
        EXPECT_EQ(decoded.text, c.text) << c.bytes.toHex().toStdString();
        EXPECT_EQ(decoded.encoding, c.encoding) << c.bytes.toHex().toStdString();
    }
}

TEST(TextFileLines, BreaksAndTheEnd) {
    struct Case {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\nc", {"a", "b", "c"}},
        {"a\nb\nc", {"a", "b", "c"}},
        {"a\rb\rc", {"a", "b", "c"}},
        {"a\r\nb\nc\r", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}}, // LF CR is two breaks
        {"a\r\n", {"a"}},           // no empty line after a final break
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"", {}},
        {"\n\nx", {"", "", "x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFile::splitLines(c.text), c.lines) << c.text.toStdString();
}

TEST(TextFileEncode, RoundTripKeepsBytesInEveryEncoding) {
    const QStringList lines{"12", "345", "7"};
    const QByteArray crlf("12\r\n345\r\n7\r\n");
    struct Case {
        TextEncoding encoding;
        QByteArray bytes;
    };
    QByteArray utf16le("\xFF\xFE", 2);
    for (char c : crlf)
        utf16le.append(c).append('\0');
    QByteArray utf16be("\xFE\xFF", 2);
    for (char c : crlf)
        utf16be.append('\0').append(c);
    const Case cases[] = {{TextEncoding::Ansi, crlf},
                          {TextEncoding::Utf8Bom, QByteArray("\xEF\xBB\xBF") + crlf},
                          {TextEncoding::Utf16LE, utf16le},
                          {TextEncoding::Utf16BE, utf16be}};
    TempProgramFolder folder;
    for (const Case& c : cases) {
        const QString path = folder.file("r.txt");
        TextFile::writeLines(path, lines, c.encoding);
        EXPECT_EQ(readAll(path), c.bytes);
        const TextFile::Lines read = TextFile::readLines(path);
        EXPECT_EQ(read.lines, lines);
        EXPECT_EQ(read.encoding, c.encoding);
    }
}

TEST(TextFileErrors, MissingFileNamesPathAndReason) {
    TempProgramFolder folder;
    const QString path = folder.file("brak.txt");
    try {
        TextFile::readLines(path);
        FAIL() << "no error";
    } catch (const FileOpenError& e) {
        EXPECT_TRUE(e.message().contains(path));
        EXPECT_TRUE(e.message().contains(QStringLiteral(": nie można odnaleźć określonego pliku.")))
            << e.message().toStdString();
    }
}

TEST(TextFileErrors, WriteIntoMissingFolderNamesPath) {
    TempProgramFolder folder;
    const QString path = folder.file("nie-ma/plik.txt");
    try {
        TextFile::writeLines(path, {"1"}, TextEncoding::Ansi);
        FAIL() << "no error";
    } catch (const FileWriteError& e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
    }
}

// A file is replaced by renaming a new one over it: the permissions stay, nothing else is left
// in the folder, and a symbolic link keeps pointing at the file it names.
TEST(TextFileWrite, ReplacesTheFileKeepingPermissionsAndLinks) {
    TempProgramFolder folder;
    const QString path = folder.file("stats.ini");
    TextFile::writeBytes(path, "old");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    TextFile::writeBytes(path, "new");
    EXPECT_EQ(readAll(path), "new");
    EXPECT_EQ(QFile::permissions(path) & 0x7077, // owner, group, others
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_TRUE(QFile::link(path, folder.file("link.ini")));
    TextFile::writeBytes(folder.file("link.ini"), "through the link");
    EXPECT_EQ(readAll(path), "through the link");
    EXPECT_TRUE(QFileInfo(folder.file("link.ini")).isSymLink());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
              (QStringList{"link.ini", "stats.ini"}));
}

// Runs `write` as a user without privileges (root, who writes into any folder, is left for
// "nobody" in a child process) and returns what it threw: empty when nothing.
QString asUnprivilegedUser(const std::function<void()>& write) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return QStringLiteral("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        QByteArray message;
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            message = "cannot become nobody";
        else {
            try {
                write();
            } catch (const KelvanaError& e) {
                message = e.message().toUtf8();
            }
        }
        (void)!::write(pipeEnds[1], message.constData(), size_t(message.size()));
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    QByteArray message;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return QString::fromUtf8(message);
}

// A folder that takes no new files (no temporary file beside the target can be made): a file
// the user may write is written in place and whole; one the user may not write fails naming it.
TEST(TextFileWrite, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    QTemporaryDir dir;
    const QString stats = dir.filePath("statsc.ini");
    const QString list = dir.filePath("repeat-c.txt");
    const QString locked = dir.filePath("locked.ini");
    writeAll(stats, "; moje notatki\r\n[nauka]\r\npoprawne=41\r\nniepoprawne=3\r\n");
    writeAll(list, "1\r\n2\r\n3\r\n4\r\n5\r\n");
    writeAll(locked, "[nauka]\r\npoprawne=1\r\n");
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                     QFile::ReadOther | QFile::WriteOther;
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(stats, all));
    ASSERT_TRUE(QFile::setPermissions(list, all));
    ASSERT_TRUE(QFile::setPermissions(locked, readOnly));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readOnly | QFile::ExeOwner | QFile::ExeGroup |
                                                      QFile::ExeOther));

    EXPECT_EQ(asUnprivilegedUser([&] {
                  ProfileIni::write(stats, QStringLiteral("nauka"), QStringLiteral("poprawne"),
                                    QStringLiteral("42"));
              }),
              "");
    EXPECT_EQ(readAll(stats), "; moje notatki\r\n[nauka]\r\npoprawne=42\r\nniepoprawne=3\r\n");
    // Shorter than before: the old end does not stay behind.
    EXPECT_EQ(asUnprivilegedUser([&] { TextFile::writeBytes(list, "7\r\n"); }), "");
    EXPECT_EQ(readAll(list), "7\r\n");
    EXPECT_EQ(asUnprivilegedUser([&] {
                  ProfileIni::write(locked, QStringLiteral("nauka"), QStringLiteral("poprawne"),
                                    QStringLiteral("2"));
              }),
              QStringLiteral("Nie można zapisać pliku \"%1\": odmowa dostępu.").arg(locked));
    EXPECT_EQ(readAll(locked), "[nauka]\r\npoprawne=1\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 3);
    QFile::setPermissions(dir.path(), all | QFile::ExeOwner);
}

TEST(StrToInt, AcceptsOnlyWholeNumbers) {
    EXPECT_EQ(StrToInt("7"), 7);
    EXPECT_EQ(StrToInt("-5"), -5);
    EXPECT_EQ(StrToInt("+12"), 12);
    EXPECT_EQ(StrToInt("007"), 7);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    for (const char* bad : {"", "abc", "1.5", " 7", "7 ", "99999999999", "-", "0x10", "١"}) {
        try {
            StrToInt(QString::fromUtf8(bad));
            ADD_FAILURE() << "accepted " << bad;
        } catch (const ConvertError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(bad))) << bad;
        }
    }
}

} // namespace

namespace {

// Files whose lines are taken one at a time: breaks of every kind, a NUL that ends the text,
// each byte-order mark (a later mark is a character), broken UTF-8 next to the breaks.
std::vector<QByteArray> lineInputs() {
    QByteArray utf16le("\xFF\xFE", 2);
    for (char c : QByteArray("a\r\n\n\rb\x00z", 8))
        utf16le.append(c).append('\0');
    const QByteArray inputs[] = {
        "a,b\r\nc\rd\ne\n\rf",
        "x\r\n",
        "x\r\n\r\n",
        "",
        "\r\n\r\n",
        QByteArray("ab\0cd\r\nef", 9),
        "\xEF\xBB\xBF"
        "Za\xc5\xbc\xc3\xb3\r\nline2",
        "Za\xbf\xf3\xb3\xe6\nG\xea\x9c",
        utf16le,
        QByteArray("\xFE\xFF\0a\0\n\0b", 8),
        // Only the first mark says the encoding; a later one is a character of its line, also
        // right after the first and at the start of a line.
        "\xEF\xBB\xBF"
        "a\r\n\xEF\xBB\xBF"
        "b\r\n",
        "\xEF\xBB\xBF\xEF\xBB\xBF"
        "a",
        QByteArray("\xFF\xFE\xFF\xFEx\0", 6),
        // Broken UTF-8 sequences next to the line breaks.
        "\xEF\xBB\xBF"
        "a\xF4\r\n\x9E\x9E"
        "b\xC4\n\xC4\x87",
        // Too short to hold a whole mark.
        "\xEF\xBB",
        "\xFF",
        "\r",
    };
    return {std::begin(inputs), std::end(inputs)};
}

// Taking one line straight from the bytes gives what decoding and breaking the whole file
// gives, in every encoding, and fails the same way beyond the last line.
TEST(TextFileLineOf, AgreesWithTheWholeFileSplit) {
    for (const QByteArray& bytes : lineInputs()) {
        const QStringList lines = TextFile::splitLines(TextFile::decode(bytes).text);
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_EQ(TextFile::lineOf(bytes, i), lines[i])
                << bytes.toHex().toStdString() << " " << i;
        for (qsizetype beyond : {lines.size(), lines.size() + 5, qsizetype(-1)}) {
            try {
                TextFile::lineOf(bytes, beyond);
                ADD_FAILURE() << bytes.toHex().toStdString() << " " << beyond;
            } catch (const ListIndexError& e) {
                EXPECT_EQ(e.index(), beyond);
            }
        }
        // Several lines in one pass, asked in any order and more than once, the missing ones
        // among them.
        std::vector<qsizetype> asked{lines.size() + 2, -1};
        for (qsizetype i = lines.size() - 1; i >= 0; --i)
            asked.insert(asked.end(), {i, i});
        const std::vector<std::optional<QString>> found = TextFile::linesOf(bytes, asked);
        ASSERT_EQ(found.size(), asked.size());
        for (size_t k = 0; k < asked.size(); ++k) {
            const bool exists = asked[k] >= 0 && asked[k] < lines.size();
            EXPECT_EQ(found[k], exists ? std::optional(lines[asked[k]]) : std::nullopt)
                << bytes.toHex().toStdString() << " " << asked[k];
        }
    }
}

// A line read from its file, which is read only as far as the line's end, whatever the size of
// the pieces it is read in: a CR LF, a mark or a NUL may fall across two pieces. Every line of
// the whole-file split, and the same error beyond it.
TEST(TextFileReadLine, AgreesWithTheWholeFileSplitInPiecesOfAnySize) {
    TempProgramFolder folder;
    std::vector<QByteArray> inputs = lineInputs();
    // Lines longer than the pieces, CR and LF at every distance from a piece's end.
    QByteArray longer;
    for (int i = 0; i < 40; ++i)
        longer += QByteArray(i % 7, char('a' + i % 26)) + (i % 3 == 0   ? "\r\n"
                                                           : i % 3 == 1 ? "\n"
                                                                        : "\r");
    inputs.push_back(longer);
    inputs.push_back("\xEF\xBB\xBF" + longer);
    const QString path = folder.file("linie.txt");
    for (const QByteArray& bytes : inputs) {
        writeAll(path, bytes);
        const QStringList lines = TextFile::splitLines(TextFile::decode(bytes).text);
        for (qsizetype chunk : {1, 2, 3, 4, 5, 7, 16, 17, 64, 32 * 1024}) {
            for (qsizetype i = 0; i < lines.size(); ++i)
                EXPECT_EQ(TextFile::readLine(path, i, chunk), lines[i])
                    << bytes.toHex().toStdString() << " line " << i << " pieces of " << chunk;
            for (qsizetype beyond : {lines.size(), lines.size() + 5, qsizetype(-1)}) {
                try {
                    TextFile::readLine(path, beyond, chunk);
                    ADD_FAILURE() << bytes.toHex().toStdString() << " " << beyond;
                } catch (const ListIndexError& e) {
                    EXPECT_EQ(e.index(), beyond);
                }
            }
        }
    }
}

TEST(TextFileReadLine, MissingFileOrAFolderNamesThePath) {
    TempProgramFolder folder;
    for (const QString& path : {folder.file("brak.txt"), folder.path()}) {
        try {
            TextFile::readLine(path, 0);
            ADD_FAILURE() << path.toStdString();
        } catch (const FileOpenError& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
    }
}

} // namespace

// The reasons stand after a colon in a Polish sentence: never the system's English words.
TEST(SystemErrorText, PolishPhrasesForTheFaultsOfADisk) {
    EXPECT_EQ(systemErrorText(ENOSPC), "brak miejsca na dysku");
    EXPECT_EQ(systemErrorText(EROFS), "nośnik tylko do odczytu");
    EXPECT_EQ(systemErrorText(EACCES), "odmowa dostępu");
    EXPECT_EQ(FileWriteError("/x/statsc.ini", systemErrorText(ENOSPC)).message(),
              "Nie można zapisać pliku \"/x/statsc.ini\": brak miejsca na dysku.");
    // A sentence given as the reason reads as a phrase.
    EXPECT_EQ(FileWriteError("/x/r.pdf", "Nie można utworzyć pliku PDF.").message(),
              "Nie można zapisać pliku \"/x/r.pdf\": nie można utworzyć pliku PDF.");
    for (int e = 1; e < 134; ++e) {
        const QString text = systemErrorText(e);
        EXPECT_NE(text, QString::fromLocal8Bit(std::strerror(e))) << e;
        EXPECT_FALSE(text.isEmpty()) << e;
        EXPECT_FALSE(text.endsWith(u'.')) << e;
    }
    EXPECT_EQ(systemErrorText(ENOKEY), QStringLiteral("błąd systemu nr %1 (ENOKEY)").arg(ENOKEY));
}

// A toolkit file's failure is worded from the errno behind it.
TEST(SystemErrorText, AToolkitFilesFailureIsWordedInPolish) {
    QTemporaryDir dir;
    QFile missing(dir.filePath("nie-ma/plik.txt"));
    EXPECT_FALSE(missing.open(QIODevice::WriteOnly));
    EXPECT_EQ(fileErrorText(missing), "nie można odnaleźć określonego pliku");
    QFile folder(dir.path());
    EXPECT_FALSE(folder.open(QIODevice::WriteOnly));
    EXPECT_EQ(fileErrorText(folder), "podana ścieżka jest folderem");
}
