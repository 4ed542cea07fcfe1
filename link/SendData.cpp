/*
 * Replaces or resizes a frame's bytes; a negative length counts as zero.
 */
#include "link/SendData.h"

#include <algorithm>
#include <utility>

void CSendData::SetData(std::vector<std::uint8_t> bytes)
{
    m_data = std::move(bytes);
}

void CSendData::SetLength(int n)
{
    m_data.resize(static_cast<std::size_t>(std::max(n, 0)), 0);
}
