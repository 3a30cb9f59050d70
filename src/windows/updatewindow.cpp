#include "windows/updatewindow.h"

#include "platform/look.h"
#include "platform/timer.h"
#include "windows/windowart.h"

#include <QFrame>
#include <QLabel>

UpdateWindow::UpdateWindow(Clock& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("updateform"));
    setWindowTitle(QStringLiteral("Aktualizacje"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(480, 360);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look::skyBlue);
    setPalette(palette);

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(12, 8, 456, 24);
    label1_->setFont(look::serif(16));
    QPalette labelPalette = label1_->palette();
    labelPalette.setColor(QPalette::WindowText, QColor(24, 50, 98));
    label1_->setPalette(labelPalette);

    webArea_ = new QFrame(this);
    webArea_->setObjectName(QStringLiteral("webArea"));
    webArea_->setGeometry(8, 40, 464, 312);
    webArea_->setStyleSheet(QStringLiteral(
        "QFrame#webArea { background: white; border: 1px solid rgb(110, 145, 190);"
        " border-radius: 4px; }"));

    timer1_ = new Timer(clock, QStringLiteral("Timer1"), 2000, this);

    windowart::centreOnScreen(this);
}
