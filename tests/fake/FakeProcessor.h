#pragma once
// A simulated processor on a pseudo-terminal. It speaks the wire protocol as
// a device does: it acknowledges writes and applies them to its live and 30
// stored programs, answers read requests with data replies, answers the
// device-type query and ID probes, and reports meter levels that change with
// every poll. It answers only frames addressed to its own device ID.
//
// Tests (and tools/fake-processor) can make it misbehave: fall silent, drop,
// corrupt or repeat replies, split them into chunks, pace them at the line's
// 960 bytes/s, answer as another model, send noise or unsolicited frames, or
// drop the line. Everything runs on the thread's event loop; nothing blocks.

#include "fake/FakeDeviceState.h"
#include "link/WireFrame.h"
#include "model/ModelValues.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>

class QSocketNotifier;

class CFakeProcessor : public QObject {
    Q_OBJECT
public:
    enum class Corruption {
        CheckByte,  // the check byte is wrong
        EndByte,    // the last byte is not 0xAA
    };
    static constexpr int kLineBytesPerSecond = 960;
    static constexpr int kMeterCount = 12;

    // model: 1 K480, 2 K360, 3 K240.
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

    int Model() const { return m_model; }
    int DeviceId() const { return m_deviceId; }
    void SetDeviceId(int id) { m_deviceId = id; }
    // Model code reported to the device-type query and ID probes, and the
    // type text of the identification; 0 = its own model.
    void SetAnsweredModel(int model) { m_answeredModel = model; }
    int AnsweredModel() const { return m_answeredModel ? m_answeredModel : m_model; }
    // Further devices on the same line: probes (and the device-type query)
    // to that ID are answered as a device of that model would. Only the
    // processor's own ID takes other frames.
    void AnswerProbesAs(int id, int model) { m_probeAnswers[id] = model; }
    // "T48A", "T36A" or "T24A" for the answered model.
    QByteArray TypeCode() const;

    CFakeDeviceState& State() { return m_state; }
    const CFakeDeviceState& State() const { return m_state; }

    // Reply behaviour.
    void SetAckCode(std::uint8_t code) { m_ackCode = code; }  // 0x51 (default) or 0x52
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
    // Fixed meter levels (12 bytes); empty = levels that move with each poll.
    void SetMeters(const QByteArray& levels) { m_meters = levels; }
    QByteArray NextMeters();

    // Sent on its own, through the same line as replies.
    void SendIdentification(const QByteArray& ident = "QJ_P_V1.0", const QByteArray& type = {});
    void SendItem89();
    void SendNoise(const QByteArray& bytes) { Send(bytes); }
    void SendFrame(const Wire::FrameHeader& header, const QByteArray& payload);

    // What it has seen: every byte, every well-formed frame (addressed to it or
    // not), the count of malformed ones, and its replies.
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
    // Answers request from the ID it was sent to.
    void Reply(std::uint8_t code, const QByteArray& request, const QByteArray& payload);
    void SendReplyFrame(QByteArray frame);
    void Send(const QByteArray& bytes);
    void SendWithLeadIn(const QByteArray& frame);
    void Pump();
    int SlaveQueued() const;
    bool WriteOut(int n);

    int m_model;
    int m_deviceId;
    int m_answeredModel = 0;
    std::map<int, int> m_probeAnswers;  // further ID -> its model
    CFakeDeviceState m_state;

    int m_master = -1;
    int m_slave = -1;  // held open so the line stays up while the program reconnects
    QString m_path;
    std::unique_ptr<QSocketNotifier> m_readNotifier;

    QByteArray m_input;
    QByteArray m_received;
    QList<QByteArray> m_frames;
    int m_badFrames = 0;

    std::uint8_t m_ackCode = Wire::kAck;
    int m_answered = 0;
    int m_silentAt = -1;
    int m_dropCount = 0;
    int m_corruptCount = 0;
    Corruption m_corruption = Corruption::CheckByte;
    int m_duplicateCount = 0;
    int m_repliesSent = 0;
    QByteArray m_meters;
    int m_meterPolls = 0;

    QByteArray m_out;
    int m_chunkSize = 0;
    int m_leadIn = Wire::kLeadInCount;
    bool m_paced = false;
    QElapsedTimer m_paceClock;
    qint64 m_pacedSent = 0;
    QTimer m_pump;
};
