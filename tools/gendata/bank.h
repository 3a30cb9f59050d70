// SPDX-License-Identifier: GPL-3.0-or-later
// Question banks: the tables they are filled from, the points carried by each
// question number, and the file format (Windows-1250, CR LF, quoted CSV).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

enum class Layout {
    YesNo,      // "question","T"|"N","media","points"
    ThreeAnswer // "question","answer A","answer B","answer C","A"|"B"|"C","media","points"
};

struct BankFile {
    QString file;  // name inside the data folder
    QString table; // question table in tools/content/
    QString facts; // optional table of sign statements (basic bank only), empty when none
    QString title; // second field of the header line
    Layout layout;
    int firstNumber; // question number on line 1 (line 0 is the header)
    int count;       // question lines, header not counted
    int lastNumber() const { return firstNumber + count - 1; }
    int fieldCount() const { return layout == Layout::YesNo ? 4 : 7; }
};

const std::vector<BankFile>& bankFiles();

// Points carried by question `number` of `bank`; 0 when the number is outside the bank.
int pointsFor(const BankFile& bank, int number);
// First and last question number of `bank` worth `points`; nullopt when there are none.
std::optional<std::pair<int, int>> numberRange(const BankFile& bank, int points);
// Self-consistency of the points table; returns problems found (empty when fine).
QStringList checkPointsTable();
// Sum of the points of one exam draw (must be 74).
int examTotal();

// One line of a question table.
struct ContentRow {
    QString where;     // "file:line", for messages
    int points = 0;    // 3, 2 or 1: which points range the row is used for
    QString answer;    // "T"/"N" or "A"/"B"/"C"
    QStringList media; // situations the row is shown in, each "a.jpg" or "a.jpg/b.jpg" (pictures
                       // that show it equally well); empty: no media
    QString question;
    QStringList answers; // three answers for ThreeAnswer rows
    bool isFilm() const;
};

using MediaKnown = std::function<bool(const QString&)>;
// Reads a UTF-8 tab-separated question table. Problems go to `errors` as "file:line: text".
std::vector<ContentRow> readTable(const QString& path, Layout layout, const MediaKnown& known,
                                  QStringList& errors);

// Reads a table of sign statements (columns: points, sign code, statement, codes of signs the
// statement is false for) and turns every statement into yes/no rows: "Czy ten znak <statement>?"
// answered "T" with the sign's own picture (znak_<code>.jpg) and "N" with the picture of each
// sign listed in the last column.
std::vector<ContentRow> readSignFacts(const QString& path, const MediaKnown& known,
                                      QStringList& errors);

// Builds the records (fields of lines 1..count) of one bank from its table rows. Every row is
// used once in the range of its points; when a range has more numbers than rows, rows come back
// with their next alternative picture (never twice with the same one). Problems go to `errors`.
std::vector<QStringList> fillBank(const BankFile& bank, const std::vector<ContentRow>& rows,
                                  QStringList& errors);

// Pictures and films serving more than `most` lines of a bank ("file: media serves n questions").
QStringList overusedMedia(const BankFile& bank, const std::vector<QStringList>& records, int most);

// Lines of a bank that repeat an earlier line's question, media and answer ("line a = line b").
QStringList duplicateLines(const BankFile& bank, const std::vector<QStringList>& records);

// CSV with every field in double quotes and inner quotes doubled.
QString quoteCsv(const QStringList& fields);
std::optional<QStringList> parseQuotedCsv(const QString& line);

// Whole file: header line + records, Windows-1250, every line ended by CR LF.
// Returns an empty array and sets `error` if some text cannot be encoded.
QByteArray encodeBank(const BankFile& bank, const std::vector<QStringList>& records,
                      QString& error);

struct ParsedBank {
    QString header;
    std::vector<std::optional<QStringList>> records; // nullopt: line is not valid quoted CSV
    QStringList errors;                              // encoding / line-ending problems
};
ParsedBank parseBank(const QByteArray& bytes);

// Verifies a written data folder; prints a report. Returns true when everything is in order.
bool runCheck(const QString& outDir);
