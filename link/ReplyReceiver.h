#pragma once
// Reassembles the processor's reply frames from the bytes that arrive on the
// line, in whatever pieces they come.
//
// A frame starts at a 0xB1 that follows a 0xFF (the hunt's state carries over
// from one piece to the next) and is collected, B1 to AA, into a buffer of
// 150 bytes; its length is its length byte + 11. A complete frame must end in
// 0xAA and carry the XOR of its bytes 1 to n + 8 as its check byte. A start
// that turns out false (a declared length beyond the buffer, a failed check)
// is dropped and the hunt goes on from the byte after that start byte, so a
// stray FF B1 does not swallow the replies behind it. A partial frame that
// has had no byte for 500 ms is dropped the same way, as is any partial frame
// before the next transmission. Bytes after a complete frame are kept for the
// next one.
//
// Time is passed in by the caller (milliseconds on any steady clock), so
// tests control the silence.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class CReplyReceiver {
public:
    static constexpr int kBufferSize = 150;
    // A byte takes about 1 ms at 9600 baud, but a USB adapter or a loaded
    // machine can pause a reply for well over 100 ms. A pause this long ends
    // it: long enough for such pauses, well inside the 2 s resend.
    static constexpr std::int64_t kSilenceMs = 500;

    // Bytes that arrived at time now.
    void Push(const std::uint8_t* data, int n, std::int64_t now);
    // The next complete frame that passed the checks (valid until the next
    // call on this object); empty when no further frame is complete.
    std::span<const std::uint8_t> Next();
    // When a partial frame has had no byte since now - kSilenceMs, the next
    // calls of Next drop it and search the bytes after its start again.
    void Expire(std::int64_t now);
    // Drops the partial frame (before a transmission: a late piece of an old
    // reply must not become the start of the new one's).
    void DropPartial();
    // Forgets everything, bytes not yet examined included.
    void Clear();

    bool InFrame() const { return m_count > 0; }
    // Bytes taken but not yet examined.
    int Unexamined() const { return static_cast<int>(m_input.size() - m_pos); }

private:
    // Gives the bytes after the start byte back to the hunt.
    void Rehunt();
    bool CompleteFrameIsValid() const;

    std::vector<std::uint8_t> m_input;  // bytes taken, examined up to m_pos
    std::size_t m_pos = 0;
    std::array<std::uint8_t, kBufferSize> m_frame{};
    int m_count = 0;   // bytes of the frame being collected, from its 0xB1
    int m_length = 0;  // its length, once the length byte has come
    bool m_lastWasFF = false;
    bool m_flush = false;  // drop whatever partial frame remains
    std::int64_t m_lastArrival = 0;
};
