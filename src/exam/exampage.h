// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/numbering.h"
#include "exam/examphase.h"
#include "platform/widgets/answerkeys.h"
#include "state/programstate.h"
#include "state/services.h"
#include "state/shell.h"

#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class AnswerGauge;
class PictureButton;
class ResultStars;
class Timer;

namespace exam {
struct Dial;
}

// The exam page (TabSheet5): the draw, the timed question flow, answering and the clock, the end
// with scoring and recording, the review of the answers, the result stars and the report panel.
// One class over the shared program state, in several files by concern:
//   exampage.cpp   construction and layout
//   examdraw.cpp   "Nowy Test" and the draw
//   examflow.cpp   the question flow, a machine of the phases of examphase.h: load step,
//                  reading time, film watch, countdown, advance
//   examclock.cpp  answer buttons, the exam clock, the exam rules button
//   examend.cpp    the end of an examination, the page reset and the review
class ExamPage : public QWidget {
    Q_OBJECT
public:
    ExamPage(ProgramState& state, Services services, Shell& shell, QWidget* parent = nullptr);

    // The events the main window routes to this page; each runs the page's own steps in order.

    // The learner agreed to break off the examination ("Nauka testów", "Zmień kategorię"): it
    // is ended as by "Przerwij" unless it ended while the box was open, and the running-exam
    // badge of "Nowy Test" is hidden.
    void breakOff();
    // A category was chosen: the points label is emptied. The stars follow with gwiazdki()
    // once the learning page has its question.
    void categoryChosen();
    // The learning page is shown again ("Nauka testów"): a reading time is stopped.
    void learningResumed();
    // The learner leaves for the category choice: the page is reset (klin).
    void leaveForCategoryChoice();
    // Refreshes the result stars of the current category.
    void gwiazdki();

    // What "Drukuj" and "Zapisz" of the report panel do; each click runs inside the error handler.
    void setReportActions(std::function<void()> drukuj, std::function<void()> zapisz);

    // The hidden number holder of the question on screen, and the number button of slot 1..32.
    QSpinBox* numertest() const { return numertest_; }
    // The phase of the question flow (examphase.h).
    exam::Phase phase() const { return phase_; }
    PictureButton* numberButton(int slot) const { return numberButtons_[slot - 1]; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Ends the examination: stops it, judges and records it, and opens the review ("Przerwij";
    // every way of ending an examination runs this).
    void koniecClick();
    // "Przerwij": asks before it ends a running examination, which is then judged and recorded.
    void koniecButtonClick();
    // Resets the page when the learner leaves for the category choice.
    void klin();
    // Hides the running-exam badge of "Nowy Test".
    void hideRunningBadge();
    void clearPointsLabel();
    // Stops the reading time of a basic exam question (Timer13).
    void stopReadingTime();

    // "Nowy Test": asks before breaking off a running examination, then draws a new one.
    void nowytestClick();
    // Hides the status badges of the 32 number buttons.
    void cleancaptions();

    // The question flow.
    void numertestChange(int n);
    void Timer9Timer();
    void Timer13Timer();
    void Timer1Timer();
    void Timer3Timer();
    void Timer2Timer();
    void NextTestButtonClick();
    // The reading time shown: the seconds left, counted down each second, and "Start", which
    // ends it at once (as Enter does).
    void startButtonClick();
    void readingTimerTimer();

    // Answering and the clock.
    void TaktestClick();
    void NietestClick();
    void AtestClick();
    void BtestClick();
    void CtestClick();
    void zegartimerTimer();
    void AdvSmoothButton80Click();

    // The review: the click of the number button of slot k (AdvSmoothButton41 + k).
    void numberButtonClick(int slot);
    void check(int i);
    void kolorprzycisku(const QString& code);

    void nameControls();
    // Enter, wherever the focus is on the page: "Dalej" during an examination, else the
    // focused button.
    void enterKey();
    answerkeys::Buttons answerButtons() const;
    // Construction.
    void buildMedia();
    void buildQuestionPanels();
    void buildSheetGroup();
    void buildTimers();

    // The draw proper, and the idle page a failed one leaves.
    void draw();
    void readSheet();
    void abandonDraw();

    // The question flow: the phase entered (only its own timer runs on), whether a timer's tick
    // belongs to the phase (a stale one stops its timer), and the number put into numertest.
    void enterPhase(exam::Phase next);
    bool inPhase(exam::Phase owner, Timer* timer);
    void putNumber(int n);
    // The record of question n on screen: its slot's kept record, read the first time the slot
    // is shown; a number that is no slot's, read now.
    const SlotRecord& readShown(int n);
    void showSpecialist(const SlotRecord& record);
    void mediaStep(const QString& field);
    // The media area with the empty picture (a question without media, or whose picture fails).
    void showEmptyPicture();
    void mediaThenWatch(const QString& field);
    void setDial(const exam::Dial& dial);
    void beginReading();
    void endReading();
    void showReadingLeft();
    // The count of basic questions of the program folder's numbering, kept in wspolnych.
    int basicCount();
    // The answers and the points' unit in the bank's language.
    void showAnswerWords(const bank::AnswerWords& words);
    void advanceFrom(int k);
    void resetAnswerButtons();
    void answerClick(PictureButton* button, const QString& code);

    // End helpers.
    void judgeAndRecord();
    void showClock(bool visible);

    void loadPlaceholder(const QString& name);
    // The points label with its value in its accessible name.
    void showPoints(const QString& text);
    // The clock's minutes label carries the whole clock for a screen reader ("Pozostało 23:41").
    void showClockName();
    // The placeholder pictures as last read, each with its file's size and time of change: a
    // slot change shows one again without decoding it while its file is unchanged.
    struct KeptPlaceholder {
        qint64 size = -1;
        QDateTime modified;
        QPixmap picture;
    };
    QHash<QString, KeptPlaceholder> placeholders_;

    ProgramState& state_;
    Services services_;
    Shell& shell_;
    bank::AnswerWords words_ = bank::answerWords(QStringLiteral("pl"));
    std::function<void()> drukuj_;
    std::function<void()> zapisz_;

    QSpinBox* numertest_ = nullptr;
    QLabel* ImageTest2 = nullptr;
    QWidget* Panel2 = nullptr;

    QWidget* paneltaknietest = nullptr;
    QPlainTextEdit* memopytanietaknietest = nullptr;
    PictureButton* Taktest = nullptr;
    PictureButton* Nietest = nullptr;
    QWidget* panelabctest = nullptr;
    QPlainTextEdit* memopytanieabctest = nullptr;
    PictureButton* Atest = nullptr;
    PictureButton* Btest = nullptr;
    PictureButton* Ctest = nullptr;
    QPlainTextEdit* memoodpatest = nullptr;
    QPlainTextEdit* memoodpbtest = nullptr;
    QPlainTextEdit* memoodpctest = nullptr;

    QGroupBox* GroupBox4 = nullptr;
    std::array<PictureButton*, ExamSheet::count> numberButtons_{};
    QLabel* pktylabel = nullptr;
    QLabel* labelmin = nullptr;
    QLabel* dwukropeklabel = nullptr;
    QLabel* labelsec = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    PictureButton* nowytest = nullptr;
    PictureButton* koniec = nullptr;
    PictureButton* NextTestButton = nullptr;
    PictureButton* AdvSmoothButton80 = nullptr;
    AnswerGauge* AdvSmoothGauge1 = nullptr;
    QWidget* raportpanel = nullptr;
    QLabel* Label6 = nullptr;
    PictureButton* AdvSmoothButton23 = nullptr;
    PictureButton* AdvSmoothButton76 = nullptr;
    ResultStars* Panel4 = nullptr;
    QWidget* readingPanel = nullptr;
    QLabel* readingLabel = nullptr;
    PictureButton* startButton = nullptr;
    int readingLeft_ = 0; // seconds

    exam::Phase phase_ = exam::Phase::Idle;
    // The slot whose question numertest holds (the slot on screen, or the one reviewed).
    int slotOnScreen_ = 0;
    SlotRecord looseRecord_;            // the record of a number that is no slot's
    const SlotRecord* shown_ = nullptr; // the record of the question on screen, once read

    Timer* Timer9 = nullptr;
    Timer* Timer13 = nullptr;
    Timer* Timer1 = nullptr;
    int filmWatched_ = 0; // ticks of Timer1 while the slot's film played
    Timer* Timer3 = nullptr;
    Timer* Timer2 = nullptr;
    Timer* zegartimer = nullptr;
    Timer* readingTimer = nullptr;
};
