#pragma once

#include "app/programstate.h"
#include "app/services.h"
#include "app/shell.h"

#include <QWidget>

class QLabel;
class PictureButton;
class ResultStars;

// The exam page (TabSheet5): the drawn examination, its timed question flow, the clock, the
// end and scoring, the review, the result stars and the report buttons.
class ExamPage : public QWidget {
    Q_OBJECT
public:
    ExamPage(ProgramState& state, Services services, Shell& shell, QWidget* parent = nullptr);

    // Ends a running examination: it is judged and recorded ("Przerwij").
    void koniecClick();
    // Resets the page to its idle look.
    void klin();
    // Refreshes the result stars of the current category.
    void gwiazdki();
    // Hides the running-exam badge of "Nowy Test".
    void hideRunningBadge();
    void clearPointsLabel();
    // Stops the reading time of a basic exam question (Timer13).
    void stopReadingTime();

private:
    ProgramState& state_;
    Services services_;
    Shell& shell_;

    PictureButton* nowytest = nullptr;
    PictureButton* koniec = nullptr;
    QLabel* pktylabel = nullptr;
    ResultStars* Panel4 = nullptr;
};
