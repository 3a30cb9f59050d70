#pragma once

#include "catalogue/importer.h"

#include <QWidget>
#include <atomic>

class Dialogs;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QThread;

// "Baza pytań": which bank the trainer runs on, importing the official catalogue into a folder
// of its own (through libkelvana-catalogue.so, loaded on first use, on a worker thread, with a
// progress bar and a cancel that leaves nothing behind),
// and choosing the bank for the next start. Changing the bank clears the repetition lists and
// last questions at the next start, after the learner agrees: the same numbers then name other
// questions.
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
    // Written by the worker, read after it has finished.
    catalogue::ImportResult result_;
    QString error_;
    bool cancelled_ = false;
};
