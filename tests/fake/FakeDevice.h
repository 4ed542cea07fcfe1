#pragma once
// One simulated processor on the line: its model, its device ID and what it
// holds (live and stored programs, names, system values, meter levels). It
// answers a frame addressed to its ID as a device does: writes are applied
// and acknowledged, read requests get data replies, the device-type query and
// the ID probe get its ID and model code, meter polls get levels that change
// with every poll. What the line does with the answer (silence, loss,
// corruption, pacing) is the line's business (CFakeProcessor).

#include "fake/FakeDeviceState.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>

class CFakeDevice {
public:
    static constexpr int kMeterCount = 12;

    // One reply frame: its reply code (byte 1) and its payload; the rest of
    // the header echoes the request.
    struct Answer {
        std::uint8_t code;
        QByteArray payload;
    };
    // Whether another device on the line already has this ID.
    using IdInUse = std::function<bool(int id)>;

    // model: 1 K480, 2 K360, 3 K240.
    CFakeDevice(int model, int id);

    int Model() const { return m_model; }
    int Id() const { return m_id; }
    // Renumbers the device unless the line has another device with that ID:
    // the line never holds two devices under one ID. False when refused.
    bool Renumber(int id, const IdInUse& inUse);

    // Model code reported to the device-type query and ID probes, and the
    // type text of the identification; 0 = its own model.
    void SetAnsweredModel(int model) { m_answeredModel = model; }
    int AnsweredModel() const { return m_answeredModel ? m_answeredModel : m_model; }
    // "T48A", "T36A" or "T24A" for the answered model.
    QByteArray TypeCode() const;

    void SetAckCode(std::uint8_t code) { m_ackCode = code; }  // 0x51 (default) or 0x52
    // Fixed meter levels (12 bytes); empty = levels that move with each poll.
    void SetMeters(const QByteArray& levels) { m_meters = levels; }
    QByteArray NextMeters();

    CFakeDeviceState& State() { return m_state; }
    const CFakeDeviceState& State() const { return m_state; }

    // The answer to a well-formed frame addressed to this device's ID;
    // nothing for a frame a device leaves unanswered. A new device ID is
    // acknowledged under the old one and then taken, unless inUse says
    // another device has it (then the device keeps its ID).
    std::optional<Answer> Handle(const QByteArray& frame, const IdInUse& inUse);

private:
    int m_model;
    int m_id;
    int m_answeredModel = 0;
    std::uint8_t m_ackCode;
    CFakeDeviceState m_state;
    QByteArray m_meters;
    int m_meterPolls = 0;
};
