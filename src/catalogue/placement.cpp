#include "catalogue/placement.h"

#include "bank/questionbank.h"
#include "catalogue/importerror.h"
#include "state/examrules.h"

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
        if (numeric != o.numeric)
            return numeric;
        if (numeric && value != o.value)
            return value < o.value;
        return text < o.text;
    }
};

NumberKey keyOf(const QString& number) {
    bool ok = false;
    const qint64 value = number.toLongLong(&ok);
    return {ok, ok ? value : 0, number};
}

bool hasCategory(const QString& list, const QString& kategoria) {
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
    if (slot <= 16 || (slot >= 27 && slot <= 30))
        return 2;
    return 1;
}

int Placement::at(int n) const {
    if (n >= 1 && n <= bank::wspolnych)
        return basic[n];
    const int i = n - bank::wspolnych;
    return i >= 1 && i < int(specialist.size()) ? specialist[i] : -1;
}

Placement place(const Catalogue& catalogue, const QString& kategoria) {
    Placement out;
    out.kategoria = kategoria;
    const int total = bank::fixedNumbering().total(kategoria);
    if (!bank::fixedNumbering().hasSpecialistRanges(kategoria) || total <= bank::wspolnych)
        throw ImportError(
            QStringLiteral("Kategoria %1 nie ma ustalonej numeracji pytań.").arg(kategoria));
    out.basic.assign(bank::wspolnych + 1, -1);
    out.specialist.assign(total - bank::wspolnych + 1, -1);

    // Judge every question of the category; group the importable ones by kind and points.
    const auto& questions = catalogue.questions;
    std::map<std::pair<Kind, int>, std::vector<int>> members;
    QHash<QString, int> seen;
    for (int i = 0; i < int(questions.size()); ++i) {
        const auto& q = questions[i];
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
                      .arg(questions[seen.value(q.number)].row));
            continue;
        }
        seen.insert(q.number, i);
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

    // The numbers each group's slots draw from, and the numbers no slot draws.
    std::vector<bool> drawn(total + 1, false);
    std::map<std::pair<Kind, int>, std::vector<int>> places;
    for (int slot = 1; slot <= exam::slotCount; ++slot) {
        const auto range = bank::fixedNumbering().slotRange(kategoria, slot);
        const Kind kind = slot <= exam::basicSlots ? Kind::Basic : Kind::Specialist;
        for (int n = range.low; n <= range.high; ++n) {
            places[{kind, slotPoints(slot)}].push_back(n);
            drawn[n] = true;
        }
    }
    std::map<Kind, std::vector<int>> spareNumbers;
    for (int n = 1; n <= total; ++n)
        if (!drawn[n])
            spareNumbers[n <= bank::wspolnych ? Kind::Basic : Kind::Specialist].push_back(n);

    auto put = [&](int n, int question) {
        if (n <= bank::wspolnych)
            out.basic[n] = question;
        else
            out.specialist[n - bank::wspolnych] = question;
    };
    auto byNumber = [&](int a, int b) {
        return keyOf(questions[a].number) < keyOf(questions[b].number);
    };

    std::map<Kind, std::vector<int>> extra, placedOfKind;
    for (const Kind kind : {Kind::Basic, Kind::Specialist})
        for (const int points : {3, 2, 1}) {
            auto group = members[{kind, points}];
            std::sort(group.begin(), group.end(), byNumber);
            const auto& numbers = places[{kind, points}];
            Group g{kind, points, int(group.size()), int(numbers.size())};
            if (group.empty())
                throw ImportError(
                    QStringLiteral("Katalog nie ma ani jednego pytania %1 kategorii %2 za %3 pkt, "
                                   "więc nie da się z niego ułożyć egzaminu.")
                        .arg(kind == Kind::Basic ? QStringLiteral("podstawowego")
                                                 : QStringLiteral("specjalistycznego"),
                             kategoria)
                        .arg(points));
            for (size_t i = 0; i < numbers.size(); ++i)
                put(numbers[i], group[i % group.size()]);
            g.repeats = int(std::max<size_t>(numbers.size(), group.size()) - group.size());
            const size_t fit = std::min(numbers.size(), group.size());
            placedOfKind[kind].insert(placedOfKind[kind].end(), group.begin(),
                                      group.begin() + qsizetype(fit));
            extra[kind].insert(extra[kind].end(), group.begin() + qsizetype(fit), group.end());
            out.groups.push_back(g);
        }

    // Extra questions take the numbers no slot draws, in the order of their numbers; numbers
    // left over repeat the kind's questions, so that every line of the bank holds a question.
    for (const Kind kind : {Kind::Basic, Kind::Specialist}) {
        auto& more = extra[kind];
        std::sort(more.begin(), more.end(), byNumber);
        const auto& spare = spareNumbers[kind];
        auto& placed = placedOfKind[kind];
        std::sort(placed.begin(), placed.end(), byNumber);
        size_t next = 0;
        for (size_t i = 0; i < spare.size(); ++i) {
            if (i < more.size())
                put(spare[i], more[i]);
            else {
                put(spare[i], placed[next++ % placed.size()]);
                ++out.spareRepeats;
            }
        }
        for (size_t i = 0; i < more.size(); ++i) {
            auto& g = *std::find_if(out.groups.begin(), out.groups.end(), [&](const Group& g) {
                return g.kind == kind && g.points == questions[more[i]].points.trimmed().toInt();
            });
            if (i < spare.size())
                ++g.spare;
            else {
                ++g.leftOut;
                out.leftOut.push_back(
                    {more[i], QStringLiteral("więcej pytań %1 za %2 pkt niż miejsc w "
                                             "numeracji, a wolnych numerów już brak")
                                  .arg(kind == Kind::Basic ? QStringLiteral("podstawowych")
                                                           : QStringLiteral("specjalistycznych"))
                                  .arg(g.points)});
            }
        }
    }
    std::stable_sort(out.leftOut.begin(), out.leftOut.end(), [&](const Note& a, const Note& b) {
        return questions[a.question].row < questions[b.question].row;
    });

    std::map<int, std::vector<int>> numbersOf;
    for (int n = 1; n <= total; ++n)
        numbersOf[out.at(n)].push_back(n);
    std::vector<int> order;
    for (const auto& [question, numbers] : numbersOf)
        if (numbers.size() > 1)
            order.push_back(question);
    std::sort(order.begin(), order.end(), byNumber);
    for (const int question : order)
        out.repeated.push_back({question, numbersOf[question]});
    return out;
}

} // namespace catalogue
