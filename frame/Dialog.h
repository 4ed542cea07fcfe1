#pragma once
// A dialog built from its template under res/. DoDataExchange binds the
// member controls; OnInitDialog runs on every DoModal and on Create. Buttons
// 1 (IDOK) and 2 (IDCANCEL) call OnOK and OnCancel; the close box calls
// OnClose (by default OnCancel). Keys the focused control leaves alone:
// Return and Enter press the template's default button, whatever its class,
// and do nothing when it has none; Esc is the close box. A modal dialog
// without a parent borrows the application's main window for its run.
//
// Its title bar has the template's caption and, with a system menu, a close
// box; never a minimise or maximise button. Shown, it stays inside its
// screen (ScreenFit.h): a dialog larger than the screen is cut to it and its
// controls move into a scroll area, all of them still reachable.

#include "frame/DataExchange.h"

#include <QDialog>

#include <functional>

class CPreTranslate;
class CScreenFit;
class QScrollArea;

class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(int templateId, QWidget* parent = nullptr);

    // Where a parentless dialog finds the main window to borrow; the
    // application sets it, and with none set the dialog runs on its own.
    using OwnerLookup = std::function<QWidget*()>;
    static void SetDefaultOwner(OwnerLookup lookup);

    // Runs the dialog modally; IDOK, IDCANCEL or what EndDialog gave, -1 when
    // the template cannot be built. Without a parent the main window owns it
    // for the run.
    int DoModal();
    // Builds the dialog for modeless use and runs OnInitDialog; shown when
    // its template says "visible".
    bool Create(QWidget* parent = nullptr);
    void EndDialog(int result) { done(result); }

    int GetTemplateId() const { return m_nTemplateId; }
    QWidget* GetDlgItem(int id) const;

protected:
    virtual void DoDataExchange(CDataExchange&) {}
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnClose();
    // Key presses and releases for the dialog and its controls before the
    // focused control sees them; true stops the key there.
    virtual bool PreTranslateMessage(QEvent*) { return false; }

    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Shown, the dialog is first fitted into its screen.
    void setVisible(bool visible) override;

private:
    bool Build();
    // Clicks the template's default button when it is there to be pressed.
    void PressDefaultButton();
    // Takes the client size given, the controls scrolling in it.
    void ScrollContent(const QSize& client);

    int m_nTemplateId;
    int m_nDefaultId = 0;  // the template's default button, 0 for none
    bool m_bBuilt = false;
    CPreTranslate* m_pPreTranslate;
    CScreenFit* m_pScreenFit;
    // The controls' parent once the dialog is cut to its screen, else null.
    QWidget* m_pContent = nullptr;
    QScrollArea* m_pScroll = nullptr;
};
