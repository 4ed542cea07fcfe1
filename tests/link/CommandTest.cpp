#include "LinkFixture.h"

#include "link/ReplyParser.h"
#include "model/DataDefine.h"

#include <QCoreApplication>

namespace {

using namespace Wm;

QByteArray Put16(QByteArray r, int at, int v)
{
    r[at] = static_cast<char>(v & 0xFF);
    r[at + 1] = static_cast<char>(v >> 8);
    return r;
}

std::span<const std::uint8_t> Span(const QByteArray& b)
{
    return {reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())};
}

TEST_F(LinkTest, ConnectSequenceIsAnsweredAndParsed)
{
    link.AddRequest(TypeQuery());
    for (int slot = 0; slot <= 30; ++slot)
        link.AddRequest(Read(slot, Wire::kAreaSystem, Wire::kCmdProgramName));
    for (int cmd : {Wire::kCmdText2, Wire::kCmdBacklight, Wire::kCmdSource, Wire::kCmdTemperature})
        link.AddRequest(Read(0, Wire::kAreaSystem, cmd));
    fake.State().SetSystem(Wire::kCmdBacklight, QByteArray(1, 3));
    fake.State().SetSystem(Wire::kCmdSource, QByteArray("\x01\xE8\x03\x00\x00\x00\x00\x00", 8));
    fake.State().SetSystem(Wire::kCmdTemperature, QByteArray(1, 41));
    fake.State().SetSystem(Wire::kCmdText2, QByteArray(" \x01LINE 5\x7F\x80").leftJustified(20, ' ')
                                                 + QByteArray(20, ' ') + QByteArray("x").leftJustified(40, '\0'));

    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(owner.notices, (std::vector<std::pair<unsigned, int>>{{WM_DEVICETYPE_RESULT, 1}, {WM_SYSDATA_RECEIVED, 22}}));
    EXPECT_EQ(link.GetProgramNames()[0], "Live");
    EXPECT_EQ(link.GetProgramNames()[7], "Prog07");
    EXPECT_EQ(link.GetProgramNames()[30], "Prog30");
    EXPECT_EQ(link.GetAudioData().GetName(), "Live");
    CAudio_Data& rx = link.GetAudioData();
    EXPECT_EQ(rx.GetText5(), "LINE 5\x7F");
    EXPECT_EQ(rx.GetText6(), "");
    EXPECT_EQ(rx.GetText7(), "x");
    EXPECT_EQ(rx.GetBacklight(), 3);
    EXPECT_EQ(link.GetInputSource(), 1);
    EXPECT_EQ(rx.GetTemperature(), 41);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(LinkTest, DeviceTypeQueryReportsAForeignModel)
{
    fake.SetAnsweredModel(kModelK360);
    link.AddRequest(TypeQuery());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(owner.notices, (std::vector<std::pair<unsigned, int>>{{WM_DEVICETYPE_RESULT, 0}}));
}

TEST_F(LinkTest, CurrentProgramLandsInTheReceivingImage)
{
    QByteArray in = CFakeDeviceState::DefaultInRecord(2);
    in = Put16(Put16(Put16(in, 8, 2500), 10, 300 + 420), 12, 77);  // band 1
    in[14] = 1;
    in[15] = 2;
    in = Put16(Put16(in, 66, 700 + 123), 68, 4800);
    in[64] = 0;
    in[65] = 1;
    in[70] = 1;
    in[71] = 9;
    in = Put16(in, 72, 80);
    in[74] = 1;
    in[75] = 3;
    in = Put16(in, 76, 12000);
    in[80] = 100;
    in[81] = 0;
    in.replace(88, 8, QByteArray("Vox\x01    ", 8));
    fake.State().InRecord(0, 2) = in;
    QByteArray out = CFakeDeviceState::DefaultOutRecord(5);
    out = Put16(Put16(out, 50, 700 + 530), 64, 450);
    out[54] = 0x0B;
    out[66] = 30;
    out[67] = 2;
    out[69] = 4;
    out[70] = 1;
    out[71] = 1;
    fake.State().OutRecord(0, 5) = out;

    for (int i = 0; i < 4; ++i)
        link.AddRequest(Read(0, Wire::kAreaInput, i));
    for (int i = 0; i < 8; ++i)
        link.AddRequest(Read(0, Wire::kAreaOutput, i));
    int queuedAtNotice = -1;
    owner.onNotice = [&](unsigned, int) { queuedAtNotice = link.GetQueueCount(); };
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(owner.notices, (std::vector<std::pair<unsigned, int>>{{WM_CURPROGRAM_RECEIVED, 0}}));
    EXPECT_EQ(queuedAtNotice, 0);  // raised once output 8's read was removed

    const CAudio_InData& c = *link.GetAudioData().GetInData(2);
    const CFilter& band = *c.GetFilter(1);
    EXPECT_EQ(band.GetFreq(), 2500);
    EXPECT_EQ(band.GetGainIndex(), 420);
    EXPECT_EQ(band.GetBandwidthIndex(), 77);
    EXPECT_EQ(band.GetSlope(), 1);
    EXPECT_EQ(band.GetType(), 2);
    EXPECT_EQ(c.GetMute(), 0);
    EXPECT_EQ(c.GetPolarity(), 1);
    EXPECT_EQ(c.GetGain(), 123);
    EXPECT_EQ(c.GetDelay(), 4800u);
    EXPECT_EQ(c.GetExtra1(), 1);
    EXPECT_EQ(c.GetExtra2(), 9);
    EXPECT_EQ(c.GetHighPass()->GetFreq(), 80);
    EXPECT_EQ(c.GetHighPass()->GetFamily(), 1);
    EXPECT_EQ(c.GetHighPass()->GetSlope(), 3);
    EXPECT_EQ(c.GetLowPass()->GetFreq(), 12000);
    EXPECT_EQ(c.GetGateThreshold(), 100);
    EXPECT_EQ(c.GetGateOff(), 0);
    EXPECT_EQ(c.GetName(), "Vox");
    EXPECT_EQ(link.GetAudioData().GetInData(3)->GetName(), "D");

    const CAudio_OutData& o = *link.GetAudioData().GetOutData(5);
    EXPECT_EQ(o.GetGain(), 530);
    EXPECT_EQ(o.GetThreshold(), 450);
    EXPECT_EQ(o.GetRoute(), 0x0B);
    EXPECT_EQ(o.GetAttack(), 30);
    EXPECT_EQ(o.GetRelease(), 2);
    EXPECT_EQ(o.GetRatio(), 4);
    EXPECT_EQ(o.GetCompMode(), 1);
    EXPECT_EQ(o.GetAuto(), 1);
    EXPECT_EQ(o.GetLevel2(), 20);
    EXPECT_EQ(o.GetName(), "6");
}

TEST_F(LinkTest, StoredProgramLandsInTheReceivingRecord)
{
    fake.State().OutRecord(12, 3) = Put16(CFakeDeviceState::DefaultOutRecord(3), 64, 450);
    fake.State().InRecord(12, 1) = Put16(CFakeDeviceState::DefaultInRecord(1), 68, 999);
    for (int i = 0; i < 4; ++i)
        link.AddRequest(Read(12, Wire::kAreaInput, i, Wire::kGroupProgramImage));
    for (int i = 0; i < 8; ++i)
        link.AddRequest(Read(12, Wire::kAreaOutput, i, Wire::kGroupProgramImage));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(owner.notices, (std::vector<std::pair<unsigned, int>>{{WM_PROGRAM_RECEIVED, 12}}));

    const ProgramRecord& rec = link.GetProgramImage();
    InChannelRecord in1;
    ASSERT_TRUE(Reply::ReadInRecord(Span(fake.State().InRecord(12, 1)), 1, in1));
    EXPECT_EQ(rec.inputs[1], in1);
    EXPECT_EQ(rec.inputs[1].delay, 999);
    EXPECT_EQ(rec.outputs[3].threshold, 400);  // a stored program keeps at most 400
    EXPECT_EQ(rec.outputs[7].name, "8");
    // The live image is untouched.
    EXPECT_EQ(link.GetAudioData().GetInData(1)->GetDelay(), 0u);
}

TEST_F(LinkTest, ReceivingProgramStartsAtItsDefaults)
{
    const ProgramRecord& rec = link.GetProgramImage();
    EXPECT_EQ(rec.inputs[0].mute, 1);
    EXPECT_EQ(rec.inputs[0].polarity, 1);
    EXPECT_EQ(rec.inputs[3].gain, 400);
    EXPECT_EQ(rec.inputs[0].bands[5], (BandRecord{1000, 300, 0, 0, 0}));
    EXPECT_EQ(rec.outputs[7].route, 1);
    EXPECT_EQ(rec.outputs[7].lowPass.frequency, 30000);
    EXPECT_EQ(rec.outputs[7].threshold, 80);
    EXPECT_EQ(rec.name, "");
    for (int i = 0; i < DEVICE_ID_COUNT; ++i)
        ASSERT_EQ(g_DeviceIdTable[i], i + 1);
}

TEST_F(LinkTest, AcknowledgementRemovesExactlyTheAnsweredFrame)
{
    for (int ch = 0; ch < 3; ++ch)
        link.AddRequest(image.MakeInLevelPacket(ch));
    auto frontChannel = [&] { return link.GetFront()->GetData()[5]; };
    fake.SetAckCode(Wire::kAck2);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(link.GetQueueCount(), 0);
    EXPECT_EQ(fake.Frames().size(), 3);

    // A reply sent twice (after a resend) removes its frame once: the
    // second finds the next frame not yet transmitted and leaves it.
    for (int ch = 0; ch < 3; ++ch)
        link.AddRequest(image.MakeInLevelPacket(ch));
    fake.SetSilent(true);
    Transmit();
    fake.SendFrame({Wire::kAck, DeviceId(), 0, 0, 0, 0}, {});
    fake.SendFrame({Wire::kAck, DeviceId(), 0, 0, 0, 0}, {});
    fake.SendFrame({Wire::kData, DeviceId(), 0, Wire::kAreaSystem, Wire::kCmdMeter, 0}, QByteArray(12, 30));
    ASSERT_TRUE(WaitFor([&] { return link.GetMeter(11) == 25; }));
    ASSERT_EQ(link.GetQueueCount(), 2);
    EXPECT_EQ(frontChannel(), 1);
    EXPECT_EQ(link.GetFront()->GetPending(), 1);
}

TEST_F(LinkTest, ReplyBeforeTransmissionRemovesNothing)
{
    link.AddRequest(image.MakeInLevelPacket(0));
    fake.SendFrame({Wire::kAck, DeviceId(), 0, 0, 0, 0}, {});
    fake.SendFrame({Wire::kData, DeviceId(), 0, Wire::kAreaSystem, Wire::kCmdMeter, 0}, QByteArray(12, 30));
    ASSERT_TRUE(WaitFor([&] { return link.GetMeter(0) == 25; }));
    EXPECT_EQ(link.GetQueueCount(), 1);
    ASSERT_TRUE(RunQueue());
}

TEST_F(LinkTest, BadRepliesAreDroppedSilently)
{
    link.AddRequest(image.MakeInLevelPacket(0));
    link.AddRequest(image.MakeInLevelPacket(1));
    fake.CorruptReplies(1, CFakeProcessor::Corruption::CheckByte);
    Transmit();
    ASSERT_TRUE(WaitFor([&] { return fake.RepliesSent() == 1; }));
    fake.CorruptReplies(1, CFakeProcessor::Corruption::EndByte);
    link.TransmitFront();
    ASSERT_TRUE(WaitFor([&] { return fake.RepliesSent() == 2; }));
    fake.SendNoise(QByteArray::fromHex("00ff42b1b1ffff13aa55"));
    fake.SendFrame({0x54, DeviceId(), 0, 0, 0, 0}, {});
    fake.SendFrame({Wire::kData, DeviceId(), 0, 4, 0, 0}, QByteArray(8, '\0'));
    fake.SendFrame({Wire::kData, DeviceId(), 0, 0, 0, 0}, QByteArray(8, '\0'));
    fake.SendFrame({Wire::kAck, DeviceId(), 0, 0, 0, 0}, {});  // answers the front at last
    ASSERT_TRUE(WaitFor([&] { return link.GetQueueCount() == 1; }));
    Transmit();
    ASSERT_TRUE(WaitFor([&] { return link.GetQueueCount() == 0; }));
    EXPECT_TRUE(owner.notices.empty());
    EXPECT_TRUE(messages.Texts().empty());
}

class ChunkedLinkTest : public LinkTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChunkedLinkTest, RepliesSplitIntoChunksAreJoined)
{
    fake.SetChunkSize(GetParam());
    fake.State().InRecord(0, 0) = Put16(CFakeDeviceState::DefaultInRecord(0), 68, 321);
    link.AddRequest(Read(0, Wire::kAreaInput, 0));
    link.AddRequest(image.MakePollPacket());
    link.AddRequest(image.MakeOutLevelPacket(7));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(link.GetAudioData().GetInData(0)->GetDelay(), 321u);
    EXPECT_TRUE(WaitFor([&] { return owner.Count(WM_METER_RECEIVED) == 1; }));
}

INSTANTIATE_TEST_SUITE_P(Chunks, ChunkedLinkTest, ::testing::Values(1, 7));

TEST_F(LinkTest, RecordsOfTheWrongLengthStoreNothing)
{
    struct Case {
        int area;
        int group;
        int length;
        const char* message;
    };
    const Case cases[] = {
        {Wire::kAreaInput, 0, 95, "输入数据长度错误"},
        {Wire::kAreaInput, Wire::kGroupProgramImage, 97, "输入数据长度错误"},
        {Wire::kAreaOutput, 0, 79, nullptr},
        {Wire::kAreaOutput, Wire::kGroupProgramImage, 79, "接收输出数据长度错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        messages.Clear();
        // Output 8 would complete a program; as a bad record it raises nothing.
        const std::uint8_t channel = c.area == Wire::kAreaInput ? 3 : 7;
        link.AddRequest(Read(1, c.area, channel, c.group));
        fake.SetSilent(true);
        Transmit();
        fake.SendFrame({Wire::kData, DeviceId(), 1, static_cast<std::uint8_t>(c.area), channel,
                        static_cast<std::uint8_t>(c.group)},
                       QByteArray(c.length, '\x11'));
        ASSERT_TRUE(WaitFor([&] { return link.GetQueueCount() == 0; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.Texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
    EXPECT_TRUE(owner.notices.empty());
    EXPECT_EQ(link.GetAudioData().GetInData(3)->GetGain(), 400);
    EXPECT_EQ(link.GetAudioData().GetOutData(7)->GetGain(), 400);
    EXPECT_EQ(link.GetProgramImage().inputs[3].gain, 400);
    EXPECT_EQ(link.GetProgramImage().outputs[7].gain, 400);
}

TEST_F(LinkTest, ChannelOutOfRangeStoresNothingAndCounts)
{
    link.AddRequest(Read(0, Wire::kAreaInput, 0));
    fake.SetSilent(true);
    Transmit();
    fake.SendFrame({Wire::kData, DeviceId(), 0, Wire::kAreaInput, 4, 0}, QByteArray(50, '\0'));
    ASSERT_TRUE(WaitFor([&] { return link.GetQueueCount() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(LinkTest, MeterNoticeIsPosted)
{
    const auto frame = Wire::BuildFrame({Wire::kData, DeviceId(), 0, Wire::kAreaSystem, Wire::kCmdMeter, 0},
                                        std::vector<std::uint8_t>{5, 12, 30, 17}.data(), 4);
    std::vector<std::uint8_t> bytes{0xFF};
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    link.ReceiveBytes(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(link.GetMeter(2), 25);
    EXPECT_EQ(link.GetMeter(3), 17);
    EXPECT_EQ(link.GetMeter(4), 0);
    EXPECT_TRUE(owner.notices.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(owner.notices, (std::vector<std::pair<unsigned, int>>{{WM_METER_RECEIVED, 0}}));
}

TEST_F(LinkTest, SystemNoticeComesBeforeTheFrameIsRemoved)
{
    link.AddRequest(Read(0, Wire::kAreaSystem, Wire::kCmdTemperature));
    // The handler closes the link and queues afresh, as a form does on a mismatch.
    owner.onNotice = [&](unsigned, int) {
        EXPECT_EQ(link.GetQueueCount(), 1);
        link.ClosePort();
        link.ClearQueue();
        link.AddRequest(Read(0, Wire::kAreaSystem, Wire::kCmdBacklight));
    };
    Transmit();
    ASSERT_TRUE(WaitFor([&] { return !owner.notices.empty(); }));
    EXPECT_EQ(owner.notices.front(), (std::pair<unsigned, int>{WM_SYSDATA_RECEIVED, 22}));
    EXPECT_EQ(link.GetQueueCount(), 1);  // the new frame stays
    EXPECT_FALSE(link.IsPortOpen());
}

TEST_F(LinkTest, UnsolicitedRepliesNeverRemoveTheFront)
{
    link.AddRequest(image.MakeInLevelPacket(0));
    fake.SetSilent(true);
    Transmit();
    fake.SendIdentification("QJ_P_V1.0", "T48A");
    fake.SendItem89();
    fake.SendIdentification("QJ", "T2");
    ASSERT_TRUE(WaitFor([&] { return owner.Count(WM_IDENT_RECEIVED) == 2; }));
    EXPECT_EQ(link.GetDeviceIdent(), "QJ");
    EXPECT_EQ(link.GetDeviceTypeCode(), "T2");
    EXPECT_EQ(link.GetQueueCount(), 1);
    fake.SendIdentification("QJ_P_V1.0", "T48A");
    ASSERT_TRUE(WaitFor([&] { return owner.Count(WM_IDENT_RECEIVED) == 3; }));
    EXPECT_EQ(link.GetDeviceIdent(), "QJ_P_V1.0");
    EXPECT_EQ(link.GetDeviceTypeCode(), "T48A");
    EXPECT_EQ(link.GetQueueCount(), 1);
}

struct SearchListener : CLinkListener {
    int done = 0;
    void OnLinkNotice(unsigned message, int) override { done += message == WM_SEARCH_DONE; }
};

TEST_F(LinkTest, ProbeAnswersAreRecordedButRemoveOnlyTheirOwnProbe)
{
    SearchListener search;
    link.SetSearchDlg(&search);
    g_DeviceIdTable.fill(0);
    auto answer = [&](int id, int model) {
        fake.SendFrame({Wire::kData, static_cast<std::uint8_t>(id), 0, Wire::kAreaSystem, 21, 0},
                       QByteArray(1, static_cast<char>(id)) + static_cast<char>(model));
    };
    link.AddRequest(Probe(3));
    link.AddRequest(Probe(4));
    Transmit();
    answer(2, 1);  // a late answer to an earlier probe
    answer(9, 2);  // a foreign model
    answer(3, 1);
    ASSERT_TRUE(WaitFor([&] { return link.GetQueueCount() == 1; }));
    EXPECT_EQ(g_DeviceIdTable[1], 2);
    EXPECT_EQ(g_DeviceIdTable[2], 3);
    EXPECT_EQ(g_DeviceIdTable[8], 0);
    EXPECT_EQ(link.GetFront()->GetProbeId(), 4);
    answer(4, 1);  // the next probe, not yet sent, stays
    answer(250, 3);
    ASSERT_TRUE(WaitFor([&] { return search.done == 1; }));
    EXPECT_EQ(g_DeviceIdTable[3], 4);
    EXPECT_EQ(g_DeviceIdTable[249], 0);
    EXPECT_EQ(link.GetQueueCount(), 1);
    link.SetSearchDlg(nullptr);
}

TEST_F(LinkTest, ProbeAnswerWithIdZeroRemovesNoOtherFrame)
{
    // A frame that probes no ID carries probe ID 0; an answer naming ID 0
    // answers no probe and leaves it waiting for its own reply.
    link.AddRequest(image.MakeInLevelPacket(0));
    fake.SetSilent(true);
    Transmit();
    fake.SendFrame({Wire::kData, 0, 0, Wire::kAreaSystem, 21, 0}, QByteArray("\x00\x01", 2));
    fake.SendIdentification();  // removes nothing itself, and comes after
    ASSERT_TRUE(WaitFor([&] { return owner.Count(WM_IDENT_RECEIVED) == 1; }));
    EXPECT_EQ(link.GetQueueCount(), 1);
}

TEST_F(LinkTest, FalseStartIsDroppedAfterSilence)
{
    link.AddRequest(image.MakeInLevelPacket(0));
    fake.SetSilent(true);
    Transmit();
    now = 1000;
    // A stray start declaring a whole input record swallows the ack behind it.
    fake.SendNoise(QByteArray::fromHex("ffb15301000102000060"));
    fake.SendFrame({Wire::kAck, DeviceId(), 0, 0, 0, 0}, {});
    ASSERT_TRUE(WaitFor([&] { return fake.IsIdle(); }));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    link.ReadPort();
    EXPECT_EQ(link.GetQueueCount(), 1);
    now = 1499;
    link.ReadPort();
    EXPECT_EQ(link.GetQueueCount(), 1);
    now = 1500;  // the tick after 500 ms of silence
    link.ReadPort();
    EXPECT_EQ(link.GetQueueCount(), 0);
}

TEST_F(LinkTest, ReplyWithAPauseOfThreeHundredMillisecondsInsideIsKept)
{
    // A USB adapter or a loaded machine can hold a reply back halfway.
    link.AddRequest(image.MakeInLevelPacket(0));
    fake.SetSilent(true);
    Transmit();
    const std::uint8_t backlight[8] = {7};
    const auto frame =
        Wire::BuildFrame({Wire::kData, DeviceId(), 0, Wire::kAreaSystem, Wire::kCmdBacklight, 0}, backlight, 8);
    const QByteArray reply =
        QByteArray(3, '\xff') + QByteArray(reinterpret_cast<const char*>(frame.data()), static_cast<qsizetype>(frame.size()));
    auto arrive = [&](const QByteArray& bytes) {
        fake.SendNoise(bytes);
        ASSERT_TRUE(WaitFor([&] { return fake.IsIdle(); }));
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    now = 1000;
    arrive(reply.left(10));
    link.ReadPort();
    now = 1300;  // three ticks of the send service pass without a byte
    link.ReadPort();
    EXPECT_EQ(link.GetQueueCount(), 1);
    arrive(reply.mid(10));
    link.ReadPort();
    EXPECT_EQ(link.GetQueueCount(), 0);
    EXPECT_EQ(link.GetAudioData().GetBacklight(), 7);
}

TEST_F(LinkTest, FalseStartIsDroppedBeforeTheNextTransmission)
{
    fake.SendNoise(QByteArray::fromHex("ffb15301000102000060") + QByteArray(20, '\x11'));
    ASSERT_TRUE(WaitFor([&] { return fake.IsIdle(); }));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    link.AddRequest(image.MakeInLevelPacket(0));
    ASSERT_TRUE(RunQueue());  // its ack is read at once, with no silence first
}

TEST_F(LinkTest, UnpluggedProcessorGivesOneDisconnect)
{
    link.AddRequest(image.MakePollPacket());
    fake.CloseLine();
    ASSERT_TRUE(WaitFor([&] { return owner.portLost > 0; }));
    EXPECT_FALSE(link.IsPortOpen());
    link.TransmitFront();
    link.ReadPort();
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(owner.portLost, 1);
    EXPECT_EQ(link.GetQueueCount(), 1);
}

TEST_F(LinkTest, TransmitFrontMarksTheFrontSentAndReturnsIt)
{
    link.AddRequest(image.MakePollPacket());
    CSendData* front = link.GetFront();
    front->SetTicks(7);
    EXPECT_EQ(link.TransmitFront(), front);
    EXPECT_EQ(front->GetPending(), 0);
    EXPECT_EQ(front->GetTicks(), 7);  // counting is the caller's
    link.ClearQueue();
    EXPECT_EQ(link.TransmitFront(), nullptr);
}

TEST_F(LinkTest, WriteThatLosesThePortReturnsNoFrame)
{
    // The owner resets itself when the port goes, as the form does.
    owner.onPortLost = [this] { link.ClearQueue(); };
    link.AddRequest(image.MakePollPacket());
    fake.CloseLine();
    EXPECT_EQ(link.TransmitFront(), nullptr);
    EXPECT_EQ(owner.portLost, 1);
    EXPECT_EQ(link.GetQueueCount(), 0);
}

TEST_F(LinkTest, OpenOnAnOpenPortReopensIt)
{
    EXPECT_TRUE(link.OpenPort(fake.PortPath().toStdString(), &owner));
    EXPECT_TRUE(link.IsPortOpen());
    link.AddRequest(image.MakeInLevelPacket(0));
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(link.ClosePort());
    EXPECT_FALSE(link.ClosePort());
    EXPECT_FALSE(link.OpenPort("/nonexistent/tonvel-port", &owner));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Unable to open COM-port"});
}

TEST_F(LinkTest, TransmissionIsThreeSingleLeadInBytesThenTheFrame)
{
    link.AddRequest(image.MakePollPacket());
    const QByteArray frame(reinterpret_cast<const char*>(link.GetFront()->GetData()), link.GetFront()->GetLength());
    Transmit();
    ASSERT_TRUE(WaitFor([&] { return fake.Received().size() >= frame.size() + 3; }));
    EXPECT_EQ(fake.Received(), QByteArray(3, '\xFF') + frame);
}

}  // namespace
