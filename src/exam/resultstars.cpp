// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/resultstars.h"

#include "bank/questionbank.h"
#include "state/userstore.h"

#include <QFileInfo>
#include <QLabel>

ResultStars::ResultStars(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel4"));
    setFixedSize(96, 37);
    setToolTip(QStringLiteral("Wynik ostatnich 5 testów w danej kategorii."));
    static const char* const hints[] = {
        "Wynik ostatniego testu.", "Wynik przedostatniego testu.", "Wynik trzeciego testu wstecz.",
        "Wynik czwartego testu wstecz.", "Wynik piątego testu wstecz."};
    for (int k = 0; k < 5; ++k) {
        auto* star = new QLabel(this);
        star->setObjectName(QStringLiteral("starimage%1").arg(k + 1));
        star->setGeometry(3 + 18 * k, 10, 16, 16);
        star->setScaledContents(true);
        star->setToolTip(QString::fromUtf8(hints[k]));
        star->setAccessibleName(QStringLiteral("Egzamin %1: brak wyniku").arg(k + 1));
        stars_[k] = star;
    }
}

QString ResultStars::pictureFor(QChar outcome) {
    if (outcome == u'0')
        return QStringLiteral("redstar.png");
    if (outcome == u'1')
        return QStringLiteral("greenstar.png");
    if (outcome == u'2')
        return QStringLiteral("greystar.png");
    return {};
}

void ResultStars::gwiazdki(const QString& kategoria, const UserStore& store) {
    static const QStringList codes{"A", "B", "C", "D", "T"};
    if (!codes.contains(kategoria))
        return;
    for (int k = 0; k < 5; ++k) {
        const QString history =
            store.readini(UserStore::statsFile(kategoria), QStringLiteral("stats"),
                          QStringLiteral("wyniki"), UserStore::noHistory);
        // A star beyond a short history stands for an examination not taken: no result.
        const QChar outcome = history.size() > k ? history[k] : u'2';
        const QString picture = pictureFor(outcome);
        if (picture.isEmpty())
            continue;
        const QString path = bank::picturePath(picture);
        if (!QFileInfo(path).isFile())
            continue;
        stars_[k]->setPixmap(QPixmap(path));
        stars_[k]->setProperty("picture", picture);
        // What the star's colour says, in words.
        stars_[k]->setAccessibleName(QStringLiteral("Egzamin %1: %2")
                                         .arg(k + 1)
                                         .arg(outcome == u'1'   ? QStringLiteral("zdany")
                                              : outcome == u'0' ? QStringLiteral("niezdany")
                                                                : QStringLiteral("brak wyniku")));
    }
}
