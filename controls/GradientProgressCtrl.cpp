/*
 * Paints a progress bar by hand as a run of colour bands up to the position, then background. The
 * control keeps its own copy of range and position, which painting uses in place of the base
 * class's value; the setters update both. Drawing goes through a memory surface laid over the
 * bar's rectangle.
 */
#include "controls/GradientProgressCtrl.h"

#include "controls/MyMemDC.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

CGradientProgressCtrl::CGradientProgressCtrl(QWidget* parent, int id)
    : QProgressBar(parent), CControlId(id), m_clrBkGround(palette().color(QPalette::Button))
{
    setTextVisible(false);
}

void CGradientProgressCtrl::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    m_nCurrentPosition = lower;
    QProgressBar::setRange(lower, upper);
    update();
}

void CGradientProgressCtrl::SetPos(int pos)
{
    m_nCurrentPosition = pos;
    QProgressBar::setValue(pos); // ignored by the base outside its range
    update();
}

void CGradientProgressCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool vertical = orientation() == Qt::Vertical;
    const int length = vertical ? height() : width();
    const int across = vertical ? width() : height();
    if (m_nCurrentPosition <= m_nLower || m_nCurrentPosition > m_nUpper) {
        painter.fillRect(rect(), palette().color(QPalette::Button));
        return;
    }
    // The filled extent counts from zero, not from the lower end of the range.
    const int extent = int(double(m_nCurrentPosition) / m_nUpper * length);

    CMyMemDC mem(painter, rect());
    QPainter& dc = mem.Dc();
    const int dR = m_clrEnd.red() - m_clrStart.red();
    const int dG = m_clrEnd.green() - m_clrStart.green();
    const int dB = m_clrEnd.blue() - m_clrStart.blue();
    // One band per step of the channel that changes most, 255 for red to blue; the 1 keeps the
    // divisions below valid for equal colours.
    const int steps = std::max({std::abs(dR), std::abs(dG), std::abs(dB), 1});
    const double band = double(length) / steps;
    // A span [from, to) along the bar, across its whole width and one beyond.
    auto fill = [&](int from, int to, QColor c) {
        if (to <= from)
            return;
        dc.fillRect(vertical ? QRect(0, from, across + 1, to - from) : QRect(from, 0, to - from, across + 1), c);
    };
    for (int i = 0; i < steps; ++i) {
        // Both edges come from the index, so neighbouring bands share an edge and truncation
        // cannot open gaps. On a bar shorter than the step count some bands are empty, and fill
        // skips them.
        const int from = int(i * band);
        const int to = int((i + 1) * band);
        auto part = [&](int start, int d) { return int(start + double(i) * d / steps) & 0xFF; };
        fill(from, to, QColor(part(m_clrStart.red(), dR), part(m_clrStart.green(), dG), part(m_clrStart.blue(), dB)));
        // The band holding the extent is painted whole. With length 510, range 0 to 100 and
        // position 50, the extent is 255, band 127 covers 254 to 256, and background starts at
        // 256.
        if (extent < to) {
            fill(to, length, m_clrBkGround);
            break;
        }
    }
}
