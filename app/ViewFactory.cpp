/*
 * Builds a view from its registered class name; an unregistered name gives null.
 */
#include "app/ViewFactory.h"

#include "app/View.h"

CView* CViewFactory::Create(const QString& viewClass) const
{
    auto it = m_creators.find(viewClass);
    return it == m_creators.end() ? nullptr : it->second();
}
