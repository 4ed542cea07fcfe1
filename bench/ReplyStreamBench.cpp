// Reassembling and parsing one hour of the processor's replies as they come
// off the line: a meter reply on every 100 ms tick, an acknowledgement every
// ten seconds and a whole current-program read every five minutes, read in
// pieces of up to 150 bytes (and of 7). The line carries at most 960
// bytes/s; the counter "x_line" is how many times faster than that the link
// takes bytes (the library prints it as a rate, "/s").
#include "link/Command.h"
#include "link/ReplyReceiver.h"
#include "link/SendData.h"
#include "link/WireFrame.h"
#include "model/AudioData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr double kLineBytesPerSecond = 960;

void Append(std::vector<std::uint8_t>& stream, const std::vector<std::uint8_t>& frame)
{
    stream.insert(stream.end(), Wire::kLeadInCount, Wire::kLeadIn);
    stream.insert(stream.end(), frame.begin(), frame.end());
}

// The processor's data reply carrying the payload of a frame the image built.
std::vector<std::uint8_t> AsReply(const CSendData& sent)
{
    const std::uint8_t* f = sent.GetData();
    const Wire::FrameHeader h{Wire::kData, f[2], f[3], f[4], f[5], f[6]};
    return Wire::BuildFrame(h, f + Wire::kHeaderLength, f[Wire::kLengthByte]);
}

const std::vector<std::uint8_t>& HourOfReplies()
{
    static const std::vector<std::uint8_t> stream = [] {
        CAudio_Data image;
        image.SetDeviceId(1);
        std::vector<std::vector<std::uint8_t>> program;
        for (int i = 0; i < 4; ++i)
            program.push_back(AsReply(*image.MakeInChannelPacket(0, i)));
        for (int i = 0; i < 8; ++i)
            program.push_back(AsReply(*image.MakeOutChannelPacket(0, i)));
        const auto ack = Wire::BuildFrame({Wire::kAck, 1, 0, 0, 0, 0}, nullptr, 0);

        std::vector<std::uint8_t> s;
        std::vector<std::uint8_t> levels(12);
        for (int tick = 0; tick < 36000; ++tick) {
            for (int m = 0; m < 12; ++m)
                levels[m] = static_cast<std::uint8_t>((tick * 7 + m * 3) % 26);
            Append(s, Wire::BuildFrame({Wire::kData, 1, 0, Wire::kAreaSystem, Wire::kCmdMeter, 0}, levels.data(), 12));
            if (tick % 100 == 0)
                Append(s, ack);
            if (tick % 3000 == 0)
                for (const auto& record : program)
                    Append(s, record);
        }
        return s;
    }();
    return stream;
}

void Report(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["x_line"] = benchmark::Counter(static_cast<double>(bytes) / kLineBytesPerSecond,
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReassembleHour(benchmark::State& state)
{
    const auto& stream = HourOfReplies();
    for (auto _ : state) {
        CReplyReceiver rx;
        int frames = 0;
        for (std::size_t at = 0; at < stream.size(); at += CReplyReceiver::kBufferSize) {
            const auto n = std::min<std::size_t>(CReplyReceiver::kBufferSize, stream.size() - at);
            rx.Push(stream.data() + at, static_cast<int>(n), 0);
            while (!rx.Next().empty())
                ++frames;
        }
        benchmark::DoNotOptimize(frames);
    }
    Report(state, stream.size());
}
BENCHMARK(BM_ReassembleHour)->Unit(benchmark::kMillisecond);

void BM_ReassembleAndParseHour(benchmark::State& state)
{
    const auto& stream = HourOfReplies();
    const auto piece = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        CCommand link;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            const auto n = std::min(piece, stream.size() - at);
            link.ReceiveBytes(stream.data() + at, static_cast<int>(n));
        }
        benchmark::DoNotOptimize(link.GetMeter(11));
    }
    Report(state, stream.size());
}
BENCHMARK(BM_ReassembleAndParseHour)->Arg(150)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
