#include "frame/DocTemplate.h"

CDocTemplate::CDocTemplate(int resourceId, DocumentFactory makeDocument, QString viewClass)
    : m_nResourceId(resourceId), m_makeDocument(std::move(makeDocument)), m_strViewClass(std::move(viewClass))
{
}

std::unique_ptr<CDocument> CDocTemplate::CreateNewDocument() const
{
    return m_makeDocument ? m_makeDocument() : std::make_unique<CDocument>();
}
