/*
 * Keeps one reusable timer per id, made at its first start and merely stopped by KillTimer, so a
 * restart needs no new connection. While a test drives the ticks, SetTimer only marks the id as
 * running.
 */
#include "controls/TimerSet.h"

#include <QTimer>

CTimerSet::CTimerSet(QObject* owner, std::function<void(int id)> onTimer)
    : m_owner(owner), m_onTimer(std::move(onTimer))
{
}

void CTimerSet::SetTimer(int id, int ms)
{
    if (s_nDriven > 0) {
        m_driven[id] = true;
        return;
    }
    QTimer*& timer = m_timers[id];
    if (!timer) {
        // Parented to the owner, so it goes with it.
        timer = new QTimer(m_owner);
        QObject::connect(timer, &QTimer::timeout, m_owner, [this, id] { m_onTimer(id); });
    }
    timer->start(ms);
}

void CTimerSet::KillTimer(int id)
{
    // The id may have been started in either mode, so both records are cleared.
    m_driven[id] = false;
    auto it = m_timers.find(id);
    if (it != m_timers.end())
        it->second->stop();
}

bool CTimerSet::IsRunning(int id) const
{
    if (auto d = m_driven.find(id); d != m_driven.end() && d->second)
        return true;
    auto it = m_timers.find(id);
    return it != m_timers.end() && it->second->isActive();
}
