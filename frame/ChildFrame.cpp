#include "frame/ChildFrame.h"

#include "frame/DocTemplate.h"
#include "frame/View.h"

#include <QScrollArea>
#include <QVBoxLayout>

CChildFrame::CChildFrame(QWidget* parent) : QWidget(parent), m_pScroll(new QScrollArea(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pScroll);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    // The frame holds no focus of its own: it gives it to its view.
    m_pScroll->setFocusPolicy(Qt::NoFocus);
    // The view fills the frame and keeps at least its template size.
    m_pScroll->setWidgetResizable(true);
}

CChildFrame::~CChildFrame()
{
    // The view goes before the document it points to.
    DestroyView();
    delete m_pScroll;
    m_pView = nullptr;
}

bool CChildFrame::LoadFrame(std::unique_ptr<CDocument> doc, CView* view, const CDocTemplate* tpl)
{
    m_pDocument = std::move(doc);
    m_pTemplate = tpl;
    m_pView = view;
    m_pView->SetDocument(m_pDocument.get());
    m_pScroll->setWidget(m_pView);
    return m_pView->Create();
}

void CChildFrame::InitialUpdateFrame()
{
    if (!m_pView)
        return;
    m_pView->OnInitialUpdate();
    // The frame is activated: its view takes the focus, so the keys go
    // through the view's own handling from the start.
    m_pView->setFocus(Qt::OtherFocusReason);
}

void CChildFrame::CloseFrame()
{
    DestroyView();
    hide();
    deleteLater();
}

void CChildFrame::DestroyView()
{
    if (m_pView && !m_bViewDestroyed) {
        m_bViewDestroyed = true;
        m_pView->OnDestroy();
    }
}
