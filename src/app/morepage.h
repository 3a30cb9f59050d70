// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class MainWindow;
class PictureButton;
class QuestionBankWindow;

// The more page (TabSheet11): statistics, updates, the about window and the question bank.
class MorePage : public QWidget {
    Q_OBJECT
public:
    explicit MorePage(MainWindow& window, QWidget* parent = nullptr);

    // Opens the question-bank window (made on first use).
    void bazapytanbuttonClick(MainWindow& window);

private:
    PictureButton* statystykibutton = nullptr;
    PictureButton* AdvSmoothButton74 = nullptr;
    PictureButton* AdvSmoothButton75 = nullptr;
    PictureButton* bazapytanbutton = nullptr;
    QuestionBankWindow* bazaform = nullptr;
};
