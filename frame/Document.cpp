#include "frame/Document.h"

bool CDocument::OnNewDocument()
{
    m_strTitle.clear();
    m_strPathName.clear();
    return true;
}

bool CDocument::OnSaveDocument(const QString&)
{
    return false;
}
