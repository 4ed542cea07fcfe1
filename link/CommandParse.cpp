// The link's reply parsers: data replies stored into the receiving image,
// the receiving program, the names, meters and texts, and the notices they
// raise. System notices are sent before the answered frame is removed (a
// handler may close the link first); channel notices after it.

#include "link/Command.h"

#include "link/LinkOwner.h"
#include "link/WireFrame.h"
#include "model/DataDefine.h"
#include "model/ModelValues.h"
#include "model/WindowMessages.h"

namespace {

constexpr const char* kInLengthError = "输入数据长度错误";
constexpr const char* kOutImageLengthError = "接收输出数据长度错误";

}  // namespace

// A channel out of range stores nothing and shows nothing; a record of the
// wrong length stores nothing and, but for a live output, shows its message.
bool CCommand::ParseInData()
{
    CAudio_InData* channel = m_AudioData.GetInData(m_reply.item);
    InChannelRecord record;
    const bool read = !channel || Reply::ReadInRecord(Payload(), m_nModel, record);
    if (!read)
        ShowLater(kInLengthError);
    else if (channel)
        channel->LoadRecord(record);
    RemoveAnsweredFront();
    return read;
}

bool CCommand::ParseInImage()
{
    const int ch = m_reply.item;
    const bool known = ch >= 0 && ch < ProgramRecord::kInCount;
    InChannelRecord record;
    const bool read = !known || Reply::ReadInRecord(Payload(), m_nModel, record);
    if (!read)
        ShowLater(kInLengthError);
    else if (known)
        m_ProgramImage.inputs[ch] = std::move(record);
    RemoveAnsweredFront();
    return read;
}

bool CCommand::ParseOutData()
{
    const int ch = m_reply.item;
    CAudio_OutData* channel = m_AudioData.GetOutData(ch);
    OutChannelRecord record;
    const bool read = !channel || Reply::ReadOutRecord(Payload(), m_nModel, GetModelValues(m_nModel).maxLiveThreshold, record);
    if (read && channel)
        channel->LoadRecord(record);
    RemoveAnsweredFront();
    if (read && channel && ch == m_nOutputCount - 1)
        Notify(Wm::WM_CURPROGRAM_RECEIVED, 0);
    return read;
}

bool CCommand::ParseOutImage()
{
    const int ch = m_reply.item;
    const bool known = ch >= 0 && ch < ProgramRecord::kOutCount;
    OutChannelRecord record;
    const bool read = !known || Reply::ReadOutRecord(Payload(), m_nModel, GetModelValues(m_nModel).maxStoredThreshold, record);
    if (!read)
        ShowLater(kOutImageLengthError);
    else if (known)
        m_ProgramImage.outputs[ch] = std::move(record);
    RemoveAnsweredFront();
    if (read && known && ch == m_nOutputCount - 1)
        Notify(Wm::WM_PROGRAM_RECEIVED, m_reply.slot);
    return read;
}

bool CCommand::ParseSystemData()
{
    const int item = m_reply.item;
    const auto p = Payload();
    // Unsolicited: the device sends these on its own, so they answer nothing.
    const bool unsolicited = item == Reply::kItemIdent || item == Wire::kItem89;
    if (static_cast<int>(p.size()) < Reply::MinimumPayload(item)) {
        if (!unsolicited)
            RemoveAnsweredFront();
        return true;
    }
    auto line = [&](int i) { return Reply::Trim(Reply::CleanText(p.subspan(i * 20, 20))); };
    switch (item) {
    case Reply::kItemProgramName:
        if (m_reply.slot < kProgramNameCount) {
            m_strProgramNames[m_reply.slot] = Reply::TrimRight(Reply::CleanText(p.first(8)));
            if (m_reply.slot == 0)
                m_AudioData.SetName(m_strProgramNames[0]);
        }
        break;
    case Reply::kItemInputSource:
        m_nInputSource = p[0];
        break;
    case Reply::kItemMeters:
        Reply::ReadMeters(p, m_nMeters);
        PostMeterNotice();
        break;
    case Reply::kItemValue4:
        m_AudioData.SetValue4(p[0]);
        break;
    case Reply::kItemText2:
        m_AudioData.SetText5(line(0));
        m_AudioData.SetText6(line(1));
        m_AudioData.SetText7(line(2));
        m_AudioData.SetText8(line(3));
        break;
    case Reply::kItemText1:
        m_AudioData.SetText1(line(0));
        m_AudioData.SetText2(line(1));
        m_AudioData.SetText3(line(2));
        m_AudioData.SetText4(line(3));
        break;
    case Reply::kItemText3:
        m_AudioData.SetText9(Reply::TrimRight(Reply::CleanText(p.first(7))));
        break;
    case Reply::kItemBacklight:
        m_AudioData.SetBacklight(p[0]);
        break;
    case Reply::kItemSearch:
        return OnSearchReply();
    case Reply::kItemTemperature:
        m_AudioData.SetTemperature(p[0]);
        Notify(Wm::WM_SYSDATA_RECEIVED, Reply::kItemTemperature);
        break;
    case Reply::kItemIdent: {
        const std::string text(p.begin(), p.begin() + 13);
        m_strDeviceIdent = Reply::TrimRight(text.substr(0, 4) + text.substr(8, 5));
        m_strDeviceTypeCode = Reply::TrimRight(text.substr(4, 4));
        Notify(Wm::WM_IDENT_RECEIVED, Reply::kItemIdent);
        break;
    }
    default:
        break;
    }
    if (!unsolicited)
        RemoveAnsweredFront();
    return true;
}

bool CCommand::OnSearchReply()
{
    const auto p = Payload();
    const int id = p[0];
    const bool modelMatches = p[1] == m_nModel;
    const CSendData* front = GetFront();
    if (front && front->GetTypeQuery()) {
        Notify(Wm::WM_DEVICETYPE_RESULT, modelMatches ? 1 : 0);
        RemoveAnsweredFront();
        return true;
    }
    if (modelMatches && id >= 1 && id <= DEVICE_ID_COUNT)
        g_DeviceIdTable[id - 1] = static_cast<std::uint16_t>(id);
    if (id == DEVICE_ID_COUNT && m_pSearchDlg)
        m_pSearchDlg->OnLinkNotice(Wm::WM_SEARCH_DONE, 0);
    // A late answer must not take the next probe off before it is sent, and
    // ID 0 (no device) answers no probe: a frame that probes nothing has probe ID 0.
    front = GetFront();
    if (front && id != 0 && front->GetProbeId() == id)
        RemoveAnsweredFront();
    return true;
}
