#include "model/ProgramsFile.h"

#include "model/Archive.h"
#include "model/ModelValues.h"
#include "model/ValueLimits.h"

#include <cstdint>

namespace ProgramsFile {
namespace {

using namespace ValueLimits;

constexpr std::size_t kNameLength = 8;

template <class T>
T Read(CArchive& ar)
{
    T v{};
    ar >> v;
    return v;
}

std::uint16_t ReadXoverFreq(CArchive& ar)
{
    return static_cast<std::uint16_t>(Hold<int>(Read<std::uint16_t>(ar), kMinFreq, kMaxFreq));
}

std::string ReadName(CArchive& ar)
{
    std::string name = Read<std::string>(ar);
    if (name.size() > kNameLength)
        name.resize(kNameLength);
    return name;
}

template <class T>
T Upto(CArchive& ar, int max)
{
    return static_cast<T>(std::min<int>(Read<T>(ar), max));
}

// The band block puts the gain index before the frequency.
void StoreBand(CArchive& ar, const BandRecord& band)
{
    ar << band.gainIndex << static_cast<std::uint16_t>(band.frequency) << band.bandwidthIndex
       << band.slope << band.type;
}

void LoadBand(CArchive& ar, BandRecord& band, int model)
{
    BandRecord raw;
    ar >> raw.gainIndex;
    raw.frequency = static_cast<std::int16_t>(Read<std::uint16_t>(ar));
    ar >> raw.bandwidthIndex >> raw.slope >> raw.type;
    band = ClampedBand(raw, model);
}

// A channel's high-pass, then its low-pass.
template <class Record>
void StoreXovers(CArchive& ar, const Record& r)
{
    for (const XoverRecord* x : {&r.highPass, &r.lowPass})
        ar << x->frequency << x->family << x->slope;
}

template <class Record>
void LoadXovers(CArchive& ar, Record& r)
{
    for (XoverRecord* x : {&r.highPass, &r.lowPass}) {
        x->frequency = ReadXoverFreq(ar);
        x->family = Upto<std::uint8_t>(ar, kMaxFamily);
        x->slope = Upto<std::uint8_t>(ar, kMaxXoverSlope);
    }
}

// What input and output blocks begin with: bands, mute, polarity, delay, gain.
template <class Record>
void StoreLevel(CArchive& ar, const Record& r)
{
    for (const BandRecord& band : r.bands)
        StoreBand(ar, band);
    ar << r.mute << r.polarity << r.delay << r.gain;
}

template <class Record>
void LoadLevel(CArchive& ar, Record& r, int model, int maxGain)
{
    for (BandRecord& band : r.bands)
        LoadBand(ar, band, model);
    r.mute = Switch(Read<std::uint8_t>(ar));
    r.polarity = Switch(Read<std::uint8_t>(ar));
    r.delay = Upto<std::uint16_t>(ar, static_cast<int>(GetModelValues(model).delayMax));
    r.gain = Upto<std::uint16_t>(ar, maxGain);
}

void StoreInput(CArchive& ar, const InChannelRecord& in)
{
    StoreLevel(ar, in);
    ar << in.extra1 << in.extra2;
    StoreXovers(ar, in);
    ar << in.gateThreshold << in.gateOff << in.name;
}

void LoadInput(CArchive& ar, InChannelRecord& in, int model)
{
    LoadLevel(ar, in, model, GetModelValues(model).inGainMax);
    in.extra1 = Switch(Read<std::uint8_t>(ar));
    in.extra2 = Read<std::uint8_t>(ar);
    LoadXovers(ar, in);
    in.gateThreshold = Upto<std::uint8_t>(ar, GetModelValues(model).gateThresholdMax);
    in.gateOff = Read<std::uint8_t>(ar);
    in.name = ReadName(ar);
}

void StoreOutput(CArchive& ar, const OutChannelRecord& out)
{
    StoreLevel(ar, out);
    ar << out.route << out.spare;
    StoreXovers(ar, out);
    ar << out.threshold << out.attack << out.release << out.level2 << out.ratio << out.mode << out.autoTimes
       << out.name;
}

void LoadOutput(CArchive& ar, OutChannelRecord& out, int model)
{
    LoadLevel(ar, out, model, GetModelValues(model).outGainMax);
    out.route = Read<std::uint8_t>(ar);
    out.spare = Read<std::uint8_t>(ar);
    LoadXovers(ar, out);
    out.threshold = Upto<std::uint16_t>(ar, GetModelValues(model).maxStoredThreshold);
    out.attack = Upto<std::uint8_t>(ar, kMaxAttack);
    out.release = Upto<std::uint8_t>(ar, kMaxRelease);
    out.level2 = Upto<std::uint8_t>(ar, kMaxLevel2);
    out.ratio = Upto<std::uint8_t>(ar, kMaxRatio);
    out.mode = Switch(Read<std::uint8_t>(ar));
    out.autoTimes = Switch(Read<std::uint8_t>(ar));
    out.name = ReadName(ar);
}

}  // namespace

void StoreProgram(CArchive& ar, const ProgramRecord& program)
{
    ar << program.name;
    for (const InChannelRecord& in : program.inputs)
        StoreInput(ar, in);
    for (const OutChannelRecord& out : program.outputs)
        StoreOutput(ar, out);
}

void LoadProgram(CArchive& ar, ProgramRecord& program, int model)
{
    program.name = Read<std::string>(ar);
    for (InChannelRecord& in : program.inputs)
        LoadInput(ar, in, model);
    for (OutChannelRecord& out : program.outputs)
        LoadOutput(ar, out, model);
}

void ClearGates(ProgramRecord& program)
{
    for (InChannelRecord& in : program.inputs) {
        in.gateThreshold = 0;
        in.gateOff = 0;
    }
}

}  // namespace ProgramsFile
