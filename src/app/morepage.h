#pragma once

#include <QWidget>

class MainWindow;
class PictureButton;

// The more page (TabSheet11): statistics, updates and the about window.
class MorePage : public QWidget {
    Q_OBJECT
public:
    explicit MorePage(MainWindow& window, QWidget* parent = nullptr);

private:
    PictureButton* statystykibutton = nullptr;
    PictureButton* AdvSmoothButton74 = nullptr;
    PictureButton* AdvSmoothButton75 = nullptr;
};
