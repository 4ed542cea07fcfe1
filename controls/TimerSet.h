#pragma once
// SetTimer / KillTimer for a widget: one QTimer per timer id, each calling the
// owner's OnTimer(id). Tests call OnTimer(id) themselves instead of waiting.

#include <QObject>

#include <functional>
#include <map>

class QTimer;

class CTimerSet {
public:
    CTimerSet(QObject* owner, std::function<void(int id)> onTimer);
    CTimerSet(const CTimerSet&) = delete;
    CTimerSet& operator=(const CTimerSet&) = delete;

    // Starts (or restarts with the new period) the timer of that id.
    void SetTimer(int id, int ms);
    void KillTimer(int id);
    bool IsRunning(int id) const;

    // While one of these lives, timers are marked running but never fire by
    // themselves: the test drives every tick with OnTimer(id), so a slow
    // machine cannot slip an extra tick in between.
    class CDrivenByTest {
    public:
        CDrivenByTest() { ++s_nDriven; }
        ~CDrivenByTest() { --s_nDriven; }
        CDrivenByTest(const CDrivenByTest&) = delete;
        CDrivenByTest& operator=(const CDrivenByTest&) = delete;
    };

private:
    static inline int s_nDriven = 0;
    std::map<int, bool> m_driven;  // running state of timers a test drives
    QObject* m_owner;
    std::function<void(int)> m_onTimer;
    std::map<int, QTimer*> m_timers;
};
