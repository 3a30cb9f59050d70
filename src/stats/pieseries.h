// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

// The values of a pie chart: slices with a label, a value and colours, laid round the pie from
// its start angle to its end angle (degrees, clockwise from twelve o'clock) in proportion to
// their values. The angles follow every change at once; while the values sum to nothing, the
// slices keep the angles they had.
class PieSlice : public QObject {
    Q_OBJECT
public:
    QString label() const { return label_; }
    double value() const { return value_; }
    QColor color() const { return color_; }
    void setColor(const QColor& color) { color_ = color; }
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& color) { borderColor_ = color; }
    // The slice's share of the whole (0..1).
    double percentage() const { return percentage_; }
    double startAngle() const { return startAngle_; }
    double angleSpan() const { return angleSpan_; }

private:
    friend class PieSeries;
    PieSlice(const QString& label, double value, QObject* parent)
        : QObject(parent), label_(label), value_(value) {}

    QString label_;
    double value_;
    QColor color_;
    QColor borderColor_;
    double percentage_ = 0;
    double startAngle_ = 0;
    double angleSpan_ = 0;
};

class PieSeries : public QObject {
    Q_OBJECT
public:
    explicit PieSeries(QObject* parent = nullptr) : QObject(parent) {}

    // A new slice at the end; the series owns it.
    PieSlice* append(const QString& label, double value);
    QList<PieSlice*> slices() const { return slices_; }
    // Removes and deletes every slice.
    void clear();
    double sum() const { return sum_; }

    double pieStartAngle() const { return start_; }
    void setPieStartAngle(double degrees);
    double pieEndAngle() const { return end_; }
    void setPieEndAngle(double degrees);

private:
    void layOut();

    QList<PieSlice*> slices_;
    double sum_ = 0;
    double start_ = 0;
    double end_ = 360;
};
