#include "controls/ButtonRadio.h"

#include <algorithm>

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// The focus mark keeps this far clear of the indicator and the label.
constexpr int kFocusMarkGap = 1;

}  // namespace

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
    // which on the dark face reads as checked when it is not; the label stays
    // the style's.
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);

    QStyleOptionButton label = opt;
    label.rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
    p.drawControl(QStyle::CE_RadioButtonLabel, label);

    const QRect box = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    if (m_focusMark.Shown()) {
        // Around the indicator and, where the radio has one, its own label
        // (the style's focus rectangle is the label's), a pixel clear of both.
        QRect around = box;
        if (!text().isEmpty())
            around |= style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &opt, this);
        CFocusMark::Draw(p, around.adjusted(-kFocusMarkGap, -kFocusMarkGap, kFocusMarkGap, kFocusMarkGap) & rect());
    }

    // Ring and dot in the label's colour (greyed when disabled).
    const qreal side = std::min(box.width(), box.height());
    const QPointF centre = QRectF(box).center();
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
