// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

class QWidget;

// Real modal boxes: QMessageBox with Polish button captions, QFileDialog for saving.
class MessageBoxDialogs : public Dialogs {
public:
    explicit MessageBoxDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    DialogButton show(const DialogRequest& request) override;
    QString saveFileName(const SaveFileRequest& request) override;

private:
    QWidget* parent_;
};
