#include "dialogs/DataViewRows.h"

#include "model/AudioData.h"
#include "model/Filter.h"
#include "model/ModelValues.h"

#include <algorithm>
#include <array>

namespace {

using Rows = std::vector<CDataViewRow>;
using ChannelText = std::string (CAudio_Channel::*)() const;
using FilterText = std::string (CFilter::*)() const;

// Every output's EQ bands, the filters before its two crossovers.
constexpr int kOutEQBands = CAudio_OutData::kFilterCount - 2;

void Add(Rows& rows, std::string label, CDataViewRow::InText in = {}, CDataViewRow::OutText out = {})
{
    rows.push_back({std::move(label), std::move(in), std::move(out)});
}

// A row both kinds of channel fill with the same text.
void AddShared(Rows& rows, std::string label, ChannelText text)
{
    Add(
        rows, std::move(label), [text](const CAudio_Data&, const CAudio_InData& c) { return (c.*text)(); },
        [text](const CAudio_OutData& c) { return (c.*text)(); });
}

// The text of the channel's filter at index, or nothing where the channel
// has no such filter or (onlyPeaking) the filter is a shelf.
std::string FilterCell(const CAudio_Channel& c, int index, FilterText text, bool onlyPeaking)
{
    const CFilter* f = c.GetFilter(index);
    if (!f || (onlyPeaking && f->GetType() != FILTER_PEQ))
        return {};
    return (f->*text)();
}

// One block of rows per band either kind of channel shows.
void AddEQBlocks(Rows& rows, int inBands, int outBands)
{
    const int blocks = std::max(inBands, outBands);
    struct Field {
        const char* name;
        FilterText text;
        bool onlyPeaking;  // bandwidth and Q mean nothing for a shelf
    };
    static const Field kFields[] = {
        {"Type", &CFilter::GetTypeText, false}, {"Gain", &CFilter::GetGainText, false},
        {"Freq", &CFilter::GetFreqText, false}, {"BW", &CFilter::GetBandwidthText, true},
        {"Q", &CFilter::GetQText, true},
    };
    for (int band = 0; band < blocks; ++band) {
        for (const Field& field : kFields) {
            CDataViewRow::InText in;
            CDataViewRow::OutText out;
            if (band < inBands)
                in = [band, field](const CAudio_Data&, const CAudio_InData& c) {
                    return FilterCell(c, band, field.text, field.onlyPeaking);
                };
            if (band < outBands)
                out = [band, field](const CAudio_OutData& c) {
                    return FilterCell(c, band, field.text, field.onlyPeaking);
                };
            Add(rows, "EQ" + std::to_string(band + 1) + " " + field.name, std::move(in), std::move(out));
        }
        Add(rows, "");
    }
}

void AddRouting(Rows& rows, int inputs)
{
    using RouteText = std::string (CAudio_OutData::*)() const;
    static const std::array<RouteText, 4> kRoutes = {&CAudio_OutData::GetRouteAText, &CAudio_OutData::GetRouteBText,
                                                     &CAudio_OutData::GetRouteCText, &CAudio_OutData::GetRouteDText};
    for (int i = 0; i < inputs && i < static_cast<int>(kRoutes.size()); ++i) {
        const RouteText text = kRoutes[i];
        Add(rows, std::string("Src CH") + static_cast<char>('A' + i), {},
            [text](const CAudio_OutData& c) { return (c.*text)(); });
    }
}

void AddCrossovers(Rows& rows)
{
    struct Field {
        const char* label;
        FilterText text;
        bool lowPass;
    };
    static const Field kFields[] = {
        {"XType_LPF", &CFilter::GetFamilyText, true},  {"XFreq_LPF", &CFilter::GetFreqText, true},
        {"XSLope_LPF", &CFilter::GetSlopeText, true},  {"XType_HPF", &CFilter::GetFamilyText, false},
        {"XFreq_HPF", &CFilter::GetFreqText, false},   {"XSLope_HPF", &CFilter::GetSlopeText, false},
    };
    for (const Field& field : kFields)
        Add(rows, field.label, {}, [field](const CAudio_OutData& c) {
            const CFilter* f = field.lowPass ? c.GetLowPass() : c.GetHighPass();
            return f ? (f->*field.text)() : std::string();
        });
}

void AddCompressor(Rows& rows, bool full)
{
    using OutText = std::string (CAudio_OutData::*)() const;
    struct Field {
        const char* label;
        OutText text;
    };
    static const Field kTimes[] = {
        {"Threshold", &CAudio_OutData::GetThresholdText},
        {"Attack", &CAudio_OutData::GetAttackText},
        {"Release", &CAudio_OutData::GetReleaseText},
    };
    static const Field kKinds[] = {
        {"Clip Limit", &CAudio_OutData::GetLevel2Text},
        {"Ratio", &CAudio_OutData::GetRatioText},
        {"Compression Type", &CAudio_OutData::GetAutoText},
        {"Compression Mode", &CAudio_OutData::GetModeText},
    };
    auto add = [&rows](const Field& field) {
        Add(rows, field.label, {}, [text = field.text](const CAudio_OutData& c) { return (c.*text)(); });
    };
    for (const Field& field : kTimes)
        add(field);
    if (full)
        for (const Field& field : kKinds)
            add(field);
}

}  // namespace

std::vector<CDataViewRow> DataViewRows(int model)
{
    if (!IsModelCode(model))
        return {};
    const CModelValues& m = GetModelValues(model);
    const bool padded = m.padsDataView;
    Rows rows;
    AddShared(rows, "Name", &CAudio_Channel::GetNameText);
    if (m.inputSource)
        Add(rows, "InPut Source", [](const CAudio_Data& image, const CAudio_InData&) {
            return image.GetInputSourceText();
        });
    if (!m.clearsGates)
        Add(rows, "NoiseGate", [](const CAudio_Data&, const CAudio_InData& c) { return c.GetGateText(); });
    AddShared(rows, "Gain", &CAudio_Channel::GetGainText);
    AddShared(rows, "Polarity", &CAudio_Channel::GetPolarityText);
    AddShared(rows, "Delay", &CAudio_Channel::GetDelayText);
    AddShared(rows, "Mute", &CAudio_Channel::GetMuteText);
    AddEQBlocks(rows, m.inEQBands, kOutEQBands);
    AddRouting(rows, m.inputs);
    if (padded)
        Add(rows, "");
    AddCrossovers(rows);
    Add(rows, "");
    AddCompressor(rows, m.fullCompressor);
    if (padded)
        Add(rows, "");
    return rows;
}
