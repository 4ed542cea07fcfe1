#include "frame/FormView.h"

#include "frame/TemplateLoader.h"

CFormView::CFormView(int templateId, QWidget* parent) : CView(parent), m_nTemplateId(templateId) {}

bool CFormView::Create()
{
    CDataExchange dx;
    DoDataExchange(dx);
    return TemplateLoader::Build(*this, m_nTemplateId, dx);
}

QWidget* CFormView::GetDlgItem(int id) const
{
    return TemplateLoader::GetDlgItem(*this, id);
}
