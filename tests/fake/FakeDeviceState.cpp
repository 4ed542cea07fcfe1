/*
 * Keeps a simulated processor's memory as raw wire payloads, so that a read returns the bytes that
 * writes have left there. The constructor fills every slot with default channel records and a
 * name, and sets the first system values. ApplyWrite picks the target by area; for a channel, a
 * patch table turns the group number into a byte range of the record, and a whole-channel write
 * replaces the record. ReadPayload takes no group and hands back the full record, so several group
 * writes show up together in one read.
 */
#include "fake/FakeDeviceState.h"

#include "link/WireFrame.h"

namespace {

// Low byte first: 1000 is 0x03E8 and is stored as E8 03. The caller must have sized the array to
// hold offset + 1.
void Put16(QByteArray& r, int offset, int v)
{
    r[offset] = static_cast<char>(v & 0xFF);
    r[offset + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// Band records at their defaults: 1000 Hz, 0 dB sent as bypassed, narrowest
// bandwidth, slope 0, peaking type.
void PutBands(QByteArray& r, int count)
{
    // Each band takes 8 bytes, so band 2 starts at byte 16; its bytes 4 to 7 keep the zeros the
    // caller filled in.
    for (int j = 0; j < count; ++j) {
        Put16(r, j * 8, 1000);
        Put16(r, j * 8 + 2, 600);
    }
}

// Where a group frame's payload lands in the whole-channel record: the first
// `size` payload bytes go to `offset`.
struct Patch {
    int offset;
    int size;
};

// Groups 0 to 7 are the bands, so group 3 covers bytes 24 to 31. Bytes 70, 71 and 82 to 87 belong
// to no group and change with a whole-channel write alone.
std::optional<Patch> InputPatch(int group)
{
    if (group >= 0 && group <= 7)
        return Patch{group * 8, 8};
    switch (group) {
    case 8: return Patch{64, 6};   // mute, polarity, gain16, delay16
    case 9: return Patch{72, 8};   // both crossovers
    case 10: return Patch{80, 2};  // gate threshold, gate off
    case 11: return Patch{88, 8};  // name
    }
    return std::nullopt;
}

// An output has six bands, so the groups after them are numbered two lower than an input's and
// mean other things. Byte 55 belongs to no group.
std::optional<Patch> OutputPatch(int group)
{
    if (group >= 0 && group <= 5)
        return Patch{group * 8, 8};
    switch (group) {
    case 6: return Patch{48, 7};  // mute, polarity, gain16, delay16, routing
    case 7: return Patch{56, 8};  // both crossovers
    case 8: return Patch{64, 8};  // compressor/limiter
    case 9: return Patch{72, 8};  // name
    }
    return std::nullopt;
}

// A whole record must match in length exactly, which keeps the offsets of all later patches inside
// the record. A group payload may be longer than its patch and the excess is dropped; a shorter
// one changes nothing.
bool ApplyChannel(QByteArray& record, std::optional<Patch> patch, int group, const QByteArray& payload)
{
    if (group == Wire::kGroupWhole) {
        if (payload.size() != record.size())
            return false;
        record = payload;
        return true;
    }
    if (!patch || payload.size() < patch->size)
        return false;
    record.replace(patch->offset, patch->size, payload.left(patch->size));
    return true;
}

// leftJustified alone would leave a longer text at its full length, hence the cut first.
QByteArray Padded(const QByteArray& text, int width)
{
    return text.left(width).leftJustified(width, ' ');
}

}  // namespace

CFakeDeviceState::CFakeDeviceState()
{
    for (int s = 0; s < kSlots; ++s) {
        for (int c = 0; c < kInputs; ++c)
            m_programs[s].in[c] = DefaultInRecord(c);
        for (int c = 0; c < kOutputs; ++c)
            m_programs[s].out[c] = DefaultOutRecord(c);
        // Slot 0 is named "Live", slot 7 "Prog07", each filled with spaces to 15 bytes.
        m_names[s] = Padded(s == 0 ? QByteArray("Live") : "Prog" + QByteArray::number(s).rightJustified(2, '0'),
                            kNameLength);
    }
    // The length is passed because the payload begins with a zero byte, which would end it as a
    // plain C string.
    m_system[Wire::kCmdSource] = QByteArray("\x00\xE8\x03\x00\x00\x00\x00\x00", 8);  // analog, 1000 Hz
    m_system[Wire::kCmdValue4] = QByteArray(1, 20);
    m_system[Wire::kCmdText1] = Padded("TONVEL", 20) + Padded("K-SERIES", 20) + Padded("", 20) + Padded("", 20);
    m_system[Wire::kCmdText2] = Padded("LINE 5", 20) + Padded("LINE 6", 20) + Padded("LINE 7", 20) + Padded("LINE 8", 20);
    m_system[Wire::kCmdText3] = Padded("V1.2", 7);
    m_system[Wire::kCmdBacklight] = QByteArray(1, 0);
    m_system[Wire::kCmdTemperature] = QByteArray(1, 25);
}

QByteArray CFakeDeviceState::DefaultInRecord(int channel)
{
    QByteArray r(Wire::kInChannelPayload, '\0');
    PutBands(r, 8);
    r[64] = 1;  // sound on
    Put16(r, 66, 1100);  // 0 dB
    Put16(r, 72, 10);
    r[74] = 2;
    Put16(r, 76, 30000);
    r[78] = 2;
    // Channels 0 to 3 are named A to D; the other seven name bytes stay zero, not spaces.
    r[88] = static_cast<char>('A' + channel);
    return r;
}

QByteArray CFakeDeviceState::DefaultOutRecord(int channel)
{
    QByteArray r(Wire::kOutChannelPayload, '\0');
    PutBands(r, 6);
    r[48] = 1;
    Put16(r, 50, 1100);
    r[54] = 1;  // fed by input A
    Put16(r, 56, 10);
    r[58] = 2;
    Put16(r, 60, 30000);
    r[62] = 2;
    Put16(r, 64, 400);
    r[68] = 20;
    r[72] = static_cast<char>('1' + channel);
    return r;
}

// Out-of-range indexes share one scratch array, so a write through the returned reference leaves
// the programs as they are.
QByteArray& CFakeDeviceState::InRecord(int slot, int channel)
{
    if (slot < 0 || slot >= kSlots || channel < 0 || channel >= kInputs)
        return m_scratch;
    return m_programs[slot].in[channel];
}

QByteArray& CFakeDeviceState::OutRecord(int slot, int channel)
{
    if (slot < 0 || slot >= kSlots || channel < 0 || channel >= kOutputs)
        return m_scratch;
    return m_programs[slot].out[channel];
}

QByteArray& CFakeDeviceState::ProgramName(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return m_scratch;
    return m_names[slot];
}

const QByteArray& CFakeDeviceState::InRecord(int slot, int channel) const
{
    // Reuses the range check of the other overload, which itself modifies nothing, so casting
    // const away is harmless here.
    return const_cast<CFakeDeviceState*>(this)->InRecord(slot, channel);
}

const QByteArray& CFakeDeviceState::OutRecord(int slot, int channel) const
{
    return const_cast<CFakeDeviceState*>(this)->OutRecord(slot, channel);
}

const QByteArray& CFakeDeviceState::ProgramName(int slot) const
{
    return const_cast<CFakeDeviceState*>(this)->ProgramName(slot);
}

QByteArray CFakeDeviceState::System(int cmd) const
{
    const auto it = m_system.find(cmd);
    return it == m_system.end() ? QByteArray() : it->second;
}

void CFakeDeviceState::SetSystem(int cmd, const QByteArray& payload)
{
    m_system[cmd] = payload;
}

int CFakeDeviceState::In16(const QByteArray& record, int offset)
{
    // The offset is not checked against the record's length; the caller must leave room for two
    // bytes.
    return Wire::Read16(reinterpret_cast<const std::uint8_t*>(record.constData()) + offset);
}

bool CFakeDeviceState::ApplyWrite(int slot, int area, int code, int group, const QByteArray& payload)
{
    const bool slotOk = slot >= 0 && slot < kSlots;
    switch (area) {
    case Wire::kAreaInput:
        if (!slotOk || code < 0 || code >= kInputs)
            return false;
        return ApplyChannel(m_programs[slot].in[code], InputPatch(group), group, payload);
    case Wire::kAreaOutput:
        if (!slotOk || code < 0 || code >= kOutputs)
            return false;
        return ApplyChannel(m_programs[slot].out[code], OutputPatch(group), group, payload);
    case Wire::kAreaSystem:
        if (code == Wire::kCmdProgramName) {
            if (!slotOk || payload.size() != kNameLength)
                return false;
            m_names[slot] = payload;
            return true;
        }
        // Any other system command is stored whatever its length, and slot and group play no part.
        m_system[code] = payload;
        return true;
    }
    return false;
}

std::optional<QByteArray> CFakeDeviceState::ReadPayload(int slot, int area, int code) const
{
    const bool slotOk = slot >= 0 && slot < kSlots;
    switch (area) {
    case Wire::kAreaInput:
        if (slotOk && code >= 0 && code < kInputs)
            return m_programs[slot].in[code];
        break;
    case Wire::kAreaOutput:
        if (slotOk && code >= 0 && code < kOutputs)
            return m_programs[slot].out[code];
        break;
    case Wire::kAreaSystem:
        if (code == Wire::kCmdProgramName)
            return slotOk ? std::optional<QByteArray>(m_names[slot]) : std::nullopt;
        if (const auto it = m_system.find(code); it != m_system.end())
            return it->second;
        break;
    }
    return std::nullopt;
}
