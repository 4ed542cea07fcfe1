#pragma once
// The serial link to one processor. It owns the send queue; the front frame
// is the one in flight, and only the processor's reply to it (or the ID
// search, or closing the link) removes it.

#include "link/SendDataQueue.h"

#include <memory>

class CCommand {
public:
    CCommand() = default;
    CCommand(const CCommand&) = delete;
    CCommand& operator=(const CCommand&) = delete;

    // Queue operations.
    void AddRequest(std::unique_ptr<CSendData> frame);  // appended at the back; the queue owns it
    int GetQueueCount() const { return m_queue.GetCount(); }
    CSendData* GetFront() const { return m_queue.GetFront(); }  // null when empty
    void RemoveFront() { m_queue.RemoveFront(); }                // nothing when empty
    void ClearQueue() { m_queue.RemoveAll(); }

private:
    CSendDataQueue m_queue;
};
