// SPDX-License-Identifier: GPL-3.0-or-later
// install/kelvana-userdata, the script ./run and the installed launcher call before the trainer
// starts: it must create exactly the folder the trainer reads (UserStore::defaultFolder) from
// the same environment, fill it from the template, and never touch a folder that exists.
#include "state/userstore.h"
#include "support/tempfolders.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

const QString script = QStringLiteral(KELVANA_SOURCE_DIR "/install/kelvana-userdata");
const QString userTemplate = QStringLiteral(KELVANA_SOURCE_DIR "/install/userdata");

struct EnvCase {
    const char* name;
    // Variables set for both the script and the trainer; "@" stands for the temporary folder.
    std::vector<std::pair<const char*, const char*>> variables;
};

// Variables that decide the folder, cleared before each case.
const char* const deciding[] = {"APPDATA", "appdata", "AppData", "XDG_DATA_HOME", "HOME"};

class UserDataScript : public ::testing::TestWithParam<EnvCase> {
protected:
    void SetUp() override {
        for (const char* name : deciding) {
            if (qEnvironmentVariableIsSet(name))
                saved_.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
        for (const auto& [name, value] : GetParam().variables)
            qputenv(name, QString::fromUtf8(value).replace(u'@', root_.path()).toUtf8());
    }
    void TearDown() override {
        for (const char* name : deciding)
            qunsetenv(name);
        for (const auto& [name, value] : saved_)
            qputenv(name.constData(), value);
    }

    // Runs the script in the current environment; returns its exit code.
    int run() const {
        QProcess process;
        process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        process.start(script, {userTemplate});
        if (!process.waitForFinished(10000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir root_;
    std::vector<std::pair<QByteArray, QByteArray>> saved_;
};

TEST_P(UserDataScript, CreatesTheTrainersFolderFromTheTemplateOnce) {
    const QString folder = UserStore::defaultFolder();
    ASSERT_TRUE(folder.startsWith(root_.path())) << qPrintable(folder);
    ASSERT_EQ(run(), 0);

    const QStringList files = QDir(userTemplate).entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files)
        EXPECT_EQ(readAll(folder + name), readAll(userTemplate + u'/' + name)) << qPrintable(name);

    // Only that folder was made.
    QProcess find;
    find.start(QStringLiteral("find"),
               {root_.path(), QStringLiteral("-name"), QStringLiteral("Zanbor")});
    ASSERT_TRUE(find.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(find.readAllStandardOutput()).count(u'\n'), 1);

    // A second start leaves the learner's folder as it is: changed files, removed files.
    writeAll(folder + QStringLiteral("repeat-c.txt"), "12\r\n");
    writeAll(folder + QStringLiteral("statsc.ini"), "[last]\r\npytanie=7\r\n");
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("testy.rav")));
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(readAll(folder + QStringLiteral("repeat-c.txt")), "12\r\n");
    EXPECT_EQ(readAll(folder + QStringLiteral("statsc.ini")), "[last]\r\npytanie=7\r\n");
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("testy.rav")));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, UserDataScript,
    ::testing::Values(EnvCase{"AppdataSet", {{"APPDATA", "@/roaming"}, {"HOME", "@/home"}}},
                      EnvCase{"AppdataWithSlash", {{"APPDATA", "@/roaming/"}, {"HOME", "@/home"}}},
                      EnvCase{"AppdataWithBlank", {{"APPDATA", "@/moje dane"}, {"HOME", "@/home"}}},
                      EnvCase{"LowerCaseName", {{"appdata", "@/lower"}, {"HOME", "@/home"}}},
                      EnvCase{"EmptyAppdataOtherCaseSet",
                              {{"APPDATA", ""}, {"AppData", "@/mixed"}, {"HOME", "@/home"}}},
                      EnvCase{"EmptyAppdataXdgSet",
                              {{"APPDATA", ""}, {"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}}},
                      EnvCase{"XdgDataHome", {{"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}}},
                      EnvCase{"HomeOnly", {{"HOME", "@/home"}}},
                      EnvCase{"EmptyXdgDataHome", {{"XDG_DATA_HOME", ""}, {"HOME", "@/home"}}}),
    [](const ::testing::TestParamInfo<EnvCase>& info) { return std::string(info.param.name); });

TEST(UserDataScriptUsage, RefusesAMissingTemplate) {
    QProcess process;
    process.start(script, {QStringLiteral("/nonexistent/template")});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 2);
}

} // namespace
