/*
 * Makes views by class name; an unregistered name gives nullptr.
 */
#include "frame/ViewFactory.h"

#include "frame/View.h"

CView* CViewFactory::Create(const QString& viewClass) const
{
    auto it = m_creators.find(viewClass);
    return it == m_creators.end() ? nullptr : it->second();
}
