// The connection in real time against the simulated processor on a
// pseudo-terminal, its replies paced at the line's 960 bytes/s: connecting
// the K480 form until its transfer box closes, and the device-ID search over
// a silent line and over a line with one device. Each reports its bound:
// a frame costs at least one 100 ms tick, or as many ticks as its reply
// takes on the line; a silent ID costs 5 ticks of 30 ms.
#include "app/ModelView.h"

#include "K480Form.h"
#include "app/ModelViewTestHook.h"
#include "dialogs/ConnectDlg.h"
#include "fake/FakeProcessor.h"
#include "link/EnumerateSerialPorts.h"
#include "model/DataDefine.h"
#include "model/Message.h"
#include "model/ModelValues.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr double kTickMs = 100.0;
constexpr double kSearchTickMs = 30.0;
constexpr int kTicksPerSilentId = 5;
constexpr int kLeadIn = 3;  // 0xFF bytes ahead of each reply

// A started program with the K480 form open and a processor on its line.
struct Bench {
    CK480FormApp program;
    CModelView* form = program.form;
    CFakeProcessor fake{kModelK480, 1};
    CMessageRecorder messages;  // a give-up would show, not block

    Bench()
    {
        fake.Start();
        fake.SetPaced(true);
    }
};

// The least a reply can take: one tick, or the ticks its bytes take at 960
// bytes/s when that is longer.
double FrameBoundMs(int replyBytes)
{
    const double lineMs = (replyBytes + kLeadIn) * 1000.0 / CFakeProcessor::kLineBytesPerSecond;
    return std::max(1.0, std::ceil(lineMs / kTickMs)) * kTickMs;
}

}  // namespace

static void BM_ConnectToEndOfTransferBox(benchmark::State& state)
{
    Bench b;
    // The box closes once the 48th frame is out: the 47 before it each wait
    // for their reply, the last costs its tick.
    constexpr int kConnectFrames = 48;
    double boundMs = 0;
    int replies = 0;
    QObject::connect(&b.fake, &CFakeProcessor::replySent, [&](const QByteArray& f) {
        if (++replies < kConnectFrames)
            boundMs += FrameBoundMs(static_cast<int>(f.size()));
    });
    for (auto _ : state) {
        boundMs = kTickMs;
        replies = 0;
        b.fake.ClearReceived();
        QElapsedTimer clock;
        clock.start();
        b.form->ConnectTo(b.fake.PortPath(), 1);  // returns when the transfer box has closed
        state.SetIterationTime(clock.elapsed() / 1000.0);
        state.counters["frames_sent"] = static_cast<double>(b.fake.Frames().size());
        state.counters["bound_s"] = boundMs / 1000.0;
        state.counters["connected"] = b.form->IsConnected() ? 1 : 0;
        b.form->CloseConnection();
    }
}
BENCHMARK(BM_ConnectToEndOfTransferBox)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

static void BM_SearchIds(benchmark::State& state, bool oneDevice)
{
    Bench b;
    if (!oneDevice)
        b.fake.SetSilent(true);
    qputenv(kExtraPortsVariable, b.fake.PortPath().toLocal8Bit());  // so that the dialog lists it
    for (auto _ : state) {
        CConnectDlg dlg(*b.form, ModelViewTestHook::Link(*b.form), ModelViewTestHook::Image(*b.form),
                        b.fake.PortPath());
        dlg.Create();
        QElapsedTimer clock;
        clock.start();
        dlg.OnSearchId();
        while (dlg.IsSearching())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(clock.elapsed() / 1000.0);
        state.counters["ids_found"] = dlg.GetDeviceId() != 0 ? 1 : 0;
        state.counters["probes_sent"] = static_cast<double>(b.fake.Frames().size());
    }
    qunsetenv(kExtraPortsVariable);
    const int silent = oneDevice ? DEVICE_ID_COUNT - 1 : DEVICE_ID_COUNT;
    // An answered ID: sent on one tick, the next probe on the next.
    state.counters["bound_s"] = (silent * kTicksPerSilentId + (DEVICE_ID_COUNT - silent)) * kSearchTickMs / 1000.0;
}
BENCHMARK_CAPTURE(BM_SearchIds, SilentLine, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchIds, OneDevice, true)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
