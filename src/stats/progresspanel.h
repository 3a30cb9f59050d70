// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/practice.h"

#include <QWidget>
#include <array>
#include <vector>

class QLabel;
class PictureButton;

// Known questions of each points group over the days of the history: one line a group.
class MasteryChart : public QWidget {
    Q_OBJECT
public:
    explicit MasteryChart(QWidget* parent = nullptr);
    // The days and how many questions each group has.
    void setHistory(const std::vector<practice::Day>& days,
                    const std::array<int, practice::groupCount>& sizes);
    static QColor groupColour(int group);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<practice::Day> days_;
    std::array<int, practice::groupCount> sizes_{};
};

// The learning progress of the statistics page: the chance of passing an examination today,
// the two points groups that cost the most, the last mock examinations, and the known questions
// by group over the days. Everything is also said in words to assistive technology.
class ProgressPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPanel(QWidget* parent = nullptr);

    struct Contents {
        practice::Chance chance;
        std::vector<practice::Exam> exams; // oldest first
        std::vector<practice::Day> days;
        std::array<int, practice::groupCount> known{};
        std::array<int, practice::groupCount> sizes{};
    };
    void fill(const Contents& contents);

    PictureButton* backButton() const { return back_; }

private:
    QLabel* chance_ = nullptr;
    QLabel* costliest_ = nullptr;
    QLabel* exams_ = nullptr;
    QLabel* counts_ = nullptr;
    MasteryChart* chart_ = nullptr;
    PictureButton* back_ = nullptr;
};
