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

    // Chooses category `code` ("A", "B", "C", "D" or "T") for the rest of the run.
    void chooseCategory(const QString& code);

    void AdvSmoothButton24Click() { chooseCategory(QStringLiteral("A")); }
    void AdvSmoothButton25Click() { chooseCategory(QStringLiteral("B")); }
    void AdvSmoothButton26Click() { chooseCategory(QStringLiteral("C")); }
    void AdvSmoothButton27Click() { chooseCategory(QStringLiteral("D")); }
    void AdvSmoothButton28Click() { chooseCategory(QStringLiteral("T")); }

private:
    MainWindow& window_;
    std::array<PictureButton*, 5> buttons_{};
    QLabel* Label7 = nullptr;
    QLabel* logo_ = nullptr;
};
