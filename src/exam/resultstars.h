// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <array>

class QLabel;
class UserStore;

// Panel4 of the exam page: five 16 x 16 stars for the outcomes of the last five examinations of
// the category, newest on the left: green passed, red failed, grey no result.
class ResultStars : public QFrame {
    Q_OBJECT
public:
    explicit ResultStars(QWidget* parent = nullptr);

    // Refreshes the stars from the category's result history; the history is read once per
    // star. No history, or a star beyond a short one, is an examination not taken: grey. A
    // star whose character is not one of "0", "1", "2" keeps its picture, as does a star whose
    // picture file is missing. Unknown categories change nothing.
    void gwiazdki(const QString& kategoria, const UserStore& store);

    QLabel* star(int k) const { return stars_[k - 1]; }
    // The picture file for an outcome character, or empty for none.
    static QString pictureFor(QChar outcome);

private:
    std::array<QLabel*, 5> stars_{};
};
