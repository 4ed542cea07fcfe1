/*
 * Pointers handed out are borrowed and die when their frame is removed. Add drops a null, so a
 * null from GetFront can only mean an empty queue.
 */
#include "link/SendDataQueue.h"

#include <utility>

void CSendDataQueue::Add(std::unique_ptr<CSendData> frame)
{
    if (frame)
        m_frames.push_back(std::move(frame));
}

CSendData* CSendDataQueue::GetFront() const
{
    return m_frames.empty() ? nullptr : m_frames.front().get();
}

CSendData* CSendDataQueue::GetAt(int i) const
{
    if (i < 0 || i >= GetCount())
        return nullptr;
    return m_frames[static_cast<std::size_t>(i)].get();
}

void CSendDataQueue::RemoveFront()
{
    if (!m_frames.empty())
        m_frames.pop_front();
}
