#include "app/WyxCaptionView.h"

#include "app/ModelForms.h"
#include "controls/Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QStyle>

WyxCaptionView::WyxCaptionView() : CFormView(kTemplate) {}

bool WyxCaptionView::Create()
{
    if (!CFormView::Create())
        return false;
    // One button per model form, each clicked to its row's handler.
    for (const CModelFormEntry& form : ModelForms()) {
        auto* b = qobject_cast<QAbstractButton*>(GetDlgItem(form.startButton));
        if (!b)
            return false;
        // The buttons keep the standard look on the dark page.
        b->setPalette(QApplication::style()->standardPalette());
        connect(b, &QAbstractButton::clicked, this, form.startHandler);
    }
    return true;
}

void WyxCaptionView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    QPalette p = palette();
    p.setColor(QPalette::Window, Theme::kBackground);
    setPalette(p);
    setAutoFillBackground(true);
}

void WyxCaptionView::DrawSeparator(QPainter& p, const CRect& client)
{
    p.save();
    p.setPen(QPen(QColor(0, 180, 225), 1));
    const int y = client.top + 252;
    // The end point is not drawn, as a line on the platform leaves it out.
    p.drawLine(client.left + 10, y, client.right - 10 - 1, y);
    p.restore();
}

void WyxCaptionView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawSeparator(p, CRect(0, 0, width(), height()));
}
