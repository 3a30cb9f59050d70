// SPDX-License-Identifier: GPL-3.0-or-later
// The generated sample program folder (data/), read through the program's own bank code: every
// question of every category splits into its layout, has a valid answer code and a media file the
// program can show, every exam slot draws from numbers of one points value and a sheet adds up to
// 74, and no file repeats a question with the same media and answer. The bank must also not be
// easy to game: basic texts are many and come back only with another picture of a situation the
// question points at, no picture serves many basic questions, and in the B and C files neither
// the length of an answer nor its letter gives the correct one away.
#include "bank/questionbank.h"
#include "bank/split.h"
#include "state/examrules.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

class SampleData : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QFileInfo::exists(QStringLiteral(KELVANA_SAMPLE_DATA "/0wx.dll")))
            << "no sample data in " << KELVANA_SAMPLE_DATA;
        QDir::setCurrent(QStringLiteral(KELVANA_SAMPLE_DATA));
    }
    void TearDown() override { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

struct Category {
    const char* code;
    int total; // highest question number
};

// B and C have fixed totals; A, D and T hold 36 specialist questions each.
constexpr Category kCategories[] = {
    {"C", 1498}, {"B", 1479}, {"A", 1333}, {"D", 1333}, {"T", 1333}};

TEST_F(SampleData, EveryQuestionSplitsIntoItsLayoutWithAValidAnswerAndMedia) {
    for (const Category& c : kCategories) {
        const QString kategoria = QString::fromLatin1(c.code);
        EXPECT_EQ(bank::categoryTotal(kategoria), c.total) << c.code;
        int films = 0;
        for (int n = 1; n <= c.total; ++n) {
            const auto location = bank::locate(kategoria, n);
            ASSERT_TRUE(location) << c.code << " " << n;
            const bool basic = location->layout == bank::Layout::Basic;
            const QStringList record = bank::readRecord(location->fileName, location->line);
            ASSERT_EQ(record.size(), basic ? 4 : 7)
                << c.code << " question " << n << ": " << record.join(u'|').toStdString();

            const QString text = record[basic ? bank::basic::text : bank::specialist::text];
            EXPECT_FALSE(text.trimmed().isEmpty()) << c.code << " " << n;
            const QString correct =
                record[basic ? bank::basic::correct : bank::specialist::correct];
            const QStringList codes = basic ? QStringList{"T", "N"} : QStringList{"A", "B", "C"};
            EXPECT_TRUE(codes.contains(correct))
                << c.code << " question " << n << " answer '" << correct.toStdString() << "'";
            if (!basic) {
                for (int a = bank::specialist::answerA; a <= bank::specialist::answerC; ++a) {
                    EXPECT_FALSE(record[a].trimmed().isEmpty()) << c.code << " " << n;
                }
            }

            const QString media = record[basic ? bank::basic::media : bank::specialist::media];
            ASSERT_FALSE(media.isEmpty()) << c.code << " question " << n << " has no picture";
            const bank::Media resolved = bank::resolveMedia(media);
            EXPECT_NE(resolved.kind, bank::MediaKind::None)
                << c.code << " question " << n << ": " << media.toStdString();
            films += resolved.kind == bank::MediaKind::Film;

            bool isNumber = false;
            record[basic ? bank::basic::points : bank::specialist::points].toInt(&isNumber);
            EXPECT_TRUE(isNumber) << c.code << " " << n;
        }
        EXPECT_GT(films, 0) << c.code << ": no film questions";
    }
}

// Points of question n of a category, read through the bank.
int pointsOf(const QString& kategoria, int n) {
    const auto record = bank::readQuestion(kategoria, n);
    if (!record)
        return -1;
    const int field = n <= bank::fixed::basic ? bank::basic::points : bank::specialist::points;
    return record->value(field).toInt();
}

TEST_F(SampleData, EverySlotRangeHasOnePointsValueAndASheetAddsUpTo74) {
    for (const Category& c : kCategories) {
        const QString kategoria = QString::fromLatin1(c.code);
        int sheet = 0;
        for (int slot = 1; slot <= exam::slotCount; ++slot) {
            const exam::Range range = exam::slotRange(kategoria, slot);
            ASSERT_GE(range.low, 1) << c.code << " slot " << slot;
            ASSERT_LE(range.high, c.total) << c.code << " slot " << slot;
            const int points = pointsOf(kategoria, range.low);
            EXPECT_GE(points, 1) << c.code << " slot " << slot;
            EXPECT_LE(points, 3) << c.code << " slot " << slot;
            for (int n = range.low; n <= range.high; ++n)
                EXPECT_EQ(pointsOf(kategoria, n), points)
                    << c.code << " slot " << slot << " question " << n;
            sheet += points;
        }
        EXPECT_EQ(sheet, exam::maxPoints) << c.code;
    }
}

TEST_F(SampleData, NoFileRepeatsAQuestionWithTheSameMediaAndAnswer) {
    struct File {
        const char* name;
        bool basic;
    };
    for (const File& f :
         {File{"0wx.dll", true}, File{"02x.dll", false}, File{"02xc.dll", false},
          File{"bazaa.txt", false}, File{"bazad.txt", false}, File{"bazat.txt", false}}) {
        const QStringList lines = bank::readLines(QString::fromLatin1(f.name));
        ASSERT_GT(lines.size(), 1) << f.name;
        std::map<QString, int> seen;
        for (int i = 1; i < lines.size(); ++i) {
            QStringList fields;
            Split(lines[i], &fields);
            ASSERT_EQ(fields.size(), f.basic ? 4 : 7) << f.name << " line " << i;
            const int answer = f.basic ? bank::basic::correct : bank::specialist::correct;
            const int media = f.basic ? bank::basic::media : bank::specialist::media;
            const QString key = fields[0] + u'\n' + fields[media] + u'\n' + fields[answer];
            const auto [it, fresh] = seen.emplace(key, i);
            EXPECT_TRUE(fresh) << f.name << ": line " << i << " repeats line " << it->second << ": "
                               << fields[0].toStdString();
        }
    }
}

TEST_F(SampleData, BanksHoldManyDistinctQuestions) {
    // Distinct question texts: at least 700 basic ones; every specialist line of B and C its own.
    struct File {
        const char* name;
        int atLeast;
    };
    for (const File& f : {File{"0wx.dll", 700}, File{"02x.dll", 182}, File{"02xc.dll", 201}}) {
        const QStringList lines = bank::readLines(QString::fromLatin1(f.name));
        QSet<QString> texts;
        for (int i = 1; i < lines.size(); ++i) {
            QStringList fields;
            Split(lines[i], &fields);
            texts.insert(fields.value(0));
        }
        EXPECT_GE(texts.size(), f.atLeast) << f.name;
    }
}

// The fields of every question line (line 1 onwards) of a bank file, split by the program.
std::vector<QStringList> recordsOf(const char* file) {
    const QStringList lines = bank::readLines(QString::fromLatin1(file));
    std::vector<QStringList> records;
    for (int i = 1; i < lines.size(); ++i) {
        QStringList fields;
        Split(lines[i], &fields);
        records.push_back(fields);
    }
    return records;
}

TEST_F(SampleData, BasicQuestionsComeBackOnlyWithAnotherPictureOfTheSituationTheyPointAt) {
    // A text met on several lines must ask about what its picture shows ("ten znak", "w tej
    // sytuacji"), and each of its lines must show something else.
    const QStringList pointing{"ten znak", "tym znak", "tego znaku", "tej sytuacji"};
    std::map<QString, std::vector<QString>> mediaByText;
    for (const QStringList& r : recordsOf("0wx.dll"))
        mediaByText[r.value(bank::basic::text)].push_back(r.value(bank::basic::media));
    EXPECT_GE(mediaByText.size(), 950u) << "distinct basic question texts";
    for (const auto& [text, media] : mediaByText) {
        if (media.size() < 2)
            continue;
        const bool pointsAtPicture =
            std::any_of(pointing.begin(), pointing.end(),
                        [&text = text](const QString& p) { return text.contains(p); });
        EXPECT_TRUE(pointsAtPicture)
            << media.size() << " lines without a situation of their own: " << text.toStdString();
        QSet<QString> distinct(media.begin(), media.end());
        EXPECT_EQ(distinct.size(), qsizetype(media.size()))
            << "the same picture twice: " << text.toStdString();
    }
}

TEST_F(SampleData, NoPictureOrFilmServesMoreThanTwelveBasicQuestions) {
    std::map<QString, int> uses;
    for (const QStringList& r : recordsOf("0wx.dll"))
        ++uses[r.value(bank::basic::media)];
    ASSERT_GT(uses.size(), 100u);
    for (const auto& [media, count] : uses)
        EXPECT_LE(count, 12) << media.toStdString();
}

TEST_F(SampleData, NeitherLengthNorLetterGivesTheSpecialistAnswerAway) {
    // The correct answer is the strictly longest one in at most 40 % of the questions, and each
    // letter is the correct one in 28 % to 39 % of them. Length must not point the other way
    // either: the correct answer is the strictly longest, and the strictly shortest, in 20 % to
    // 40 % of the questions each, so that neither "pick the longest" nor "never the longest" or
    // "never the shortest" pays.
    for (const char* file : {"02xc.dll", "02x.dll"}) {
        const std::vector<QStringList> records = recordsOf(file);
        ASSERT_GT(records.size(), 100u) << file;
        int longest = 0, shortest = 0;
        std::map<QString, int> letters;
        for (const QStringList& r : records) {
            ASSERT_EQ(r.size(), 7) << file;
            const QString correct = r[bank::specialist::correct];
            ++letters[correct];
            const int k = correct == u"A" ? 0 : correct == u"B" ? 1 : 2;
            const auto length = [&](int a) { return r[bank::specialist::answerA + a].size(); };
            longest += length(k) > length((k + 1) % 3) && length(k) > length((k + 2) % 3);
            shortest += length(k) < length((k + 1) % 3) && length(k) < length((k + 2) % 3);
        }
        const double n = double(records.size());
        EXPECT_LE(longest / n, 0.40) << file << ": correct answer strictly longest in " << longest;
        EXPECT_GE(longest / n, 0.20) << file << ": correct answer strictly longest in " << longest;
        EXPECT_LE(shortest / n, 0.40)
            << file << ": correct answer strictly shortest in " << shortest;
        EXPECT_GE(shortest / n, 0.20)
            << file << ": correct answer strictly shortest in " << shortest;
        for (const char* letter : {"A", "B", "C"}) {
            const double share = letters[QString::fromLatin1(letter)] / n;
            EXPECT_GE(share, 0.28) << file << " " << letter;
            EXPECT_LE(share, 0.39) << file << " " << letter;
        }
    }
}

} // namespace
