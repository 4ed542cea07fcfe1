/*
 * Drives the simulated processor over a pseudo-terminal and checks both ends of the exchange: the
 * bytes that come back and the device state left behind. A test sends frames through the port,
 * runs the event loop until enough replies or heard frames are counted, then picks replies by
 * their place in arrival order. Where no reply is expected, the count of heard frames shows that
 * the device took the frame in. The fixture is built anew for each test, so a test starts from
 * default state.
 */
#include "FakeLine.h"

#include <QSignalSpy>

namespace {

using H = Wire::FrameHeader;

// Plain char may be signed, so without the cast a byte such as 0xB1 could compare as a negative
// number.
std::uint8_t At(const QByteArray& a, int i)
{
    return static_cast<std::uint8_t>(a[i]);
}

// Cuts by the frame's own length byte, which leaves out the check byte and the end byte. It needs
// a whole frame, because indexing an empty array is out of range.
QByteArray Payload(const QByteArray& frame)
{
    return frame.mid(Wire::kHeaderLength, At(frame, Wire::kLengthByte));
}

// Send adds its default eight zero bytes to this header, so the poll goes out as a read frame with
// a payload.
const H kPoll{Wire::kRead, 1, 0, Wire::kAreaSystem, Wire::kCmdMeter, 0};

}  // namespace

using FakeProcessorTest = FakeLine;

TEST_F(FakeProcessorTest, WriteIsAcknowledgedAndLandsInTheLiveProgram)
{
    // Input B's level group: mute 0, polarity 1, gain 1100, delay 300.
    Send({Wire::kWrite, 1, 0, Wire::kAreaInput, 1, 8}, QByteArray("\x00\x01\x4C\x04\x2C\x01\x00\x00", 8));
    ASSERT_TRUE(WaitForReplies(1));
    const QByteArray ack = Replies()[0];
    // The acknowledgement echoes ID, slot, area, channel and group with length 0, which makes 11
    // bytes. Its check byte is the XOR of the bytes after B1: 51 ^ 01 ^ 00 ^ 01 ^ 01 ^ 08 = 58.
    EXPECT_EQ(ack.toHex(' '), QByteArray("b1 51 01 00 01 01 08 00 00 58 aa"));
    // Group 8 starts at byte 8 x 8 = 64 of the record. Numbers are stored low byte first: 4C 04 is
    // 0x044C = 1100 and 2C 01 is 0x012C = 300.
    const QByteArray& r = fake.State().InRecord(0, 1);
    EXPECT_EQ(At(r, 64), 0);
    EXPECT_EQ(At(r, 65), 1);
    EXPECT_EQ(CFakeDeviceState::In16(r, 66), 1100);
    EXPECT_EQ(CFakeDeviceState::In16(r, 68), 300);
    EXPECT_EQ(fake.State().InRecord(0, 0), CFakeDeviceState::DefaultInRecord(0));
}

TEST_F(FakeProcessorTest, GroupFramesLandAtTheirRecordOffsets)
{
    struct Case {
        int area, channel, group, offset, size;
    };
    // The offset is the group number times 8 in each row. Eight bytes are sent every time, but the
    // gate keeps 2 and the output level group 7, so the size also checks that the surplus is not
    // stored. No area and channel pair occurs twice; a repeat would fail, since the expected
    // record starts from the defaults.
    const Case cases[] = {
        {Wire::kAreaInput, 0, 3, 24, 8},    // input band 3
        {Wire::kAreaInput, 2, 9, 72, 8},    // input crossovers
        {Wire::kAreaInput, 3, 10, 80, 2},   // gate
        {Wire::kAreaInput, 1, 11, 88, 8},   // name
        {Wire::kAreaOutput, 7, 5, 40, 8},   // output band 5
        {Wire::kAreaOutput, 0, 6, 48, 7},   // output level with routing
        {Wire::kAreaOutput, 4, 7, 56, 8},   // output crossovers
        {Wire::kAreaOutput, 6, 8, 64, 8},   // compressor
        {Wire::kAreaOutput, 2, 9, 72, 8},   // name
    };
    const QByteArray payload("\x11\x22\x33\x44\x55\x66\x77\x88", 8);
    int n = 0;
    for (const Case& c : cases) {
        Send({Wire::kWrite, 1, 0, static_cast<std::uint8_t>(c.area), static_cast<std::uint8_t>(c.channel),
              static_cast<std::uint8_t>(c.group)},
             payload);
        // Each write adds one acknowledgement, so waiting for the n-th makes sure this write has
        // landed before the state is compared.
        ASSERT_TRUE(WaitForReplies(++n));
        const bool in = c.area == Wire::kAreaInput;
        QByteArray expected = in ? CFakeDeviceState::DefaultInRecord(c.channel)
                                 : CFakeDeviceState::DefaultOutRecord(c.channel);
        expected.replace(c.offset, c.size, payload.left(c.size));
        EXPECT_EQ(in ? fake.State().InRecord(0, c.channel) : fake.State().OutRecord(0, c.channel), expected)
            << "area " << c.area << " group " << c.group;
    }
}

TEST_F(FakeProcessorTest, WholeChannelGoesToItsSlotAndIsReadBack)
{
    QByteArray record(Wire::kOutChannelPayload, '\0');
    // The 80 bytes run from 1 to 80, all different and none zero, so a shifted or shortened record
    // can't pass.
    for (int i = 0; i < record.size(); ++i)
        record[i] = static_cast<char>(i + 1);
    Send({Wire::kWrite, 1, 5, Wire::kAreaOutput, 3, 0}, record);
    ASSERT_TRUE(WaitForReplies(1));
    EXPECT_EQ(fake.State().OutRecord(5, 3), record);
    EXPECT_EQ(fake.State().OutRecord(0, 3), CFakeDeviceState::DefaultOutRecord(3));

    // A stored-program read echoes slot, area, channel and group.
    Send({Wire::kRead, 1, 5, Wire::kAreaOutput, 3, Wire::kGroupProgramImage});
    ASSERT_TRUE(WaitForReplies(2));
    const QByteArray reply = Replies()[1];
    // The length byte 50 is hex for 80. With 9 header bytes, the check byte and the end byte, the
    // reply comes to 91 bytes.
    EXPECT_EQ(reply.left(9).toHex(' '), QByteArray("b1 53 01 05 02 03 77 00 50"));
    EXPECT_EQ(Payload(reply), record);
    EXPECT_EQ(reply.size(), 91);
}

TEST_F(FakeProcessorTest, LiveInputReadGivesTheWholeRecord)
{
    Send({Wire::kRead, 1, 0, Wire::kAreaInput, 2, 0});
    ASSERT_TRUE(WaitForReplies(1));
    const QByteArray reply = Replies()[0];
    EXPECT_EQ(reply.size(), 107);
    EXPECT_EQ(Payload(reply), CFakeDeviceState::DefaultInRecord(2));
    EXPECT_EQ(At(Payload(reply), 88), 'C');
}

TEST_F(FakeProcessorTest, SystemValuesAreStoredAndReadBackAsItems)
{
    Send({Wire::kWrite, 1, 0, Wire::kAreaSystem, Wire::kCmdBacklight, 0}, QByteArray(1, 2));
    Send({Wire::kWrite, 1, 7, Wire::kAreaSystem, Wire::kCmdProgramName, 0}, "BASS           ");
    Send({Wire::kRead, 1, 0, Wire::kAreaSystem, Wire::kCmdBacklight, 0});
    Send({Wire::kRead, 1, 7, Wire::kAreaSystem, Wire::kCmdProgramName, 0});
    Send({Wire::kRead, 1, 0, Wire::kAreaSystem, Wire::kCmdTemperature, 0});
    ASSERT_TRUE(WaitForReplies(5));
    // The acknowledgements of the two writes take places 0 and 1, so the answers to the reads
    // start at 2. No temperature was written, so 25 is the value the state starts with.
    const auto r = Replies();
    EXPECT_EQ(At(r[2], 5), 20);
    EXPECT_EQ(Payload(r[2]), QByteArray(1, 2));
    EXPECT_EQ(At(r[3], 3), 7);
    EXPECT_EQ(Payload(r[3]), QByteArray("BASS           "));
    EXPECT_EQ(At(r[4], 5), 22);
    EXPECT_EQ(Payload(r[4]), QByteArray(1, 25));
    EXPECT_EQ(fake.State().ProgramName(7), QByteArray("BASS           "));
}

TEST_F(FakeProcessorTest, ConnectReadsAreAllAnswered)
{
    for (int slot = 0; slot <= 30; ++slot)
        Send({Wire::kRead, 1, static_cast<std::uint8_t>(slot), Wire::kAreaSystem, Wire::kCmdProgramName, 0});
    for (std::uint8_t cmd : {Wire::kCmdText2, Wire::kCmdBacklight, Wire::kCmdSource, Wire::kCmdTemperature})
        Send({Wire::kRead, 1, 0, Wire::kAreaSystem, cmd, 0});
    ASSERT_TRUE(WaitForReplies(35));
    // Answers keep the order of the reads: 0 to 30 are the names, 31 the text, 32 the backlight,
    // 33 the source and 34 the temperature.
    const auto r = Replies();
    EXPECT_EQ(Payload(r[5]).left(6), QByteArray("Prog05"));
    EXPECT_EQ(Payload(r[31]).size(), 80);  // text lines 5 to 8
    EXPECT_EQ(Payload(r[33]).size(), 8);   // source
}

TEST_F(FakeProcessorTest, TypeQueryGivesIdAndModelAndCanClaimAnotherModel)
{
    const H query{Wire::kRead, 1, 0, Wire::kAreaSystem, Wire::kCmdDeviceId, 0};
    Send(query, QByteArray("\x01\x01", 2));
    ASSERT_TRUE(WaitForReplies(1));
    EXPECT_EQ(Replies()[0].toHex(' '), QByteArray("b1 53 01 00 03 15 00 00 02 01 01 46 aa"));

    // The second payload byte of the answer is the model, so it goes from 1 to 3 while the ID
    // before it stays 1.
    fake.SetAnsweredModel(kModelK240);
    Send(query, QByteArray("\x01\x01", 2));
    ASSERT_TRUE(WaitForReplies(2));
    EXPECT_EQ(Payload(Replies()[1]), QByteArray("\x01\x03", 2));
}

TEST_F(FakeProcessorTest, AnswersOnlyItsOwnDeviceId)
{
    // The device's own ID comes last, so a wrong answer to 2 or 250 would arrive ahead of the one
    // awaited and be seen in the count.
    for (std::uint8_t id : {2, 250, 1}) {
        H probe{Wire::kRead, id, 0, Wire::kAreaSystem, Wire::kCmdDeviceId, 0};
        Send(probe, QByteArray(1, static_cast<char>(id)) + char(1));
    }
    ASSERT_TRUE(WaitForReplies(1));
    ASSERT_TRUE(WaitForFrames(3));
    const auto r = Replies();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(Payload(r[0]), QByteArray("\x01\x01", 2));
}

TEST_F(FakeProcessorTest, NewDeviceIdIsAcknowledgedAndUsedFromThen)
{
    Send({Wire::kWrite, 1, 0, Wire::kAreaSystem, Wire::kCmdDeviceId, 0}, QByteArray("\x07\x01", 2));
    ASSERT_TRUE(WaitForReplies(1));
    EXPECT_EQ(At(Replies()[0], 1), Wire::kAck);
    EXPECT_EQ(fake.DeviceId(), 7);
    // This poll goes out before the one to ID 7. If the old ID were still served, its answer would
    // be reply 1 and carry ID 1.
    Send(kPoll);  // still to ID 1
    Send({Wire::kRead, 7, 0, Wire::kAreaSystem, Wire::kCmdMeter, 0});
    ASSERT_TRUE(WaitForReplies(2));
    ASSERT_TRUE(WaitForFrames(3));
    EXPECT_EQ(At(Replies()[1], 2), 7);
    EXPECT_EQ(Replies().size(), 2);
}

TEST_F(FakeProcessorTest, EachDeviceOnTheLineAnswersFromItsOwnState)
{
    CFakeDevice* k360 = fake.AddDevice(12, kModelK360);
    ASSERT_NE(k360, nullptr);
    const QByteArray name("BASS\0\0\0\0", 8);
    Send({Wire::kWrite, 12, 3, Wire::kAreaInput, 1, 11}, name);  // input B's name in program 3
    Send({Wire::kRead, 12, 3, Wire::kAreaInput, 1, 0});
    Send({Wire::kRead, 1, 3, Wire::kAreaInput, 1, 0});
    Send({Wire::kRead, 7, 0, Wire::kAreaSystem, Wire::kCmdDeviceId, 0});  // no device has 7
    Send({Wire::kRead, 12, 0, Wire::kAreaSystem, Wire::kCmdDeviceId, 0});
    Send({Wire::kRead, 1, 0, Wire::kAreaSystem, Wire::kCmdDeviceId, 0});
    // Six frames bring five replies, since ID 7 stays unanswered. In order they are the
    // acknowledgement from 12, its renamed record, the untouched record of device 1, and the two
    // type answers.
    ASSERT_TRUE(WaitForReplies(5));
    const auto r = Replies();
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(At(r[0], 1), Wire::kAck);
    EXPECT_EQ(At(r[0], 2), 12);
    QByteArray named = CFakeDeviceState::DefaultInRecord(1);
    named.replace(88, 8, name);
    EXPECT_EQ(Payload(r[1]), named);
    EXPECT_EQ(k360->State().InRecord(3, 1), named);
    EXPECT_EQ(Payload(r[2]), CFakeDeviceState::DefaultInRecord(1));
    EXPECT_EQ(fake.State().InRecord(3, 1), CFakeDeviceState::DefaultInRecord(1));
    EXPECT_EQ(Payload(r[3]), QByteArray("\x0c\x02", 2));
    EXPECT_EQ(Payload(r[4]), QByteArray("\x01\x01", 2));

    // Silence is the line's: the second device falls silent with the first.
    fake.SetSilent(true);
    Send({Wire::kRead, 12, 0, Wire::kAreaSystem, Wire::kCmdMeter, 0});
    // Six frames came before, so this poll is the seventh. The silence may end only once it has
    // been heard; otherwise the device could still answer it.
    ASSERT_TRUE(WaitForFrames(7));
    fake.SetSilent(false);
    Send(kPoll);
    ASSERT_TRUE(WaitForReplies(6));
    ASSERT_TRUE(WaitForFrames(8));
    EXPECT_EQ(At(Replies()[5], 2), 1);
    EXPECT_EQ(Replies().size(), 6);
}

TEST_F(FakeProcessorTest, NoTwoDevicesShareAnId)
{
    ASSERT_NE(fake.AddDevice(12, kModelK360), nullptr);
    EXPECT_EQ(fake.AddDevice(12, kModelK240), nullptr);
    EXPECT_EQ(fake.AddDevice(1, kModelK240), nullptr);
    // 251 is refused although no device on the line has it.
    EXPECT_EQ(fake.AddDevice(251, kModelK240), nullptr);
    EXPECT_FALSE(fake.SetDeviceId(12));
    // Told on the line to take 12, the first device acknowledges and keeps 1;
    // the K360 may move to a free ID.
    Send({Wire::kWrite, 1, 0, Wire::kAreaSystem, Wire::kCmdDeviceId, 0}, QByteArray("\x0c\x01", 2));
    Send({Wire::kWrite, 12, 0, Wire::kAreaSystem, Wire::kCmdDeviceId, 0}, QByteArray("\x0d\x02", 2));
    ASSERT_TRUE(WaitForReplies(2));
    EXPECT_EQ(At(Replies()[0], 1), Wire::kAck);
    EXPECT_EQ(fake.DeviceId(), 1);
    EXPECT_EQ(fake.DeviceWithId(12), nullptr);
    ASSERT_NE(fake.DeviceWithId(13), nullptr);
    EXPECT_EQ(fake.DeviceWithId(13)->Model(), kModelK360);
}

TEST_F(FakeProcessorTest, MetersMoveWithEveryPollUnlessFixed)
{
    Send(kPoll);
    Send(kPoll);
    ASSERT_TRUE(WaitForReplies(2));
    auto r = Replies();
    EXPECT_EQ(r[0].left(9).toHex(' '), QByteArray("b1 53 01 00 03 02 00 00 0c"));
    EXPECT_NE(Payload(r[0]), Payload(r[1]));
    for (char level : Payload(r[0]))
        EXPECT_LE(static_cast<std::uint8_t>(level), 25);

    // The third level, 1E, is 30 and so above the 25 that moving meters keep to. Fixed levels are
    // sent as given, without that limit.
    const QByteArray fixed("\x05\x0C\x1E\x11\x00\x00\x00\x00\x00\x00\x00\x00", 12);
    fake.SetMeters(fixed);
    Send(kPoll);
    ASSERT_TRUE(WaitForReplies(3));
    EXPECT_EQ(Payload(Replies()[2]), fixed);
}

TEST_F(FakeProcessorTest, AckCodeCanBe52)
{
    fake.SetAckCode(Wire::kAck2);
    Send({Wire::kWrite, 1, 0, Wire::kAreaSystem, Wire::kCmdTemperature, 0}, QByteArray(1, 30));
    ASSERT_TRUE(WaitForReplies(1));
    EXPECT_EQ(At(Replies()[0], 1), Wire::kAck2);
}

TEST_F(FakeProcessorTest, FallsSilentAfterNFramesButStillHearsThem)
{
    fake.FallSilentAfter(2);
    for (int i = 0; i < 4; ++i)
        Send(kPoll);
    ASSERT_TRUE(WaitForFrames(4));
    ASSERT_TRUE(WaitForReplies(2));
    EXPECT_EQ(fake.RepliesSent(), 2);
    // This also ends a silence that FallSilentAfter brought on. The two polls heard in silence got
    // no answer, so the next poll brings the third reply.
    fake.SetSilent(false);
    Send(kPoll);
    EXPECT_TRUE(WaitForReplies(3));
}

TEST_F(FakeProcessorTest, DropsCorruptsAndRepeatsReplies)
{
    // 12 levels plus 11 bytes of framing make 23 bytes. The spoiled replies therefore lie at bytes
    // 0 to 22 and 23 to 45 of what was received, each with its check byte second to last.
    constexpr int kMeterReply = 12 + Wire::kOverhead;
    fake.DropReplies(1);
    Send(kPoll);
    ASSERT_TRUE(WaitForFrames(1));
    EXPECT_TRUE(got.isEmpty());

    fake.CorruptReplies(1, CFakeProcessor::Corruption::CheckByte);
    Send(kPoll);
    // Wait for bytes here, not replies: a frame with a wrong check byte or end byte is not counted
    // as a reply and the wait would time out.
    ASSERT_TRUE(WaitForBytes(kMeterReply));
    fake.CorruptReplies(1, CFakeProcessor::Corruption::EndByte);
    Send(kPoll);
    ASSERT_TRUE(WaitForBytes(2 * kMeterReply));
    const auto* b = reinterpret_cast<const std::uint8_t*>(got.constData());
    EXPECT_FALSE(Wire::IsValidFrame(b, kMeterReply));
    EXPECT_NE(b[kMeterReply - 2], Wire::CheckByte(b, kMeterReply));
    EXPECT_EQ(b[kMeterReply - 1], Wire::kEnd);
    EXPECT_FALSE(Wire::IsValidFrame(b + kMeterReply, kMeterReply));
    EXPECT_EQ(b[2 * kMeterReply - 1], 0x55);

    fake.DuplicateReplies(1);
    Send(kPoll);
    Send(kPoll);
    ASSERT_TRUE(WaitForReplies(3));
    // The two spoiled frames are passed over, so the list starts with the repeated reply. The
    // third entry answers the second poll, whose meters have moved on.
    const auto r = Replies();
    EXPECT_EQ(r[0], r[1]);
    EXPECT_NE(r[1], r[2]);
}

TEST_F(FakeProcessorTest, MalformedFrameIsCountedAndTheNextOneAnswered)
{
    auto bad = Wire::BuildFrame(kPoll, std::vector<std::uint8_t>(8, 0).data(), 8);
    // The frame has 9 header bytes and 8 payload bytes, so byte 17 is the check byte. Flipping one
    // bit makes it wrong while the end byte stays in place.
    bad[17] ^= 1;
    port.WriteFrame(bad.data(), static_cast<int>(bad.size()));
    Send(kPoll);
    ASSERT_TRUE(WaitForReplies(1));
    EXPECT_EQ(fake.BadFrames(), 1);
    EXPECT_EQ(fake.Frames().size(), 1);
}

TEST_F(FakeProcessorTest, ChunkedReplyArrivesInPiecesAndWhole)
{
    fake.SetChunkSize(7);
    Send({Wire::kRead, 1, 0, Wire::kAreaInput, 0, 0});
    ASSERT_TRUE(WaitForBytes(107));
    EXPECT_EQ(Payload(Replies().value(0)), CFakeDeviceState::DefaultInRecord(0));
    EXPECT_GE(receiveEvents, 107 / 7 / 2);  // pieces may merge on a busy machine, most do not
    // Two merged pieces of 7 bytes are allowed in one read, but not more.
    EXPECT_LE(largestRead, 14);
}

TEST_F(FakeProcessorTest, PacedReplyArrivesWhole)
{
    fake.SetPaced(true);
    Send({Wire::kRead, 1, 0, Wire::kAreaOutput, 0, 0});
    ASSERT_TRUE(WaitForBytes(91));
    EXPECT_EQ(Payload(Replies().value(0)), CFakeDeviceState::DefaultOutRecord(0));
    EXPECT_GT(receiveEvents, 1);
}

TEST_F(FakeProcessorTest, SendsIdentificationAndItem89OnItsOwn)
{
    fake.SendIdentification();
    fake.SendIdentification("QJ_X", "T99");
    fake.SendItem89();
    ASSERT_TRUE(WaitForReplies(3));
    const auto r = Replies();
    // Length 0d is 13. The default text fills it exactly, while "QJ_X" and "T99" are joined to 7
    // characters and padded with 6 spaces.
    EXPECT_EQ(r[0].left(9).toHex(' '), QByteArray("b1 53 01 00 03 19 00 00 0d"));
    EXPECT_EQ(Payload(r[0]), QByteArray("QJ_PT48A_V1.0"));
    EXPECT_EQ(Payload(r[1]), QByteArray("QJ_XT99      "));
    EXPECT_EQ(At(r[2], 5), 89);
}

TEST_F(FakeProcessorTest, FrameSignalCarriesEveryFrame)
{
    // The spy has to be connected before the event loop runs, or it would miss the signal.
    QSignalSpy spy(&fake, &CFakeProcessor::frameReceived);
    Send(kPoll);
    ASSERT_TRUE(spy.wait(kTimeoutMs));
    EXPECT_EQ(spy.at(0).at(0).toByteArray(), fake.Frames()[0]);
}

class FakeK360Test : public FakeLine {
protected:
    FakeK360Test()
        : FakeLine(2, 9)
    {
    }
};

TEST_F(FakeK360Test, IdentifiesAsItsModel)
{
    fake.SendIdentification();
    // The query names model 1, yet the answer must give 2: the device reports its own model and
    // doesn't echo the payload.
    Send({Wire::kRead, 9, 0, Wire::kAreaSystem, Wire::kCmdDeviceId, 0}, QByteArray("\x09\x01", 2));
    ASSERT_TRUE(WaitForReplies(2));
    EXPECT_EQ(Payload(Replies()[0]).mid(4, 4), QByteArray("T36A"));
    EXPECT_EQ(Payload(Replies()[1]), QByteArray("\x09\x02", 2));
}
