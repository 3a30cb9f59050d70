// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripteddialogs.h"

#include <utility>

// Records each request, then replies from the queues in first-in, first-out order or with a
// default when they are empty.
DialogButton ScriptedDialogs::show(const DialogRequest& request) {
    shown_.append(request);
    if (whileOpen_)
        std::exchange(whileOpen_, nullptr)();
    if (!answers_.isEmpty())
        return answers_.dequeue();
    return request.buttons.isEmpty() ? DialogButton::Ok : request.buttons.last();
}

QString ScriptedDialogs::saveFileName(const SaveFileRequest& request) {
    saveRequests_.append(request);
    return fileNames_.isEmpty() ? QString() : fileNames_.dequeue();
}

QList<DialogRequest> ScriptedDialogs::errors() const {
    QList<DialogRequest> result;
    for (const auto& box : shown_) {
        if (box.icon == DialogIcon::Error)
            result.append(box);
    }
    return result;
}

void ScriptedDialogs::clear() {
    answers_.clear();
    fileNames_.clear();
    shown_.clear();
    saveRequests_.clear();
}
