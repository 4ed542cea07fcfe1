/*
 * Steps an integer code by mouse or arrow key and keeps the buddy edit showing it. Presses,
 * auto-repeat ticks and filtered keys all go through OnDeltaPos, which limits the code, writes it
 * to the buddy and either notifies at once or, while an arrow is held, leaves a pending mark. The
 * notice timer and the button release turn that mark into a notice. The buddy and its range must
 * be set before steps have an effect on it.
 */
#include "controls/NumSpin.h"

#include "controls/NumEdit.h"
#include "model/Message.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

CNumSpin::CNumSpin(QWidget* parent, int id)
    : QWidget(parent), CControlId(id), m_timers(this, [this](int t) { OnTimer(t); })
{
    // Taking the focus would make the buddy read and correct its entry in the middle of a click.
    setFocusPolicy(Qt::NoFocus);
}

void CNumSpin::SetBuddy(CNumEdit* buddy)
{
    // Running the placement below twice would narrow the buddy a second time.
    if (buddy == m_pBuddy)
        return;
    if (m_pBuddy)
        m_pBuddy->removeEventFilter(this);
    m_pBuddy = buddy;
    if (!m_pBuddy)
        return;
    m_pBuddy->installEventFilter(this);
    if (m_bAlignRight && m_pBuddy->parentWidget() == parentWidget()) {
        // The pair takes the buddy's place: the spin at its right edge, as
        // high as the buddy, and the buddy that much narrower.
        const QRect b = m_pBuddy->geometry();
        setGeometry(b.x() + b.width() - width(), b.y(), width(), b.height());
        m_pBuddy->setGeometry(b.x(), b.y(), b.width() - width(), b.height());
    }
}

void CNumSpin::GetRange32(int& lower, int& upper) const
{
    lower = m_nMinimum;
    upper = m_nMaximum;
}

// The position is not moved into the new range here; the next step does that, so position 0 in a
// range of 10 to 20 steps up to 10.
void CNumSpin::SetRange(int minimum, int maximum)
{
    m_nMinimum = minimum;
    m_nMaximum = maximum;
    if (m_pBuddy)
        m_pBuddy->SetRange(minimum, maximum);
}

// Reading clears the buddy's modified mark, so typed text is converted once.
int CNumSpin::GetPos()
{
    if (m_pBuddy)
        m_nPos = m_pBuddy->GetValue();
    return m_nPos;
}

void CNumSpin::SetPos(int code)
{
    if (code < m_nMinimum || code > m_nMaximum) {
        ShowMessage("Pos设定错误", MessageIcon::Warning);
        return;
    }
    m_nPos = code;
    if (m_pBuddy)
        m_pBuddy->SetValue(code);
}

int CNumSpin::IsBuddyModified() const
{
    return m_pBuddy ? m_pBuddy->IsModified() : 0;
}

void CNumSpin::Notify()
{
    emit Command(GetDlgCtrlID());
}

void CNumSpin::OnDeltaPos(int delta)
{
    // Typed text the buddy has not read yet is the starting point.
    long long base = IsBuddyModified() ? GetPos() : m_nPos;
    // The sum is 64 bits wide, so a step near the int limits cannot overflow before it is limited.
    base += delta;
    base = std::min<long long>(base, m_nMaximum);
    base = std::max<long long>(base, m_nMinimum);
    if (base != m_nPos) {
        m_nPos = static_cast<int>(base);
        m_bPending = 1;
    }
    // Written even when the code did not move, which replaces typed text with the code's own text.
    if (m_pBuddy)
        m_pBuddy->SetValue(m_nPos);
    // A step from the arrow keys is told at once, changed or not.
    if (!m_bHeld) {
        m_bPending = 0;
        Notify();
    }
}

// The 30th repeat counts as 500 + 30 * 50 = 2000 ms and is the first to step by 5; the 90th
// reaches 5000 ms and steps by 20.
int CNumSpin::AcceleratedStep() const
{
    const int heldMs = kAutoRepeatDelay + m_nRepeats * kAutoRepeatPeriod;
    if (heldMs >= 5000)
        return 20;
    if (heldMs >= 2000)
        return 5;
    return 1;
}

void CNumSpin::OnTimer(int id)
{
    if (id == IDT_SPIN_REPEAT && m_bPending && parentWidget()) {
        m_bPending = 0;
        Notify();
    }
    // The up-down control's own handling: its auto-repeat.
    if (id == IDT_AUTOREPEAT && m_nArrow != 0) {
        if (m_nRepeats++ == 0)
            m_timers.SetTimer(IDT_AUTOREPEAT, kAutoRepeatPeriod);
        // Off the arrow no step is made, but the repeats still count towards the larger steps.
        if (m_bOverArrow)
            OnDeltaPos(m_nArrow * AcceleratedStep());
    }
}

void CNumSpin::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || m_nArrow != 0)
        return;
    m_timers.SetTimer(IDT_SPIN_REPEAT, kRepeatInterval);
    // Must be set before the first step, or OnDeltaPos would notify at once instead of leaving it
    // pending.
    m_bHeld = 1;
    // The up-down control: one step now, then auto-repeat.
    m_nArrow = ArrowAt(e->position().toPoint().y());
    m_bOverArrow = true;
    m_nRepeats = 0;
    update();
    OnDeltaPos(m_nArrow);
    m_timers.SetTimer(IDT_AUTOREPEAT, kAutoRepeatDelay);
}

void CNumSpin::mouseMoveEvent(QMouseEvent* e)
{
    if (m_nArrow == 0)
        return;
    const QPoint p = e->position().toPoint();
    const bool over = rect().contains(p) && ArrowAt(p.y()) == m_nArrow;
    if (over != m_bOverArrow) {
        m_bOverArrow = over;
        update();
    }
}

void CNumSpin::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || m_nArrow == 0)
        return;
    m_bHeld = 0;
    m_timers.KillTimer(IDT_SPIN_REPEAT);
    // Sends the last change made since the previous tick, which the stopped timer would no longer
    // deliver.
    if (m_bPending) {
        m_bPending = 0;
        Notify();
    }
    m_nArrow = 0;
    m_timers.KillTimer(IDT_AUTOREPEAT);
    update();
}

bool CNumSpin::eventFilter(QObject* watched, QEvent* e)
{
    // With arrow-keys, the buddy's Up and Down keys step as the arrows do.
    if (m_bArrowKeys && watched == m_pBuddy && e->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            OnDeltaPos(key == Qt::Key_Up ? 1 : -1);
            // The key is consumed, so the edit does not handle it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void CNumSpin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int half = height() / 2;
    // The lower half takes the odd pixel, in line with ArrowAt: a height of 21 gives 10 and 11.
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        const int arrow = i == 0 ? 1 : -1;
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = halves[i];
        if (m_nArrow == arrow && m_bOverArrow)
            opt.state |= QStyle::State_Sunken;
        else
            opt.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, this);
        opt.rect = halves[i].adjusted(2, 1, -2, -1);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &opt, &p, this);
    }
}
