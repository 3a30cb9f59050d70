// SPDX-License-Identifier: GPL-3.0-or-later
// Polish throughout: Qt's own dialogs speak Polish, numbers take the decimal comma and dates the
// Polish form, whatever the session's language; file dialogs open in the home folder.
#include "platform/application.h"
#include "state/examrules.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks the Polish set-up by what it visibly changes: the captions of a real Qt file dialog and
// button box, and the texts the default QLocale makes. The helper gathers the texts of all push
// buttons and labels below a dialog, so a test can search them without knowing Qt's widget names.
// Both tests call Application::speakPolish() before they build a widget or format a value.
QStringList texts(QWidget* dialog) {
    QStringList all;
    for (auto* button : dialog->findChildren<QPushButton*>())
        all << button->text();
    for (auto* label : dialog->findChildren<QLabel*>())
        all << label->text();
    return all;
}

TEST(Polish, QtsOwnFileDialogSpeaksPolish) {
    ASSERT_TRUE(Application::speakPolish()) << "qtbase_pl.qm missing (qt6-translations-l10n)";
    QFileDialog dialog(nullptr, QStringLiteral("Katalog pytań"), QDir::homePath(),
                       QStringLiteral("Skoroszyt Excel (*.xlsx)"));
    // A native dialog would have no Qt child widgets to read the texts from.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.show();
    const QStringList shown = texts(&dialog);
    EXPECT_TRUE(shown.contains("Anuluj")) << shown.join(" | ").toStdString();
    EXPECT_FALSE(shown.contains("Cancel"));
    EXPECT_FALSE(shown.contains("Look in:"));
    EXPECT_FALSE(shown.contains("File name:"));
    // Canonical paths on both sides, so that a home folder reached through a symbolic link still
    // compares equal.
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(QDir::homePath()).canonicalPath());
    // The standard buttons of a box too.
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), "Anuluj");
    EXPECT_NE(box.button(QDialogButtonBox::Open)->text(), "&Open");
}

TEST(Polish, NumbersAndDatesWhateverTheSession) {
    Application::speakPolish();
    EXPECT_EQ(QLocale().toString(91.9, 'f', 1), "91,9");
    // 68 / 74 = 91.89 %, rounded to one decimal place.
    EXPECT_EQ(exam::resultText(68, QLocale()), "Wynik POZYTYWNY. Punktów 68 na 74 (91,9 %)");
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 19), QStringLiteral("d MMMM yyyy")),
              "19 grudnia 2026");
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 19), QLocale::ShortFormat), "19.12.2026");
}

} // namespace
