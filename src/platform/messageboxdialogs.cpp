// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messageboxdialogs.h"

#include <QFileDialog>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon toIcon(DialogIcon icon) {
    switch (icon) {
    case DialogIcon::Information:
        return QMessageBox::Information;
    case DialogIcon::Question:
        return QMessageBox::Question;
    case DialogIcon::Warning:
        return QMessageBox::Warning;
    case DialogIcon::Error:
        return QMessageBox::Critical;
    case DialogIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole toRole(DialogButton button) {
    switch (button) {
    case DialogButton::Ok:
        return QMessageBox::AcceptRole;
    case DialogButton::Yes:
        return QMessageBox::YesRole;
    case DialogButton::No:
        return QMessageBox::NoRole;
    case DialogButton::Cancel:
        return QMessageBox::RejectRole;
    }
    return QMessageBox::AcceptRole;
}

} // namespace

DialogButton MessageBoxDialogs::show(const DialogRequest& request) {
    QMessageBox box(toIcon(request.icon), request.title, request.text, QMessageBox::NoButton,
                    parent_);
    QHash<QAbstractButton*, DialogButton> answers;
    const QList<DialogButton> buttons =
        request.buttons.isEmpty() ? QList<DialogButton>{DialogButton::Ok} : request.buttons;
    for (DialogButton button : buttons)
        answers.insert(box.addButton(dialogButtonText(button), toRole(button)), button);
    QAbstractButton* focused = answers.key(request.focused.value_or(buttons.first()));
    box.setDefaultButton(
        qobject_cast<QPushButton*>(focused ? focused : answers.key(buttons.first())));
    if (answers.key(DialogButton::No) || answers.key(DialogButton::Cancel))
        box.setEscapeButton(answers.key(
            buttons.contains(DialogButton::Cancel) ? DialogButton::Cancel : DialogButton::No));
    box.exec();
    return answers.value(box.clickedButton(), buttons.last());
}

QString MessageBoxDialogs::saveFileName(const SaveFileRequest& request) {
    QFileDialog dialog(parent_, request.title, request.directory, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Zapisz"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Anuluj"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Szukaj w:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nazwa pliku:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Zapisz jako typ:"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}
