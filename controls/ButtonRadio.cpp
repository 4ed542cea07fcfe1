#include "controls/ButtonRadio.h"

#include <algorithm>

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionButton>
#include <QStylePainter>

CButtonRadio::CButtonRadio(QWidget* parent, int id) : QRadioButton(parent), CControlId(id)
{
    QPalette pal = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::WindowText, QColor(255, 255, 255));
        pal.setColor(g, QPalette::ButtonText, QColor(255, 255, 255));
    }
    setPalette(pal);
    setAutoFillBackground(false);
    connect(this, &QAbstractButton::clicked, this, [this] { emit Command(GetDlgCtrlID()); });
}

void CButtonRadio::paintEvent(QPaintEvent*)
{
    // The style's indicator is a white disc (its base colour) with a dark dot,
    // which on the dark face reads as checked when it is not; the label and the
    // focus frame stay the style's.
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);

    QStyleOptionButton label = opt;
    label.rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
    p.drawControl(QStyle::CE_RadioButtonLabel, label);
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }

    // Ring and dot in the label's colour (greyed when disabled).
    const QRectF box = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    const qreal side = std::min(box.width(), box.height());
    const QPointF centre = box.center();
    const QColor ink = isEnabled() ? palette().color(QPalette::WindowText) : QColor(160, 160, 160);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    const qreal ring = side / 2.0 - 1.0;
    p.drawEllipse(centre, ring, ring);
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        const qreal dot = ring * 0.5;
        p.drawEllipse(centre, dot, dot);
    }
}
