#include "frame/Dialog.h"

#include "frame/CommandIds.h"
#include "frame/DialogTemplate.h"
#include "frame/PreTranslate.h"
#include "frame/ScreenFit.h"
#include "frame/TemplateLoader.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollArea>

namespace {
CDialog::OwnerLookup& DefaultOwner()
{
    static CDialog::OwnerLookup lookup;
    return lookup;
}
}  // namespace

void CDialog::SetDefaultOwner(OwnerLookup lookup)
{
    DefaultOwner() = std::move(lookup);
}

CDialog::CDialog(int templateId, QWidget* parent)
    : QDialog(parent),
      m_nTemplateId(templateId),
      m_pPreTranslate(new CPreTranslate(*this, [this](QEvent* e) { return PreTranslateMessage(e); }))
{
    m_pScreenFit = new CScreenFit(
        *this, [this] { return m_pContent ? m_pContent->size() : size(); },
        [this](const QSize& client) { ScrollContent(client); });
}

void CDialog::setVisible(bool visible)
{
    if (visible && !isVisible())
        m_pScreenFit->Showing();
    QDialog::setVisible(visible);
}

bool CDialog::Build()
{
    if (m_bBuilt)
        return true;
    CDataExchange dx;
    DoDataExchange(dx);
    if (!TemplateLoader::Build(*this, m_nTemplateId, dx))
        return false;
    m_bBuilt = true;
    const CDlgTemplate* tpl = CDlgTemplate::Find(m_nTemplateId);
    for (const CDlgItemTemplate& item : tpl->items)
        if (item.cls == QLatin1String("button") && item.HasStyle(QStringLiteral("default")))
            m_nDefaultId = item.id;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (tpl->HasStyle(QStringLiteral("caption")))
        flags |= Qt::WindowTitleHint;
    if (tpl->HasStyle(QStringLiteral("sysmenu")))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    if (auto* ok = qobject_cast<QAbstractButton*>(GetDlgItem(Wm::IDOK)))
        connect(ok, &QAbstractButton::clicked, this, [this] { OnOK(); });
    if (auto* cancel = qobject_cast<QAbstractButton*>(GetDlgItem(Wm::IDCANCEL)))
        connect(cancel, &QAbstractButton::clicked, this, [this] { OnCancel(); });
    return true;
}

int CDialog::DoModal()
{
    if (!Build())
        return -1;
    QWidget* owner = !parentWidget() && DefaultOwner() ? DefaultOwner()() : nullptr;
    const bool borrowParent = owner != nullptr;
    if (borrowParent)
        setParent(owner, windowFlags());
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
    const QWidget& host = m_pContent ? *m_pContent : static_cast<const QWidget&>(*this);
    return TemplateLoader::GetDlgItem(host, id);
}

void CDialog::ScrollContent(const QSize& client)
{
    if (!m_pContent) {
        // The controls keep their places, their shown or hidden state and
        // their focus order: they move within this window.
        const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        m_pScroll = new QScrollArea(this);
        m_pScroll->setFrameShape(QFrame::NoFrame);
        m_pScroll->setFocusPolicy(Qt::NoFocus);
        auto* content = new QWidget;
        content->setFixedSize(size());
        m_pScroll->setWidget(content);
        for (QWidget* w : controls) {
            if (w->isWindow())
                continue;
            const bool hidden = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
            const QRect place = w->geometry();
            w->setParent(content);
            w->setGeometry(place);
            if (!hidden)
                w->show();
        }
        m_pScroll->show();
        m_pContent = content;
    }
    setFixedSize(client);
    m_pScroll->setGeometry(rect());
}

void CDialog::OnOK()
{
    EndDialog(Wm::IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(Wm::IDCANCEL);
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
    if (isVisible())
        event->ignore();
    else
        event->accept();
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog knows only push-button defaults; the template says which
    // button is the default, whatever class draws it.
    const int key = event->key();
    const auto mods = event->modifiers();
    if ((key == Qt::Key_Return && mods == Qt::NoModifier)
        || (key == Qt::Key_Enter && (mods & ~Qt::KeypadModifier) == Qt::NoModifier)) {
        PressDefaultButton();
        return;
    }
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CDialog::PressDefaultButton()
{
    if (m_nDefaultId == 0)
        return;
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(m_nDefaultId));
    if (button && button->isEnabled() && button->isVisibleTo(this))
        button->click();
}
