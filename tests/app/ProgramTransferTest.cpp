// The batches the form's transfers queue, frame by frame with their marks,
// taken from the queue as the send service would find it. The form is marked
// connected without a port, so nothing is sent; the transfer box is closed
// from inside its loop as the send service closes it.

#include "FormFileFixture.h"
#include "ModelViewTestHook.h"

#include "link/SendData.h"
#include "link/WireFrame.h"
#include "model/AudioData.h"
#include "model/ModelValues.h"

namespace {

// A copy of one queued frame: header bytes 1 to 6 as numbers, the three marks, then all its bytes.
// Drain fills it with a braced list, so the order of the members must stay that of the list there.
struct Queued {
    int direction, deviceId, slot, area, code, group;
    bool bulk, lastOfUpload, lastOfDownload;
    QByteArray frame;
    // Cuts off the header in front and whatever else kOverhead counts behind, so index 0 is the
    // first payload byte.
    QByteArray Payload() const { return frame.mid(Wire::kHeaderLength, frame.size() - Wire::kOverhead); }
};

// Copies the whole packet, header included, so comparing two results compares every byte. The copy
// also lets callers pass a packet that lives just for the one expression.
QByteArray Bytes(const std::unique_ptr<CSendData>& f)
{
    return QByteArray(reinterpret_cast<const char*>(f->GetData()), f->GetLength());
}

class ProgramTransferTest : public FormFileTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the hook needs the form to exist.
        FormFileTest::SetUp();
        ModelViewTestHook::SetConnected(*form, true);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the form is marked disconnected and the queue emptied while the
        // form is still there, before the base tears down.
        ModelViewTestHook::SetConnected(*form, false);
        Link().ClearQueue();
        FormFileTest::TearDown();
    }

    // Empties the queue, front first.
    std::vector<Queued> Drain()
    {
        std::vector<Queued> out;
        // Ends when GetFront gives null. A test that has drained can therefore count its next
        // batch from zero.
        while (CSendData* f = Link().GetFront()) {
            const std::uint8_t* b = f->GetData();
            // The bytes are copied before RemoveFront drops the frame from the queue, so the
            // result doesn't lean on the queue's own storage. The marks are compared with 0
            // because a braced list won't narrow a number to bool.
            out.push_back({b[1], b[2], b[3], b[4], b[5], b[6], f->GetBulk() != 0, f->GetLastOfUpload() != 0,
                           f->GetLastOfDownload() != 0,
                           QByteArray(reinterpret_cast<const char*>(b), f->GetLength())});
            Link().RemoveFront();
        }
        return out;
    }
    // Adds each bool as 0 or 1. A total of 1, together with a mark seen on the last frame, shows
    // that no earlier frame carries one.
    static int EndMarks(const std::vector<Queued>& frames)
    {
        int n = 0;
        for (const Queued& q : frames)
            n += q.lastOfUpload + q.lastOfDownload;
        return n;
    }
    // Checks one program's name frame and 12 whole-channel frames from at:
    // outputs 1 to 8, then inputs A to D, as the image builds them.
    static void ExpectProgram(const std::vector<Queued>& frames, std::size_t at, int slot, const CAudio_Data& image)
    {
        // Guards the indexes at to at + 12 used below: for the thirtieth program at is 377, so 390
        // frames are needed. A failed ASSERT leaves just this function, and the calling test goes
        // on.
        ASSERT_GE(frames.size(), at + 13);
        EXPECT_EQ(frames[at].frame, Bytes(image.MakeProgramNamePacket(slot))) << slot;
        EXPECT_FALSE(frames[at].bulk);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(frames[at + 1 + i].frame, Bytes(image.MakeOutChannelPacket(slot, i))) << slot << " out " << i;
            EXPECT_TRUE(frames[at + 1 + i].bulk);
        }
        // Inputs follow the name and the eight outputs, so input A is at + 9 and input D at + 12.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(frames[at + 9 + i].frame, Bytes(image.MakeInChannelPacket(slot, i))) << slot << " in " << i;
            EXPECT_TRUE(frames[at + 9 + i].bulk);
        }
    }
};

}  // namespace

// Runs each test below once for every entry of ModelForms(), which is why ranges and captions are
// taken from Info() and not written as constants.
INSTANTIATE_TEST_SUITE_P(Forms, ProgramTransferTest, ::testing::ValuesIn(ModelForms()), ModelFormName);

TEST_P(ProgramTransferTest, StoringProgramFiveQueuesItsNameAndTwelveChannelsUnderTheBox)
{
    Image().SetName("Five");
    // Output index 3 lands in frames[4], after the name and outputs 0 to 2.
    Image().GetOutData(3)->SetGain(77);
    int queuedUnderBox = 0;
    bool waitingUnderBox = false;
    // The second callable takes its samples while the box is up; once Run returns, the waiting
    // state can no longer be seen.
    Run([this] { form->SendProgramToDevice(5); },
        [&] {
            queuedUnderBox = Link().GetQueueCount();
            waitingUnderBox = form->IsWaiting();
        });
    EXPECT_EQ(boxRuns, 1);
    // One name frame, 8 outputs and 4 inputs make 13.
    EXPECT_EQ(queuedUnderBox, 13);
    EXPECT_TRUE(waitingUnderBox);
    EXPECT_EQ(Caption(), QString(Info().sendCaption) + "Five");
    const std::vector<Queued> frames = Drain();
    ASSERT_EQ(frames.size(), 13u);
    ExpectProgram(frames, 0, 5, Image());
    EXPECT_EQ(frames[1].area, Wire::kAreaOutput);
    EXPECT_EQ(frames[12].area, Wire::kAreaInput);
    // Channel codes count from 0 within their area, so the last input, D, has code 3.
    EXPECT_EQ(frames[12].code, 3);
    EXPECT_TRUE(frames[12].lastOfDownload);
    EXPECT_EQ(EndMarks(frames), 1);
}

TEST_P(ProgramTransferTest, TheLiveProgramMutesInputsAAndBFirstAndEndsWithTheirRealMute)
{
    // A and B hold 1 while the two leading frames carry 0, so a frame built from the real mute
    // would not match.
    const std::uint8_t mutes[] = {1, 1, 0, 1};
    for (int i = 0; i < 4; ++i)
        Image().GetInData(i)->SetMute(mutes[i]);
    // With the flag cleared on input B alone, the two inputs differ, and a send that set or
    // cleared both flags would show up below.
    Image().GetInData(1)->SetLevelChanged(0);
    Run([this] { form->SendProgramToDevice(0); });
    EXPECT_EQ(boxRuns, 1);
    const std::vector<Queued> frames = Drain();
    // The 13 frames of a stored program plus the two level frames for inputs A and B.
    ASSERT_EQ(frames.size(), 15u);
    // The image keeps its mute and its level flags as they were.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Image().GetInData(i)->GetMute(), mutes[i]);
    EXPECT_TRUE(Image().GetInData(0)->IsLevelChanged());
    EXPECT_FALSE(Image().GetInData(1)->IsLevelChanged());
    EXPECT_EQ(frames[0].frame, Bytes(Image().MakeProgramNamePacket(0)));
    for (int i = 0; i < 2; ++i) {
        CAudio_InData& in = *Image().GetInData(i);
        // Rebuilds the expected level frame by setting the mute to 0 in the image for a moment.
        // The real value has to go back afterwards, or ExpectProgram below would compare the input
        // frames with a changed image.
        in.SetMute(0);
        EXPECT_EQ(frames[1 + i].frame, Bytes(Image().MakeInLevelPacket(i))) << i;
        EXPECT_EQ(frames[1 + i].group, in.GetLevelGroupCode());
        in.SetMute(mutes[i]);
    }
    std::vector<Queued> program(frames.begin(), frames.end());
    // Takes out frames 1 and 2 (the end of the range is not included). What is left has the name,
    // outputs, inputs order that ExpectProgram checks.
    program.erase(program.begin() + 1, program.begin() + 3);
    ExpectProgram(program, 0, 0, Image());
    EXPECT_TRUE(frames.back().lastOfDownload);
    EXPECT_EQ(EndMarks(frames), 1);
}

TEST_P(ProgramTransferTest, ReadingAllQueues360ProgramImageRequestsWithOneEndMark)
{
    Run([this] { form->ReadAllProgramsFromDevice(); });
    EXPECT_EQ(boxRuns, 1);
    const std::vector<Queued> frames = Drain();
    // 30 slots of 12 channels each.
    ASSERT_EQ(frames.size(), 360u);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        // Slots count from 1, and reading asks for inputs before outputs, the other way round from
        // sending. So k = 15 is slot 2, input 3; k = 16 is slot 2, output 0; k = 359 is slot 30,
        // output 7.
        const int slot = static_cast<int>(k / 12) + 1;
        const int ch = static_cast<int>(k % 12);
        const bool input = ch < 4;
        const Queued& q = frames[k];
        EXPECT_EQ(q.frame, Bytes(Image().MakeChannelReadPacket(slot, input ? Wire::kAreaInput : Wire::kAreaOutput,
                                                               input ? ch : ch - 4, Wire::kGroupProgramImage)))
            << k;
        EXPECT_TRUE(q.bulk) << k;
        // Reading ends with the upload mark, where sending a program ends with the download mark.
        EXPECT_EQ(q.lastOfUpload, k == 359) << k;
    }
    EXPECT_EQ(EndMarks(frames), 1);
}

TEST_P(ProgramTransferTest, ThirtyProgramsFromAFileGoOutAs390FramesWithTheDevicesId)
{
    for (int p = 0; p < 30; ++p) {
        Doc().m_Programs[p].name = "Prog" + std::to_string(p + 1);
        // Gives each program a gain of its own on a changing output: p = 10 sets output 2 to 110.
        // Programs sent in the wrong order would then not match.
        Doc().m_Programs[p].outputs[p % 8].gain = static_cast<std::uint16_t>(100 + p);
    }
    const QString path = Path("set" + Thirty());
    answers = {path};
    form->SaveProgramsFile();
    const QByteArray file = Contents(path);
    // Overwrites all the programs once the file is written, so the names and gains checked later
    // can come from nowhere but the file.
    Doc().m_Programs.fill(Doc().m_WorkProgram);
    // Set after saving, so a 7 in the frames is the image's current id.
    Image().SetDeviceId(7);

    answers = {path};
    Run([this] { form->SendProgramsFromFile(); });
    EXPECT_EQ(boxRuns, 1);
    // Saving again gives the same bytes, so sending also loaded the file's programs into the
    // document unchanged.
    EXPECT_EQ(AsBytes(Doc().SaveProgramsFile()), file);
    const std::vector<Queued> frames = Drain();
    ASSERT_EQ(frames.size(), 390u);
    // Built as the form's model builds them.
    CAudio_Data work;
    work.SetModel(Info().model);
    for (int p = 0; p < 30; ++p) {
        work.LoadProgramRecord(Doc().m_Programs[p]);
        // Set again after each record, so the expected frames carry 7 whatever loading a record
        // does to the id.
        work.SetDeviceId(7);
        // Each program takes 13 frames: p = 29 starts at 377 and ends at 389, the last one.
        ExpectProgram(frames, 13 * p, p + 1, work);
        EXPECT_EQ(form->GetProgramName(p + 1), "Prog" + std::to_string(p + 1));
    }
    for (const Queued& q : frames)
        EXPECT_EQ(q.deviceId, 7);
    EXPECT_TRUE(frames.back().lastOfDownload);
    EXPECT_EQ(EndMarks(frames), 1);

    // A cancelled or refused file sends nothing.
    Write(Path("bad" + Thirty()), "no programs");
    // The empty answer list stands for a cancelled question, the other for a file that holds no
    // programs.
    for (const auto& answer : {std::deque<QString>{}, std::deque<QString>{Path("bad" + Thirty())}}) {
        answers = answer;
        Run([this] { form->SendProgramsFromFile(); });
        EXPECT_EQ(Link().GetQueueCount(), 0);
    }
    // Still the one box from the good file; neither of these attempts opened another.
    EXPECT_EQ(boxRuns, 1);
}

TEST_P(ProgramTransferTest, ACopiedChannelEqualsItsSourceAndGoesOutAsOneFrame)
{
    const int in = LastInput();
    const int out = LastOutput();
    In(0).SetGain(222);
    In(0).SetName("Vox");
    In(0).SetPolarity(1);
    Out(1).SetGain(333);
    Out(1).SetMute(0);
    Out(1).SetName("Fill");
    // The image and the strips must come out the same on both passes; the connection decides just
    // whether the two frames are queued.
    for (bool connected : {true, false}) {
        ModelViewTestHook::SetConnected(*form, connected);
        Run([this, in] { form->CopyChannel(0, in, false); });
        Run([this, out] { form->CopyChannel(1, out, true); });
        const std::vector<Queued> frames = Drain();
        ASSERT_EQ(frames.size(), connected ? 2u : 0u);
        if (connected) {
            EXPECT_EQ(frames[0].frame, Bytes(Image().MakeInChannelPacket(0, in)));
            EXPECT_EQ(frames[1].frame, Bytes(Image().MakeOutChannelPacket(0, out)));
            // A single copied channel goes out without the bulk mark that the same kind of frame
            // carries inside a program.
            EXPECT_FALSE(frames[0].bulk || frames[1].bulk);
        }
        // Source and target differ only in their channel code.
        EXPECT_EQ(Bytes(Image().MakeInChannelPacket(0, in)).mid(Wire::kHeaderLength, Wire::kInChannelPayload),
                  Bytes(Image().MakeInChannelPacket(0, 0)).mid(Wire::kHeaderLength, Wire::kInChannelPayload));
        EXPECT_EQ(Bytes(Image().MakeOutChannelPacket(0, out)).mid(Wire::kHeaderLength, Wire::kOutChannelPayload),
                  Bytes(Image().MakeOutChannelPacket(0, 1)).mid(Wire::kHeaderLength, Wire::kOutChannelPayload));
        CChannelStrip& inStrip = form->InStrip(in);
        EXPECT_EQ(inStrip.m_editGain.GetValue(), 222);
        // The slider runs against the gain: position 0 is the highest gain, so 222 stands at
        // inGainMax - 222.
        EXPECT_EQ(inStrip.m_sliderGain.GetPos(), Info().inGainMax - 222);
        EXPECT_EQ(inStrip.m_btnPolarity.text(), "-Invert");
        EXPECT_EQ(inStrip.m_staticName.text(), "Vox");
        CChannelStrip& outStrip = form->OutStrip(out);
        EXPECT_EQ(outStrip.m_editGain.GetValue(), 333);
        EXPECT_EQ(outStrip.m_sliderGain.GetPos(), Info().outGainMax - 333);
        // The button shows the opposite of the stored value: mute 0 gives state 1.
        EXPECT_EQ(outStrip.m_btnMute.GetState(), 1);
        EXPECT_EQ(outStrip.m_staticName.text(), "Fill");
    }
    EXPECT_EQ(boxRuns, 0);
}

TEST_P(ProgramTransferTest, SystemSettingsQueueTheirOneFrame)
{
    Image().SetText1("Line one");
    Image().SetBacklight(3);
    struct Case {
        int code;
        // A pointer to a member function, so that one loop can call every builder on the image.
        std::unique_ptr<CSendData> (CAudio_Data::*build)() const;
    };
    // The codes don't follow the text numbers: 16 is text 2 and 17 is text 1.
    const Case cases[] = {
        {1, &CAudio_Data::MakeSourcePacket},     {16, &CAudio_Data::MakeText2Packet},
        {17, &CAudio_Data::MakeText1Packet},     {18, &CAudio_Data::MakeText3Packet},
        {20, &CAudio_Data::MakeBacklightPacket}, {22, &CAudio_Data::MakeTemperaturePacket},
    };
    for (const Case& c : cases) {
        form->SendSystemSetting(c.code);
        const std::vector<Queued> frames = Drain();
        ASSERT_EQ(frames.size(), 1u) << c.code;
        EXPECT_EQ(frames[0].frame, Bytes((Image().*c.build)())) << c.code;
        EXPECT_EQ(frames[0].code, c.code);
    }
    // Code 0 stands apart from the table because its builder takes a slot, here 0, and so doesn't
    // fit the table's signature.
    form->SendSystemSetting(0);
    const std::vector<Queued> name = Drain();
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].frame, Bytes(Image().MakeProgramNamePacket(0)));
    for (int code : {-1, 2, 4, 19, 21, 23, 255}) {
        form->SendSystemSetting(code);
        EXPECT_EQ(Link().GetQueueCount(), 0) << code;
    }
    EXPECT_EQ(boxRuns, 0);
}

TEST_P(ProgramTransferTest, NothingIsQueuedOrShownWhileDisconnected)
{
    ModelViewTestHook::SetConnected(*form, false);
    // A path is ready in case the form asks for one; that asked stays empty shows that the
    // connection is tested before the file question.
    answers = {Path("never" + Thirty())};
    for (int slot : {0, 5, 30})
        Run([this, slot] { form->SendProgramToDevice(slot); });
    Run([this] { form->ReadAllProgramsFromDevice(); });
    Run([this] { form->SendProgramsFromFile(); });
    for (int code : {0, 1, 16, 17, 18, 20, 22})
        form->SendSystemSetting(code);
    EXPECT_EQ(Link().GetQueueCount(), 0);
    EXPECT_EQ(boxRuns, 0);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Caption(), Info().caption);
    // Slots outside 0 to 30 are no program, connected or not.
    ModelViewTestHook::SetConnected(*form, true);
    // The nearest values on either side of the range. The form is connected here, so it is the
    // slot that stops them.
    for (int slot : {-1, 31})
        Run([this, slot] { form->SendProgramToDevice(slot); });
    EXPECT_EQ(Link().GetQueueCount(), 0);
    EXPECT_EQ(boxRuns, 0);
}

TEST_P(ProgramTransferTest, ValuesOutOfRangeInAFileGoOutHeldToTheirRanges)
{
    // Payload offsets of the whole-channel frames: level 2, mode and auto of
    // an output, the gate threshold of an input (with the gate on).
    constexpr int kLevel2 = 68, kMode = 70, kAuto = 71, kGate = 80;
    const CModelValues& v = GetModelValues(Info().model);
    // A model that clears gates sends 0 whatever the file holds; the others hold the 200 to their
    // own maximum.
    const int gate = v.clearsGates ? 0 : v.gateThresholdMax;
    auto expectHeld = [&](const Queued& out, const Queued& in, const char* what) {
        // The area is checked first, since an offset means something else in a frame of the other
        // kind.
        ASSERT_EQ(out.area, Wire::kAreaOutput) << what;
        ASSERT_EQ(in.area, Wire::kAreaInput) << what;
        EXPECT_EQ(static_cast<std::uint8_t>(out.Payload()[kLevel2]), 100) << what;
        EXPECT_EQ(static_cast<std::uint8_t>(out.Payload()[kMode]), 1) << what;
        EXPECT_EQ(static_cast<std::uint8_t>(out.Payload()[kAuto]), 1) << what;
        EXPECT_EQ(static_cast<std::uint8_t>(in.Payload()[kGate]), gate) << what;
    };

    // The setters take any value, so a file written from them holds it.
    Out(0).SetLevel2(300);
    Out(0).SetCompMode(5);
    Out(0).SetAuto(-1);
    In(0).SetGateThreshold(200);
    In(0).SetGateOff(0);
    answers = {Path("wild")};
    form->SaveProgramFile();
    // Saving was answered with the bare name and loading needs the suffix, so the save must have
    // added it.
    answers = {Path("wild" + Single())};
    Run([this] { form->LoadProgramFile(); });
    std::vector<Queued> frames = Drain();
    ASSERT_EQ(frames.size(), 15u);  // name, inputs A and B muted, 8 outputs, 4 inputs
    // Name and two mute frames come first, so output 1 is frames[3] and input A is 3 + 8 = 11.
    expectHeld(frames[3], frames[11], "one program");
    // 300 cut to one byte would be 44 and look in range, so 100 shows the value was limited and
    // not cut.
    EXPECT_EQ(Out(0).GetLevel2(), 100);
    EXPECT_EQ(In(0).GetGateThreshold(), gate);

    ProgramRecord& wild = Doc().m_Programs[0];
    wild.outputs[0].level2 = 200;
    wild.outputs[0].mode = 5;
    wild.outputs[0].autoTimes = 0xFF;
    wild.inputs[0].gateThreshold = 200;
    wild.inputs[0].gateOff = 0;
    answers = {Path("wild")};
    form->SaveProgramsFile();
    answers = {Path("wild" + Thirty())};
    Run([this] { form->SendProgramsFromFile(); });
    frames = Drain();
    ASSERT_EQ(frames.size(), 390u);
    // Stored programs have no mute frames in front, so output 1 is frames[1] and input A is
    // frames[9].
    expectHeld(frames[1], frames[9], "thirty programs");
}
