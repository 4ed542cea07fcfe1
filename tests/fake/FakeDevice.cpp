#include "fake/FakeDevice.h"

#include "link/WireFrame.h"
#include "model/ModelValues.h"

CFakeDevice::CFakeDevice(int model, int id)
    : m_model(model)
    , m_id(id)
    , m_ackCode(Wire::kAck)
{
}

bool CFakeDevice::Renumber(int id, const IdInUse& inUse)
{
    if (id < 1 || id > 250 || (id != m_id && inUse && inUse(id)))
        return false;
    m_id = id;
    return true;
}

QByteArray CFakeDevice::TypeCode() const
{
    switch (AnsweredModel()) {
    // Written out here, not read from the program's table, so a wrong entry
    // there shows as a refused processor.
    case kModelK480: return "T48A";
    case kModelK360: return "T36A";
    case kModelK240: return "T24A";
    }
    return "T00A";
}

QByteArray CFakeDevice::NextMeters()
{
    if (!m_meters.isEmpty())
        return m_meters;
    // Each channel climbs through 0 to 25 at its own phase, one step per poll.
    ++m_meterPolls;
    QByteArray levels(kMeterCount, '\0');
    for (int i = 0; i < kMeterCount; ++i)
        levels[i] = static_cast<char>((m_meterPolls * 3 + i * 7) % 26);
    return levels;
}

std::optional<CFakeDevice::Answer> CFakeDevice::Handle(const QByteArray& frame, const IdInUse& inUse)
{
    const auto* b = reinterpret_cast<const std::uint8_t*>(frame.constData());
    const int direction = b[1];
    const int slot = b[3];
    const int area = b[4];
    const int code = b[5];
    const int group = b[6];
    const QByteArray payload = frame.mid(Wire::kHeaderLength, b[Wire::kLengthByte]);

    if (direction == Wire::kWrite) {
        if (area == Wire::kAreaSystem && code == Wire::kCmdDeviceId) {
            // The acknowledgement echoes the old ID; later frames need the new one.
            if (!payload.isEmpty())
                Renumber(static_cast<std::uint8_t>(payload[0]), inUse);
            return Answer{m_ackCode, {}};
        }
        m_state.ApplyWrite(slot, area, code, group, payload);
        return Answer{m_ackCode, {}};
    }
    if (direction != Wire::kRead)
        return std::nullopt;

    if (area == Wire::kAreaSystem) {
        switch (code) {
        case Wire::kCmdMeter:
            return Answer{Wire::kData, NextMeters()};
        case Wire::kCmdDeviceId:  // the device-type query and the ID probe
            return Answer{Wire::kData, QByteArray(1, static_cast<char>(m_id)) + static_cast<char>(AnsweredModel())};
        case Wire::kItemIdent: {
            const QByteArray id = QByteArray("QJ_P_V1.0");
            return Answer{Wire::kData, id.left(4) + TypeCode() + id.mid(4)};
        }
        }
    }
    if (const auto data = m_state.ReadPayload(slot, area, code))
        return Answer{Wire::kData, *data};
    return std::nullopt;
}
