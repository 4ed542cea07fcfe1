#pragma once
// The main window: a fixed 1050 x 720 window at the screen's origin that holds
// exactly one child frame, either the start page or one model form. Commands
// reach it as OnCommand(id) (sent) or PostCommand(id) (queued), with the ids
// of app/ShellCommands.h; the start page and the forms reach it by the
// signals it connects when it opens them.

#include "app/ShellCommands.h"

#include <QMainWindow>

#include <memory>

class CChildFrame;
class CDocTemplate;
class CDocument;
class CScreenFit;
class CView;
class QAction;
class QMenu;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 1050;
    static constexpr int kHeight = 720;

    CMainFrame();
    ~CMainFrame() override;

    // Resource 128: title, icon, menus, accelerators, size and position.
    bool LoadFrame();

    void OnCommand(unsigned id);
    // The command runs later from the event loop, so a view may ask for a
    // switch that destroys it from its own button.
    void PostCommand(unsigned id);

    CChildFrame* MDIGetActive() const { return m_pChild; }
    // Opens the one child frame with the document and a view of that class,
    // its signals connected to this window. The current child closes first
    // (its view stops at once, its frame is deleted later). Returns nullptr,
    // keeping the current child, when the view class is not registered.
    CChildFrame* OpenChild(std::unique_ptr<CDocument> doc, const QString& viewClass, const CDocTemplate& tpl);

    // The model switch: a fresh document from the model template and a new
    // child with the chosen view, then the caption. Every model form opens
    // through SelectModelForm with its command (app/ModelForms.h); the
    // handlers of the three first models are entries to it.
    void OnSelect4x8();
    void OnSelect3x6();
    void OnSelect2x4();
    void OnSelectStart();
    void SelectModelForm(unsigned command);

    // Saves the active document to path (the framework's save); false when
    // it cannot. A saved path goes to the top of the recent-file list.
    bool DoSave(const QString& path);
    void UpdateRecentFileMenu();

    // Menu 128 (shown only while no child is active) and the one item of the
    // children's menu 132 (shown while one is).
    QMenu* GetFileMenu() const { return m_pFileMenu; }
    QMenu* GetHelpMenu() const { return m_pHelpMenu; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Shown, the window is first fitted into its screen.
    void setVisible(bool visible) override;

private:
    void BuildMenus();
    void BuildAccelerators();
    void ShowMenu();
    void SwitchView(const QString& viewClass, const QString& caption);
    // The start page's model choice and a form's Esc switch later, from the
    // event loop, as the switch destroys the view that asked for it; a
    // form's caption shows at once.
    void ConnectView(CView* view);
    void CloseActiveChild();
    void OnFileSave();

    CChildFrame* m_pChild = nullptr;
    CScreenFit* m_pScreenFit = nullptr;
    QMenu* m_pFileMenu = nullptr;
    QMenu* m_pHelpMenu = nullptr;
    QAction* m_pRecentAnchor = nullptr;  // separator after the recent files
    QList<QAction*> m_recentActions;
    QAction* m_pChildMenuItem = nullptr;
};
