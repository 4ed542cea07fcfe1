#include "controls/SLamp.h"

#include <QPainter>

CSLamp::CSLamp(QWidget* parent, int id) : QWidget(parent), CControlId(id) {}

void CSLamp::Init()
{
    m_nWidth = width();
    m_nHeight = height();
    m_nSegHeight = (m_nHeight - 14) / 8;
    update();
}

std::array<bool, 8> CSLamp::SegmentsFor(int level)
{
    std::array<bool, 8> lit{};
    auto lightUpTo = [&lit](int count) {
        for (int i = 0; i < count; ++i)
            lit[i] = true;
    };
    if (level == 0)
        return lit;
    if (level >= 1 && level <= 7)
        lightUpTo(level);
    else if (level == 8)
        lightUpTo(7);
    // Codes 16..22 carry the clip indication: the top segment plus a level.
    else if (level >= 16 && level <= 22) {
        lightUpTo(level - 16);
        lit[7] = true;
    } else
        lit.fill(true); // 9, 23..25 and every code the table does not name
    return lit;
}

void CSLamp::SetLevel(int level)
{
    m_bLit = SegmentsFor(level);
    update();
}

void CSLamp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(76, 85, 118));
    const int h = m_nSegHeight;
    if (h <= 0)
        return;
    for (int i = 0; i < 8; ++i) {
        if (!m_bLit[i])
            continue;
        const int top = m_nHeight - h - i * (h + 2);
        const QColor c = i == 7 ? QColor(255, 0, 0) : i == 6 ? QColor(255, 255, 0) : QColor(0, 255, 0);
        // Inset by one pixel on the left, top and right, not at the bottom.
        p.fillRect(QRect(1, top + 1, m_nWidth - 2, h - 1), c);
    }
}
