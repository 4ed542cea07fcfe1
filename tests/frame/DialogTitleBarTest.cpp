#include "frame/Dialog.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

// Controls of classes the framework does not make itself stand as empty
// widgets here; only the dialogs' own windows matter.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

TEST(DialogTitleBar, EveryDialogHasItsCaptionAndACloseBoxButNoMinimiseOrMaximise)
{
    const QtMessageHandler previous = qInstallMessageHandler(Quiet);
    for (int id : {100, 103, 104, 105, 146, 147, 148, 149, 150, 152, 153, 154, 243}) {
        CDialog dlg(id);
        ASSERT_TRUE(dlg.Create()) << id;
        const Qt::WindowFlags f = dlg.windowFlags();
        EXPECT_EQ(dlg.windowType(), Qt::Dialog) << id;
        EXPECT_TRUE(f & Qt::CustomizeWindowHint) << id;  // only the hints below
        EXPECT_TRUE(f & Qt::WindowTitleHint) << id;
        EXPECT_TRUE(f & Qt::WindowCloseButtonHint) << id;
        EXPECT_FALSE(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << id;
        EXPECT_FALSE(dlg.windowTitle().isEmpty()) << id;
    }
    qInstallMessageHandler(previous);
}
