// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

class MainWindow;
class PictureButton;
class QLabel;

// The category page (TabSheet1): one button per category code; the bank's category is shown
// (this edition's C in a folder of the original layout).
class CategoryPage : public QWidget {
    Q_OBJECT
public:
    explicit CategoryPage(MainWindow& window, QWidget* parent = nullptr);

    // Category `code` was chosen: its button is disabled and the other four enabled (their
    // visibility does not change).
    void showChosen(const QString& code);

private:
    // The click of a category button (AdvSmoothButton24Click .. AdvSmoothButton28Click, one
    // handler a button but for its code): the main window takes the choice.
    void categoryClick(const QString& code);

    MainWindow& window_;
    std::array<PictureButton*, 5> buttons_{};
    QLabel* Label7 = nullptr;
    QLabel* logo_ = nullptr;
};
