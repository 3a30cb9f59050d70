// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: the installed theme's "kelvana" where there is one, else the compiled-in
// picture; every window shows it.
#include "platform/application.h"
#include "support/shellfixture.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Restores the icon theme search after a test that points it at a folder of its own.
class IconThemes : public ::testing::Test {
protected:
    void TearDown() override {
        QIcon::setThemeSearchPaths(paths_);
        QIcon::setThemeName(name_);
    }
    // A hicolor theme in a temporary folder holding one 48-pixel icon "kelvana" of one colour.
    void installTheme(QRgb colour) {
        ASSERT_TRUE(folder_.isValid());
        const QDir root(folder_.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("hicolor/48x48/apps")));
        QFile index(root.filePath(QStringLiteral("hicolor/index.theme")));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                    "[48x48/apps]\nSize=48\nContext=Applications\nType=Fixed\n");
        index.close();
        QImage image(48, 48, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(root.filePath(QStringLiteral("hicolor/48x48/apps/kelvana.png"))));
        QIcon::setThemeSearchPaths({folder_.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    void noTheme() {
        ASSERT_TRUE(folder_.isValid());
        QIcon::setThemeSearchPaths({folder_.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }

private:
    QStringList paths_ = QIcon::themeSearchPaths();
    QString name_ = QIcon::themeName();
    QTemporaryDir folder_;
};

QRgb centre(const QIcon& icon) {
    const QImage image = icon.pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32);
    return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
}

TEST_F(IconThemes, TheInstalledThemeIconComesFirst) {
    installTheme(qRgb(10, 200, 30));
    EXPECT_EQ(centre(Application::programIcon()), qRgb(10, 200, 30));
}

TEST_F(IconThemes, WithoutAnInstalledIconTheCompiledInPictureStandsIn) {
    noTheme();
    const QIcon icon = Application::programIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(48, 48).toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 48);
    EXPECT_EQ(QImage(QStringLiteral(":/pictures/program-icon.png")).size(), QSize(256, 256));
}

TEST(ProgramIcon, TheMainWindowHasIt) {
    ShellFixture f;
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(f.window().windowIcon().isNull());
    EXPECT_EQ(f.window().windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

} // namespace
