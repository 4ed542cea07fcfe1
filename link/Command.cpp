#include "link/Command.h"

#include <utility>

void CCommand::AddRequest(std::unique_ptr<CSendData> frame)
{
    m_queue.Add(std::move(frame));
}
