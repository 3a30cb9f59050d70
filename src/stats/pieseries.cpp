// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/pieseries.h"

// Each append, clear or move of an end angle reruns layOut(), which sums the values first and then
// deals out the angles in slice order, each slice starting where the one before it ends.
PieSlice* PieSeries::append(const QString& label, double value) {
    auto* slice = new PieSlice(label, value, this);
    slices_.append(slice);
    layOut();
    return slice;
}

void PieSeries::clear() {
    qDeleteAll(std::exchange(slices_, {}));
    layOut();
}

void PieSeries::setPieStartAngle(double degrees) {
    start_ = degrees;
    layOut();
}

void PieSeries::setPieEndAngle(double degrees) {
    end_ = degrees;
    layOut();
}

void PieSeries::layOut() {
    sum_ = 0;
    for (const PieSlice* slice : slices_)
        sum_ += slice->value_;
    if (qFuzzyIsNull(sum_))
        return;
    double angle = start_;
    for (PieSlice* slice : slices_) {
        slice->percentage_ = slice->value_ / sum_;
        slice->startAngle_ = angle;
        // Values 3 and 1 between 0 and 360 degrees get spans of 270 and 90.
        slice->angleSpan_ = (end_ - start_) * slice->percentage_;
        angle += slice->angleSpan_;
    }
}
