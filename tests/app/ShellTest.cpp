/*
 * Drives the started program through its main window: the start page, the switches to model forms
 * and back, the menus and the shortcuts. A switch replaces the one child frame with a new view and
 * a new document. A click or PostCommand queues the switch, while OnCommand and the handlers make
 * it at once; in both cases the old form is deleted later, so tests call RunQueued before counting
 * what is left. Most tests use FakeModelView, whose static counters show when a form was stopped
 * and when it was deleted.
 */
#include "ShellFixture.h"

#include "app/ModelForms.h"
#include "app/ModelView.h"
#include "app/ShellCommands.h"
#include "app/WyxCaptionView.h"
#include "frame/DocTemplate.h"
#include "model/WindowMessages.h"

#include <QAbstractButton>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <vector>

namespace {

// Gives null for a missing view as well as for one that isn't the start page, since dynamic_cast
// passes null through.
QAbstractButton* StartButton(CView* view, int id)
{
    auto* page = dynamic_cast<WyxCaptionView*>(view);
    return page ? qobject_cast<QAbstractButton*>(page->GetDlgItem(id)) : nullptr;
}

}  // namespace

TEST_F(ShellTest, StartsOnTheStartPageWhateverTheCommandLine)
{
    // A file name and a switch on the command line change nothing: the one child is still the
    // start page.
    Start(true, {QStringLiteral("some.dia48"), QStringLiteral("/p")});
    EXPECT_EQ(Main().windowTitle(), "Tonvel1.2");
    EXPECT_TRUE(Main().isVisible());
    EXPECT_EQ(ChildFrames(), 1);
    ASSERT_NE(dynamic_cast<WyxCaptionView*>(ActiveView()), nullptr);
    EXPECT_NE(Main().MDIGetActive()->GetActiveDocument(), nullptr);
    EXPECT_EQ(Main().MDIGetActive()->GetDocTemplate(), m_app->m_pCaptionTemplate);
    // The child has no caption bar or system menu of its own: it is no window.
    EXPECT_FALSE(Main().MDIGetActive()->isWindow());
}

TEST_F(ShellTest, MainWindowCannotBeResizedOrMaximised)
{
    Start();
    EXPECT_EQ(Main().pos(), QPoint(0, 0));
    EXPECT_EQ(Main().minimumSize(), QSize(1050, 720));
    // The same minimum and maximum fix the size, so dragging the border has no effect.
    EXPECT_EQ(Main().maximumSize(), QSize(1050, 720));
    EXPECT_FALSE(Main().windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(ShellTest, StartPageButtonsStandAtTheirTemplatePositions)
{
    Start();
    struct Case {
        int id;
        const char* text;
        QRect px;
    };
    // Arial 10: two pixels per dialog unit.
    const Case cases[] = {
        {WyxCaptionView::IDC_SELECT_4X8, "K480", QRect(312, 262, 134, 28)},
        {WyxCaptionView::IDC_SELECT_3X6, "K360", QRect(464, 262, 134, 28)},
        {WyxCaptionView::IDC_SELECT_2X4, "K240", QRect(622, 262, 134, 28)},
    };
    for (const Case& c : cases) {
        QAbstractButton* b = StartButton(ActiveView(), c.id);
        ASSERT_NE(b, nullptr) << c.id;
        EXPECT_EQ(b->text(), c.text);
        EXPECT_EQ(b->geometry(), c.px);
    }
}

TEST_F(ShellTest, StartPagePaintsItsSeparator)
{
    Start();
    CView* page = ActiveView();
    const QImage img = page->grab().toImage();
    const QColor line(0, 180, 225);
    // The line leaves ten pixels free on each side: on a page 1000 wide it would run from x = 10
    // to x = 989. The pixels just outside both ends and the row above must keep another colour.
    const int right = page->width();
    EXPECT_EQ(img.pixelColor(10, 252), line);
    EXPECT_EQ(img.pixelColor(right - 11, 252), line);
    EXPECT_NE(img.pixelColor(9, 252), line);
    EXPECT_NE(img.pixelColor(right - 10, 252), line);
    EXPECT_NE(img.pixelColor(100, 251), line);
    EXPECT_EQ(img.pixelColor(100, 300), QColor(48, 54, 68));
    // Painted again on the next paint.
    EXPECT_EQ(page->grab().toImage().pixelColor(500, 252), line);
}

TEST_F(ShellTest, ModelButtonSwitchesLaterToAFreshFormAndBack)
{
    Start();
    CView* page = ActiveView();
    // The start page's document is marked: a form given that document would
    // carry the mark.
    Main().MDIGetActive()->GetActiveDocument()->SetPathName(QStringLiteral("start page"));
    QTest::mouseClick(StartButton(page, WyxCaptionView::IDC_SELECT_4X8), Qt::LeftButton);
    // The switch is queued: the page is untouched while its click runs.
    EXPECT_EQ(ActiveView(), page);
    // Runs the queued switch first and then the deletion it puts off, so the old page is gone when
    // the child frames are counted.
    RunQueued();

    EXPECT_EQ(Main().windowTitle(), "Tonvel1.2 K480");
    EXPECT_EQ(ChildFrames(), 1);
    auto* form = dynamic_cast<FakeModelView*>(ActiveView());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->m_bInitialUpdate);
    EXPECT_EQ(Main().MDIGetActive()->GetDocTemplate(), m_app->m_pModelTemplate);
    // An empty path shows that the form got a new document and not the marked one.
    EXPECT_TRUE(Main().MDIGetActive()->GetActiveDocument()->GetPathName().isEmpty());
    const int firstForm = form->m_nSerial;

    Main().PostCommand(Wm::ID_SELECT_START);
    RunQueued();
    EXPECT_EQ(Main().windowTitle(), "Tonvel1.2");
    EXPECT_NE(dynamic_cast<WyxCaptionView*>(ActiveView()), nullptr);
    // Going back deleted the form; hiding it would leave the count at 1.
    EXPECT_EQ(FakeModelView::s_nAlive, 0);

    QTest::mouseClick(StartButton(ActiveView(), WyxCaptionView::IDC_SELECT_4X8), Qt::LeftButton);
    RunQueued();
    EXPECT_EQ(Main().windowTitle(), "Tonvel1.2 K480");
    EXPECT_EQ(ChildFrames(), 1);
    EXPECT_EQ(FakeModelView::s_nAlive, 1);
    auto* again = dynamic_cast<FakeModelView*>(ActiveView());
    ASSERT_NE(again, nullptr);
    // Serial numbers are compared because the second form may get the address of the deleted first
    // one.
    EXPECT_GT(again->m_nSerial, firstForm);
    EXPECT_TRUE(again->m_bInitialUpdate);
}

TEST_F(ShellTest, EachModelSwitchOpensItsModelsForm)
{
    // One form for each model of the table, in its order.
    std::vector<int> formModels;
    for (const CModelFormEntry& f : ModelForms())
        formModels.push_back(f.info->model);
    // Compares the order too, so a form added to one table in another place than in the other
    // fails here.
    EXPECT_EQ(formModels, ModelCodes());

    // Uses the real forms, as the model name is read from the form itself.
    Start(false);
    struct Case {
        void (CMainFrame::*handler)();
        unsigned command;
        const char* model;
    };
    const Case cases[] = {
        {&CMainFrame::OnSelect4x8, Wm::ID_SELECT_4X8, "K480"},
        {&CMainFrame::OnSelect3x6, Wm::ID_SELECT_3X6, "K360"},
        {&CMainFrame::OnSelect2x4, Wm::ID_SELECT_2X4, "K240"},
    };
    for (const Case& c : cases) {
        // Each model is opened by its handler and then again by its command. The second switch
        // starts from a form of the same model and must still leave one child.
        for (bool byCommand : {false, true}) {
            if (byCommand)
                Main().OnCommand(c.command);
            else
                (Main().*c.handler)();
            // The form left behind lives until its queued deletion has run, and the count of
            // children below must not include it.
            RunQueued();
            auto* form = dynamic_cast<CModelView*>(ActiveView());
            ASSERT_NE(form, nullptr) << c.model;
            EXPECT_STREQ(form->GetModelInfo().name, c.model);
            EXPECT_EQ(Main().windowTitle(), QStringLiteral("Tonvel1.2 ") + c.model);
            EXPECT_EQ(ChildFrames(), 1);
        }
    }
    Main().OnSelectStart();
    RunQueued();
    EXPECT_NE(dynamic_cast<WyxCaptionView*>(ActiveView()), nullptr);
    EXPECT_EQ(Main().windowTitle(), "Tonvel1.2");
}

TEST_F(ShellTest, LeavingAFormStopsItAtOnceAndDeletesItLater)
{
    Start();
    Main().OnCommand(Wm::ID_SELECT_4X8);
    auto* form = dynamic_cast<FakeModelView*>(ActiveView());
    ASSERT_NE(form, nullptr);
    // A QPointer turns null when its dialog is deleted, so it can be tested later without touching
    // freed memory.
    QPointer<CDialog> dlg = form->m_pDlg;
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());

    Main().OnCommand(Wm::ID_SELECT_START);
    // Its dialogs and timers go with the command; the widget goes later.
    EXPECT_EQ(FakeModelView::s_nDestroyed, 1);
    EXPECT_FALSE(dlg);
    EXPECT_EQ(FakeModelView::s_nAlive, 1);
    RunQueued();
    EXPECT_EQ(FakeModelView::s_nAlive, 0);
    EXPECT_EQ(ChildFrames(), 1);
}

TEST_F(ShellTest, NewAndOpenKeepTheOneChild)
{
    Start();
    CChildFrame* child = Main().MDIGetActive();
    // The keys go through the shortcuts of the main window; the loop after this one sends the
    // commands directly.
    for (const char* keys : {"Ctrl+N", "Ctrl+O"}) {
        QTest::keySequence(&Main(), QKeySequence(QString::fromLatin1(keys)));
        RunQueued();
        EXPECT_EQ(Main().MDIGetActive(), child) << keys;
    }
    // The first recent-file command is sent with an empty list, so there is no file behind it; it
    // must keep the child and show no message.
    for (unsigned command : {Wm::ID_FILE_NEW, Wm::ID_FILE_OPEN, Wm::ID_FILE_MRU_FILE1}) {
        Main().OnCommand(command);
        RunQueued();
        EXPECT_EQ(Main().MDIGetActive(), child);
        EXPECT_EQ(ChildFrames(), 1);
    }
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_F(ShellTest, ChildMenuShowsWhileTheMainMenuKeepsItsItems)
{
    Start();
    const QList<QAction*> bar = Main().menuBar()->actions();
    // The bar shows the child's menu, a single item without text. The File and Help menus are
    // reached through the main window instead and must still be complete.
    ASSERT_EQ(bar.size(), 1);
    EXPECT_EQ(bar[0]->text(), "");
    EXPECT_EQ(bar[0]->data().toUInt(), Wm::ID_CHILD_MENU_ITEM);

    QStringList file;
    for (QAction* a : Main().GetFileMenu()->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(file, (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "-", "Recent File", "-", "E&xit"}));
    // Index 3 is the "Recent File" entry. The settings folder is new for each test, so the list is
    // empty and the entry is greyed.
    EXPECT_FALSE(Main().GetFileMenu()->actions()[3]->isEnabled());
    EXPECT_EQ(Main().GetHelpMenu()->actions()[0]->text(), "&About Tonvel1.0...");

    QStringList keys;
    for (QAction* a : Main().actions())
        keys << a->shortcut().toString();
    // These actions belong to the main window itself, so the shortcuts are there although the bar
    // doesn't show their menus. The comparison covers their order as well.
    EXPECT_EQ(keys, (QStringList{"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Z", "Ctrl+X", "Ctrl+C", "Ctrl+V",
                                 "Alt+Backspace", "Shift+Del", "Ctrl+Ins", "Shift+Ins", "F6", "Shift+F6"}));
}
