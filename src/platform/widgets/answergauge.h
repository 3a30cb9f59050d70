// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

class QPainter;

// The answer-time gauge: a round dial with five divisions, coloured bands along its rim (drawn
// without outer margin), a needle and the value in three digits ("015") under the hub.
class AnswerGauge : public QWidget {
    Q_OBJECT
public:
    struct Band {
        double from;
        double to;
        QColor color;
        bool operator==(const Band&) const = default;
    };

    explicit AnswerGauge(const QString& name, QWidget* parent = nullptr);

    void clearBands();
    void addBand(double from, double to, const QColor& color);
    const QList<Band>& bands() const { return bands_; }

    // The dial runs from 0 to the maximum; the value is held within it.
    void setMaximum(int maximum);
    int maximum() const { return maximum_; }
    void setValue(int value);
    int value() const { return value_; }
    // The value as the dial shows it: three digits.
    QString valueText() const;

    QSize sizeHint() const override { return {126, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Angle in degrees (counter-clockwise from three o'clock) of a dial position.
    double angleOf(double position) const;
    // Bezel, face, bands and scale.
    void paintDial(QPainter& p) const;

    QList<Band> bands_;
    int maximum_ = 15;
    int value_ = 15;
    // The dial as last drawn, and the maximum and bands it was drawn for.
    QPixmap dial_;
    int dialMaximum_ = 0;
    QList<Band> dialBands_;
};
