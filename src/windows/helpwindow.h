// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

class PictureButton;
class QPlainTextEdit;

// The exam rules, in a small tool window. It is shown without waiting (the exam page opens it
// during a running exam and the exam goes on); OK and the close box hide it.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The text of the rules, one entry a line, trailing blanks included.
    static QStringList lines();
    // The keys of the trainer, shown after the rules.
    static QStringList keyLines();

    QPlainTextEdit* memo() const { return memo1_; }
    PictureButton* okButton() const { return ok_; }

private:
    QPlainTextEdit* memo1_;
    PictureButton* ok_;
};
