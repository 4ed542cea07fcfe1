#include "dialogs/ChannelDlg.h"

#include "controls/FStatic.h"
#include "controls/Theme.h"
#include "frame/DialogTemplate.h"
#include "frame/PreTranslate.h"
#include "model/AudioData.h"
#include "model/ModelValues.h"

#include <QApplication>

#include <QKeyEvent>

namespace {
// The platform counted the borders in a window's width; ours is the client's.
constexpr int kFrameWidth = 6;
}  // namespace

CChannelDlg::CChannelDlg(int templateId, bool tabKeys, CAudio_Data& data, CFStatic* graph, CChannelDlgHostRef host,
                         QWidget* parent)
    : CDialog(templateId, parent),
      m_pData(&data),
      m_nTemperature(data.GetTemperature()),
      m_pCurve(graph),
      m_host(std::move(host)),
      m_bTabKeys(tabKeys)
{
    // The forms show their channel dialogs without taking the focus away.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Presses anywhere in the dialog, to see a click into it (OnActivate).
    qApp->installEventFilter(this);
}

bool CChannelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    QPalette p = palette();
    p.setColor(QPalette::Window, Theme::kBackground);
    setPalette(p);
    setAutoFillBackground(true);
    return true;
}

void CChannelDlg::AddStatics(std::span<const int> frames, std::span<const int> labels)
{
    for (int id : frames)
        m_frames[id] = std::make_unique<CSxGroupBox>();
    for (int id : labels)
        m_labels[id] = std::make_unique<CTransparentStatic>();
}

void CChannelDlg::BindStatics(CDataExchange& dx)
{
    for (auto& [id, frame] : m_frames)
        dx.Control(id, *frame);
    for (auto& [id, label] : m_labels)
        dx.Control(id, *label);
}

void CChannelDlg::SetupStatics()
{
    for (auto& [id, frame] : m_frames)
        frame->SetTextColor(Qt::white, false);
}

void CChannelDlg::BlockNotices()
{
    // Every control, also those in the scroll area of a dialog cut to its
    // screen.
    for (QObject* child : findChildren<QObject*>())
        child->blockSignals(true);
}

void CChannelDlg::PlaceWindow(int outerWidth)
{
    move(kLeft, kTop);
    if (outerWidth <= 0)
        return;
    const CDlgTemplate* tpl = CDlgTemplate::Find(GetTemplateId());
    if (!tpl)
        return;
    const int width = outerWidth - kFrameWidth;
    setFixedSize(width, height());
    for (const CDlgItemTemplate& item : tpl->items)
        if (tpl->MapDialogRect(item.rect).left() >= width)
            if (QWidget* w = GetDlgItem(item.id))
                w->hide();
}

void CChannelDlg::CommitEntry()
{
    // Only an active window can hold typed text: leaving it reads the entry.
    if (QWidget* focused = focusWidget(); focused != nullptr && focused != this)
        setFocus(Qt::OtherFocusReason);
}

void CChannelDlg::OnClose()
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    CommitEntry();
    if (m_pCurve)
        m_pCurve->SetMode(kDisplayOverview);
    hide();
    PostNcDestroy();
}

void CChannelDlg::PostNcDestroy()
{
    if (CChannelDlgHost* host = GetHost())
        host->ReleaseDialogSlot(GetSlot(), this);
    deleteLater();
}

bool CChannelDlg::PreTranslateMessage(QEvent* e)
{
    return FocusWindowOnEnterOrEsc(*this, e);
}

void CChannelDlg::keyPressEvent(QKeyEvent* e)
{
    // No default button, no closing, and Tab only where the dialog moves by it.
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || (!m_bTabKeys && IsTabKey(key)))
        e->accept();
    else
        CDialog::keyPressEvent(e);
}

bool CChannelDlg::focusNextPrevChild(bool next)
{
    return m_bTabKeys && CDialog::focusNextPrevChild(next);
}

bool CChannelDlg::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && isVisible()) {
        auto* w = qobject_cast<QWidget*>(watched);
        // isAncestorOf stays inside this window: the form's presses are not ours.
        if (w && (w == this || isAncestorOf(w)))
            OnActivate();
    }
    return false;
}
