// SPDX-License-Identifier: GPL-3.0-or-later
#include "bank/numbering.h"

#include "bank/questionbank.h"
#include "platform/textfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <mutex>
#include <optional>

namespace bank {

namespace {

// The fixed numbering of the original layout.
constexpr int fixedBasic = fixed::basic;
constexpr int fixedTotalB = fixed::totalB;
constexpr int fixedTotalC = fixed::totalC;

constexpr Range fixedBasicRanges[basicSlots] = {
    {1, 109},     {110, 218},   {219, 387},   {388, 470},   {471, 535},   {536, 599},   {600, 633},
    {634, 669},   {670, 707},   {720, 764},   {765, 813},   {814, 880},   {881, 950},   {951, 1014},
    {1015, 1084}, {1085, 1111}, {1112, 1158}, {1159, 1222}, {1223, 1232}, {1239, 1296},
};

constexpr Range fixedRangesB[slotCount - basicSlots] = {
    {1298, 1307}, {1308, 1315}, {1316, 1322}, {1336, 1355}, {1358, 1378}, {1379, 1385},
    {1386, 1392}, {1393, 1407}, {1408, 1429}, {1430, 1436}, {1437, 1443}, {1461, 1476},
};

constexpr Range fixedRangesC[slotCount - basicSlots] = {
    {1298, 1302}, {1303, 1307}, {1308, 1312}, {1313, 1316}, {1317, 1320}, {1321, 1323},
    {1324, 1338}, {1339, 1353}, {1354, 1368}, {1369, 1382}, {1383, 1440}, {1441, 1498},
};

bool knownCategory(const QString& k) {
    return k == u"A" || k == u"B" || k == u"C" || k == u"D" || k == u"T";
}

// A file read at most once while its size and time of change stay the same.
struct Stamp {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return Stamp{path, info.size(), info.lastModified()};
}

std::mutex cacheLock; // the import's worker may ask too

} // namespace

int Numbering::total(const QString& k) const {
    if (!knownCategory(k))
        return 0;
    if (own)
        return k == kategoria ? wszystkich : podstawowych;
    if (k == u"B")
        return fixedTotalB;
    if (k == u"C")
        return fixedTotalC;
    // A, D and T: their specialist file's questions follow the basic ones.
    const auto lines = readLines(specialistFileName(k));
    const qsizetype specialists = std::max<qsizetype>(0, lines.size() - 1);
    return int(std::min<qsizetype>(fixedBasic + specialists, fixedTotalC));
}

int Numbering::highest() const {
    return own ? wszystkich : fixedTotalC;
}

Range Numbering::slotRange(const QString& k, int slot) const {
    if (slot < 1 || slot > slotCount)
        return {};
    if (own) {
        if (slot <= basicSlots || k == kategoria)
            return ranges[size_t(slot)];
        return {};
    }
    if (slot <= basicSlots)
        return fixedBasicRanges[slot - 1];
    const int i = slot - basicSlots - 1;
    if (k == u"B")
        return fixedRangesB[i];
    if (k == u"C")
        return fixedRangesC[i];
    // A, D and T, whose sample banks hold 36 specialist questions: three numbers a slot.
    if (knownCategory(k))
        return {fixedBasic + 1 + 3 * i, fixedBasic + 3 + 3 * i};
    return {};
}

bool Numbering::hasSpecialistRanges(const QString& k) const {
    return own ? k == kategoria : knownCategory(k);
}

const Numbering& fixedNumbering() {
    static const Numbering fixed = [] {
        Numbering n;
        n.podstawowych = fixedBasic;
        return n;
    }();
    return fixed;
}

NumberingError::NumberingError(const QString& path, const QString& reason)
    : KelvanaError(QStringLiteral("Plik numeracji pytań \"%1\" jest błędny: %2 Folder nie ma "
                                  "banku pytań, którego program mógłby użyć.")
                       .arg(path, reason)) {}

Numbering parseNumbering(const QByteArray& bytes, const QString& path) {
    auto fail = [&](const QString& reason) { throw NumberingError(path, reason); };
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QHash<QString, QString> values;
    int lineNumber = 0;
    for (QString line : text.split(u'\n')) {
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        const qsizetype eq = trimmed.indexOf(u'=');
        if (eq <= 0)
            fail(QStringLiteral("wiersz %1 nie ma postaci klucz=wartość.").arg(lineNumber));
        const QString key = trimmed.left(eq).trimmed();
        if (values.contains(key))
            fail(QStringLiteral("klucz „%1” występuje dwa razy.").arg(key));
        values.insert(key, trimmed.mid(eq + 1).trimmed());
    }

    auto value = [&](const QString& key) {
        if (!values.contains(key))
            fail(QStringLiteral("brak klucza „%1”.").arg(key));
        return values.value(key);
    };
    auto whole = [&](const QString& key) {
        bool ok = false;
        const QString v = value(key);
        const int n = v.toInt(&ok);
        if (!ok || n < 0 || v.startsWith(u'+'))
            fail(QStringLiteral("„%1=%2” nie jest liczbą całkowitą.").arg(key, v));
        return n;
    };

    Numbering n;
    n.own = true;
    n.kategoria = value(QStringLiteral("kategoria"));
    if (!knownCategory(n.kategoria))
        fail(QStringLiteral("nieznana kategoria „%1”.").arg(n.kategoria));
    if (values.contains(QStringLiteral("jezyk"))) {
        n.jezyk = values.value(QStringLiteral("jezyk"));
        if (n.jezyk != u"pl" && n.jezyk != u"en" && n.jezyk != u"de" && n.jezyk != u"uk")
            fail(QStringLiteral("nieznany język „%1”.").arg(n.jezyk));
    }
    n.podstawowych = whole(QStringLiteral("podstawowych"));
    n.wszystkich = whole(QStringLiteral("wszystkich"));
    if (n.podstawowych < 1)
        fail(QStringLiteral("bank nie ma pytań podstawowych."));
    if (n.wszystkich <= n.podstawowych)
        fail(QStringLiteral("wszystkich pytań (%1) musi być więcej niż podstawowych (%2).")
                 .arg(n.wszystkich)
                 .arg(n.podstawowych));

    static const QRegularExpression rangeForm(QStringLiteral("^(\\d{1,9})\\s*-\\s*(\\d{1,9})$"));
    for (int k = 1; k <= slotCount; ++k) {
        const QString key = QStringLiteral("slot%1").arg(k);
        const QString v = value(key);
        const auto match = rangeForm.match(v);
        if (!match.hasMatch())
            fail(QStringLiteral("„%1=%2” nie jest zakresem od-do.").arg(key, v));
        const Range r{match.captured(1).toInt(), match.captured(2).toInt()};
        const int low = k <= basicSlots ? 1 : n.podstawowych + 1;
        const int high = k <= basicSlots ? n.podstawowych : n.wszystkich;
        if (r.low > r.high || r.low < low || r.high > high)
            fail(QStringLiteral("zakres %1=%2 wychodzi poza numery %3-%4.")
                     .arg(key, v)
                     .arg(low)
                     .arg(high));
        for (int j = 1; j < k; ++j)
            if (r.low <= n.ranges[size_t(j)].high && n.ranges[size_t(j)].low <= r.high)
                fail(QStringLiteral("zakresy slot%1 i %2 zachodzą na siebie.").arg(j).arg(key));
        n.ranges[size_t(k)] = r;
    }
    return n;
}

Numbering numbering() {
    const QString path = programFolder() + u'/' + numberingFileName;
    const std::optional<Stamp> stamp = stampOf(path);
    if (!stamp)
        return fixedNumbering();
    static std::optional<Stamp> keptStamp;
    static Numbering kept;
    {
        const std::lock_guard lock(cacheLock);
        if (keptStamp == stamp)
            return kept;
    }
    // Read outside the lock; a file that cannot be used is reported at every access.
    const Numbering read = parseNumbering(TextFile::readBytes(path), path);
    const std::lock_guard lock(cacheLock);
    keptStamp = stamp;
    kept = read;
    return read;
}

QString officialNumber(int n) {
    const QString path = programFolder() + QStringLiteral("/numery.txt");
    const std::optional<Stamp> stamp = stampOf(path);
    if (!stamp || n <= 0)
        return {};
    static std::optional<Stamp> keptStamp;
    static QHash<int, QString> kept;
    const std::lock_guard lock(cacheLock);
    if (keptStamp != stamp) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QHash<int, QString> numbers;
        // Lines that are not "number<TAB>official number" are passed over.
        for (const QByteArray& line : file.readAll().split('\n')) {
            const qsizetype tab = line.indexOf('\t');
            if (tab <= 0)
                continue;
            bool ok = false;
            const int bankNumber = line.left(tab).trimmed().toInt(&ok);
            const QString official = QString::fromUtf8(line.mid(tab + 1)).trimmed();
            if (ok && bankNumber > 0 && !official.isEmpty())
                numbers.insert(bankNumber, official);
        }
        kept = std::move(numbers);
        keptStamp = stamp;
    }
    return kept.value(n);
}

QString AnswerWords::points(const QString& field, bool examPage) const {
    if (jezyk == u"en")
        return field + (field == u"1" ? QStringLiteral(" pt") : QStringLiteral(" pts"));
    if (jezyk == u"de")
        return field + QStringLiteral(" Pkt.");
    if (jezyk == u"uk")
        return field + QStringLiteral(" бал.");
    return field + (examPage ? QStringLiteral(" pkt") : QStringLiteral(" pkt."));
}

AnswerWords answerWords(const QString& jezyk) {
    if (jezyk == u"en")
        return {jezyk, QStringLiteral("YES"), QStringLiteral("NO")};
    if (jezyk == u"de")
        return {jezyk, QStringLiteral("JA"), QStringLiteral("NEIN")};
    if (jezyk == u"uk")
        return {jezyk, QStringLiteral("ТАК"), QStringLiteral("НІ")};
    return {QStringLiteral("pl"), QStringLiteral("TAK"), QStringLiteral("NIE")};
}

} // namespace bank
