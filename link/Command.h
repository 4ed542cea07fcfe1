#pragma once
// The serial link to one processor. It owns the port, the send queue, the
// receiver and the containers replies are parsed into: a receiving device
// image for live channel records and system values, a receiving program
// record for stored programs, the 31 program names, the 12 meter levels, the
// reported input source and the device's identification texts.
//
// The front frame of the queue is the one in flight; only the processor's
// reply to it (or the ID search, or closing the link) removes it. A reply
// removes the front only once the front has been transmitted (its pending
// mark cleared as it went out), so a duplicate reply
// after a resend leaves the next frame alone. The link never sends on its
// own: timing, resend and give-up belong to the caller.

#include "link/ReplyParser.h"
#include "link/ReplyReceiver.h"
#include "link/SendDataQueue.h"
#include "link/SerialWnd.h"
#include "model/AudioData.h"
#include "model/ProgramRecord.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

class CLinkListener;
class CLinkOwner;

class CCommand {
public:
    static constexpr int kProgramNameCount = 31;  // 0 current, 1 to 30 stored

    CCommand();
    ~CCommand();  // closes the port if still open
    CCommand(const CCommand&) = delete;
    CCommand& operator=(const CCommand&) = delete;

    // Model code (kModelK480, kModelK360, kModelK240); passed to the receiving image.
    void SetModel(int model);
    int GetModel() const { return m_nModel; }
    // The output whose record completes a program read is count - 1.
    void SetOutputCount(int count) { m_nOutputCount = count; }

    // Opens a port by name or device path for an owner (closing an open one
    // first). A port that does not open shows "Unable to open COM-port"; one
    // that opens but refuses the line settings gives false silently.
    bool OpenPort(const std::string& port, CLinkOwner* owner);
    // True when a port was open and has been closed; the owner is forgotten
    // and any partial reply dropped.
    bool ClosePort();
    bool IsPortOpen() const { return m_serial.IsOpen(); }
    // Writes three single 0xFF bytes, then the front frame, and marks the
    // front sent (pending cleared; its other marks stay, the caller counts
    // ticks). A partial reply still being collected is dropped first.
    // Returns the front when it is still there after the write; null when
    // the queue is empty, or when the write lost the port and the owner's
    // reset took the queue with it, so the caller reads no frame that has
    // gone.
    CSendData* TransmitFront();
    // Reads everything that has arrived and handles every complete reply. The
    // link calls it on each receive event of its port; the owner calls it on
    // each tick of its send service too, so bytes that came while a nested
    // event loop ran are not left waiting and a partial reply followed by
    // 500 ms of silence is dropped.
    bool ReadPort();
    // What ReadPort does with the bytes it has read.
    void ReceiveBytes(const std::uint8_t* data, int n);

    // The connect dialog while it searches IDs (WM_SEARCH_DONE), or null.
    void SetSearchDlg(CLinkListener* search) { m_pSearchDlg = search; }
    CLinkListener* GetSearchDlg() const { return m_pSearchDlg; }

    // Milliseconds on a steady clock, for the silence that drops a partial
    // reply; tests install their own.
    using Clock = std::function<std::int64_t()>;
    void SetClock(Clock clock) { m_clock = std::move(clock); }

    // Queue operations.
    void AddRequest(std::unique_ptr<CSendData> frame);  // appended at the back; the queue owns it
    int GetQueueCount() const { return m_queue.GetCount(); }
    CSendData* GetFront() const { return m_queue.GetFront(); }  // null when empty
    void RemoveFront() { m_queue.RemoveFront(); }                // nothing when empty
    void ClearQueue() { m_queue.RemoveAll(); }

    // What the replies brought.
    CAudio_Data& GetAudioData() { return m_AudioData; }
    ProgramRecord& GetProgramImage() { return m_ProgramImage; }
    const std::array<std::string, kProgramNameCount>& GetProgramNames() const { return m_strProgramNames; }
    int GetInputSource() const { return m_nInputSource; }
    int GetMeter(int i) const { return i >= 0 && i < Reply::kMeterCount ? m_nMeters[i] : 0; }
    std::string GetDeviceIdent() const { return m_strDeviceIdent; }
    std::string GetDeviceTypeCode() const { return m_strDeviceTypeCode; }

private:
    // Fields of the last reply that passed the checks.
    struct ReplyHeader {
        int code = 0;
        int slot = 0;
        int area = 0;
        int item = 0;  // channel code, or system item
        int group = 0;
        int length = 0;
    };

    void HandleFrames();
    void ParseFrame(std::span<const std::uint8_t> frame);
    void DispatchReply();
    bool ParseInData();
    bool ParseOutData();
    bool ParseInImage();
    bool ParseOutImage();
    bool ParseSystemData();
    bool OnSearchReply();
    // Removes the front if it has been transmitted.
    void RemoveAnsweredFront();
    std::span<const std::uint8_t> Payload() const;
    void Notify(unsigned message, int wParam);
    void PostMeterNotice();
    void ShowLater(const char* text);
    void OnPortError(CSerialWnd::Error error);

    QObject m_context;  // receiver of the port's signals and of the link's queued calls
    CSerialWnd m_serial;
    CSendDataQueue m_queue;
    CReplyReceiver m_receiver;
    Clock m_clock;
    CLinkOwner* m_pOwner = nullptr;
    CLinkListener* m_pSearchDlg = nullptr;
    bool m_bHandling = false;

    std::array<std::uint8_t, CReplyReceiver::kBufferSize> m_frame{};
    int m_nFrameLength = 0;
    ReplyHeader m_reply;

    CAudio_Data m_AudioData;
    ProgramRecord m_ProgramImage;
    std::array<std::string, kProgramNameCount> m_strProgramNames;
    std::array<int, Reply::kMeterCount> m_nMeters{};
    int m_nInputSource = 0;
    std::string m_strDeviceIdent;
    std::string m_strDeviceTypeCode;
    int m_nOutputCount = 8;
    int m_nModel = kModelK480;
};
