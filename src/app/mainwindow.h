#pragma once

#include "app/programstate.h"
#include "app/services.h"

#include <QWidget>

// The one main window: frameless and maximised; its pages are switched by buttons.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(Services services, QWidget* parent = nullptr);

    ProgramState& state() { return state_; }

private:
    Services services_;
    ProgramState state_;
};
