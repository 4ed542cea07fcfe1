/*
 * Runs a template-built dialog modally or modeless and turns each way of ending it into a virtual
 * handler. DoModal and Create both go through Build, which does its work once per object, and then
 * call OnInitDialog before the dialog is used. The OK and Cancel buttons, Esc and the close box
 * lead to OnOK, OnCancel or OnClose, whose default forms finish in EndDialog.
 */
#include "app/Dialog.h"

#include "app/CommandIds.h"
#include "app/DialogTemplate.h"
#include "app/MainFrame.h"
#include "app/PreTranslate.h"
#include "app/TemplateLoader.h"
#include "app/Wyx48App.h"

#include <QAbstractButton>
#include <QCloseEvent>

CDialog::CDialog(int templateId, QWidget* parent)
    : QDialog(parent),
      m_nTemplateId(templateId),
      m_pPreTranslate(new CPreTranslate(*this, [this](QEvent* e) { return PreTranslateMessage(e); }))
{
}

bool CDialog::Build()
{
    if (m_bBuilt)
        return true;
    CDataExchange dx;
    DoDataExchange(dx);
    if (!TemplateLoader::Build(*this, m_nTemplateId, dx))
        return false;
    // Set only after success: a failed build can be tried again, while a second run does not
    // connect the buttons twice.
    m_bBuilt = true;
    if (auto* ok = qobject_cast<QAbstractButton*>(GetDlgItem(wm::IDOK)))
        connect(ok, &QAbstractButton::clicked, this, [this] { OnOK(); });
    if (auto* cancel = qobject_cast<QAbstractButton*>(GetDlgItem(wm::IDCANCEL)))
        connect(cancel, &QAbstractButton::clicked, this, [this] { OnCancel(); });
    return true;
}

int CDialog::DoModal()
{
    if (!Build())
        return -1;
    const bool borrowParent = !parentWidget() && AfxGetMainWnd();
    // The flags are passed along because setParent without them would turn the dialog into an
    // embedded child.
    if (borrowParent)
        setParent(AfxGetMainWnd(), windowFlags());
    setResult(0);
    OnInitDialog();
    const int result = exec();
    if (borrowParent)
        setParent(nullptr, windowFlags());
    return result;
}

bool CDialog::Create(QWidget* parent)
{
    if (!Build())
        return false;
    if (parent)
        setParent(parent, windowFlags());
    OnInitDialog();
    const CDlgTemplate* tpl = CDlgTemplate::Find(m_nTemplateId);
    if (tpl && tpl->HasStyle(QStringLiteral("visible")))
        show();
    return true;
}

QWidget* CDialog::GetDlgItem(int id) const
{
    return TemplateLoader::GetDlgItem(*this, id);
}

void CDialog::OnOK()
{
    EndDialog(wm::IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(wm::IDCANCEL);
}

void CDialog::OnClose()
{
    OnCancel();
}

void CDialog::reject()
{
    OnCancel();
}

void CDialog::closeEvent(QCloseEvent* event)
{
    OnClose();
    // An OnClose override may leave the dialog open; it is then still visible and the close is
    // refused.
    if (isVisible())
        event->ignore();
    else
        event->accept();
}
