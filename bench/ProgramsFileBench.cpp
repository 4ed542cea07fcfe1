// Saving and loading the program files through the document.
#include "model/Wyx48Doc.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Gives every program, input and output a name, so that the programs file is measured with text in
// its name fields.
std::unique_ptr<CWyx48Doc> NamedDoc()
{
    auto doc = std::make_unique<CWyx48Doc>();
    for (ProgramRecord& r : doc->m_Programs) {
        r.name = "Program";
        for (InChannelRecord& in : r.inputs)
            in.name = "Input";
        for (OutChannelRecord& out : r.outputs)
            out.name = "Output";
    }
    return doc;
}

void BM_SaveProgramsFile(benchmark::State& state)
{
    auto doc = NamedDoc();
    // The document is built before the loop, so only saving is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(doc->SaveProgramsFile());
}
BENCHMARK(BM_SaveProgramsFile);

void BM_LoadProgramsFile(benchmark::State& state)
{
    auto doc = NamedDoc();
    // The input comes from the save routine itself, so no file on disk is needed and loading gets
    // bytes in the format the document writes.
    const CWyx48Doc::Bytes file = doc->SaveProgramsFile();
    // Each pass loads the same bytes into the same document.
    for (auto _ : state)
        benchmark::DoNotOptimize(doc->LoadProgramsFile(file));
}
BENCHMARK(BM_LoadProgramsFile);

void BM_SaveProgramFile(benchmark::State& state)
{
    // A document as constructed, without the names NamedDoc sets.
    CWyx48Doc doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.SaveProgramFile());
}
BENCHMARK(BM_SaveProgramFile);

void BM_LoadProgramFile(benchmark::State& state)
{
    CWyx48Doc doc;
    const CWyx48Doc::Bytes file = doc.SaveProgramFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.LoadProgramFile(file));
}
BENCHMARK(BM_LoadProgramFile);

}  // namespace
