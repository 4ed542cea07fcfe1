// Reading all 30 stored programs and sending 30 from a file, in real time:
// the K480 form connected to the simulated processor, which paces its
// replies at the line's 960 bytes/s, and the form's own 100 ms send service.
// Each transfer is timed from its start until its last reply is in, and
// compared with its bound: one frame per 100 ms tick at most, plus the time
// every reply takes on the line.
#include "app/ModelView.h"
#include "app/ModelViewTestHook.h"
#include "frame/FileDialog.h"

#include "K480Form.h"
#include "fake/FakeProcessor.h"
#include "link/SendData.h"
#include "model/Wyx48Doc.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double kTickSeconds = 0.1;

// Runs the event loop until done() holds or the time runs out.
bool Await(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

void RunTransfer(benchmark::State& state, bool readAll)
{
    CK480FormApp program;
    CModelView* form = program.form;
    CFakeProcessor fake(1, 1);
    if (!form || !fake.Start()) {
        state.SkipWithError("no form or no pseudo-terminal");
        return;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath("set.dat48");
    int saveAsked = 0;
    CFileDialog::Chooser previous = CFileDialog::SetChooser([&](const CFileDialog& dlg) {
        // The read-all's save prompt is cancelled; the send reads the file.
        if (!dlg.IsOpen()) {
            ++saveAsked;
            return QString();
        }
        return file;
    });
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        const CWyx48Doc::Bytes bytes = form->GetDoc()->SaveProgramsFile();
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    form->ConnectTo(fake.PortPath(), 1);
    Await([&] { return ModelViewTestHook::Link(*form).GetQueueCount() <= 1; }, 10000);
    fake.SetPaced(true);

    qint64 replyBytes = 0;
    int frames = 0;
    QObject::connect(&fake, &CFakeProcessor::replySent, [&](const QByteArray& f) {
        replyBytes += f.size() + Wire::kLeadInCount;
    });
    QObject::connect(&fake, &CFakeProcessor::frameReceived, [&](const QByteArray& f) {
        // The batch's frames, not the meter polls around them.
        frames += !(static_cast<std::uint8_t>(f[4]) == Wire::kAreaSystem && f[5] == Wire::kCmdMeter);
    });
    for (auto _ : state) {
        replyBytes = 0;
        frames = 0;
        saveAsked = 0;
        const auto start = std::chrono::steady_clock::now();
        if (readAll)
            form->ReadAllProgramsFromDevice();
        else
            form->SendProgramsFromFile();
        const bool done = Await(
            [&] {
                const CSendData* front = ModelViewTestHook::Link(*form).GetFront();
                return !form->IsConnected() || ((!front || !front->GetBulk()) && (!readAll || saveAsked > 0));
            },
            200000);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (!done || !form->IsConnected())
            state.SkipWithError("the transfer did not finish");
        state.SetIterationTime(elapsed.count());
        state.counters["frames"] = frames;
        state.counters["seconds"] = elapsed.count();
        state.counters["bound_s"] = frames * kTickSeconds + double(replyBytes) / CFakeProcessor::kLineBytesPerSecond;
    }
    CFileDialog::SetChooser(std::move(previous));
    form->CloseConnection();
}

}  // namespace

static void BM_ReadAllProgramsInLineTime(benchmark::State& state)
{
    RunTransfer(state, true);
}
static void BM_SendProgramsFromFileInLineTime(benchmark::State& state)
{
    RunTransfer(state, false);
}
BENCHMARK(BM_ReadAllProgramsInLineTime)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SendProgramsFromFileInLineTime)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
