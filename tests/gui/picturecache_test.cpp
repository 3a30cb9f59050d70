// Backgrounds kept between starts: the first start draws and keeps them, the next reads them
// (the same pixels), and a kept file that is damaged, of another size or of another build is
// drawn again and replaced.
#include "platform/ahead.h"
#include "platform/artwork.h"
#include "platform/picturecache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PictureCache : public ::testing::Test {
protected:
    void SetUp() override { picturecache::setFolder(folder.path() + "/cache"); }
    void TearDown() override {
        ahead::finish(); // nothing of this test is written into the next one's folder
        picturecache::setFolder(QString());
    }

    // A start: the background drawn ahead (or read) and taken by the window. `draws` counts
    // the drawings.
    QImage start(const QSize& size, const QRect& unshown = QRect()) {
        artwork::Ahead ahead(
            [this](const QSize& asked) {
                ++draws;
                return artwork::mainBackgroundImage(asked, {});
            },
            size, {QStringLiteral("window-background"), [unshown](const QSize&) { return unshown; }});
        return ahead.take(size).toImage();
    }
    // The file the window's background of `size` is kept in, once the worker has done what it
    // was given; empty when there is none.
    QString keptFile(const QSize& size) {
        ahead::finish();
        const QStringList found = QDir(picturecache::folder())
                                      .entryList({QStringLiteral("window-background-%1x%2-*.kart")
                                                      .arg(size.width())
                                                      .arg(size.height())});
        return found.size() == 1 ? picturecache::folder() + u'/' + found[0] : QString();
    }
    // Whether a whole picture of `size` is kept.
    bool kept(const QSize& size) {
        const QString file = keptFile(size);
        return !file.isEmpty() && QFileInfo(file).size() == 16 + qint64(size.width()) * size.height() * 4;
    }

    QTemporaryDir folder;
    int draws = 0;
};

TEST_F(PictureCache, TheFirstStartDrawsAndKeepsTheNextReads) {
    const QSize size(640, 400);
    const QImage drawn = start(size);
    EXPECT_EQ(draws, 1);
    ASSERT_TRUE(kept(size));
    const QImage read = start(size);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(read, drawn);
    // Another size is another picture, and so is another part left undrawn.
    start(QSize(800, 600));
    EXPECT_EQ(draws, 2);
    start(size, QRect(10, 10, 20, 20));
    EXPECT_EQ(draws, 3);
    ASSERT_TRUE(kept(size)); // in place of the first one
    EXPECT_EQ(start(size, QRect(10, 10, 20, 20)).pixel(15, 15), qRgb(0, 0, 0));
    EXPECT_EQ(draws, 3);
}

TEST_F(PictureCache, WhatIsNeverShownIsKeptBlack) {
    const QSize size(320, 200);
    const QRect unshown(100, 50, 60, 40);
    const QImage drawn = start(size, unshown);
    ASSERT_TRUE(kept(size));
    const QImage read = start(size, unshown);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(read.pixel(unshown.center()), qRgb(0, 0, 0));
    EXPECT_EQ(read.pixel(unshown.topLeft()), qRgb(0, 0, 0));
    EXPECT_EQ(read.pixel(unshown.topLeft() - QPoint(1, 1)), drawn.pixel(unshown.topLeft() - QPoint(1, 1)));
    EXPECT_EQ(read.pixel(10, 10), drawn.pixel(10, 10));
}

TEST_F(PictureCache, ADamagedOrForeignFileIsDrawnAgainAndReplaced) {
    const QSize size(320, 200);
    const QImage drawn = start(size);
    ASSERT_TRUE(kept(size));
    const QString path = keptFile(size);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();

    const QByteArray wrongs[] = {whole.left(whole.size() - 4), QByteArray("KART"),
                                 QByteArray(whole).replace(0, 4, "XART"), QByteArray()};
    for (const QByteArray& wrong : wrongs) {
        SCOPED_TRACE(wrong.size());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(wrong);
        file.close();
        const int before = draws;
        EXPECT_EQ(start(size), drawn);
        EXPECT_EQ(draws, before + 1);
        ASSERT_TRUE(kept(size)); // replaced by a whole one
    }

    // A picture of another size under this size's name is not taken either.
    QFile::remove(path);
    picturecache::write(QStringLiteral("other"), drawn.scaled(100, 100), QStringLiteral("1"));
    ASSERT_TRUE(
        QFile::rename(picturecache::path(QStringLiteral("other"), {100, 100}, QStringLiteral("1")),
                      path));
    const int before = draws;
    EXPECT_EQ(start(size), drawn);
    EXPECT_EQ(draws, before + 1);
}

TEST_F(PictureCache, PicturesOfOtherBuildsGoWhenOneIsKept) {
    QDir().mkpath(picturecache::folder());
    const QString old = picturecache::folder() + "/window-background-320x200-0123456789ab.kart";
    QFile stale(old);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("KART");
    stale.close();
    const QString other = picturecache::folder() + "/page-background-320x200-0123456789ab.kart";
    ASSERT_TRUE(QFile::copy(old, other));
    start(QSize(320, 200));
    ASSERT_TRUE(kept(QSize(320, 200)));
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_TRUE(QFile::exists(other)); // another picture's files are its own business
}

TEST_F(PictureCache, NothingIsKeptWithoutAFolder) {
    picturecache::setFolder(QString());
    start(QSize(320, 200));
    start(QSize(320, 200));
    EXPECT_EQ(draws, 2);
    EXPECT_FALSE(QDir(folder.path() + "/cache").exists());
}

} // namespace
