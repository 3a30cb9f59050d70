// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/mainwindow.h"
#include "support/servicesfixture.h"
#include "support/tempfolders.h"

#include <memory>

// A whole main window on a small generated program folder and an empty user data folder, in
// virtual time, with scripted boxes and a film player that plays nothing.
//
// The program folder: "0wx.dll" with basic questions 1..1297 ("Pytanie podstawowe n", answer T
// for odd n, media "p.jpg", points by the exam weight), "02xc.dll" (201 specialist questions,
// correct answer A/B/C in turn, media "s.jpg"), "02x.dll" (182), pictures "p.jpg", "s.jpg",
// "film.wmv" (not a real film; the fake player never reads it), "empty.jpg", "empty2.jpg" and the
// three star pictures.
class ShellFixture : public ServicesFixture {
public:
    ShellFixture();
    ~ShellFixture();

    // Builds the main window; the splash's second passes in virtual time.
    MainWindow& window();
    template <typename T> T* find(const QString& name) { return window().findChild<T*>(name); }

    // Replaces line `line` of a bank file of the program folder.
    void setBankLine(const QString& file, int line, const QString& text);
    // A statistics value written before the test acts.
    void store(const QString& section, const QString& key, const QString& value,
               const QString& file = QStringLiteral("statsc.ini"));
    QString stored(const QString& section, const QString& key,
                   const QString& file = QStringLiteral("statsc.ini"));
    // Chooses "Kategoria C" by clicking its button.
    void chooseC();
    // The learning page's repetition list holds `entries`, in this order, as if loaded.
    void fillRepetitionList(const QStringList& entries);

    TempProgramFolder program;

private:
    std::unique_ptr<MainWindow> window_;

public:
    // window() builds every page at once, unless cleared before the first call.
    bool buildAllPages = true;
};

// Basic question text of the generated bank.
QString basicText(int n);
