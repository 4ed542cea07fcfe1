#pragma once
// The form of one processor model: the response graph of all channels, one
// strip per input and output, the device's buttons along the right and its
// information along the top. The three model forms differ only in the values
// of their CModelInfo; CWyx48View, CWyx36View and CWyx24View give those, and
// dialogs reach their form through the host interface of their role, which
// it implements.
//
// The form edits the document's device image (m_pAudio): gain, polarity,
// mute and curve visibility here, everything else in the channel dialogs it
// opens (one slot per channel and kind in m_pDlg). Setters raise the image's
// change flags; sending is the link's business (m_cmd).

#include "app/ChannelStrip.h"
#include "app/ModelInfo.h"
#include "controls/CurveNotify.h"
#include "controls/DynamicLED.h"
#include "controls/FStatic.h"
#include "controls/StateButton.h"
#include "controls/SxGroupBox.h"
#include "controls/TimerSet.h"
#include "dialogs/ChannelDlgHost.h"
#include "dialogs/ConnectHost.h"
#include "dialogs/DeviceEditHost.h"
#include "dialogs/DisplayDlg.h"
#include "dialogs/ProgramHost.h"
#include "dialogs/TransferHost.h"
#include "frame/FormView.h"
#include "link/Command.h"
#include "link/LinkOwner.h"

#include <QPointer>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CAudio_Channel;
class CAudio_Data;
class CDialog;
class CInDataDlg;
class COutDataDlg;
class CWyx48Doc;
class QPainter;

class CModelView : public CFormView,
                   public CCurveNotify,
                   public CLinkOwner,
                   public CProgramHost,
                   public CChannelDlgHost,
                   public CConnectHost,
                   public CDeviceEditHost,
                   public CTransferHost {
    Q_OBJECT
public:
    static constexpr int kMaxDialogs = 24;
    static constexpr int kProgramNames = 31;
    // The send service's timer, every 100 ms while connected.
    static constexpr int kSendTimer = 2;
    static constexpr int kSendPeriodMs = 100;
    // Ticks after a transmission: the front is sent once more on the 20th
    // and given up after the 40th.
    static constexpr int kResendTick = 20;
    static constexpr int kGiveUpTicks = 40;
    // The service adds a frame only while fewer than this many wait.
    static constexpr int kTopUpBelow = 2;
    // Far above any program file (a thirty-program file is some 28 KB): a
    // bigger file is no program file, and is not read into memory.
    static constexpr std::size_t kMaxFileSize = 16 * 1024 * 1024;

    explicit CModelView(const CModelInfo& info);
    ~CModelView() override;

    const CModelInfo& GetModelInfo() const { return m_info; }
    CWyx48Doc* GetDoc() const;

    bool Create() override;
    void OnInitialUpdate() override;
    // The form goes: its channel dialogs close, its timers stop and its
    // port closes at once, before the widget itself is deleted later.
    void OnDestroy() override;
    // Every timer of the form arrives here (tests call it to drive ticks).
    void OnTimer(int id);

    // The one-time look of the controls.
    void InitControls();
    // Every strip and the input source from the document's image.
    void UpdateAllControls();
    void UpdateInputName(int input) override;
    void UpdateOutputName(int output) override;
    // Shows the image's input source; with send, also sends `source` and
    // tells the open input settings dialogs.
    void ApplyInputSource(int source, bool send) override;

    // From the edit (its committed value moves the fader) or from the fader
    // (its position sets the edit); the image takes the gain.
    void SetInputGain(int input, bool fromEdit);
    void SetOutputGain(int output, bool fromEdit);
    void ToggleInputPolarity(int input);
    void ToggleOutputPolarity(int output);
    void ToggleInputMute(int input);
    void ToggleOutputMute(int output);
    // Shows the channel's shown flag, inverting it first when toggle is set.
    void ToggleInputCurve(int input, bool toggle);
    void ToggleOutputCurve(int output, bool toggle);

    void OpenInEQDlg(int input);
    void OpenInDataDlg(int input);
    void OpenOutEQDlg(int output);
    void OpenOutDataDlg(int output);
    // Closes every open channel dialog: per input its EQ, then its settings
    // dialog; then the same per output.
    void CloseChildDialogs();

    // Fader notices (queued by the fader): id is the fader's identifier.
    void OnBitmapSliderMoving(int id, int pos);
    void OnBitmapSliderMoved(int id, int pos);
    // Curve switches, by identifier.
    void OnInputButton(int id);
    void OnOutputButton(int id);
    // A control's WM_COMMAND: dispatched to the handler of its identifier.
    void OnCommand(int id);

    void OnConnection();
    void OnDevice();
    void OnCopy();
    void OnProgram();
    void OnInterface();
    void OnBoxName();
    void OnDataView();
    // Back to the start page: asks the main window for it.
    void OnEsc();

    void OnCurveDragged(int item, int mode) override;

    // Program transfer and program files. Transfers queue nothing and show
    // nothing while the form is not connected; the files load and save in
    // any case.
    void SendProgramToDevice(int slot) override;
    void ReadAllProgramsFromDevice() override;
    void SendProgramsFromFile() override;
    bool LoadProgramsFile();
    void SaveProgramsFile();
    void LoadProgramFile() override;
    void SaveProgramFile() override;
    void CopyChannel(int source, int target, bool output) override;
    // Codes 0, 1, 16, 17, 18, 20 and 22: one system frame from the image.
    void SendSystemSetting(int code) override;

    // Connection, send service and the form as its link's owner (connect).
    // (Re)opens the link on m_strComPort; false when the port did not open.
    bool OpenConnection();
    // Resets a connected form (timer 2, queue, waiting flag, lamp, buttons,
    // meters), closing the port if still open; true only when an open port
    // was closed. Every way a connection ends comes through here.
    // A form that is not connected is left alone.
    bool CloseConnection() override;
    // Queues the device-type query, the 31 program names and the system reads.
    void RequestDeviceState();
    // The connect dialog's choice carried out: opens the port, reads the
    // device's state and current program under the transfer box.
    bool ConnectTo(const QString& port, int deviceId);
    // Services the front frame: transmit, count, resend, give up.
    void PumpQueue();
    void ShowDeviceInfo();
    void ReadProgramFromDevice(int slot) override;
    void OnLinkNotice(unsigned message, int wParam) override;
    void OnPortLost() override;
    void OnMeterUpdate();
    // Every meter at level 0: a form that is not connected shows no signal.
    void ClearMeters();
    CDynamicLED& GetLamp() { return m_led; }

    // Channel settings dialogs: the open one of a channel, or nullptr.
    CInDataDlg* FindInDataDlg(int input) const;
    COutDataDlg* FindOutDataDlg(int output) const;

    // Device notices: the link's data into the document and onto the form.
    void OnCurrentProgramReceived();
    // Slots 1 to 30; the 30th asks for a thirty-program file to keep them.
    void OnProgramReceived(int slot);
    void OnSystemDataReceived(int item);
    void UpdateFromSystemData();
    // A processor of another identity, type or model closes the connection;
    // its messages follow once the link's handler has returned.
    void OnIdentReceived(int item);
    void OnDeviceTypeResult(int match);

    // Form colour, red strip and dark panel over the client area.
    void OnEraseBkgnd(QPainter& dc);
    // Background layout (forms): the part of the form its frame shows, in the
    // form's coordinates; the panel's top is placed from its height, so the
    // panel meets the graph, and its bottom follows the visible bottom.
    QRect VisibleClientRect() const;

    CFStatic& GetGraph() { return m_Graph; }
    CChannelStrip& InStrip(int i) { return *m_inStrips[i]; }
    CChannelStrip& OutStrip(int i) { return *m_outStrips[i]; }
    CStateButton& DisplayButton(int id);

    // The form as its dialogs see it (their hosts).
    int InEQSlot(int input) const override { return m_info.InEQSlot(input); }
    int InDataSlot(int input) const override { return m_info.InDataSlot(input); }
    int OutEQSlot(int output) const override { return m_info.OutEQSlot(output); }
    int OutDataSlot(int output) const override { return m_info.OutDataSlot(output); }
    void ReleaseDialogSlot(int slot, const CDialog* dlg) override;
    bool IsConnected() const override { return m_bConnected; }
    CLinkOwner* GetLinkOwner() override { return this; }
    const std::string& GetProgramName(int program) const override;
    void SetProgramName(int program, const std::string& name) override;

    // A transfer batch is queued and its end-marked frame has not gone out
    // yet: the transfer box stays up.
    bool IsWaiting() const override { return m_bWaiting; }

signals:
    // The form's way up to the main window, which connects these when it
    // opens the form: Esc asks for the start page, and a program received,
    // loaded or sent names itself in the main window's caption.
    void StartPageRequested();
    void CaptionChanged(const QString& text);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool PreTranslateMessage(QEvent* e) override;
    // No Tab navigation between the form's controls.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // Scrolling moves the form in its frame: the panel follows the visible
    // bottom.
    void moveEvent(QMoveEvent* e) override;

private:
    void SetGain(CChannelStrip& strip, CAudio_Channel& channel, int max, bool fromEdit);
    void ShowStrip(CChannelStrip& strip, const CAudio_Channel& channel, int max);
    void ShowPolarity(CChannelStrip& strip, const CAudio_Channel& channel);
    void ShowMute(CChannelStrip& strip, const CAudio_Channel& channel);
    // Any byte but 0 counts as set and turns to 0.
    void TogglePolarity(CChannelStrip& strip, CAudio_Channel& channel);
    void ToggleMute(CChannelStrip& strip, CAudio_Channel& channel);
    void ShowCurve(CChannelStrip& strip, CAudio_Channel& channel, const QString& label, bool toggle);
    void InitStrip(CChannelStrip& strip, const CAudio_Channel& channel, int max);
    void CloseDialog(int slot);
    // Channel settings dialogs: the open input settings dialogs show the
    // image's input source again.
    void RefreshInputSourceDialogs();
    // A device button whose modal dialog has run (or is not there yet).
    static void DeviceDialogDone(CStateButton& button);
    QString InputLabel(int input) const;
    QString OutputLabel(int output) const;
    void BuildCommandMap();
    void ForFader(int id, const std::function<void(bool input, int channel)>& handler) const;
    // Program transfer: queues a frame with its batch marks (none when the
    // builder gave none) and tells whether it went in; runs the transfer box
    // until the pump has transmitted the batch's end-marked frame.
    enum FrameMark { kNoMark, kBulk, kBulkLastOfUpload, kBulkLastOfDownload };
    bool QueueFrame(std::unique_ptr<CSendData> frame, FrameMark mark);
    bool QueueOutChannels(const CAudio_Data& image, int slot);
    bool QueueInChannels(const CAudio_Data& image, int slot, bool lastOfBatch);
    // Read requests of one program's 4 inputs, then its 8 outputs.
    bool QueueProgramRead(int slot, int group, bool lastOfBatch);
    void RunTransferBox();
    // A program file chosen by the user: "dia" a single program, "dat"
    // thirty; a saved name gets the model's extension when it lacks it.
    // Empty when cancelled.
    QString ChooseProgramFile(bool open, const QString& kind);
    QString WithProgramName(const QString& prefix) const;
    // Device notices: message boxes and the save dialog a notice leads to
    // open from the event loop, never inside the link's receive handler.
    void ShowMessagesLater(std::vector<std::string> texts);
    bool m_bSaveProgramsAsked = false;  // the save dialog after a read-all is queued or open

    // Connection (connect): the lamp red and steady, or green and blinking.
    void ShowLamp(bool connected);
    void OnSendTimer();
    void OnDeviceDialog();
    // The pump's and the lost port's message, once the form has been reset.
    static void ShowPortFailure();

    // EQ dialogs (ModelViewEQ.cpp).
    template <class Dlg>
    void OpenEQDlg(int slot, int channel, int mode);
    void RefreshEQBand(int slot, int band);

    // Device dialogs (ModelViewDeviceDialogs.cpp): runs one modally with its
    // button sunken, and raises the button after.
    void RunDeviceDialog(CStateButton& button, CDialog& dlg);

    // The document's device image, the link, one slot per channel dialog,
    // the port and device identifier the form connects with, the program
    // names the device reported, the transfer box and the form's timers. The
    // dialogs are handed what they need by the form that opens them; tests
    // reach these through ModelViewTestHook.
    CAudio_Data* m_pAudio = nullptr;
    CCommand m_cmd;
    std::array<QPointer<CDialog>, kMaxDialogs> m_pDlg;
    QString m_strComPort;
    int m_nDeviceID = 1;
    std::array<std::string, kProgramNames> m_strProgName;
    CDisplayDlg m_DisplayDlg;
    CTimerSet m_timers;
    const CModelInfo& m_info;

    // The form as a channel dialog's host, for as long as m_hostLifetime
    // lives: a member of the form's own part, it goes before the widget
    // underneath, so to its dialogs a form being destroyed is no host.
    CChannelDlgHostRef DialogHostRef() { return {*this, m_hostLifetime}; }
    QObject m_hostLifetime;

    friend struct ModelViewTestHook;

    // Connection state: connected changes only in OpenConnection and
    // CloseConnection; waiting is set when a transfer batch is queued and
    // cleared when the pump sends the batch's end-marked frame or the queue
    // is emptied. Tests set either through ModelViewTestHook alone.
    bool m_bConnected = false;
    bool m_bWaiting = false;

    CFStatic m_Graph;
    CSxGroupBox m_grpInput;
    CSxGroupBox m_grpOutput;
    CDynamicLED m_led;
    CStateButton m_btnConnection;
    CStateButton m_btnDataView;
    CStateButton m_btnDevice;
    CStateButton m_btnProgram;
    CStateButton m_btnCopy;
    CStateButton m_btnInterface;
    CStateButton m_btnBoxName;
    CStateButton m_btnEsc;
    CStateButton m_btnDeviceId;
    CStateButton m_btnPort;
    CStateButton m_btnInputSource;
    CStateButton m_btnLink;
    std::vector<std::unique_ptr<CChannelStrip>> m_inStrips;
    std::vector<std::unique_ptr<CChannelStrip>> m_outStrips;
    std::map<int, std::unique_ptr<CTransparentStatic>> m_labels;
    std::map<int, std::function<void()>> m_commands;
};
