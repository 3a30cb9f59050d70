// SPDX-License-Identifier: GPL-3.0-or-later
// The question presenter: the one operation that puts a learning question on the page.
#include "bank/questionbank.h"
#include "learn/learnpage.h"
#include "platform/errors.h"
#include "platform/filmplayer.h"
#include "platform/look.h"
#include "platform/picture.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/progressbar.h"
#include "platform/widgets/textbox.h"
#include "state/userstore.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVariant>

// The question is read from the bank before anything else. A failure of the lookup is kept
// and reported where the lookup stands in the order of the steps.
LearnPage::Lookup LearnPage::lookUp(int n) {
    Lookup lookup;
    try {
        const bank::Numbering numbering = bank::numbering();
        lookup.wspolnych = numbering.podstawowych;
        lookup.words = bank::answerWords(numbering.jezyk);
        lookup.location = bank::locate(state_.kategoria, n, lookup.wspolnych);
        if (!lookup.location)
            return lookup;
        lookup.record = bank::readRecord(lookup.location->fileName, lookup.location->line);
        const int media = lookup.location->layout == bank::Layout::Basic ? bank::basic::media
                                                                         : bank::specialist::media;
        if (media < lookup.record.size()) {
            lookup.mediaField = lookup.record[media];
            lookup.media = bank::resolveMedia(lookup.mediaField);
        }
    } catch (...) {
        lookup.error = std::current_exception();
    }
    return lookup;
}

void LearnPage::numerChange(int n) {
    Lookup lookup = n == 0 ? Lookup{} : lookUp(n);

    // Reset the answer state left by the previous question.
    state_.wybranaodp.clear();
    for (QPlainTextEdit* m : {memoodpa, memoodpb, memoodpc})
        setBoxColor(m, look::white);
    AdvSmoothButton32->setStatusVisible(false);
    AdvSmoothButton33->setStatusVisible(false);
    for (PictureButton* b : {AdvSmoothButton34, AdvSmoothButton35, AdvSmoothButton36,
                             AdvSmoothButton32, AdvSmoothButton33}) {
        b->setColor(look::skyBlue);
        // The words of the marks go with them ("zaznaczona", "prawidłowa").
        b->setAccessibleDescription(QString());
        b->setEnabled(true);
    }
    sprawdzbutton->setEnabled(true);
    state_.canadd = true;
    clearResult();
    notShown_ = false;

    // A question that cannot be shown leaves the page without a question rather than with
    // parts of the one before it; a question whose picture or film fails is shown with the
    // empty picture in the media's place.
    bool textsShown = false;
    try {
        present(n, lookup, textsShown);
    } catch (...) {
        if (textsShown)
            showEmptyPicture();
        else
            showNoQuestion();
        throw;
    }
}

void LearnPage::showEmptyPicture() {
    services_.player.close();
    state_.mediaplik.clear();
    Panel1->hide();
    ImageTest->show();
    ImageTest->clear();
    ImageTest->setProperty("picture", QVariant());
    picture::loadIfPresent(ImageTest, bank::picturePath(QStringLiteral("empty.jpg")));
    rewind->hide();
    replay->hide();
}

void LearnPage::showNoQuestion() {
    notShown_ = true;
    showEmptyPicture();
    clearTexts();
    sprawdzbutton->setStatusCaption(QString());
    state_.prawodp.clear();
    state_.wybranaodp.clear();
    state_.canadd = false;
    for (PictureButton* b : {AdvSmoothButton34, AdvSmoothButton35, AdvSmoothButton36,
                             AdvSmoothButton32, AdvSmoothButton33, sprawdzbutton})
        b->setEnabled(false);
    // Nor the catalogue's number or the original of a question not shown.
    numerkatalog->clear();
    numerkatalog->hide();
    original_.reset();
    pokazoryginal->hide();
}

void LearnPage::present(int n, Lookup& lookup, bool& textsShown) {
    // No film plays; the question shown is recorded as the last one, outside the repetition.
    services_.player.close();
    if (lookup.wspolnych > 0)
        state_.wspolnych = lookup.wspolnych;
    if (!state_.powtorkatrwa)
        services_.store.writeini(UserStore::statsFile(state_.kategoria), QStringLiteral("last"),
                                 QStringLiteral("pytanie"), QString::number(n));

    // No question: the empty picture; the texts of the previous question stay.
    if (n == 0) {
        Panel1->hide();
        ImageTest->show();
        picture::load(ImageTest, bank::picturePath(QStringLiteral("empty.jpg")));
        return;
    }

    setProgress(n);
    showMemory(n);
    if (lookup.error)
        std::rethrow_exception(lookup.error);
    const auto& location = lookup.location;
    if (!location)
        return;
    const QStringList& record = lookup.record;
    showNumbers(n, lookup);

    // Fields are taken in the order text, answers, correct answer, points, media; a short
    // record stops the presentation at the first missing one.
    if (location->layout == bank::Layout::Basic) {
        namespace f = bank::basic;
        panelabc->hide();
        paneltaknie->show();
        setBoxText(Memo2, listItem(record, f::text));
        state_.prawodp = listItem(record, f::correct);
        sprawdzbutton->setStatusCaption(lookup.words.points(listItem(record, f::points), false));
        const QString& media = listItem(record, f::media);
        textsShown = true;
        showMedia(media, lookup);
    } else {
        namespace f = bank::specialist;
        paneltaknie->hide();
        panelabc->show();
        setBoxText(Memo3, listItem(record, f::text));
        setBoxText(memoodpa, listItem(record, f::answerA));
        setBoxText(memoodpb, listItem(record, f::answerB));
        setBoxText(memoodpc, listItem(record, f::answerC));
        state_.prawodp = listItem(record, f::correct);
        sprawdzbutton->setStatusCaption(lookup.words.points(listItem(record, f::points), false));
        const QString& media = listItem(record, f::media);
        textsShown = true;
        showMedia(media, lookup);
    }
}

void LearnPage::showNumbers(int n, const Lookup& lookup) {
    // The answers in the bank's language; the catalogue's own number beside the bank's.
    AdvSmoothButton32->setText(lookup.words.yes);
    AdvSmoothButton33->setText(lookup.words.no);
    const QString official = bank::officialNumber(n);
    numerkatalog->setText(official.isEmpty() ? QString()
                                             : QStringLiteral("nr w katalogu: ") + official);
    numerkatalog->setToolTip(
        official.isEmpty() ? QString()
                           : QStringLiteral("Numer pytania w oficjalnym katalogu: ") + official);
    numerkatalog->setVisible(!official.isEmpty());

    // A translated question can show its Polish original; the translation comes first.
    original_ = bank::readOriginal(lookup.location->fileName, lookup.location->line);
    translation_ = lookup.record;
    pokazoryginal->setChecked(false);
    showOriginalState(false);
    pokazoryginal->setVisible(original_.has_value() && lookup.words.jezyk != u"pl");
}

void LearnPage::showOriginalState(bool polish) {
    pokazoryginal->setColor(polish ? look::lightYellow : look::skyBlue);
    pokazoryginal->setToolTip(polish ? QStringLiteral("Pokaż treść pytania w języku egzaminu")
                                     : QStringLiteral("Pokaż treść pytania po polsku"));
    pokazoryginal->setAccessibleDescription(polish ? QStringLiteral("treść po polsku") : QString());
}

void LearnPage::pokazoryginalClick() {
    if (!original_ || !numer_->value() || notShown_)
        return;
    const bool polish = pokazoryginal->isChecked();
    showOriginalState(polish);
    const QStringList& record = polish ? *original_ : translation_;
    const auto location = bank::locate(state_.kategoria, numer_->value(), state_.wspolnych);
    if (!location)
        return;
    if (location->layout == bank::Layout::Basic) {
        setBoxText(Memo2, record.value(bank::basic::text));
    } else {
        namespace f = bank::specialist;
        setBoxText(Memo3, record.value(f::text));
        setBoxText(memoodpa, record.value(f::answerA));
        setBoxText(memoodpb, record.value(f::answerB));
        setBoxText(memoodpc, record.value(f::answerC));
    }
}

void LearnPage::setProgress(int n) {
    const bank::Numbering numbering = bank::numbering();
    int total = 0;
    if (numbering.own || state_.kategoria == u"B" || state_.kategoria == u"C") {
        total = numbering.total(state_.kategoria);
    } else {
        // A, D and T: their total follows from their specialist file; without it the
        // indicator measures against the highest number a category can have.
        try {
            total = numbering.total(state_.kategoria);
        } catch (const FileOpenError&) {
            total = numbering.highest();
        }
    }
    if (total > 0)
        AdvSmoothProgressBar1->setPosition(double(n) / double(total) * 100.0);
}

void LearnPage::showMedia(const QString& field, Lookup& lookup) {
    // The lookup resolved the same field moments ago.
    const bank::Media media = field == lookup.mediaField ? lookup.media : bank::resolveMedia(field);
    switch (media.kind) {
    case bank::MediaKind::Film:
        services_.player.close();
        ImageTest->hide();
        Panel1->show();
        services_.player.setFileName(media.path);
        state_.mediaplik = media.path;
        services_.player.setDisplay(Panel1);
        services_.player.open();
        services_.player.play();
        rewind->show();
        replay->show();
        break;
    case bank::MediaKind::Picture:
        Panel1->hide();
        ImageTest->show();
        picture::load(ImageTest, media.path);
        rewind->hide();
        replay->hide();
        break;
    case bank::MediaKind::None:
        // No picture or film: the empty picture, and no film left to play again.
        showEmptyPicture();
        break;
    }
}
