// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/samplecatalogue.h"

#include "support/workbooks.h"

#include <QBuffer>
#include <QImage>

namespace samplecatalogue {

namespace wb = workbooks;

// The generated catalogue: every group of category C, and the traps of the real one.
std::vector<Question> questions() {
    std::vector<Question> q;
    // Basic questions leave the three answers empty and take T for an odd number and N for an even
    // one: 101 gets T, 102 gets N.
    auto basic = [&](const QString& n, const QString& points, const QString& media = {}) {
        q.push_back({n,
                     "Czy pytanie " + n + " jest podstawowe?",
                     {},
                     {},
                     {},
                     n.toInt() % 2 ? "T" : "N",
                     media,
                     "PODSTAWOWY",
                     points,
                     "A,B,C,D,T"});
    };
    // Each question made here has B as its correct answer and lists C among several categories.
    auto specialist = [&](const QString& n, const QString& points, const QString& media = {}) {
        q.push_back({n, "Co mówi pytanie " + n + "?", "pierwsza " + n, "druga " + n, "trzecia " + n,
                     "B", media, "specjalistyczny", points, "C,CE,C1"});
    };
    basic("101", "3", "Znak A-7.JPG");
    basic("102", "3", "Skrzyżowanie w Łodzi.jpeg");
    basic("103", "3", "brak.jpg");
    // Written out by hand because its scope has surrounding spaces and mixed case, which basic()
    // cannot produce.
    q.push_back({"104",
                 "Czy \"ten\" znak, tu\nobowiązuje?",
                 {},
                 {},
                 {},
                 "T",
                 {},
                 " Podstawowy ",
                 "3",
                 "C"});
    // The media list holds this film as "Film 12.wmv", and question 402 asks for "FILM 12.wmv", so
    // both find it only when case is ignored.
    basic("201", "2", "Film 12.WMV");
    basic("202", "2");
    basic("203", "2");
    basic("301", "1");
    basic("302", "1");
    specialist("401", "3", "plansza.jpg");
    specialist("402", "3", "FILM 12.wmv");
    // back() is question 402 only while this line directly follows the call that adds it.
    q.back().c = "prędkość ≥ 50 km/h"; // beyond Windows-1250
    specialist("501", "2");
    specialist("502", "2");
    specialist("601", "1");
    specialist("602", "1");
    // Traps: not category C, a misspelt and a contradicting scope, points in words.
    q.push_back({"105", "Tylko C1 i CE", {}, {}, {}, "T", {}, "PODSTAWOWY", "3", "C1,CE"});
    q.push_back({"106", "Zły zakres", {}, {}, {}, "T", {}, "PODSTAWOWYY", "3", "C"});
    q.push_back({"107", "Sprzeczny zakres", {}, {}, {}, "N", {}, "SPECJALISTYCZNY", "2", "C"});
    q.push_back({"108", "Punkty słownie", {}, {}, {}, "N", {}, "PODSTAWOWY", "trzy", "C"});
    return q;
}

QByteArray jpeg(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into bytes, and it has to be open for writing before the image is
    // saved to it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

QStringList rowCells(const Question& q, int lp) {
    // Sizing the row from the header gives it a cell for each column, and the columns not set
    // below stay empty.
    QStringList cells(wb::catalogueHeader().size());
    cells[wb::Lp] = QString::number(lp);
    cells[wb::Number] = q.number;
    cells[wb::Text] = q.text;
    cells[wb::AnswerA] = q.a;
    cells[wb::AnswerB] = q.b;
    cells[wb::AnswerC] = q.c;
    cells[wb::Correct] = q.correct;
    cells[wb::Media] = q.media;
    cells[wb::Scope] = q.scope;
    cells[wb::Points] = q.points;
    cells[wb::Categories] = q.categories;
    return cells;
}

void writeWorkbook(const QString& path, const std::vector<Question>& questions) {
    wb::Sheet sheet{"katalog", false, wb::catalogueHeader(), {}, {}};
    sheet.numbers = {wb::Lp, wb::Number, wb::Points};
    int lp = 0;
    for (const auto& q : questions)
        sheet.rows.push_back(rowCells(q, ++lp));
    // The counter runs on from the questions: after the 19 of questions() these rows carry 20, 21
    // and 22 and nothing else.
    for (int i = 0; i < 3; ++i) {
        QStringList only(wb::catalogueHeader().size());
        only[wb::Lp] = QString::number(++lp);
        sheet.rows.push_back(only);
    }
    wb::Sheet hidden{"W trakcie weryfikacji", true, wb::catalogueHeader(), {}, {}};
    // Apart from its empty Lp cell, this row is filled in like an ordinary basic question, so
    // being on the hidden sheet is what sets it apart.
    QStringList pending(wb::catalogueHeader().size());
    pending[wb::Number] = "9999";
    pending[wb::Text] = "Pytanie w weryfikacji";
    pending[wb::Correct] = "T";
    pending[wb::Scope] = "PODSTAWOWY";
    pending[wb::Points] = "3";
    pending[wb::Categories] = "C";
    hidden.rows.push_back(pending);
    // The hidden sheet comes first, so a reader that simply takes the first sheet gets question
    // 9999 instead of the catalogue.
    wb::writeXlsx(path, {hidden, sheet});
}

QByteArray film() {
    // The length is given explicitly for the 8 leading bytes; with the filler the result is 5008
    // bytes long.
    return QByteArray("0&\xB2\x75\x8E\x66\xCF\x11", 8) + QByteArray(5000, 'f');
}

// The film's bytes come from the caller, so a test can put content other than film() under the
// same path. The pictures differ in shape, from landscape 1280x720 through portrait 400x600 to
// square, and "brak.jpg" of question 103 is left out.
std::vector<std::pair<QString, QByteArray>> media(const QByteArray& film) {
    return {
        {"zdjęcia/Znak A-7.JPG", jpeg(1280, 720, Qt::red)},
        {"zdjęcia/głębiej/Skrzyżowanie w Łodzi.jpeg", jpeg(400, 600, Qt::blue)},
        {"plansza.jpg", jpeg(100, 100, Qt::green)},
        {"filmy/Film 12.wmv", film},
        {"inne/niepotrzebny.jpg", jpeg(10, 10, Qt::black)},
    };
}

} // namespace samplecatalogue
