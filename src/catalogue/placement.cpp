// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/placement.h"

#include "catalogue/importerror.h"

#include <QHash>
#include <algorithm>
#include <map>

namespace catalogue {
namespace {

// Order of "Numer pytania": whole numbers by value, before any other text, which goes by text.
struct NumberKey {
    bool numeric;
    qint64 value;
    QString text;
    bool operator<(const NumberKey& o) const {
        // With one number and one text, this side comes first exactly when it is the number.
        if (numeric != o.numeric)
            return numeric;
        if (numeric && value != o.value)
            return value < o.value;
        // Numbers of equal value still get a fixed order by their text, such as "07" before "7".
        return text < o.text;
    }
};

NumberKey keyOf(const QString& number) {
    bool ok = false;
    // Digits too large for a qint64 fail to convert and so are ordered as text, after the numbers.
    const qint64 value = number.toLongLong(&ok);
    return {ok, ok ? value : 0, number};
}

bool hasCategory(const QString& list, const QString& kategoria) {
    // Whole entries are compared, trimmed and in any letter case: "A, b1" holds B1 but not B.
    for (const auto& token : list.split(u','))
        if (token.trimmed().compare(kategoria, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString quoted(const QString& text) {
    return QStringLiteral("„%1”").arg(text.trimmed());
}

} // namespace

int slotPoints(int slot) {
    if (slot <= 10 || (slot >= 21 && slot <= 26))
        return 3;
    // Slots 1 to 10 have returned already, so `slot <= 16` means 11 to 16. The basic slots thus
    // split 10, 6 and 4 for three, two and one points, the specialist ones 6, 4 and 2.
    if (slot <= 16 || (slot >= 27 && slot <= 30))
        return 2;
    return 1;
}

const QStringList& categories() {
    static const QStringList all{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                 QStringLiteral("D"), QStringLiteral("T")};
    return all;
}

int Placement::at(int n) const {
    if (n >= 1 && n <= podstawowych)
        return basic[size_t(n)];
    // Both vectors start with a placeholder, so k indexes directly: with 400 basic questions,
    // number 401 is specialist[1]. Zero and negative numbers fail k >= 1 and give -1.
    const int k = n - podstawowych;
    return k >= 1 && k < int(specialist.size()) ? specialist[size_t(k)] : -1;
}

Placement place(const Catalogue& catalogue, const QString& kategoria, Language language) {
    // Unlike hasCategory(), this is an exact match: "c" is refused.
    if (!categories().contains(kategoria))
        throw ImportError(QStringLiteral("Nieznana kategoria „%1”; program zna kategorie %2.")
                              .arg(kategoria, categories().join(QStringLiteral(", "))));
    Placement out;
    out.kategoria = kategoria;

    // Judge every question of the category; group the importable ones by kind and points.
    const auto& questions = catalogue.questions;
    std::map<std::pair<Kind, int>, std::vector<int>> members;
    // Question number to the index of its first holder, among this category's questions only.
    QHash<QString, int> seen;
    for (int i = 0; i < int(questions.size()); ++i) {
        const auto& q = questions[size_t(i)];
        if (!hasCategory(q.categories, kategoria)) {
            ++out.otherCategories;
            continue;
        }
        auto leave = [&](const QString& reason) { out.leftOut.push_back({i, reason}); };
        if (q.number.isEmpty()) {
            leave(QStringLiteral("brak numeru pytania"));
            continue;
        }
        if (seen.contains(q.number)) {
            leave(QStringLiteral("ten sam numer pytania ma już wiersz %1")
                      .arg(questions[size_t(seen.value(q.number))].row));
            continue;
        }
        // The number is taken before the remaining checks, so a later row with the same number is
        // left out even when this one is left out below.
        seen.insert(q.number, i);
        qsizetype longest = 0;
        // Measured in UTF-8 bytes, not characters: "ą" counts as two. For Polish the same texts
        // are simply measured twice.
        for (const QuestionTexts& t : {q.texts(Language::Pl), q.texts(language)})
            for (const QString* s : {&t.text, &t.answerA, &t.answerB, &t.answerC})
                longest = std::max(longest, s->toUtf8().size());
        if (longest > maxTextBytes) {
            leave(QStringLiteral("tekst pytania albo odpowiedzi ma %1 bajtów, a bank przyjmuje "
                                 "najwyżej %2")
                      .arg(longest)
                      .arg(maxTextBytes));
            continue;
        }
        const QString correct = q.correct.trimmed().toUpper();
        Kind kind;
        if (correct == u"T" || correct == u"N")
            kind = Kind::Basic;
        else if (correct == u"A" || correct == u"B" || correct == u"C")
            kind = Kind::Specialist;
        else {
            leave(QStringLiteral("poprawna odpowiedź %1 nie jest żadną z T, N, A, B, C")
                      .arg(quoted(q.correct)));
            continue;
        }
        const QString scope = q.scope.trimmed().toLower();
        if (scope != u"podstawowy" && scope != u"specjalistyczny") {
            leave(QStringLiteral("nieznany zakres struktury %1").arg(quoted(q.scope)));
            continue;
        }
        // Both sides are yes or no, so this catches a basic scope with an A, B or C answer as well
        // as a specialist scope with T or N.
        if ((scope == u"podstawowy") != (kind == Kind::Basic)) {
            leave(QStringLiteral("zakres struktury %1 przeczy poprawnej odpowiedzi %2")
                      .arg(quoted(q.scope), quoted(q.correct)));
            continue;
        }
        const QString points = q.points.trimmed();
        if (points != u"1" && points != u"2" && points != u"3") {
            leave(QStringLiteral("liczba punktów %1 nie jest 1, 2 ani 3").arg(quoted(q.points)));
            continue;
        }
        members[{kind, points.toInt()}].push_back(i);
    }

    auto byNumber = [&](int a, int b) {
        return keyOf(questions[size_t(a)].number) < keyOf(questions[size_t(b)].number);
    };
    // Fills index 0, so that bank numbers, which start at 1, index the vectors directly.
    out.basic.push_back(-1);
    out.specialist.push_back(-1);
    int next = 1; // the next bank number
    std::map<int, std::vector<int>> numbersOf;
    for (const Kind kind : {Kind::Basic, Kind::Specialist}) {
        // All basic groups are numbered by now, so the last number given is their count, repeats
        // included.
        if (kind == Kind::Specialist)
            out.podstawowych = next - 1;
        for (const int points : {3, 2, 1}) {
            // A key never filled yields an empty vector here, so the one test below covers every
            // missing group.
            auto group = members[{kind, points}];
            if (group.empty())
                throw ImportError(
                    QStringLiteral("Katalog nie ma ani jednego pytania %1 kategorii %2 za %3 pkt, "
                                   "więc nie da się z niego ułożyć egzaminu.")
                        .arg(kind == Kind::Basic ? QStringLiteral("podstawowego")
                                                 : QStringLiteral("specjalistycznego"),
                             kategoria)
                        .arg(points));
            std::sort(group.begin(), group.end(), byNumber);
            std::vector<int> groupSlots;
            const int first = kind == Kind::Basic ? 1 : exam::basicSlots + 1;
            const int last = kind == Kind::Basic ? exam::basicSlots : exam::slotCount;
            for (int slot = first; slot <= last; ++slot)
                if (slotPoints(slot) == points)
                    groupSlots.push_back(slot);
            const int count = int(group.size()), slotCount = int(groupSlots.size());
            Group g{kind, points, count, slotCount, 0};
            // Slot i of the group takes count / slotCount questions, one more for the first
            // count % slotCount of them; at least one each.
            int taken = 0;
            for (int i = 0; i < slotCount; ++i) {
                // For 23 questions on 10 slots, 23 / 10 is 2 and 23 % 10 is 3: three slots take 3
                // and seven take 2. For 4 questions on 6 slots, the first four take 1 and the
                // max() lifts the last two from 0 to 1.
                const int size = std::max(1, count / slotCount + (i < count % slotCount ? 1 : 0));
                // Inclusive at both ends and starting right after the previous range, which leaves
                // no number between slots.
                out.ranges[size_t(groupSlots[size_t(i)])] = {next, next + size - 1};
                for (int k = 0; k < size; ++k, ++next, ++taken) {
                    // Wraps round when the group is smaller than its slots: 4 questions on 6 slots
                    // go 0, 1, 2, 3, 0, 1, and `repeats` becomes 2.
                    const int question = group[size_t(taken % count)];
                    (kind == Kind::Basic ? out.basic : out.specialist).push_back(question);
                    numbersOf[question].push_back(next);
                }
            }
            g.repeats = std::max(0, taken - count);
            out.groups.push_back(g);
        }
    }
    out.wszystkich = next - 1;
    // The notes were collected in index order; the stable sort keeps that order for equal rows.
    std::stable_sort(out.leftOut.begin(), out.leftOut.end(), [&](const Note& a, const Note& b) {
        return questions[size_t(a.question)].row < questions[size_t(b.question)].row;
    });

    std::vector<int> order;
    for (const auto& [question, numbers] : numbersOf)
        if (numbers.size() > 1)
            order.push_back(question);
    // The map ran by question index, so the repeated questions are put in the order of their
    // numbers here.
    std::sort(order.begin(), order.end(), byNumber);
    for (const int question : order)
        out.repeated.push_back({question, numbersOf[question]});
    return out;
}

} // namespace catalogue
