// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPixmap>
#include <QWidget>

// The learning progress bar: a position from 0 to its maximum (a floating-point value, kept
// as given) shown as a bar and as a whole percentage ("%.0f%%").
class ProgressBar : public QWidget {
    Q_OBJECT
public:
    ProgressBar(const QString& name, QWidget* parent = nullptr);

    void setMaximum(double maximum);
    double maximum() const { return maximum_; }
    void setPosition(double position);
    double position() const { return position_; }
    // The text shown, e.g. "50%".
    QString text() const;

    QSize sizeHint() const override { return {300, 22}; }

    // A bar standing straight on a page paints the page's background around its rounded ends
    // and so all of itself (pagebackground.h). Off unless set.
    void setOnPage(bool onPage);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double maximum_ = 100;
    double position_ = 0;
    bool onPage_ = false;
    QPixmap track_;
    QPixmap full_;
    QPixmap ground_; // on a page: the page's background under the bar, and the track
    qint64 groundFrom_ = 0;
    QPoint groundAt_;
    struct Caption {
        QPixmap picture;
        QPoint at;
    };
    QHash<QString, Caption> texts_;
};
