// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include "stats/pieseries.h"

// A chart with one pie drawn as a tilted three-dimensional disc, a title, a legend and a mark
// with an arrow on every slice, over a light gradient. The values live in a PieSeries; the
// pie's rotation is the series' start angle, a whole number of degrees 0..359.
class PieChart : public QWidget {
    Q_OBJECT
public:
    PieChart(const QString& name, const QString& seriesName, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const { return title_; }
    // Legend entries last slice first.
    void setLegendReversed(bool reversed);
    bool isLegendReversed() const { return legendReversed_; }

    PieSeries* series() const { return series_; }
    // Removes all values.
    void clear();
    // Adds a value with its label and colour.
    void add(double value, const QString& label, const QColor& color);

    int rotation() const { return rotation_; }
    void setRotation(int degrees);
    // One degree further: (angle + 1) mod 360.
    void turn();

    // What the legend shows, top to bottom: "<label> <value>".
    QStringList legendTexts() const;
    // What the slice marks show, in slice order: the share of the whole ("75 %"), empty for a
    // slice of no size.
    QStringList markTexts() const;

Q_SIGNALS:
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Geometry;
    Geometry pieGeometry() const;
    void paintBackground(QPainter& p) const;
    void paintPie(QPainter& p, const Geometry& g) const;
    void paintEmptyPie(QPainter& p, const Geometry& g) const;
    void paintMarks(QPainter& p, const Geometry& g) const;
    void paintLegend(QPainter& p) const;
    QString valueText(double value) const;

    PieSeries* series_;
    QString title_;
    bool legendReversed_ = false;
    int rotation_ = 0;
};
