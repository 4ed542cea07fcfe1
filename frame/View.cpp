/*
 * Wires a view to its CPreTranslate, whose callback ends in the virtual PreTranslateMessage().
 */
#include "frame/View.h"

#include "frame/PreTranslate.h"

CView::CView(QWidget* parent)
    : QWidget(parent), m_pPreTranslate(new CPreTranslate(*this, [this](QEvent* e) { return PreTranslateMessage(e); }))
{
}

bool CView::Create()
{
    return true;
}
