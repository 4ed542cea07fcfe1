#pragma once
// One outgoing frame (B1 .. AA, without the 0xFF lead-in) with the transfer
// state the send service needs: whether it has been transmitted yet, ticks
// since it was, whether it belongs to or ends a program transfer, which
// device ID it probes, and whether it is the device-type query.

#include <cstdint>
#include <utility>
#include <vector>

class CSendData {
public:
    CSendData() = default;  // pending 1, every other mark 0, no bytes
    explicit CSendData(std::vector<std::uint8_t> frame) : m_data(std::move(frame)) {}
    CSendData(const CSendData&) = delete;
    CSendData& operator=(const CSendData&) = delete;

    // Takes the frame's bytes; the length becomes their count.
    void SetData(std::vector<std::uint8_t> bytes);
    const std::uint8_t* GetData() const { return m_data.data(); }
    // The buffer always holds exactly the length: a new length cuts it or
    // pads it with zeros, so a write of GetLength() bytes never overruns.
    void SetLength(int n);
    int GetLength() const { return static_cast<int>(m_data.size()); }
    const std::vector<std::uint8_t>& GetBytes() const { return m_data; }

    void SetTicks(int n) { m_nTicks = n; }
    int GetTicks() const { return m_nTicks; }
    void SetPending(int b) { m_bPending = b; }
    int GetPending() const { return m_bPending; }
    void SetBulk(int b) { m_bBulk = b; }
    int GetBulk() const { return m_bBulk; }
    void SetLastOfUpload(int b) { m_bLastOfUpload = b; }
    int GetLastOfUpload() const { return m_bLastOfUpload; }
    void SetLastOfDownload(int b) { m_bLastOfDownload = b; }
    int GetLastOfDownload() const { return m_bLastOfDownload; }
    void SetProbeId(int id) { m_nProbeId = id; }
    int GetProbeId() const { return m_nProbeId; }
    void SetTypeQuery(int b) { m_bTypeQuery = b; }
    int GetTypeQuery() const { return m_bTypeQuery; }

private:
    std::vector<std::uint8_t> m_data;
    int m_nTicks = 0;
    int m_bPending = 1;
    int m_bBulk = 0;
    int m_bLastOfUpload = 0;
    int m_bLastOfDownload = 0;
    int m_nProbeId = 0;
    int m_bTypeQuery = 0;
};
