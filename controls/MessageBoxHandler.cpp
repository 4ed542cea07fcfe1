#include "controls/MessageBoxHandler.h"

#include "controls/Theme.h"
#include "model/Message.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// Window managers' title bars hold up to four buttons (menu, minimise,
// maximise, close) and some padding beside the caption.
constexpr int kTitleButtonsWidth = 4 * 24 + 24;

// The window that caused the message: the dialog running modally, else the
// active window. A file dialog that has just closed leaves no active window
// for a moment, so the modal dialog under it is asked first.
QWidget* Owner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// The least width at which a title bar shows the caption whole: the caption
// in a bold title font beside the buttons.
int MinimumWidth(const QString& caption)
{
    return QFontMetrics(Theme::Font(QStringLiteral("Arial"), 16, true)).horizontalAdvance(caption) + kTitleButtonsWidth;
}

}  // namespace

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
        const QString caption = QApplication::applicationName();
        QMessageBox box(qi, caption, QString::fromStdString(text), QMessageBox::Ok, Owner());
        // The box sizes itself to its text alone; a row as wide as the title
        // bar needs keeps a short message from shortening the caption.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(MinimumWidth(caption), 0), grid->rowCount(), 0, 1,
                          grid->columnCount());
        box.exec();
    });
}
