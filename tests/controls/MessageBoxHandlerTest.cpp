#include "controls/MessageBoxHandler.h"
#include "controls/Theme.h"
#include "model/Message.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct SeenBox {
    QString title;
    QWidget* parent = nullptr;
    QRect geometry;
};

// Shows a message from inside a modal dialog that is not the active window,
// as after a file dialog over it has closed, and notes the box it opens.
SeenBox ShowFromModalDialog(QDialog& dlg, const std::string& text)
{
    SeenBox seen;
    QTimer::singleShot(0, &dlg, [&] {
        QApplication::setActiveWindow(nullptr);
        QTimer::singleShot(0, &dlg, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    seen = {box->windowTitle(), box->parentWidget(), box->frameGeometry()};
                    box->done(0);
                }
        });
        ShowMessage(text);
        dlg.done(0);
    });
    dlg.exec();
    return seen;
}

}  // namespace

TEST(MessageBoxHandler, BoxOpensOverTheModalDialogAndIsWideEnoughForItsCaption)
{
    const QString name = QApplication::applicationName();
    QApplication::setApplicationName(QStringLiteral("Tonvel1.2"));
    const MessageHandler previous = SetMessageHandler({});
    InstallMessageBoxHandler();

    QDialog dlg;
    dlg.setGeometry(600, 300, 420, 500);
    const SeenBox box = ShowFromModalDialog(dlg, "File read Error");

    SetMessageHandler(previous);
    QApplication::setApplicationName(name);
    EXPECT_EQ(box.title, "Tonvel1.2");
    EXPECT_EQ(box.parent, &dlg);
    EXPECT_TRUE(dlg.frameGeometry().contains(box.geometry.center()));
    // The caption in a bold title font, with room for four title buttons.
    const int caption = QFontMetrics(Theme::Font("Arial", 16, true)).horizontalAdvance(box.title);
    EXPECT_GE(box.geometry.width(), caption + 4 * 20);
}
