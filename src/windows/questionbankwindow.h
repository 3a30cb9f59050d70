// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/importer.h"

#include <QWidget>
#include <atomic>

class Dialogs;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QThread;

// "Baza pytań": which bank the trainer runs on, importing the official catalogue into a folder
// of its own (one category, one language; on a worker thread, with a progress bar and a cancel
// that leaves nothing behind), choosing the bank for the next start and deleting banks not in
// use. A second import of the same workbook with the same choices offers to replace the first.
// Changing the bank clears the repetition lists and last questions at the next start, after the
// learner agrees: the same numbers then name other questions.
class QuestionBankWindow : public QWidget {
    Q_OBJECT
public:
    // `userFolder`: where the choice is remembered; `banksFolder`: where imports are made.
    QuestionBankWindow(Dialogs& dialogs, QString userFolder, QString banksFolder,
                       QWidget* parent = nullptr);
    ~QuestionBankWindow() override;

    bool importing() const { return worker_ != nullptr; }

    // Handlers.
    void katalogbuttonClick();
    void mediabuttonClick();
    void mediazipbuttonClick();
    void importujbuttonClick();
    void anulujbuttonClick();
    void uzyjbuttonClick();
    void usunbuttonClick();

    // Fills the list of banks anew, the remembered one chosen.
    void refresh();

private:
    void importProgress(const catalogue::ImportProgress& progress);
    void importFinished();

    Dialogs& dialogs_;
    QString userFolder_, banksFolder_;
    QLabel* obecnabaza = nullptr;
    QListWidget* bazylista = nullptr;
    QPushButton* uzyjbutton = nullptr;
    QPushButton* usunbutton = nullptr;
    QComboBox* kategoriabox = nullptr;
    QComboBox* jezykbox = nullptr;
    QLineEdit* katalogpole = nullptr;
    QLineEdit* mediapole = nullptr;
    QPushButton* katalogbutton = nullptr;
    QPushButton* mediabutton = nullptr;
    QPushButton* mediazipbutton = nullptr;
    QPushButton* importujbutton = nullptr;
    QPushButton* anulujbutton = nullptr;
    QProgressBar* importpasek = nullptr;
    QLabel* etaplabel = nullptr;
    QPlainTextEdit* raporttekst = nullptr;

    QThread* worker_ = nullptr;
    std::atomic<bool> cancel_{false};
    QString target_;
    QString replaced_; // the earlier import of the same workbook and choices, to go after this one
    // Written by the worker, read after it has finished.
    catalogue::ImportResult result_;
    QString error_;
    bool cancelled_ = false;
};
