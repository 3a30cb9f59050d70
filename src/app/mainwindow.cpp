#include "app/mainwindow.h"

MainWindow::MainWindow(Services services, QWidget* parent)
    : QWidget(parent), services_(services) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Kelvana 2013 - Zanbor - www.zanbor.pl"));
}
