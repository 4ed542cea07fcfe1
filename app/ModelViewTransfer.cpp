// Whole programs between the form and the processor: sending the image as
// the live or a stored program, reading all 30 stored programs, sending 30
// programs from a file, copying a channel and sending one system setting.
//
// A transfer queues its whole batch at once and runs the transfer box; the
// send service on timer 2 transmits the frames one by one and clears the
// waiting flag when the batch's end-marked frame has gone out, which closes
// the box. Every batch moves all 4 inputs and 8 outputs, whatever the model.

#include "app/ModelView.h"

#include "link/SendData.h"
#include "link/WireFrame.h"
#include "model/AudioData.h"
#include "model/ProgramsFile.h"
#include "model/Wyx48Doc.h"

#include <array>

namespace {
// Inputs A and B go quiet while a live program arrives.
constexpr int kMutedWhileSent = 2;
}  // namespace

bool CModelView::QueueFrame(std::unique_ptr<CSendData> frame, FrameMark mark)
{
    if (!frame)
        return false;
    if (mark != kNoMark)
        frame->SetBulk(1);
    if (mark == kBulkLastOfUpload)
        frame->SetLastOfUpload(1);
    if (mark == kBulkLastOfDownload)
        frame->SetLastOfDownload(1);
    m_cmd.AddRequest(std::move(frame));
    return true;
}

bool CModelView::QueueOutChannels(const CAudio_Data& image, int slot)
{
    bool queued = true;
    for (int i = 0; i < image.GetOutCount(); ++i)
        queued = QueueFrame(image.MakeOutChannelPacket(slot, i), kBulk) && queued;
    return queued;
}

bool CModelView::QueueInChannels(const CAudio_Data& image, int slot, bool lastOfBatch)
{
    bool queued = true;
    for (int i = 0; i < image.GetInCount(); ++i) {
        const bool last = lastOfBatch && i == image.GetInCount() - 1;
        queued = QueueFrame(image.MakeInChannelPacket(slot, i), last ? kBulkLastOfDownload : kBulk) && queued;
    }
    return queued;
}

void CModelView::RunTransferBox()
{
    m_bWaiting = true;
    m_DisplayDlg.DoModal();
    // The box may have closed because the send service gave up, or a notice
    // closed the connection under it: nothing here counts on the link.
}

void CModelView::SendProgramToDevice(int slot)
{
    if (!m_bConnected || slot < 0 || slot > ProgramsFile::kProgramCount)
        return;
    CAudio_Data& image = *m_pAudio;
    emit CaptionChanged(WithProgramName(QString::fromLatin1(m_info.sendCaption)));
    QueueFrame(image.MakeProgramNamePacket(slot), kNoMark);
    if (slot != 0) {
        QueueOutChannels(image, slot);
    } else {
        // Level frames mute inputs A and B first; the image keeps their real
        // mute and level flag, which the input records then carry.
        std::array<std::uint8_t, kMutedWhileSent> mute{};
        std::array<bool, kMutedWhileSent> changed{};
        for (int i = 0; i < kMutedWhileSent; ++i) {
            CAudio_InData& in = *image.GetInData(i);
            mute[i] = in.GetMute();
            changed[i] = in.IsLevelChanged();
            in.SetMute(0);
            QueueFrame(image.MakeInLevelPacket(i), kNoMark);
        }
        QueueOutChannels(image, slot);
        for (int i = 0; i < kMutedWhileSent; ++i) {
            CAudio_InData& in = *image.GetInData(i);
            in.SetMute(mute[i]);
            in.SetLevelChanged(changed[i]);
        }
    }
    if (QueueInChannels(image, slot, true))
        RunTransferBox();
}

bool CModelView::QueueProgramRead(int slot, int group, bool lastOfBatch)
{
    bool queued = true;
    for (int i = 0; i < m_pAudio->GetInCount(); ++i) {
        const int code = m_pAudio->GetInData(i)->GetChannelCode();
        queued = QueueFrame(m_pAudio->MakeChannelReadPacket(slot, Wire::kAreaInput, code, group), kBulk) && queued;
    }
    for (int i = 0; i < m_pAudio->GetOutCount(); ++i) {
        const bool last = lastOfBatch && i == m_pAudio->GetOutCount() - 1;
        const int code = m_pAudio->GetOutData(i)->GetChannelCode();
        queued = QueueFrame(m_pAudio->MakeChannelReadPacket(slot, Wire::kAreaOutput, code, group),
                            last ? kBulkLastOfUpload : kBulk) && queued;
    }
    return queued;
}

void CModelView::ReadProgramFromDevice(int slot)
{
    if (!m_bConnected)
        return;
    if (QueueProgramRead(slot, Wire::kGroupWhole, true))
        RunTransferBox();
}

void CModelView::ReadAllProgramsFromDevice()
{
    if (!m_bConnected)
        return;
    // Group 0x77 parses each reply into the link's program image; the last
    // output of a program raises the stored-program notice.
    bool queued = true;
    for (int slot = 1; slot <= ProgramsFile::kProgramCount; ++slot)
        queued = QueueProgramRead(slot, Wire::kGroupProgramImage, slot == ProgramsFile::kProgramCount) && queued;
    if (queued)
        RunTransferBox();
}

void CModelView::SendProgramsFromFile()
{
    if (!m_bConnected || !LoadProgramsFile())
        return;
    // The file may have taken long to choose: the link can have gone since.
    if (!m_bConnected)
        return;
    CWyx48Doc& doc = *GetDoc();
    auto work = std::make_unique<CAudio_Data>();
    work->SetModel(m_info.model);
    bool queued = true;
    for (int p = 0; p < ProgramsFile::kProgramCount; ++p) {
        const int slot = p + 1;
        work->LoadProgramRecord(doc.m_Programs[p]);
        work->SetDeviceId(m_pAudio->GetDeviceId());
        m_strProgName[slot] = work->GetName();
        QueueFrame(work->MakeProgramNamePacket(slot), kNoMark);
        queued = QueueOutChannels(*work, slot) && queued;
        queued = QueueInChannels(*work, slot, slot == ProgramsFile::kProgramCount) && queued;
    }
    if (queued)
        RunTransferBox();
}

void CModelView::CopyChannel(int source, int target, bool output)
{
    m_pAudio = &GetDoc()->m_AudioData;
    // Inputs and outputs alike: the target takes every setting and filter of
    // the source, goes out as the live program's channel, and its strip (when
    // the form shows it) follows.
    auto copy = [&](auto* from, auto* to, auto makeFrame, CChannelStrip* strip, int gainMax) {
        if (!from || !to)
            return;
        to->CopyFrom(*from);
        to->UpdateCurve();
        if (m_bConnected)
            QueueFrame((m_pAudio->*makeFrame)(0, target), kNoMark);
        if (strip)
            ShowStrip(*strip, *to, gainMax);
        m_Graph.DrawGraph();
    };
    if (output)
        copy(m_pAudio->GetOutData(source), m_pAudio->GetOutData(target), &CAudio_Data::MakeOutChannelPacket,
             target >= 0 && target < m_info.outputs ? &OutStrip(target) : nullptr, m_info.outGainMax);
    else
        copy(m_pAudio->GetInData(source), m_pAudio->GetInData(target), &CAudio_Data::MakeInChannelPacket,
             target >= 0 && target < m_info.inputs ? &InStrip(target) : nullptr, m_info.inGainMax);
}

void CModelView::SendSystemSetting(int code)
{
    if (!m_bConnected)
        return;
    const CAudio_Data& image = *m_pAudio;
    switch (code) {
    case Wire::kCmdProgramName: QueueFrame(image.MakeProgramNamePacket(0), kNoMark); break;
    case Wire::kCmdSource: QueueFrame(image.MakeSourcePacket(), kNoMark); break;
    case Wire::kCmdText2: QueueFrame(image.MakeText2Packet(), kNoMark); break;
    case Wire::kCmdText1: QueueFrame(image.MakeText1Packet(), kNoMark); break;
    case Wire::kCmdText3: QueueFrame(image.MakeText3Packet(), kNoMark); break;
    case Wire::kCmdBacklight: QueueFrame(image.MakeBacklightPacket(), kNoMark); break;
    case Wire::kCmdTemperature: QueueFrame(image.MakeTemperaturePacket(), kNoMark); break;
    default: break;  // no setting of the interface dialog
    }
}
