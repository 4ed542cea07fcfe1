/*
 * Owns the shell window and swaps the single child frame it shows. Menu items, shortcuts and view
 * signals all become command numbers that end in OnCommand, either directly or queued through
 * PostCommand. A model switch runs from SelectModelForm or OnSelectStart through SwitchView to
 * OpenChild, which closes the old child before it builds the new one. m_pChild is the shared
 * state: it decides which menu shows and which document a save goes to.
 */
#include "app/MainFrame.h"

#include "app/ModelForms.h"
#include "app/ModelView.h"
#include "app/ShellCommands.h"
#include "app/Wyx48App.h"
#include "app/WyxCaptionView.h"
#include "controls/BitmapStore.h"
#include "frame/ChildFrame.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/ScreenFit.h"
#include "frame/View.h"
#include "model/Message.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace {

struct Accelerator {
    const char* keys;
    unsigned command;
};

// The accelerators of resource 128; they stay in force whichever menu shows.
constexpr Accelerator kAccelerators[] = {
    {"Ctrl+N", Wm::ID_FILE_NEW},      {"Ctrl+O", Wm::ID_FILE_OPEN},      {"Ctrl+S", Wm::ID_FILE_SAVE},
    {"Ctrl+Z", Wm::ID_EDIT_UNDO},     {"Ctrl+X", Wm::ID_EDIT_CUT},       {"Ctrl+C", Wm::ID_EDIT_COPY},
    {"Ctrl+V", Wm::ID_EDIT_PASTE},    {"Alt+Backspace", Wm::ID_EDIT_UNDO}, {"Shift+Del", Wm::ID_EDIT_CUT},
    {"Ctrl+Ins", Wm::ID_EDIT_COPY},   {"Shift+Ins", Wm::ID_EDIT_PASTE},  {"F6", Wm::ID_NEXT_PANE},
    {"Shift+F6", Wm::ID_PREV_PANE},
};

}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame()
{
    // Only the current child is deleted here. A frame that CloseActiveChild has let go is parented
    // to this window, so Qt deletes it with the window if it still exists.
    delete m_pChild;
}

bool CMainFrame::LoadFrame()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(CWyx48App::kTitle);
    setWindowIcon(QIcon(BitmapStore::Load(128)));
    // Neither resized nor maximised. The size is the client's, whatever frame
    // the window manager adds; on a screen too small for it the window is cut
    // to the screen and the form scrolls in it.
    setFixedSize(kWidth, kHeight);
    move(0, 0);
    m_pScreenFit = new CScreenFit(
        *this, [] { return QSize(kWidth, kHeight); }, [this](const QSize& client) { setFixedSize(client); });
    // The menus must exist before ShowMenu puts them on the bar, and the bar's height is measured
    // only after that, while the main menu is on it.
    BuildMenus();
    BuildAccelerators();
    ShowMenu();
    // The children's menu has one item with no text; the bar keeps the height
    // it has with the main menu, as a menu bar does.
    menuBar()->setMinimumHeight(menuBar()->sizeHint().height());
    return true;
}

void CMainFrame::BuildMenus()
{
    // The part of the text after the tab is only displayed beside the item; the working shortcuts
    // are the separate actions of BuildAccelerators. The id is captured by value because the
    // connection outlives this call.
    auto command = [this](QMenu* menu, const QString& text, unsigned id) {
        QAction* a = menu->addAction(text);
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        return a;
    };
    m_pFileMenu = new QMenu(QStringLiteral("&File"), this);
    command(m_pFileMenu, QStringLiteral("&New\tCtrl+N"), Wm::ID_FILE_NEW);
    command(m_pFileMenu, QStringLiteral("&Open...\tCtrl+O"), Wm::ID_FILE_OPEN);
    m_pFileMenu->addSeparator();
    // UpdateRecentFileMenu inserts its actions in front of this second separator, so they always
    // sit between the two.
    m_pRecentAnchor = m_pFileMenu->addSeparator();
    command(m_pFileMenu, QStringLiteral("E&xit"), Wm::ID_APP_EXIT);
    m_pHelpMenu = new QMenu(QStringLiteral("&Help"), this);
    command(m_pHelpMenu, QStringLiteral("&About Tonvel1.0..."), Wm::ID_APP_ABOUT);

    m_pChildMenuItem = new QAction(QString(), this);
    m_pChildMenuItem->setData(Wm::ID_CHILD_MENU_ITEM);
    connect(m_pChildMenuItem, &QAction::triggered, this, [this] { OnCommand(Wm::ID_CHILD_MENU_ITEM); });
    UpdateRecentFileMenu();
}

void CMainFrame::BuildAccelerators()
{
    for (const Accelerator& acc : kAccelerators) {
        auto* a = new QAction(this);
        a->setShortcut(QKeySequence(QString::fromLatin1(acc.keys)));
        a->setData(acc.command);
        const unsigned id = acc.command;
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        // The action belongs to the window and not to a menu, so its shortcut still works after
        // ShowMenu has taken the File menu off the bar.
        addAction(a);
    }
}

void CMainFrame::UpdateRecentFileMenu()
{
    // Deleting an action also takes it out of the menu, so the list can be rebuilt from nothing
    // each time.
    qDeleteAll(m_recentActions);
    m_recentActions.clear();
    CWyx48App* app = AfxGetApp();
    const int count = app ? static_cast<int>(app->RecentFiles().Files().size()) : 0;
    // Without an application object or any files, one disabled entry holds the place.
    if (count == 0) {
        auto* placeholder = new QAction(QStringLiteral("Recent File"), m_pFileMenu);
        placeholder->setData(Wm::ID_FILE_MRU_FILE1);
        placeholder->setEnabled(false);
        m_recentActions << placeholder;
    }
    for (int i = 0; i < count; ++i) {
        auto* a = new QAction(app->RecentFiles().GetDisplayName(i), m_pFileMenu);
        // Entries are numbered upward from the first id: the third file, i = 2, gets 57616 + 2 =
        // 57618.
        const unsigned id = Wm::ID_FILE_MRU_FILE1 + static_cast<unsigned>(i);
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_recentActions << a;
    }
    m_pFileMenu->insertActions(m_pRecentAnchor, m_recentActions);
}

void CMainFrame::ShowMenu()
{
    // The menus and the child item are owned by this window, so clearing the bar only takes them
    // off and they can be put back later.
    menuBar()->clear();
    if (m_pChild) {
        menuBar()->addAction(m_pChildMenuItem);
    } else {
        menuBar()->addMenu(m_pFileMenu);
        menuBar()->addMenu(m_pHelpMenu);
    }
}

void CMainFrame::PostCommand(unsigned id)
{
    QMetaObject::invokeMethod(this, [this, id] { OnCommand(id); }, Qt::QueuedConnection);
}

void CMainFrame::OnCommand(unsigned id)
{
    switch (id) {
    case Wm::ID_SELECT_START: OnSelectStart(); break;
    case Wm::ID_FILE_SAVE: OnFileSave(); break;
    case Wm::ID_FILE_CLOSE: CloseActiveChild(); break;
    case Wm::ID_APP_EXIT: close(); break;
    case Wm::ID_APP_ABOUT:
        if (CWyx48App* app = AfxGetApp())
            app->OnAppAbout();
        break;
    case Wm::ID_FILE_NEW:
        if (CWyx48App* app = AfxGetApp())
            app->OnFileNew();
        break;
    case Wm::ID_FILE_OPEN:
        if (CWyx48App* app = AfxGetApp())
            app->OnFileOpen();
        break;
    default:
        // The model switch commands, one per row of the model forms. The
        // recent files would open a second document, and the edit and pane
        // commands have no handler: nothing happens.
        SelectModelForm(id);
        break;
    }
}

void CMainFrame::OnSelect4x8() { SelectModelForm(Wm::ID_SELECT_4X8); }
void CMainFrame::OnSelect3x6() { SelectModelForm(Wm::ID_SELECT_3X6); }
void CMainFrame::OnSelect2x4() { SelectModelForm(Wm::ID_SELECT_2X4); }

void CMainFrame::OnSelectStart()
{
    SwitchView(QStringLiteral("WyxCaptionView"), CWyx48App::kTitle);
}

void CMainFrame::SelectModelForm(unsigned command)
{
    // The model forms' captions are the ones the forms themselves show.
    if (const CModelFormEntry* form = FindModelFormByCommand(command))
        SwitchView(QString::fromLatin1(form->viewClass), QString::fromLatin1(form->info->caption));
}

void CMainFrame::SwitchView(const QString& viewClass, const QString& caption)
{
    CWyx48App* app = AfxGetApp();
    if (!app || !app->m_pModelTemplate)
        return;
    // The title changes only when the new child has really opened; a refused switch keeps the old
    // caption.
    if (OpenChild(app->m_pModelTemplate->CreateNewDocument(), viewClass, *app->m_pModelTemplate))
        setWindowTitle(caption);
}

CChildFrame* CMainFrame::OpenChild(std::unique_ptr<CDocument> doc, const QString& viewClass, const CDocTemplate& tpl)
{
    CWyx48App* app = AfxGetApp();
    // Tested before anything is closed, so an unknown class costs the user nothing. The document
    // passed in is then released by its unique_ptr.
    if (!app || !app->Views().IsRegistered(viewClass))
        return nullptr;
    CloseActiveChild();
    auto* frame = new CChildFrame;
    CView* view = app->Views().Create(viewClass);
    // Connected before the frame loads, so a signal the view sends while it is being built already
    // reaches this window.
    ConnectView(view);
    if (!frame->LoadFrame(std::move(doc), view, &tpl)) {
        qWarning("the view %s could not be built", qPrintable(viewClass));
        delete frame;
        // The previous child is already closed at this point, so the window is left empty and goes
        // back to the main menu.
        ShowMenu();
        return nullptr;
    }
    m_pChild = frame;
    setCentralWidget(frame);
    ShowMenu();
    frame->show();
    // The first update runs last, when the frame is in place and MDIGetActive already returns it.
    frame->InitialUpdateFrame();
    return frame;
}

void CMainFrame::ConnectView(CView* view)
{
    if (auto* page = qobject_cast<WyxCaptionView*>(view)) {
        connect(page, &WyxCaptionView::ModelChosen, this, &CMainFrame::PostCommand);
    } else if (auto* form = qobject_cast<CModelView*>(view)) {
        connect(form, &CModelView::StartPageRequested, this, [this] { PostCommand(Wm::ID_SELECT_START); });
        connect(form, &CModelView::CaptionChanged, this, &CMainFrame::setWindowTitle);
    }
}

void CMainFrame::CloseActiveChild()
{
    if (!m_pChild)
        return;
    CChildFrame* old = m_pChild;
    // Cleared before the frame closes, so a nested call during the close returns at once and
    // nothing takes the closing frame for the active one.
    m_pChild = nullptr;
    // Taking the widget out hands it back undeleted and without a parent; the setParent below
    // gives it an owner again until its deletion comes.
    takeCentralWidget();
    old->setParent(this);
    old->CloseFrame();
}

void CMainFrame::setVisible(bool visible)
{
    // Only the change from hidden to shown fits the window; showing a window that is already
    // visible leaves its size alone.
    if (visible && !isVisible() && m_pScreenFit)
        m_pScreenFit->Showing();
    QMainWindow::setVisible(visible);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The child closes while the window and its members are still whole; the close is then
    // accepted in every case.
    CloseActiveChild();
    event->accept();
}

bool CMainFrame::DoSave(const QString& path)
{
    CDocument* doc = m_pChild ? m_pChild->GetActiveDocument() : nullptr;
    if (!doc || !doc->CanSave())
        return false;
    if (!doc->OnSaveDocument(path)) {
        ShowMessage("Failed to save document.", MessageIcon::Warning);
        return false;
    }
    // Path, title and recent list change only after the write has succeeded, so a failed save
    // leaves the document under its old name.
    doc->SetPathName(path);
    doc->SetTitle(QFileInfo(path).fileName());
    if (CWyx48App* app = AfxGetApp()) {
        app->RecentFiles().Add(path);
        UpdateRecentFileMenu();
    }
    return true;
}

void CMainFrame::OnFileSave()
{
    CDocument* doc = m_pChild ? m_pChild->GetActiveDocument() : nullptr;
    if (!doc || !doc->CanSave())
        return;
    QString path = doc->GetPathName();
    // The user is asked for a name only while the document has none. Cancelling gives an empty
    // path, and nothing is saved.
    if (path.isEmpty())
        path = QFileDialog::getSaveFileName(this, QStringLiteral("Save As"), doc->GetTitle());
    if (!path.isEmpty())
        DoSave(path);
}
