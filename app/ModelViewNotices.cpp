// What the form does with its link's notices: the processor's data goes into
// the document's image and program slots and onto the controls, and a
// processor of another model or identity is refused.
//
// The link calls these inside its receive handler. Whatever waits for the
// user (a message box, the save dialog after a read of all programs) is
// queued, so replies go on flowing while it is open.

#include "app/ModelView.h"

#include "model/AudioData.h"
#include "model/DataDefine.h"
#include "model/Message.h"
#include "model/ProgramsFile.h"
#include "model/Wyx48Doc.h"

#include <QMetaObject>

QString CModelView::WithProgramName(const QString& prefix) const
{
    // The name is the processor's bytes, shown as Latin-1.
    return prefix + QString::fromLatin1(m_pAudio->GetName());
}

void CModelView::ShowMessagesLater(std::vector<std::string> texts)
{
    // One queued call for all, so they appear in this order.
    QMetaObject::invokeMethod(
        this,
        [texts = std::move(texts)] {
            for (const std::string& text : texts)
                ShowMessage(text);
        },
        Qt::QueuedConnection);
}

void CModelView::OnCurrentProgramReceived()
{
    m_pAudio = &GetDoc()->m_AudioData;
    CAudio_Data& received = m_cmd.GetAudioData();
    // Only the channels the model has; the others keep what they hold.
    for (int i = 0; i < m_info.inputs; ++i)
        m_pAudio->GetInData(i)->CopyFrom(*received.GetInData(i));
    for (int i = 0; i < m_info.outputs; ++i)
        m_pAudio->GetOutData(i)->CopyFrom(*received.GetOutData(i));
    // Two blanks between the model and the program's name.
    emit CaptionChanged(WithProgramName(QString::fromLatin1(m_info.caption) + QStringLiteral("  ")));
    UpdateAllControls();
    m_Graph.DrawGraph();
}

void CModelView::OnProgramReceived(int slot)
{
    if (slot < 1 || slot > ProgramsFile::kProgramCount)
        return;
    ProgramRecord& received = m_cmd.GetProgramImage();
    received.name = m_strProgName[slot];
    GetDoc()->m_Programs[slot - 1] = received;
    if (slot != ProgramsFile::kProgramCount || m_bSaveProgramsAsked)
        return;
    // The 30 programs are in the document: the user is asked for a file
    // once, whatever notices come in while the dialog is open.
    m_bSaveProgramsAsked = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            SaveProgramsFile();
            m_bSaveProgramsAsked = false;
        },
        Qt::QueuedConnection);
}

void CModelView::OnSystemDataReceived(int)
{
    UpdateFromSystemData();
}

void CModelView::UpdateFromSystemData()
{
    m_pAudio = &GetDoc()->m_AudioData;
    CAudio_Data& image = *m_pAudio;
    const CAudio_Data& received = m_cmd.GetAudioData();
    image.SetText1(received.GetText1());
    image.SetText2(received.GetText2());
    image.SetText3(received.GetText3());
    image.SetText4(received.GetText4());
    image.SetText5(received.GetText5());
    image.SetText6(received.GetText6());
    image.SetText7(received.GetText7());
    image.SetText8(received.GetText8());
    image.SetText9(received.GetText9());
    image.SetBacklight(received.GetBacklight());
    image.SetReserved(received.GetReserved());
    image.SetTemperature(received.GetTemperature());
    image.SetFrequency(received.GetFrequency());
    image.SetValue4(received.GetValue4());
    image.SetName(received.GetName());
    // The source reported in system item 1 is the one that stays; the form
    // shows it with the current program that follows.
    image.SetInputSource(m_cmd.GetInputSource());
    const auto& names = m_cmd.GetProgramNames();
    std::copy(names.begin(), names.end(), m_strProgName.begin());
}

void CModelView::OnIdentReceived(int)
{
    std::vector<std::string> texts;
    if (m_cmd.GetDeviceIdent() != g_strDeviceIdent)
        texts.emplace_back("Device is error!");
    if (m_cmd.GetDeviceTypeCode() != *m_info.typeCode)
        texts.emplace_back("DeviceType is error!");
    if (texts.empty())
        return;
    CloseConnection();
    ShowMessagesLater(std::move(texts));
}

void CModelView::OnDeviceTypeResult(int match)
{
    if (match != 0)
        return;
    CloseConnection();
    ShowMessagesLater({"Device Type Error!"});
}
