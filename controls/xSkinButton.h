#pragma once
// Push button drawn from pictures, one per look (normal, pressed, mouse over,
// disabled), shaped by a mask picture whose white pixels lie outside it. The
// owner hears the ordinary clicked() of a push button.

#include "controls/ControlId.h"

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QRegion>

class CxSkinButton : public QAbstractButton, public CControlId {
    Q_OBJECT
public:
    explicit CxSkinButton(QWidget* parent = nullptr, int id = 0);

    // Pictures by resource number, 0 for none. A mask gives the button its
    // shape and its size.
    void SetSkin(int normal, int down, int over, int disabled, int mask);

    bool IsHovering() const { return m_bHovering; }

signals:
    // The click notice (WM_COMMAND with this control's ID), after clicked().
    void Command(int id);

protected:
    void paintEvent(QPaintEvent*) override;
    // Inside the shape, not merely the rectangle: a press held and dragged
    // shows pushed only while over the button itself.
    bool hitButton(const QPoint& pos) const override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void DrawFace(QPainter& p, const QPixmap& face);

    QPixmap m_bNormal;
    QPixmap m_bDown;
    QPixmap m_bOver;
    QPixmap m_bDisabled;
    QRegion m_hClipRgn; // empty without a mask
    bool m_bHasMask = false;
    bool m_bHovering = false;
    bool m_bPressing = false;
};
