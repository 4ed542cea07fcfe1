/*
 * Fits the shared EQ dialog to one output: kInfo gives the base its template and control ids, and
 * the overrides supply the output's data, slot, caption and graph channel.
 */
#include "dialogs/OutEQDlg.h"

#include "controls/FStatic.h"
#include "model/AudioData.h"
#include "model/Filter.h"
#include "model/ModelValues.h"

namespace {

constexpr int kOutputs = 8;  // OUT1 to OUT8

}  // namespace

const CEQDlgInfo COutEQDlg::kInfo = {
    .templateId = 154,
    .bands = 6,
    .graphMode = kDisplayOutEQ,
    .ids = {.frame = 1216, .type = 1222, .slope = 1270, .freq = 2310, .freqSpin = 2320, .freqKnob = 2660,
            .bandwidth = 1246, .bandwidthSpin = 2330, .bandwidthKnob = 2670, .q = 2390, .qSpin = 2396,
            .gain = 1252, .gainSpin = 1258, .gainKnob = 2680, .off = 2610, .unit = 1240, .qLabel = 2402,
            .dbLabel = 1264, .hzLabel = {1229, 1235, 1236, 1237, 1238, 1239}},
};

COutEQDlg::COutEQDlg(CAudio_Data& data, CFStatic& graph, CChannelDlgHostRef host, QWidget* parent)
    : CEQDlg(kInfo, data, graph, std::move(host), parent)
{
}

CAudio_Channel* COutEQDlg::GetChannel() const
{
    // Gives null while there is no data image, so a caller has to allow for that.
    return m_pData ? m_pData->GetOutData(m_nChannel) : nullptr;
}

void COutEQDlg::ShowChannelOnGraph(CFStatic& graph) const
{
    graph.SetOutChannel(m_nChannel);
}

bool COutEQDlg::IsGraphOnChannel(const CFStatic& graph) const
{
    return graph.GetOutChannel() == m_nChannel;
}

QString COutEQDlg::ChannelCaption(int channel) const
{
    // Channels count from 0 but captions from 1: channel 0 gives "EQ>>OUT1" and 7 gives
    // "EQ>>OUT8", while -1 or 8 gives a null string.
    if (channel < 0 || channel >= kOutputs)
        return {};
    return QStringLiteral("EQ>>OUT%1").arg(channel + 1);
}

int COutEQDlg::OwnSlot(const CChannelDlgHost& host) const
{
    return host.OutEQSlot(m_nChannel);
}

int COutEQDlg::RefreshedGainKnob(const CFilter& band) const
{
    return band.GetGainIndex();
}
