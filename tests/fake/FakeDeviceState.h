#pragma once
// What the simulated processor holds: the live program (slot 0) and 30 stored
// programs as whole-channel records in their wire form (4 inputs of 96 bytes,
// 8 outputs of 80), the 31 program names (15 bytes each) and the system
// values, each kept as the payload that last set it. Writes land here; read
// requests are answered from here.

#include <QByteArray>

#include <array>
#include <map>
#include <optional>

class CFakeDeviceState {
public:
    static constexpr int kSlots = 31;  // 0 live, 1 to 30 stored
    static constexpr int kInputs = 4;
    static constexpr int kOutputs = 8;
    static constexpr int kNameLength = 15;

    CFakeDeviceState();

    // Records and names; a slot or channel out of range yields a scratch
    // record that nothing reads.
    QByteArray& InRecord(int slot, int channel);
    QByteArray& OutRecord(int slot, int channel);
    QByteArray& ProgramName(int slot);
    const QByteArray& InRecord(int slot, int channel) const;
    const QByteArray& OutRecord(int slot, int channel) const;
    const QByteArray& ProgramName(int slot) const;

    // The payload last written with system command cmd (or its default);
    // empty when none.
    QByteArray System(int cmd) const;
    void SetSystem(int cmd, const QByteArray& payload);

    // Field readers over the records, for tests.
    static int In16(const QByteArray& record, int offset);

    // Applies a write (direction A1) to the programs or system values. False
    // when it addresses nothing this device holds or its payload does not fit.
    bool ApplyWrite(int slot, int area, int code, int group, const QByteArray& payload);
    // Payload of the data reply to a channel read or a system read of a
    // stored value; nothing when there is no such value.
    std::optional<QByteArray> ReadPayload(int slot, int area, int code) const;

    static QByteArray DefaultInRecord(int channel);
    static QByteArray DefaultOutRecord(int channel);

private:
    struct Program {
        std::array<QByteArray, kInputs> in;
        std::array<QByteArray, kOutputs> out;
    };
    std::array<Program, kSlots> m_programs;
    std::array<QByteArray, kSlots> m_names;
    std::map<int, QByteArray> m_system;
    QByteArray m_scratch;
};
