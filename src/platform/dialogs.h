// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <optional>

// Modal boxes of the program: question, information and error boxes, and the save-file
// dialog. The program shows real message boxes (MessageBoxDialogs); tests use ScriptedDialogs.
enum class DialogIcon { None, Information, Question, Warning, Error };
enum class DialogButton { Ok, Yes, No, Cancel };

struct DialogRequest {
    QString title;
    QString text;
    QList<DialogButton> buttons;
    DialogIcon icon = DialogIcon::None;
    // The button that has the focus when the box opens (Enter and Space press it); the first
    // button unless set.
    std::optional<DialogButton> focused = std::nullopt;
};

struct SaveFileRequest {
    QString title;
    QString directory;
    QString filter;        // e.g. "Pliki PDF (*.pdf)"
    QString defaultSuffix; // e.g. "pdf"
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows a box and returns the button that closed it.
    virtual DialogButton show(const DialogRequest& request) = 0;
    // Asks for a file name to save to; empty when the learner cancels.
    virtual QString saveFileName(const SaveFileRequest& request) = 0;

    // Yes/No box; true for Yes. `focused` is the button a stray Enter or Space would press: a
    // question whose Yes loses work opens with No focused.
    bool question(const QString& title, const QString& text, DialogIcon icon = DialogIcon::Question,
                  DialogButton focused = DialogButton::Yes);
    void information(const QString& title, const QString& text);
    void error(const QString& title, const QString& text);
};

// Polish caption of a standard button.
QString dialogButtonText(DialogButton button);
