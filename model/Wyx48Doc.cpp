#include "model/Wyx48Doc.h"

#include "model/Archive.h"
#include "model/AudioInData.h"
#include "model/BandGainScale.h"
#include "model/ModelValues.h"

#include <memory>

namespace {

// Stored-program slots before the first read from the processor or the first
// file load: every channel on, inverted, at the K480's 0 dB gain code, with
// flat bands at 1000 Hz and open crossovers, and no names. Every value lies within the
// ranges of all three models, so such slots survive a file round trip.
template <class Record>
void FillChannelDefaults(Record& r)
{
    for (BandRecord& band : r.bands)
        band = BandRecord{1000, BandGainScale::kZeroDbIndex, 0, 0, 0};
    r.mute = 1;
    r.polarity = 1;
    r.delay = 0;
    r.gain = static_cast<std::uint16_t>(GetModelValues(kModelK480).zeroDbGain);
    r.highPass = XoverRecord{20, 2, 0};
    r.lowPass = XoverRecord{20000, 2, 0};
}

ProgramRecord DefaultProgram()
{
    ProgramRecord program;
    for (InChannelRecord& in : program.inputs)
        FillChannelDefaults(in);
    for (OutChannelRecord& out : program.outputs) {
        FillChannelDefaults(out);
        out.route = 1;
        out.threshold = 80;
    }
    return program;
}

}  // namespace

CWyx48Doc::CWyx48Doc() : m_WorkProgram(DefaultProgram())
{
    m_Programs.fill(m_WorkProgram);
}

void CWyx48Doc::SetModel(int model)
{
    m_nModel = model;
    for (int i = 0; i < m_AudioData.GetInCount(); ++i)
        m_AudioData.GetInData(i)->SetGateThreshold(0);
}

bool CWyx48Doc::OnNewDocument()
{
    m_strTitle.clear();
    return true;
}

void CWyx48Doc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        m_AudioData.Serialize(ar);
        return;
    }
    // Read and check the whole file on a scratch image of the same model
    // first; only a file that passes is then loaded into the document's image,
    // whose channels the form and its dialogs hold pointers to.
    const std::size_t start = ar.Position();
    auto scratch = std::make_unique<CAudio_Data>();
    scratch->SetModel(m_AudioData.GetModel());
    scratch->Serialize(ar);
    if (ar.Failed() || ar.Remaining() != 0) {
        ar.Fail();
        return;
    }
    CArchive checked(Bytes(ar.Data().begin() + static_cast<std::ptrdiff_t>(start), ar.Data().end()));
    m_AudioData.Serialize(checked);
}

void CWyx48Doc::SerializePrograms(CArchive& ar)
{
    const bool clearGates = GetModelValues(m_nModel).clearsGates;
    if (ar.IsStoring()) {
        for (const ProgramRecord& slot : m_Programs) {
            m_WorkProgram = slot;
            if (clearGates)
                ProgramsFile::ClearGates(m_WorkProgram);
            ProgramsFile::StoreProgram(ar, m_WorkProgram);
        }
        return;
    }
    // The slots take the file over only once all 30 sections were read whole.
    auto loaded = std::make_unique<std::array<ProgramRecord, ProgramsFile::kProgramCount>>();
    for (ProgramRecord& program : *loaded) {
        ProgramsFile::LoadProgram(ar, program, m_nModel);
        if (clearGates)
            ProgramsFile::ClearGates(program);
    }
    if (ar.Failed() || ar.Remaining() != 0) {
        ar.Fail();
        return;
    }
    m_Programs = std::move(*loaded);
    m_WorkProgram = m_Programs.back();
}

namespace {

using Serializer = void (CWyx48Doc::*)(CArchive&);

CWyx48Doc::Bytes Save(CWyx48Doc& doc, Serializer serialize)
{
    CArchive ar;
    (doc.*serialize)(ar);
    return ar.TakeData();
}

bool Load(CWyx48Doc& doc, Serializer serialize, const CWyx48Doc::Bytes& data)
{
    CArchive ar(data);
    (doc.*serialize)(ar);
    return !ar.Failed();
}

}  // namespace

CWyx48Doc::Bytes CWyx48Doc::SaveProgramFile() { return Save(*this, &CWyx48Doc::Serialize); }
bool CWyx48Doc::LoadProgramFile(const Bytes& data) { return Load(*this, &CWyx48Doc::Serialize, data); }
CWyx48Doc::Bytes CWyx48Doc::SaveProgramsFile() { return Save(*this, &CWyx48Doc::SerializePrograms); }
bool CWyx48Doc::LoadProgramsFile(const Bytes& data) { return Load(*this, &CWyx48Doc::SerializePrograms, data); }
