// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

#include <QQueue>

#include <functional>

// Test double: answers come from a queue the test fills beforehand, and every box shown is
// recorded. With the queue empty, a box is answered with its last button (No for Yes/No,
// OK for a message) and the save dialog with an empty name (cancel).
class ScriptedDialogs : public Dialogs {
public:
    DialogButton show(const DialogRequest& request) override;
    QString saveFileName(const SaveFileRequest& request) override;

    void queueAnswer(DialogButton answer) { answers_.enqueue(answer); }
    void queueFileName(const QString& name) { fileNames_.enqueue(name); }
    // Runs `action` while the next box is open, before it is answered: what the program's event
    // loop may do beneath a real box (timers firing, virtual time passing).
    void whileNextBoxIsOpen(std::function<void()> action) { whileOpen_ = std::move(action); }

    const QList<DialogRequest>& shown() const { return shown_; }
    const QList<SaveFileRequest>& saveRequests() const { return saveRequests_; }
    // Boxes shown with the error icon.
    QList<DialogRequest> errors() const;
    int pendingAnswers() const { return int(answers_.size()); }
    void clear();

private:
    QQueue<DialogButton> answers_;
    QQueue<QString> fileNames_;
    std::function<void()> whileOpen_;
    QList<DialogRequest> shown_;
    QList<SaveFileRequest> saveRequests_;
};
