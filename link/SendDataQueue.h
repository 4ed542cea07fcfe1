#pragma once
// First-in-first-out list of outgoing frames; element 0 is the front, the
// only frame ever on the wire. The queue owns its frames: removing the front
// or clearing deletes them.

#include "link/SendData.h"

#include <deque>
#include <memory>

class CSendDataQueue {
public:
    void Add(std::unique_ptr<CSendData> frame);
    int GetCount() const { return static_cast<int>(m_frames.size()); }
    // Null when empty.
    CSendData* GetFront() const;
    // Null when i is out of range.
    CSendData* GetAt(int i) const;
    // Does nothing on an empty queue.
    void RemoveFront();
    void RemoveAll() { m_frames.clear(); }

private:
    std::deque<std::unique_ptr<CSendData>> m_frames;
};
