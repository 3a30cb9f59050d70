// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

class PictureButton;
class QLabel;
class QPlainTextEdit;

// "O programie": the program's name and version with the notice of rights and terms of use.
// The main window shows it as a modal window (no event loop of its own); OK closes it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // The program's web address, shown in the notice.
    static const QString siteAddress;

    explicit AboutWindow(QWidget* parent = nullptr);

    // The text of the notice, one entry a line.
    static QStringList lines();

    QPlainTextEdit* memo() const { return memo1_; }
    PictureButton* okButton() const { return ok_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPictures();

    QLabel* image1_;
    QLabel* image2_;
    QPlainTextEdit* memo1_;
    PictureButton* ok_;
};
