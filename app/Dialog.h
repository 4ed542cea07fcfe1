#pragma once
// A dialog built from its template under res/. DoDataExchange binds the
// member controls; OnInitDialog runs on every DoModal and on Create. Buttons
// 1 (IDOK) and 2 (IDCANCEL) call OnOK and OnCancel; Esc is OnCancel, the
// close box OnClose (by default OnCancel).

#include "app/DataExchange.h"

#include <QDialog>

class CPreTranslate;

class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(int templateId, QWidget* parent = nullptr);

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

private:
    bool Build();

    int m_nTemplateId;
    bool m_bBuilt = false;
    CPreTranslate* m_pPreTranslate;
};
