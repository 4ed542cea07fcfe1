/*
 * Supplies what the shared EQ dialog needs to work on an input: its data, caption, graph channel,
 * slot and control identifiers. The overrides read m_nChannel at each call, so they follow the
 * channel selected in the base class.
 */
#include "dialogs/InEQDlg.h"

#include "controls/FStatic.h"
#include "model/AudioData.h"
#include "model/BandGainScale.h"
#include "model/Filter.h"
#include "model/ModelValues.h"

namespace {

constexpr int kInputs = 4;  // CH A to CH D

}  // namespace

// The base class keeps a reference to this table, so it has to outlive every dialog. The Hz labels
// are listed singly because their identifiers are unevenly spaced.
const CEQDlgInfo CInEQDlg::kInfo = {
    .templateId = 153,
    .bands = 8,
    .graphMode = kDisplayInEQ,
    .ids = {.frame = 2270, .type = 2170, .slope = 2210, .freq = 2180, .freqSpin = 2230, .freqKnob = 2630,
            .bandwidth = 2190, .bandwidthSpin = 2240, .bandwidthKnob = 2640, .q = 2360, .qSpin = 2380,
            .gain = 2200, .gainSpin = 2250, .gainKnob = 2650, .off = 2620, .unit = 2280, .qLabel = 2370,
            .dbLabel = 2260, .hzLabel = {1154, 1160, 1167, 1174, 1182, 1190, 1198, 1206}},
};

CInEQDlg::CInEQDlg(CAudio_Data& data, CFStatic& graph, CChannelDlgHostRef host, QWidget* parent)
    : CEQDlg(kInfo, data, graph, std::move(host), parent)
{
}

CAudio_Channel* CInEQDlg::GetChannel() const
{
    return m_pData ? m_pData->GetInData(m_nChannel) : nullptr;
}

void CInEQDlg::ShowChannelOnGraph(CFStatic& graph) const
{
    graph.SetInChannel(m_nChannel);
}

bool CInEQDlg::IsGraphOnChannel(const CFStatic& graph) const
{
    return graph.GetInChannel() == m_nChannel;
}

// Channel 2 gives "EQ>>CH C"; numbers outside 0 to 3 give an empty string.
QString CInEQDlg::ChannelCaption(int channel) const
{
    if (channel < 0 || channel >= kInputs)
        return {};
    return QStringLiteral("EQ>>CH %1").arg(QChar('A' + channel));
}

int CInEQDlg::OwnSlot(const CChannelDlgHost& host) const
{
    return host.InEQSlot(m_nChannel);
}

int CInEQDlg::ShownBands() const
{
    // The K360 and K240 show six of the eight, as their graph does.
    return m_pData ? GetModelValues(m_pData->GetModel()).inEQBands : kInfo.bands;
}

// Only the knob's position is chosen here; the filter keeps its gain.
int CInEQDlg::RefreshedGainKnob(const CFilter& band) const
{
    return band.GetBypass() ? BandGainScale::kZeroDbIndex : band.GetGainIndex();
}
