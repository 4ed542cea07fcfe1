/*
 * Shrinks the main window to a 1024 by 768 area through its CScreenFit child and checks that
 * scrolling still reaches the whole form.
 */
#include "ShellFixture.h"

#include "frame/ScreenFit.h"

#include <QScrollArea>
#include <QScrollBar>

TEST_F(ShellTest, MainWindowCutToASmallScreenScrollsTheWholeForm)
{
    Start(false);
    Main().OnSelect4x8();
    QWidget& form = *ActiveView();
    auto* scroll = Main().MDIGetActive()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // On the test's large screen the window is what it asks for.
    EXPECT_EQ(Main().size(), QSize(CMainFrame::kWidth, CMainFrame::kHeight));

    const QRect area(0, 0, 1024, 768);
    Main().findChild<CScreenFit*>()->FitInto(area);
    EXPECT_TRUE(area.contains(Main().frameGeometry()));
    EXPECT_EQ(Main().frameGeometry().width(), 1024);
    EXPECT_EQ(Main().maximumSize(), Main().size());  // still not resizable
    // Lets pending layout work finish, because the scroll bar ranges checked below depend on the
    // viewport's new size.
    QCoreApplication::processEvents();

    // Both scroll bars reach the form's far edges.
    QScrollBar* across = scroll->horizontalScrollBar();
    QScrollBar* down = scroll->verticalScrollBar();
    EXPECT_TRUE(across->isVisible());
    EXPECT_EQ(across->maximum(), form.width() - scroll->viewport()->width());
    EXPECT_EQ(down->maximum(), form.height() - scroll->viewport()->height());
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    // The form's last pixel is at width - 1, height - 1. With both bars at their maximum it must
    // map into the viewport.
    const QPoint corner = form.mapTo(scroll->viewport(), QPoint(form.width() - 1, form.height() - 1));
    EXPECT_TRUE(scroll->viewport()->rect().contains(corner));
}
