// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bank/questionbank.h"
#include "platform/picture.h"
#include "platform/widgets/answerkeys.h"
#include "state/memory.h"
#include "state/programstate.h"
#include "state/services.h"
#include "state/shell.h"

#include <QWidget>
#include <exception>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPlainTextEdit;
class QSpinBox;
class PictureButton;
class ProgressBar;
class ToggleSwitch;
class Timer;

// The learning page (TabSheet2): one question of the current category at a time, its answers,
// checking, navigation, the repetition list and the film controls.
class LearnPage : public QWidget {
    Q_OBJECT
public:
    LearnPage(ProgramState& state, Services services, Shell& shell, QWidget* parent = nullptr);

    // The events the main window routes to this page; each runs the page's own steps in order.

    // A category was chosen (the window has set `kategoria`, shown this page and its left
    // menu): its repetition list is loaded, its last question goes into the number field, the
    // texts, answer buttons and answer label are emptied, the menu's highlight moves to
    // "Nauka testów", the category label and the picture are shown, the number holder takes the
    // folder's numbering and the last question, which is shown when the value changes.
    void categoryChosen(const QString& code);
    // "Nauka testów" brings the learner back (the window has shown this page): the category's
    // last question is put into the number field and the holder, and its film is put back into
    // the player, played again 200 ms later when the film panel is shown.
    void learningResumed();
    // The learner leaves for the category choice, or the program ends: the repetition list is
    // saved to the category's repetition file, when that file exists, and today's known counts
    // into the category's history.
    void savebox();

    // The hidden number holder `numer` has no control of its own: this moves to question n as
    // the navigation does (the current number, the number field, then the holder, which clamps
    // to 0..the folder's highest number and shows the question only when its value changes).
    void showQuestion(int n);
    // Whether "Na dziś" is serving its questions.
    bool todayRunning() const { return todayRunning_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // When the control with the focus is disabled or hidden (the arrows, the number field in
    // the repetition mode), the focus goes to the page, where the keys work.
    bool focusNextPrevChild(bool next) override;

private:
    // The current question number (`pytanie_`) is what the navigation counts from, shown in the
    // number field and put into the holder; it is set in navigation.cpp only.
    // The number and the field take n; the holder follows with moveHolder().
    void takeNumber(int n);
    // The holder takes the current number.
    void moveHolder();
    // The number and the field follow what the holder holds.
    void followHolder();
    // The category's last question as stored, 1 when missing or not a whole number.
    int lastQuestion() const;

    // The presenter: runs when numer takes a new value.
    void numerChange(int n);
    // The number holder's range and the "z N" label from the program folder's numbering.
    void applyNumbering();
    void loadRepetitionList(const QStringList& entries);
    QStringList repetitionEntries() const;
    void clearTexts();
    void resetAnswerButtons();
    void showCategoryLabel(const QString& text);
    void showPicturePanel();
    bool isFilmPanelVisible() const;

    void Informacjaooknie1Click();

    // Answering and checking.
    void answerPressed(PictureButton* button);
    void sprawdzbuttonClick();
    void kolorprzyciskutest();
    void check();

    // Navigation.
    void AdvSmoothButton29Click(); // previous
    void AdvSmoothButton30Click(); // next
    void Timer5Timer();
    void numeditEnter();
    void numeditClick();

    // Repetition list.
    void dopowtorkilistbox1Click();
    void Timer7Timer();
    void AdvSmoothButton77Click();
    void powtorka();
    void endRepetition();
    void showNextListed();
    void usunClick();
    void N1Click();
    void AdvSmoothSlider1StateChanged(bool on);

    // The Polish original of a translated question, shown while the toggle is pressed.
    void pokazoryginalClick();

    // Films.
    void replayClick();
    void rewindClick();

    // What a check tells the learner, the question memory beside the number, "Na dziś"
    // (today.cpp).
    void showResult(bool right);
    void clearResult();
    void showMemory(int n);
    void nadzisbuttonClick();
    void endToday();
    // Saves today's known counts into the category's history.
    void noteToday();

    void buildMedia();
    void buildQuestionPanels();
    void buildNavigation();
    void buildRepetition();
    void buildChecking();
    void buildToday();
    void recordReview(int n, bool right);
    void showTodayStep();
    void nameControls();
    answerkeys::Buttons answerButtons() const;

    struct Lookup {
        std::optional<bank::Location> location;
        QStringList record;
        std::exception_ptr error; // the lookup's failure, reported in its place
        // The record's media field as resolved.
        QString mediaField;
        bank::Media media;
        // The numbering's count of basic questions (0 when it could not be read) and the
        // answer words of the bank's language.
        int wspolnych = 0;
        bank::AnswerWords words = bank::answerWords(QStringLiteral("pl"));
    };
    Lookup lookUp(int n);
    // The presentation's steps after the answer state is reset; they raise what they meet.
    // `textsShown` is set once the question's texts are all on the page and only its media
    // is left to show.
    void present(int n, Lookup& lookup, bool& textsShown);
    // The media area without a picture or film: the empty picture, no film buttons.
    void showEmptyPicture();
    // The page when the question asked for cannot be shown: the empty picture, no texts, no
    // film, and nothing to answer.
    void showNoQuestion();
    void showMedia(const QString& field, Lookup& lookup);
    void setProgress(int n);
    void showNumbers(int n, const Lookup& lookup);
    // The toggle's colour, tooltip and description while the Polish original is shown or not.
    void showOriginalState(bool polish);
    void Timer8Timer();
    // Highest question number the navigation reaches in the current category.
    int navigationTotal() const;
    // The recording switch set by the program: silent, and SliderState follows it.
    void setRecording(bool on);
    QString selectedEntry() const;

    ProgramState& state_;
    Services services_;
    int pytanie_ = 0; // the current question number, 0 until a category is chosen
    // The question asked for could not be shown: no answer is taken.
    bool notShown_ = false;
    Shell& shell_;

    QSpinBox* numer_ = nullptr;
    QLabel* ImageTest = nullptr;
    QWidget* Panel1 = nullptr;
    PictureButton* rewind = nullptr;
    PictureButton* replay = nullptr;
    QWidget* paneltaknie = nullptr;
    QWidget* panelabc = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QPlainTextEdit* memoodpa = nullptr;
    QPlainTextEdit* memoodpb = nullptr;
    QPlainTextEdit* memoodpc = nullptr;
    PictureButton* AdvSmoothButton32 = nullptr; // TAK
    PictureButton* AdvSmoothButton33 = nullptr; // NIE
    PictureButton* AdvSmoothButton34 = nullptr; // A
    PictureButton* AdvSmoothButton35 = nullptr; // B
    PictureButton* AdvSmoothButton36 = nullptr; // C
    PictureButton* sprawdzbutton = nullptr;
    QCheckBox* autoCheckBox = nullptr;
    QLabel* odplabel = nullptr;
    ProgressBar* AdvSmoothProgressBar1 = nullptr;
    QGroupBox* numberGroup = nullptr;
    PictureButton* AdvSmoothButton29 = nullptr; // previous
    PictureButton* AdvSmoothButton30 = nullptr; // next
    QLineEdit* numeredit = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* numerkatalog = nullptr;
    PictureButton* pokazoryginal = nullptr;
    // The texts of the question shown: the bank's, and the Polish original when there is one.
    QStringList translation_;
    std::optional<QStringList> original_;
    QGroupBox* repetitionGroup = nullptr;
    QListWidget* dopowtorkilistbox1 = nullptr;
    PictureButton* AdvSmoothButton77 = nullptr;
    ToggleSwitch* AdvSmoothSlider1 = nullptr;
    QAction* WczWyczpowtrk1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QLabel* Label1 = nullptr;
    Timer* Timer5 = nullptr;
    Timer* Timer7 = nullptr;
    Timer* Timer8 = nullptr;

    memory::Cache memory_;
    QLabel* stanlabel = nullptr;      // the question's state beside its number
    QLabel* opanowanelabel = nullptr; // the category's known share beside the position bar
    PictureButton* nadzisbutton = nullptr;
    QLineEdit* nadzislimit = nullptr; // new questions a day
    std::vector<int> today_;
    size_t todayAt_ = 0;
    bool todayRunning_ = false;
    int todayReviews_ = 0;
};
