#include "app/WyxCaptionView.h"

#include "app/MainFrame.h"
#include "app/ModelForms.h"
#include "app/Wyx48App.h"
#include "controls/Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {
void PostToMainWindow(unsigned command)
{
    // Queued: the switch destroys this view, so it must not run inside the
    // click of its own button.
    if (CMainFrame* main = AfxGetMainWnd())
        main->PostCommand(command);
}
}  // namespace

WyxCaptionView::WyxCaptionView() : CFormView(kTemplate) {}

bool WyxCaptionView::Create()
{
    if (!CFormView::Create())
        return false;
    // One button per model form, each asking for its form's command.
    for (const CModelFormEntry& form : ModelForms()) {
        auto* b = qobject_cast<QAbstractButton*>(GetDlgItem(form.startButton));
        if (!b)
            return false;
        // The buttons keep the standard look on the dark page.
        b->setPalette(QApplication::style()->standardPalette());
        const unsigned command = form.command;
        connect(b, &QAbstractButton::clicked, this, [command] { PostToMainWindow(command); });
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

void WyxCaptionView::OnSelect4x8()
{
    PostToMainWindow(Wm::ID_SELECT_4X8);
}

void WyxCaptionView::OnSelect3x6()
{
    PostToMainWindow(Wm::ID_SELECT_3X6);
}

void WyxCaptionView::OnSelect2x4()
{
    PostToMainWindow(Wm::ID_SELECT_2X4);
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
