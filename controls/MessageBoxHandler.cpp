#include "controls/MessageBoxHandler.h"

#include "model/Message.h"

#include <QApplication>
#include <QMessageBox>

void InstallMessageBoxHandler()
{
    SetMessageHandler([](const std::string& text, MessageIcon icon) {
        QMessageBox::Icon qi = QMessageBox::NoIcon;
        switch (icon) {
        case MessageIcon::None: qi = QMessageBox::NoIcon; break;
        case MessageIcon::Information: qi = QMessageBox::Information; break;
        case MessageIcon::Warning: qi = QMessageBox::Warning; break;
        case MessageIcon::Error: qi = QMessageBox::Critical; break;
        }
        QMessageBox box(qi, QApplication::applicationName(), QString::fromStdString(text), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    });
}
