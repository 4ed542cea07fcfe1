#pragma once
// A serial line on a pseudo-terminal with simulated processors on it. The
// line takes each well-formed frame to the device with the frame's device ID
// (CFakeDevice), which answers as a processor does; a frame to an ID no device
// has gets no answer. The device the constructor makes is the first one, and
// the operations below that speak of "the device" mean it; AddDevice puts
// further devices, each with its own state, on the same line.
//
// Tests (and tools/fake-processor) can make the line misbehave for every
// device on it: fall silent, drop, corrupt or repeat replies, split them into
// chunks, pace them at the line's 960 bytes/s, send noise or unsolicited
// frames, or drop the line; and make the first device answer as another
// model. Everything runs on the thread's event loop; nothing blocks.

#include "fake/FakeDevice.h"
#include "fake/FakeDeviceState.h"
#include "link/WireFrame.h"
#include "model/ModelValues.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class QSocketNotifier;

class CFakeProcessor : public QObject {
    Q_OBJECT
public:
    enum class Corruption {
        CheckByte,  // the check byte is wrong
        EndByte,    // the last byte is not 0xAA
    };
    static constexpr int kLineBytesPerSecond = 960;

    // The first device; model: 1 K480, 2 K360, 3 K240.
    explicit CFakeProcessor(int model = kModelK480, int deviceId = 1, QObject* parent = nullptr);
    ~CFakeProcessor() override;

    // Opens the pseudo-terminal; false when the system gives none.
    bool Start();
    // The device path a serial port opens ("/dev/pts/N").
    QString PortPath() const { return m_path; }
    bool IsLineOpen() const { return m_master >= 0; }
    // Drops the line, as when the adapter is unplugged: the program's port
    // sees the terminal hang up.
    void CloseLine();

    // Another device on the line, with its own state; nothing when the ID is
    // outside 1 to 250 or a device on the line has it.
    CFakeDevice* AddDevice(int id, int model);
    // The device with that ID; nothing when the line has none.
    CFakeDevice* DeviceWithId(int id);
    CFakeDevice& FirstDevice() { return *m_devices.front(); }
    const CFakeDevice& FirstDevice() const { return *m_devices.front(); }

    // The first device.
    int Model() const { return FirstDevice().Model(); }
    int DeviceId() const { return FirstDevice().Id(); }
    // Refused (false) when another device on the line has that ID.
    bool SetDeviceId(int id);
    void SetAnsweredModel(int model) { FirstDevice().SetAnsweredModel(model); }
    int AnsweredModel() const { return FirstDevice().AnsweredModel(); }
    QByteArray TypeCode() const { return FirstDevice().TypeCode(); }
    CFakeDeviceState& State() { return FirstDevice().State(); }
    const CFakeDeviceState& State() const { return FirstDevice().State(); }
    void SetAckCode(std::uint8_t code) { FirstDevice().SetAckCode(code); }  // 0x51 (default) or 0x52
    // Fixed meter levels (12 bytes); empty = levels that move with each poll.
    void SetMeters(const QByteArray& levels) { FirstDevice().SetMeters(levels); }

    // Reply behaviour of the line, whichever device answers.
    void FallSilentAfter(int frames);  // answer this many more frames, then none; -1 = never
    void SetSilent(bool silent) { FallSilentAfter(silent ? 0 : -1); }
    void DropReplies(int count) { m_dropCount = count; }
    void CorruptReplies(int count, Corruption how);
    void DuplicateReplies(int count) { m_duplicateCount = count; }
    // Replies leave in chunks of this many bytes, each only once the program's
    // port has taken the previous one off the line; 0 = whole.
    void SetChunkSize(int bytes) { m_chunkSize = bytes; }
    // 0xFF bytes sent ahead of each frame, as a device does so that the
    // program's receiver finds the frame's start (3 unless told otherwise).
    void SetReplyLeadIn(int count) { m_leadIn = count; }
    void SetPaced(bool paced);

    // Sent on its own, through the same line as replies, from the first device.
    void SendIdentification(const QByteArray& ident = "QJ_P_V1.0", const QByteArray& type = {});
    void SendItem89();
    void SendNoise(const QByteArray& bytes) { Send(bytes); }
    void SendFrame(const Wire::FrameHeader& header, const QByteArray& payload);

    // What the line has carried to the devices: every byte, every well-formed
    // frame (whatever its ID), the count of malformed ones; and the replies.
    const QByteArray& Received() const { return m_received; }
    const QList<QByteArray>& Frames() const { return m_frames; }
    int BadFrames() const { return m_badFrames; }
    int RepliesSent() const { return m_repliesSent; }
    void ClearReceived();
    // No byte waits to be written.
    bool IsIdle() const { return m_out.isEmpty(); }

    // Takes the next well-formed frame off the front of a byte stream: bytes
    // before a start byte are skipped; a malformed frame is counted in *bad
    // and the hunt goes on from the byte after its start byte. Empty when no
    // complete frame is there yet (the partial one stays in the buffer).
    static QByteArray TakeFrame(QByteArray& buffer, int* bad = nullptr);

signals:
    void frameReceived(const QByteArray& frame);
    void replySent(const QByteArray& frame);

private:
    void OnReadable();
    void ParseInput();
    void Handle(const QByteArray& frame);
    bool IdInUse(int id) const;
    // Answers request from the ID it was sent to.
    void Reply(std::uint8_t code, const QByteArray& request, const QByteArray& payload);
    void SendReplyFrame(QByteArray frame);
    void Send(const QByteArray& bytes);
    void SendWithLeadIn(const QByteArray& frame);
    void Pump();
    int SlaveQueued() const;
    bool WriteOut(int n);

    std::vector<std::unique_ptr<CFakeDevice>> m_devices;  // the first one always there

    int m_master = -1;
    int m_slave = -1;  // held open so the line stays up while the program reconnects
    QString m_path;
    std::unique_ptr<QSocketNotifier> m_readNotifier;

    QByteArray m_input;
    QByteArray m_received;
    QList<QByteArray> m_frames;
    int m_badFrames = 0;

    int m_answered = 0;
    int m_silentAt = -1;
    int m_dropCount = 0;
    int m_corruptCount = 0;
    Corruption m_corruption = Corruption::CheckByte;
    int m_duplicateCount = 0;
    int m_repliesSent = 0;

    QByteArray m_out;
    int m_chunkSize = 0;
    int m_leadIn = Wire::kLeadInCount;
    bool m_paced = false;
    QElapsedTimer m_paceClock;
    qint64 m_pacedSent = 0;
    QTimer m_pump;
};
