// SPDX-License-Identifier: GPL-3.0-or-later
// Answering and checking a learning question.
#include "learn/learnpage.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "state/edition.h"
#include "state/shell.h"
#include "state/userstore.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

// Takes an answer from the click to the verdict. A click recolours the button's group and stores
// its code in the shared state; the check then compares that code with the correct one, at once
// when automatic checking is on, otherwise when the check button asks for it. Each check updates
// the statistics and the review record, then the repetition list: a right answer can remove the
// selected entry, a wrong one can add the current number. When repetition mode finds the list
// empty, a message is shown and the mode ends.
void LearnPage::answerPressed(PictureButton* button) {
    if (notShown_)
        return;
    struct Answer {
        PictureButton* button;
        const char* code;
    };
    const Answer basic[] = {{AdvSmoothButton32, "T"}, {AdvSmoothButton33, "N"}};
    const Answer specialist[] = {
        {AdvSmoothButton34, "A"}, {AdvSmoothButton35, "B"}, {AdvSmoothButton36, "C"}};
    // Whatever is not TAK or NIE is handled as A, B or C, so just the five answer buttons may be
    // passed in.
    const bool isBasic = button == AdvSmoothButton32 || button == AdvSmoothButton33;
    const Answer* group = isBasic ? basic : specialist;
    const int size = isBasic ? 2 : 3;
    for (int i = 0; i < size; ++i) {
        group[i].button->setColor(group[i].button == button ? look::lightYellow : look::skyBlue);
        group[i].button->setAccessibleDescription(
            group[i].button == button ? QStringLiteral("zaznaczona") : QString());
    }
    for (int i = 0; i < size; ++i) {
        if (group[i].button == button)
            state_.wybranaodp = QString::fromLatin1(group[i].code);
    }
    // Comes after the code is stored, because check() takes no argument and reads wybranaodp.
    if (autoCheckBox->isChecked())
        check();
}

void LearnPage::sprawdzbuttonClick() {
    check();
}

// Stays out of repetition mode, which must not reveal the answer. For "B" it turns both TAK and
// NIE badges off, paints memoodpb green and the other two boxes white.
void LearnPage::kolorprzyciskutest() {
    if (state_.powtorkatrwa)
        return;
    const QString& correct = state_.prawodp;
    static const QStringList known{"T", "N", "A", "B", "C", ""};
    if (!known.contains(correct))
        return;
    AdvSmoothButton32->setStatusVisible(correct == u"T");
    AdvSmoothButton33->setStatusVisible(correct == u"N");
    setBoxColor(memoodpa, correct == u"A" ? look::lightGreen : look::white);
    setBoxColor(memoodpb, correct == u"B" ? look::lightGreen : look::white);
    setBoxColor(memoodpc, correct == u"C" ? look::lightGreen : look::white);
    markCorrect({AdvSmoothButton34, AdvSmoothButton35, AdvSmoothButton36}, correct);
}

void LearnPage::check() {
    // Nothing to check against while the page shows no question.
    if (notShown_)
        return;
    const QString stats = UserStore::statsFile(state_.kategoria);
    kolorprzyciskutest();
    const bool right = state_.wybranaodp == state_.prawodp;
    showResult(right);
    const int shown = numer_->value();
    const QString& kelvana = edition::title;
    if (right) {
        services_.store.countUp(stats, QStringLiteral("nauka"), QStringLiteral("poprawne"));
        recordReview(shown, true);
        if (state_.powtorkatrwa)
            shell_.showMessageWindow(true);
        // The entry goes only if it is selected and matches the question: with "57" selected, a
        // right answer to 57 removes it, one to 58 does not.
        const QList<QListWidgetItem*> selected = dopowtorkilistbox1->selectedItems();
        if (!selected.isEmpty() && StrToInt(selected.first()->text()) == pytanie_) {
            // Deleting the item also takes it out of the widget, so count() below no longer
            // includes it.
            delete selected.first();
            // Like a list box whose selected entry is deleted: nothing stays selected.
            dopowtorkilistbox1->setCurrentItem(nullptr);
            dopowtorkilistbox1->clearSelection();
            state_.canadd = false;
            if (state_.powtorkatrwa) {
                if (dopowtorkilistbox1->count() > 0) {
                    showNextListed();
                } else {
                    services_.dialogs.show(
                        {kelvana,
                         QStringLiteral("Gratulacje!!!\nPrzerobiono wszystkie pytania "
                                        "powtórkowe.\nFunkcja powtórkowa zostanie wyłączona."),
                         {DialogButton::Ok},
                         DialogIcon::None});
                    endRepetition();
                }
            }
        }
    } else {
        services_.store.countUp(stats, QStringLiteral("nauka"), QStringLiteral("niepoprawne"));
        recordReview(shown, false);
        if (state_.powtorkatrwa)
            shell_.showMessageWindow(false);
        // Clearing canadd keeps a second wrong check of the same question from listing its number
        // twice.
        if (state_.canadd && state_.SliderState && !state_.powtorkatrwa) {
            dopowtorkilistbox1->addItem(QString::number(numer_->value()));
            state_.canadd = false;
        }
        // Nothing is removed on a wrong answer, so a zero count here means the list was emptied
        // some other way.
        if (state_.powtorkatrwa && dopowtorkilistbox1->count() == 0) {
            services_.dialogs.show({kelvana,
                                    QStringLiteral("Przerobiono wszystkie pytania powtórkowe. "
                                                   "Tryb powtórkowy zostanie wyłączony."),
                                    {DialogButton::Ok},
                                    DialogIcon::None});
            endRepetition();
        }
    }
}

// Gives an empty string when nothing is selected.
QString LearnPage::selectedEntry() const {
    const QList<QListWidgetItem*> selected = dopowtorkilistbox1->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}
