// The device notices and the program transfers end to end: each model's form
// connected to a simulated processor of that model, every tick given by the
// test.

#include "ConnectedFormFixture.h"
#include "FileAnswers.h"

#include "link/ReplyParser.h"
#include "model/AudioData.h"
#include "model/Wyx48Doc.h"
#include "support/ModelName.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Low byte first, as in the processor's records: 330 is 0x014A and is stored as 4A 01.
void Put16(QByteArray& r, int offset, int v)
{
    r[offset] = static_cast<char>(v & 0xFF);
    r[offset + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// Copies the frame, so the result stays valid after the temporary packet passed in is destroyed.
QByteArray Bytes(const std::unique_ptr<CSendData>& f)
{
    return QByteArray(reinterpret_cast<const char*>(f->GetData()), f->GetLength());
}

// Takes kHeaderLength bytes off the front and the rest of kOverhead off the end, which leaves the
// record as the processor stores it. The frame must be at least kOverhead long, since mid() takes
// a negative length to mean everything up to the end.
QByteArray PayloadOf(const QByteArray& frame)
{
    return frame.mid(Wire::kHeaderLength, frame.size() - Wire::kOverhead);
}

// A view without ownership: the array must outlive the span and must not be resized meanwhile.
std::span<const std::uint8_t> Span(const QByteArray& b)
{
    return {reinterpret_cast<const std::uint8_t*>(b.constData()), static_cast<std::size_t>(b.size())};
}

// Where the whole-channel records hold mute, polarity and gain.
constexpr int kInMute = 64, kInPolarity = 65, kInGain = 66;
// Mute and polarity take one byte each, gain takes two, low byte first.
constexpr int kOutMute = 48, kOutPolarity = 49, kOutGain = 50;

class DeviceNoticesConnectedTest : public ConnectedFormTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ConnectedFormTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        OpenForm(GetParam());
    }

    const CModelValues& Values() const { return GetModelValues(GetParam()); }
    CAudio_Data& Image() { return ModelViewTestHook::Image(*form); }
    CWyx48Doc& Doc() { return *form->GetDoc(); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString Thirty() const { return QStringLiteral(".dat") + Values().extension; }
    static QByteArray Contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Names are filled up with blanks to 15 characters: "Five" gets 11 of them. A longer name
    // would not be cut.
    static QByteArray Padded(const QByteArray& name) { return name.leftJustified(15, ' '); }

    // The stored programs as the processor holds them, in the program's form.
    ProgramRecord DeviceProgram(int slot)
    {
        // Decodes the simulated processor's raw records with the reply reader, so a slot can be
        // compared with a document's program as a whole. The name loses its padding first. The
        // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
        ProgramRecord p;
        p.name = fake->State().ProgramName(slot).trimmed().toStdString();
        for (int c = 0; c < 4; ++c)
            EXPECT_TRUE(Reply::ReadInRecord(Span(fake->State().InRecord(slot, c)), GetParam(), p.inputs[c]));
        for (int c = 0; c < 8; ++c)
            EXPECT_TRUE(Reply::ReadOutRecord(Span(fake->State().OutRecord(slot, c)), GetParam(),
                                             Values().maxStoredThreshold, p.outputs[c]));
        return p;
    }

    CFileAnswers fileDialogs;

private:
    QTemporaryDir m_dir;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Models, DeviceNoticesConnectedTest, ::testing::ValuesIn(ModelCodes()), ModelName);

TEST_P(DeviceNoticesConnectedTest, ConnectingShowsTheProcessorsProgramNamesAndSettings)
{
    CFakeDeviceState& device = fake->State();
    // Everything is put into the processor before Connect(), because the connect sequence is what
    // reads it.
    device.ProgramName(0) = Padded("Stage L");  // names come through 8 bytes long
    device.ProgramName(7) = Padded("Seven");
    for (int c = 0; c < 4; ++c)
        Put16(device.InRecord(0, c), kInGain, 100 + c + Values().wireGainOffset);
    for (int c = 0; c < 8; ++c)
        Put16(device.OutRecord(0, c), kOutGain, 200 + c + Values().wireGainOffset);
    device.InRecord(0, 0)[kInPolarity] = 1;
    // A mute byte of 0 means muted: output 1 is the one expected below with its mute button at 1.
    device.OutRecord(0, 1)[kOutMute] = 0;
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end. The first byte is the source, expected below as 1.
    device.SetSystem(Wire::kCmdSource, QByteArray("\x01\xD0\x07\x00\x00\x00\x00\x00", 8));  // digital
    device.SetSystem(Wire::kCmdBacklight, QByteArray(1, 3));
    device.SetSystem(Wire::kCmdTemperature, QByteArray(1, 40));
    ASSERT_TRUE(Connect());

    EXPECT_EQ(Main().windowTitle(), QString(Values().caption) + "  Stage L");
    // All twelve records were changed, but the channels the model lacks must stay at the 0 dB gain
    // they started with.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(Image().GetInData(c)->GetGain(), c < Values().inputs ? 100 + c : Values().zeroDbGain) << c;
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(Image().GetOutData(c)->GetGain(), c < Values().outputs ? 200 + c : Values().zeroDbGain) << c;
    for (int c = 0; c < Values().inputs; ++c) {
        EXPECT_EQ(form->InStrip(c).m_editGain.GetValue(), 100 + c);
        EXPECT_EQ(form->InStrip(c).m_btnPolarity.text(), c == 0 ? "-Invert" : "+Normal");
    }
    for (int c = 0; c < Values().outputs; ++c) {
        // The fader runs against the gain: a gain of 200 sits at outGainMax - 200, and each step
        // up in gain lowers the position by one.
        EXPECT_EQ(form->OutStrip(c).m_sliderGain.GetPos(), Values().outGainMax - 200 - c);
        EXPECT_EQ(form->OutStrip(c).m_btnMute.GetState(), c == 1 ? 1 : 0) << c;
    }
    EXPECT_EQ(form->GetProgramName(0), "Stage L");
    EXPECT_EQ(form->GetProgramName(7), "Seven");
    // The test never set this slot, so this is the name the simulated processor starts with.
    EXPECT_EQ(form->GetProgramName(30), "Prog30");
    EXPECT_EQ(Image().GetText5(), "LINE 5");
    EXPECT_EQ(Image().GetText8(), "LINE 8");
    EXPECT_EQ(Image().GetBacklight(), 3);
    EXPECT_EQ(Image().GetTemperature(), 40);
    EXPECT_EQ(Image().GetInputSource(), 1);
    if (Values().inputSource) {
        EXPECT_EQ(form->DisplayButton(form->GetModelInfo().inputSourceDisplay).text(), "Digital");
    }
    EXPECT_TRUE(form->IsConnected());
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(DeviceNoticesConnectedTest, AProcessorOfAnotherModelIdentityOrTypeIsRefused)
{
    // Any model but its own will do: the K480 is tested against the K240, the others against the
    // K480.
    const int other = GetParam() == kModelK480 ? kModelK240 : kModelK480;
    const QByteArray own = QByteArray::fromStdString(*Values().typeCode);
    const QByteArray foreign = QByteArray::fromStdString(*GetModelValues(other).typeCode);
    struct Case {
        const char* what;
        int answeredModel;    // to the device-type query; 0 its own
        QByteArray ident;     // sent after connecting; empty none
        QByteArray type;
        std::vector<std::string> messages;
    };
    // The wrong model code is refused during the connect itself, so that case sends no
    // identification. The other cases connect first and are judged by the identification and type
    // that follow. With both wrong, two messages are expected, in this order.
    const Case cases[] = {
        {"all match", 0, "QJ_P_V1.0", own, {}},
        {"model code", other, {}, {}, {"Device Type Error!"}},
        {"identification", 0, "QJ_P_V2.0", own, {"Device is error!"}},
        {"last character", 0, "QJ_P_V1.1", own, {"Device is error!"}},
        {"type", 0, "QJ_P_V1.0", foreign, {"DeviceType is error!"}},
        {"both", 0, "XJ_P_V1.0", foreign, {"Device is error!", "DeviceType is error!"}},
    };
    for (const Case& c : cases) {
        // Each case gets a new form, since most cases end with the connection refused.
        OpenForm(GetParam());
        // Has to precede Connect(), whose first frame is the device-type query.
        fake->SetAnsweredModel(c.answeredModel);
        m_recorder->Clear();
        const bool connected = Connect();
        if (!c.ident.isEmpty()) {
            ASSERT_TRUE(connected) << c.what;
            fake->SendIdentification(c.ident, c.type);
            // Ends when the type code has arrived or the connection is gone, so it covers both an
            // accepted and a refused processor.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return Link().GetDeviceTypeCode() == c.type.toStdString() || !form->IsConnected(); },
                kReplyTimeoutMs))
                << c.what;
        }
        RunQueued();
        EXPECT_EQ(m_recorder->Texts(), c.messages) << c.what;
        EXPECT_EQ(form->IsConnected(), c.messages.empty()) << c.what;
        if (!c.messages.empty()) {
            // A refusal must also empty the queue and close the port, not just show its message.
            EXPECT_EQ(Link().GetQueueCount(), 0) << c.what;
            EXPECT_FALSE(Link().IsPortOpen()) << c.what;
        }
    }
}

TEST_P(DeviceNoticesConnectedTest, StoringAndLiveSendingLeaveTheImageInTheProcessor)
{
    ASSERT_TRUE(Connect());
    Image().SetName("Five");
    Image().GetInData(0)->SetGain(150);
    // 1 leaves input B open and 0 mutes input C, so the stored records can be checked for both
    // values at the end.
    Image().GetInData(1)->SetMute(1);
    Image().GetInData(2)->SetMute(0);
    Image().GetOutData(0)->SetPolarity(1);
    // Slot 5 is only stored, while slot 0 is the live program, whose send carries two extra
    // frames.
    for (int slot : {5, 0}) {
        // Makes the positions in Sent() start from 0 for each send.
        fake->ClearReceived();
        qsizetype sentWhenDone = -1;
        RunTransfer([&] { form->SendProgramToDevice(slot); },
                    [&] {
                        while (form->IsWaiting() && Tick()) {
                        }
                        // Taken when the waiting flag drops, before PumpUntilIdle() can add
                        // further frames.
                        sentWhenDone = Sent().size();
                    });
        ASSERT_TRUE(PumpUntilIdle());
        EXPECT_EQ(Main().windowTitle(), QString(Values().sendCaption) + "Five");
        // Name, (for the live program two muting level frames,) 8 outputs, 4 inputs,
        // after the meter poll that may have been waiting; the box closed once
        // input D's frame was out.
        const QByteArray name = Bytes(Image().MakeProgramNamePacket(slot));
        // The name frame marks the start of the batch: at 0, or at 1 if a meter poll was still
        // waiting ahead of it.
        const qsizetype first = Sent().indexOf(name);
        ASSERT_GE(first, 0) << slot;
        ASSERT_LE(first, 1) << slot;
        // 1 name, 8 outputs and 4 inputs make 13; the two level frames make it 15.
        const int batch = slot == 0 ? 15 : 13;
        ASSERT_GE(Sent().size(), first + batch) << slot;
        EXPECT_EQ(sentWhenDone, first + batch) << slot;
        // The last frame of the batch is input D: for slot 5 that is position first + 12.
        EXPECT_EQ(Sent()[first + batch - 1], Bytes(Image().MakeInChannelPacket(slot, 3))) << slot;
        if (slot == 0) {
            for (int i = 1; i <= 2; ++i)
                EXPECT_EQ(PayloadOf(Sent()[first + i])[0], 0) << "level frame " << i << " mutes its input";
        }
        EXPECT_EQ(fake->State().ProgramName(slot), Padded("Five")) << slot;
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(fake->State().InRecord(slot, c), PayloadOf(Bytes(Image().MakeInChannelPacket(slot, c))))
                << slot << " input " << c;
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(fake->State().OutRecord(slot, c), PayloadOf(Bytes(Image().MakeOutChannelPacket(slot, c))))
                << slot << " output " << c;
    }
    // The live send muted inputs on the way, but the channel records that follow carry the image's
    // own values, so input C ends muted and input B open.
    EXPECT_EQ(fake->State().InRecord(0, 2)[kInMute], 0);
    EXPECT_EQ(fake->State().InRecord(0, 1)[kInMute], 1);
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(DeviceNoticesConnectedTest, ALoadedProgramFileGoesOutAsTheLiveProgram)
{
    Image().SetName("Loaded");
    Image().GetOutData(0)->SetGain(123);
    Image().GetInData(0)->SetPolarity(1);
    const QString path = Path("one.dia" + QString(Values().extension));
    fileDialogs.answers = {path};
    form->SaveProgramFile();
    // Connecting replaces the image with the processor's program, so the gain of 123 and the name
    // can only come back from the file.
    ASSERT_TRUE(Connect());
    fake->ClearReceived();
    fileDialogs.answers = {path};
    RunTransfer([&] { form->LoadProgramFile(); });
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(Image().GetName(), "Loaded");
    EXPECT_EQ(form->OutStrip(0).m_editGain.GetValue(), 123);
    EXPECT_EQ(fake->State().ProgramName(0), Padded("Loaded"));
    // All four inputs and, below, all eight outputs are compared, also on models whose form shows
    // fewer.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(fake->State().InRecord(0, c), PayloadOf(Bytes(Image().MakeInChannelPacket(0, c)))) << c;
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(fake->State().OutRecord(0, c), PayloadOf(Bytes(Image().MakeOutChannelPacket(0, c)))) << c;
    // The send's caption follows the load's.
    EXPECT_EQ(Main().windowTitle(), QString(Values().sendCaption) + "Loaded");
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(DeviceNoticesConnectedTest, ReadingAllThirtyStoresThemInTheDocumentAndTheSavedFile)
{
    CFakeDeviceState& device = fake->State();
    // Every slot gets its own gain, 301 to 330, and the changed channels move on with the slot, so
    // mixed-up slots or channels show. Slot 7, for example, changes the gain of input D, mutes
    // output 8 and inverts output 1.
    for (int s = 1; s <= 30; ++s) {
        device.ProgramName(s) = Padded("Slot " + QByteArray::number(s));
        Put16(device.InRecord(s, s % 4), kInGain, 300 + s + Values().wireGainOffset);
        device.OutRecord(s, s % 8)[kOutMute] = 0;
        device.OutRecord(s, (s + 1) % 8)[kOutPolarity] = 1;
    }
    ASSERT_TRUE(Connect());
    fake->ClearReceived();
    fileDialogs.answers = {Path("all")};
    RunTransfer([&] { form->ReadAllProgramsFromDevice(); });
    ASSERT_TRUE(PumpUntilIdle());
    RunQueued();
    // Byte 6 of a frame is its group. 30 programs of 12 channels each make 360 reads.
    int reads = 0;
    for (const QByteArray& f : Sent())
        reads += static_cast<std::uint8_t>(f[6]) == Wire::kGroupProgramImage;
    EXPECT_EQ(reads, 360);
    // Exactly one file dialog may appear, and it must be the one for saving.
    ASSERT_EQ(fileDialogs.asked.size(), 1u);
    EXPECT_FALSE(fileDialogs.asked[0].open);

    // The file is parsed into a separate document, so that the form's own programs and the saved
    // ones are each checked against the processor.
    CWyx48Doc saved;
    saved.SetModel(GetParam());
    const QByteArray file = Contents(Path("all" + Thirty()));
    ASSERT_TRUE(saved.LoadProgramsFile(CWyx48Doc::Bytes(file.begin(), file.end())));
    for (int s = 1; s <= 30; ++s) {
        const ProgramRecord expected = DeviceProgram(s);
        EXPECT_EQ(saved.m_Programs[s - 1], expected) << s;
        EXPECT_EQ(Doc().m_Programs[s - 1], expected) << s;
    }
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(DeviceNoticesConnectedTest, SendingAThirtyProgramFileFillsTheProcessorsSlots)
{
    // Gains run from 100 to 129, and the changed channels move on with the program, so a program
    // sent to the wrong slot is noticed.
    for (int p = 0; p < 30; ++p) {
        ProgramRecord& r = Doc().m_Programs[p];
        r.name = "File " + std::to_string(p + 1);
        r.inputs[p % 4].gain = static_cast<std::uint16_t>(100 + p);
        r.outputs[p % 8].mute = 0;
    }
    fileDialogs.answers = {Path("set")};
    form->SaveProgramsFile();
    const QByteArray file = Contents(Path("set" + Thirty()));
    ASSERT_FALSE(file.isEmpty());
    // Overwrites all thirty programs in the document, so what reaches the processor must have been
    // read from the file.
    Doc().m_Programs.fill(Doc().m_WorkProgram);

    ASSERT_TRUE(Connect());
    fake->ClearReceived();
    fileDialogs.answers = {Path("set" + Thirty())};
    qsizetype sentWhenDone = -1;
    RunTransfer([&] { form->SendProgramsFromFile(); },
                [&] {
                    while (form->IsWaiting() && Tick()) {
                    }
                    sentWhenDone = Sent().size();
                });
    ASSERT_TRUE(PumpUntilIdle());
    // The box stays up until input D of program 30 is out (after at most one meter poll).
    EXPECT_GE(sentWhenDone, 390);
    // 30 programs of 13 frames make 390; a meter poll ahead of them makes it 391.
    EXPECT_LE(sentWhenDone, 391);
    // value() gives an empty array for a position out of range, so the size check fails before the
    // bytes are read. Byte 3 is the slot, byte 4 the area and byte 5 the channel.
    const QByteArray last = Sent().value(sentWhenDone - 1);
    ASSERT_GT(last.size(), 6);
    EXPECT_EQ(last[3], 30);
    EXPECT_EQ(last[4], Wire::kAreaInput);
    EXPECT_EQ(last[5], 3);

    // The expected programs come from the saved file rather than from the form's document, which
    // the send itself fills.
    CWyx48Doc fromFile;
    fromFile.SetModel(GetParam());
    ASSERT_TRUE(fromFile.LoadProgramsFile(CWyx48Doc::Bytes(file.begin(), file.end())));
    for (int s = 1; s <= 30; ++s)
        EXPECT_EQ(DeviceProgram(s), fromFile.m_Programs[s - 1]) << s;
    // The form's own list of names must follow the send as well.
    EXPECT_EQ(form->GetProgramName(30), "File 30");
    EXPECT_TRUE(m_recorder->Texts().empty());
}
