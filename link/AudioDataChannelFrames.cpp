// The device image's channel frames: whole channels and parameter groups.
#include "link/ImageFrame.h"
#include "link/WireScale.h"

#include "model/CompressorScale.h"
#include "model/Filter.h"

#include <type_traits>

using ImageFrame::Packet;
using ImageFrame::PutBand;

// Bypass has no field of its own: it goes into the gain conversion together with the gain index.
// The fields take 8 bytes, and both the whole-channel and the band frames use this layout.
void ImageFrame::PutBand(Wire::CFramePayload& p, const CFilter& band, int model)
{
    p.Put16(band.GetFrequency());
    p.Put16(Wire::BandGainToWire(band.GetGainIndex(), band.GetBypass() != 0));
    p.Put16(Wire::BandwidthToWire(model, band.GetBandwidthIndex()));
    p.Put8(band.GetSlopeByte()).Put8(band.GetTypeByte());
}

namespace {

constexpr int kNameBytes = 8;

void PutBands(Wire::CFramePayload& p, const CAudio_Channel& ch, int model)
{
    // The last two filters are left out, as the crossovers go out through PutXovers(). With 9
    // filters, j runs from 0 to 6.
    for (int j = 0; j < ch.GetFilterCount() - 2; ++j)
        PutBand(p, *ch.GetFilter(j), model);
}

void PutName(Wire::CFramePayload& p, const CAudio_Channel& ch)
{
    const auto& name = ch.GetNameBytes();
    // Copies exactly kNameBytes bytes without looking for a terminator, so the stored name must be
    // at least that long.
    p.PutBytes(reinterpret_cast<const std::uint8_t*>(name.data()), kNameBytes);
}

void PutLevel(Wire::CFramePayload& p, const CAudio_Channel& ch, int model)
{
    p.Put8(ch.GetMute()).Put8(ch.GetPolarity());
    p.Put16(Wire::ChannelGainToWire(model, ch.GetGain())).Put16(static_cast<int>(ch.GetDelay()));
}

// Both crossovers; a group frame carries the frequency released so far, the
// whole channel the frequency itself.
void PutXovers(Wire::CFramePayload& p, const CAudio_Channel& ch, bool sentFrequency)
{
    // High-pass first, then low-pass, 4 bytes each.
    for (const CFilter* f : {ch.GetHighPass(), ch.GetLowPass()})
        p.Put16(sentFrequency ? f->GetSentFreq() : f->GetFrequency()).Put8(f->GetFamilyByte()).Put8(f->GetSlopeByte());
}

// In automatic mode the attack follows the high-pass and the release is fixed.
void PutCompressor(Wire::CFramePayload& p, const CAudio_OutData& out)
{
    // Only the value 1 counts as automatic. The stored attack and release stay untouched; just the
    // bytes sent are replaced.
    const bool automatic = out.GetAuto() == 1;
    p.Put16(out.GetThreshold());
    p.Put8(automatic ? out.GetAutoAttack() : out.GetAttack());
    p.Put8(automatic ? CompressorScale::kAutoRelease : out.GetRelease());
    p.Put8(out.GetLevel2()).Put8(out.GetRatio()).Put8(out.GetCompMode()).Put8(out.GetAuto());
}

// A group frame of channel ch (none when ch is outside its route): `fill`
// writes the payload and gives the group code.
template <typename Channel, typename Fill>
std::unique_ptr<CSendData> GroupFrame(const CAudio_Data& image, const Channel* ch, Fill fill)
{
    if (!ch)
        return nullptr;
    // A channel type other than CAudio_InData is addressed as an output.
    constexpr int area = std::is_same_v<Channel, CAudio_InData> ? Wire::kAreaInput : Wire::kAreaOutput;
    Wire::CFramePayload p;
    // fill must run before Packet(), since it both writes p and returns the group code.
    const int group = fill(p, *ch);
    return Packet(image, Wire::kWrite, 0, area, ch->GetChannelCode(), group, p);
}

// A band frame: the band's own band number is the group.
template <typename Channel>
std::unique_ptr<CSendData> BandFrame(const CAudio_Data& image, const Channel* ch, int j)
{
    // The test for ch comes first, so the filter count is not read through a null pointer. With 9
    // filters, j = 6 is the last accepted and 7 gives no band.
    const CFilter* band = ch && j >= 0 && j < ch->GetFilterCount() - 2 ? ch->GetFilter(j) : nullptr;
    // Passing a null channel for a missing band makes GroupFrame() return before the lambda would
    // dereference band.
    return GroupFrame(image, band ? ch : nullptr, [&](Wire::CFramePayload& p, const Channel&) {
        PutBand(p, *band, image.GetModel());
        return band->GetBandNumberByte();
    });
}

}  // namespace

// The order of the calls is the layout of the frame: bands, level, two zeros, crossovers, gate,
// name. The slot comes from the caller, whereas group frames use 0.
std::unique_ptr<CSendData> CAudio_Data::MakeInChannelPacket(int slot, int i) const
{
    const CAudio_InData* in = GetInData(i);
    if (!in)
        return nullptr;
    Wire::CFramePayload p;
    PutBands(p, *in, GetModel());
    PutLevel(p, *in, GetModel());
    p.PutZeros(2);  // device bytes 70 and 71 go out as 0
    PutXovers(p, *in, false);
    // A gate that is off goes out with threshold 0 here, whereas MakeInGatePacket() sends the
    // stored value.
    p.Put8(in->GetGateOff() ? 0 : in->GetGateThreshold()).Put8(in->GetGateOff()).PutZeros(6);
    PutName(p, *in);
    return Packet(*this, Wire::kWrite, slot, Wire::kAreaInput, in->GetChannelCode(), Wire::kGroupWhole, p);
}

std::unique_ptr<CSendData> CAudio_Data::MakeOutChannelPacket(int slot, int i) const
{
    const CAudio_OutData* out = GetOutData(i);
    if (!out)
        return nullptr;
    Wire::CFramePayload p;
    PutBands(p, *out, GetModel());
    PutLevel(p, *out, GetModel());
    // The route and a zero byte take the two places that an input frame fills with zeros.
    p.Put8(out->GetRoute()).Put8(0);
    PutXovers(p, *out, false);
    // The compressor block is 8 bytes, as long as an input's gate block, so the name follows at
    // the same distance from the crossovers.
    PutCompressor(p, *out);
    PutName(p, *out);
    return Packet(*this, Wire::kWrite, slot, Wire::kAreaOutput, out->GetChannelCode(), Wire::kGroupWhole, p);
}

std::unique_ptr<CSendData> CAudio_Data::MakeInNamePacket(int i) const
{
    return GroupFrame(*this, GetInData(i), [](Wire::CFramePayload& p, const CAudio_InData& in) {
        PutName(p, in);
        return in.GetNameGroupCode();
    });
}

std::unique_ptr<CSendData> CAudio_Data::MakeInLevelPacket(int i) const
{
    return GroupFrame(*this, GetInData(i), [this](Wire::CFramePayload& p, const CAudio_InData& in) {
        PutLevel(p, in, GetModel());
        // These zeros stand where an output's level frame carries its route.
        p.PutZeros(2);
        return in.GetLevelGroupCode();
    });
}

// While a crossover steps toward its target, this sends the step reached, not the target itself.
std::unique_ptr<CSendData> CAudio_Data::MakeInXoverPacket(int i) const
{
    return GroupFrame(*this, GetInData(i), [](Wire::CFramePayload& p, const CAudio_InData& in) {
        PutXovers(p, in, true);
        return in.GetXoverGroupCode();
    });
}

// The threshold goes out as stored, also while the gate is off.
std::unique_ptr<CSendData> CAudio_Data::MakeInGatePacket(int i) const
{
    return GroupFrame(*this, GetInData(i), [](Wire::CFramePayload& p, const CAudio_InData& in) {
        p.Put8(in.GetGateThreshold()).Put8(in.GetGateOff()).PutZeros(6);
        return in.GetGateGroupCode();
    });
}

std::unique_ptr<CSendData> CAudio_Data::MakeInBandPacket(int i, int j) const
{
    return BandFrame(*this, GetInData(i), j);
}

std::unique_ptr<CSendData> CAudio_Data::MakeOutNamePacket(int i) const
{
    return GroupFrame(*this, GetOutData(i), [](Wire::CFramePayload& p, const CAudio_OutData& out) {
        PutName(p, out);
        return out.GetNameGroupCode();
    });
}

// The route has no group of its own here: outside the whole-channel frame it goes out with the
// level.
std::unique_ptr<CSendData> CAudio_Data::MakeOutLevelPacket(int i) const
{
    return GroupFrame(*this, GetOutData(i), [this](Wire::CFramePayload& p, const CAudio_OutData& out) {
        PutLevel(p, out, GetModel());
        p.Put8(out.GetRoute()).Put8(0);
        return out.GetLevelGroupCode();
    });
}

std::unique_ptr<CSendData> CAudio_Data::MakeOutXoverPacket(int i) const
{
    return GroupFrame(*this, GetOutData(i), [](Wire::CFramePayload& p, const CAudio_OutData& out) {
        PutXovers(p, out, true);
        return out.GetXoverGroupCode();
    });
}

std::unique_ptr<CSendData> CAudio_Data::MakeOutCompPacket(int i) const
{
    return GroupFrame(*this, GetOutData(i), [](Wire::CFramePayload& p, const CAudio_OutData& out) {
        PutCompressor(p, out);
        return out.GetCompGroupCode();
    });
}

// A j outside the EQ bands, or an i for which GetOutData() has no channel, gives nullptr.
std::unique_ptr<CSendData> CAudio_Data::MakeOutBandPacket(int i, int j) const
{
    return BandFrame(*this, GetOutData(i), j);
}
