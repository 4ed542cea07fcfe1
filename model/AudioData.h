#pragma once
// The in-memory image of one processor: the current program (its name, 4
// inputs and 8 outputs on every model) and the device settings that are not
// part of a program (device ID, front-panel text lines, backlight,
// temperature, input source, frequency and a few device values).
//
// The image also builds the outgoing frames and scans for changes; those
// operations are defined by the link layer, so this layer needs no link.

#include "model/AudioInData.h"
#include "model/AudioOutData.h"
#include "model/Rect.h"

#include <array>
#include <memory>
#include <string>

class CArchive;
class CSendData;
struct ProgramRecord;

class CAudio_Data {
public:
    CAudio_Data() = default;
    CAudio_Data(const CAudio_Data&) = delete;
    CAudio_Data& operator=(const CAudio_Data&) = delete;

    // Front-panel text lines 1 to 9.
    void SetText1(const std::string& s) { m_strText[0] = s; }
    void SetText2(const std::string& s) { m_strText[1] = s; }
    void SetText3(const std::string& s) { m_strText[2] = s; }
    void SetText4(const std::string& s) { m_strText[3] = s; }
    void SetText5(const std::string& s) { m_strText[4] = s; }
    void SetText6(const std::string& s) { m_strText[5] = s; }
    void SetText7(const std::string& s) { m_strText[6] = s; }
    void SetText8(const std::string& s) { m_strText[7] = s; }
    void SetText9(const std::string& s) { m_strText[8] = s; }
    std::string GetText1() const { return m_strText[0]; }
    std::string GetText2() const { return m_strText[1]; }
    std::string GetText3() const { return m_strText[2]; }
    std::string GetText4() const { return m_strText[3]; }
    std::string GetText5() const { return m_strText[4]; }
    std::string GetText6() const { return m_strText[5]; }
    std::string GetText7() const { return m_strText[6]; }
    std::string GetText8() const { return m_strText[7]; }
    std::string GetText9() const { return m_strText[8]; }

    void SetBacklight(int backlight) { m_nBacklight = backlight; }
    int GetBacklight() const { return m_nBacklight; }
    void SetValue4(int value) { m_nValue4 = value; }
    int GetValue4() const { return m_nValue4; }
    void SetReserved(int value) { m_nReserved = value; }
    int GetReserved() const { return m_nReserved; }
    void SetInputSource(int source) { m_nInputSource = source; }
    int GetInputSource() const { return m_nInputSource; }
    std::string GetInputSourceText() const { return m_nInputSource == 0 ? "Analog" : "Digital"; }
    // Limited to 20 to 20000 Hz.
    void SetFrequency(int hz);
    int GetFrequency() const { return m_nFrequency; }
    void SetTemperature(int temperature) { m_nTemperature = temperature; }
    int GetTemperature() const { return m_nTemperature; }
    void SetName(const std::string& name) { m_strName = name; }
    std::string GetName() const { return m_strName; }
    void SetDeviceId(int id) { m_nDeviceId = id; }
    int GetDeviceId() const { return m_nDeviceId; }

    // Gives every channel and filter the model code: disables the channels
    // the model lacks, sets every gain to that model's 0 dB and every filter's
    // bandwidth steps. Nothing enables a channel again.
    void SetModel(int model);
    int GetModel() const { return m_nModel; }

    int GetInCount() const { return m_InRoute.GetCount(); }
    int GetOutCount() const { return m_OutRoute.GetCount(); }
    // The channels stay owned by the image; nullptr outside the route.
    CAudio_InData* GetInData(int i) { return m_InRoute.GetAt(i); }
    const CAudio_InData* GetInData(int i) const { return m_InRoute.GetAt(i); }
    CAudio_OutData* GetOutData(int i) { return m_OutRoute.GetAt(i); }
    const CAudio_OutData* GetOutData(int i) const { return m_OutRoute.GetAt(i); }

    // Lays out every channel's curve on the graph's plot area and recomputes it.
    void SetGraphRect(const CRect& plot);

    // Lowers every change flag of every channel and filter, so nothing edited
    // before a connection is sent; a crossover still moving toward its
    // frequency takes that frequency as sent.
    void ClearChangeFlags();

    // Loads the program name and every channel from a stored program. Device
    // settings, model and channel flags stay; the bands are left marked
    // changed; no curve is recomputed.
    void LoadProgramRecord(const ProgramRecord& record);

    // The single-program file: the program name, then every input's and
    // every output's section. Device settings and the model are not stored.
    void Serialize(CArchive& ar);

    // Frame builders (defined in link/): each builds a new frame from the
    // image for the caller to queue. A channel index outside its route gives
    // no frame.
    std::unique_ptr<CSendData> MakeProgramNamePacket(int slot) const;
    std::unique_ptr<CSendData> MakeSourcePacket() const;
    std::unique_ptr<CSendData> MakeFillPacket(int command, int value, int slot) const;
    std::unique_ptr<CSendData> MakeText1Packet() const;
    std::unique_ptr<CSendData> MakeText2Packet() const;
    std::unique_ptr<CSendData> MakeText3Packet() const;
    std::unique_ptr<CSendData> MakeBacklightPacket() const;
    std::unique_ptr<CSendData> MakeDeviceIdPacket(int id, int probe) const;
    std::unique_ptr<CSendData> MakeTemperaturePacket() const;
    std::unique_ptr<CSendData> MakeReadPacket(int command, int slot) const;
    std::unique_ptr<CSendData> MakePollPacket() const;
    std::unique_ptr<CSendData> MakeInChannelPacket(int slot, int i) const;
    std::unique_ptr<CSendData> MakeOutChannelPacket(int slot, int i) const;
    std::unique_ptr<CSendData> MakeInNamePacket(int i) const;
    std::unique_ptr<CSendData> MakeInLevelPacket(int i) const;
    std::unique_ptr<CSendData> MakeInXoverPacket(int i) const;
    std::unique_ptr<CSendData> MakeInGatePacket(int i) const;
    std::unique_ptr<CSendData> MakeInBandPacket(int i, int j) const;
    std::unique_ptr<CSendData> MakeOutNamePacket(int i) const;
    std::unique_ptr<CSendData> MakeOutLevelPacket(int i) const;
    std::unique_ptr<CSendData> MakeOutXoverPacket(int i) const;
    std::unique_ptr<CSendData> MakeOutCompPacket(int i) const;
    std::unique_ptr<CSendData> MakeOutBandPacket(int i, int j) const;
    std::unique_ptr<CSendData> MakeChannelReadPacket(int slot, int area, int channelCode, int group) const;

    // The change scan (defined in link/): the frame of the first raised
    // change flag, which it lowers, or the meter poll when none is raised.
    // Never null.
    std::unique_ptr<CSendData> GetNextChangedPacket();

private:
    int m_nPlotHeight = 0;
    int m_nPlotWidth = 0;
    int m_nModel = kModelK480;
    int m_nFrequency = 1000;
    int m_nInputSource = 0;
    int m_nTemperature = 25;
    std::array<std::string, 9> m_strText;
    int m_nBacklight = 0;
    int m_nValue4 = 20;
    int m_nReserved = 0;
    std::string m_strName = "NewProgram";
    CAudio_InRoute m_InRoute;
    CAudio_OutRoute m_OutRoute;
    int m_nDeviceId = 0;
};
