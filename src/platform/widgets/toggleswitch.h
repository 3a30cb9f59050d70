// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A two-state switch with a caption for each state. stateChanged is emitted only for the
// learner's own changes (a click or the space key); setState() from the program is silent.
class ToggleSwitch : public QWidget {
    Q_OBJECT
public:
    ToggleSwitch(const QString& name, const QString& onCaption, const QString& offCaption,
                 QWidget* parent = nullptr);

    bool state() const { return on_; }
    void setState(bool on);
    QString caption() const { return on_ ? onCaption_ : offCaption_; }
    // Changes the state as a click does, with stateChanged; nothing while disabled.
    void toggleByUser();

    QSize sizeHint() const override { return {150, 28}; }

Q_SIGNALS:
    void stateChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The focus ring shows when the keyboard brought the focus, not after a click.
    void focusInEvent(QFocusEvent* event) override;

private:
    QString onCaption_;
    QString offCaption_;
    bool on_ = true;
    bool focusRing_ = false;
};
