#include "exam/exampage.h"

#include "exam/resultstars.h"
#include "platform/errorhandler.h"
#include "platform/look.h"
#include "platform/widgets/picturebutton.h"

#include <QLabel>

ExamPage::ExamPage(ProgramState& state, Services services, Shell& shell, QWidget* parent)
    : QWidget(parent), state_(state), services_(services), shell_(shell) {
    setObjectName(QStringLiteral("TabSheet5"));

    nowytest = new PictureButton(QStringLiteral("nowytest"), QStringLiteral("Nowy Test"), this);
    nowytest->setFont(look::serif(16, true));
    nowytest->setStatusCaption(QStringLiteral("Test w toku... "));
    nowytest->setStatusColor(look::badgeOrange);
    nowytest->setGeometry(790, 14, 130, 50);

    koniec = new PictureButton(QStringLiteral("koniec"), QStringLiteral("Przerwij"), this);
    koniec->setFont(look::serif(16, true));
    koniec->setEnabled(false);
    koniec->setGeometry(790, 72, 130, 44);
    connect(koniec, &PictureButton::clicked, this, guarded([this] { koniecClick(); }));

    pktylabel = new QLabel(this);
    pktylabel->setObjectName(QStringLiteral("pktylabel"));
    pktylabel->setFont(look::serif(16, true));
    pktylabel->setGeometry(790, 124, 130, 28);

    Panel4 = new ResultStars(this);
    Panel4->move(807, 300);
}

void ExamPage::koniecClick() {
    // The end of an examination; judging and recording come with the exam flow.
    state_.testtrwa = false;
    koniec->setEnabled(false);
    hideRunningBadge();
}

void ExamPage::klin() {}

void ExamPage::gwiazdki() { Panel4->gwiazdki(state_.kategoria, services_.store); }

void ExamPage::hideRunningBadge() { nowytest->setStatusVisible(false); }

void ExamPage::clearPointsLabel() { pktylabel->clear(); }

void ExamPage::stopReadingTime() {}
