// Each model's form against a simulated processor of its own model, where
// the models part ways: the channels a smaller model lacks, and the
// bandwidth steps a thirty-program send carries.

#include "ConnectedFormFixture.h"
#include "FileAnswers.h"
#include "ModelFormFixture.h"

#include "dialogs/ConnectDlg.h"
#include "link/EnumerateSerialPorts.h"
#include "model/AudioData.h"
#include "model/Wyx48Doc.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Byte offsets in the whole-channel records.
constexpr int kBand0Bandwidth = 4;
// A gain fills two bytes, so an input's lies in bytes 66 and 67 and an output's in bytes 50 and
// 51.
constexpr int kInGain = 66, kOutGain = 50;

// Writes the low byte first: 300 is 0x012C and goes in as 2C 01. The record must already be at
// least offset + 2 bytes long.
void Put16(QByteArray& r, int offset, int v)
{
    r[offset] = static_cast<char>(v & 0xFF);
    r[offset + 1] = static_cast<char>((v >> 8) & 0xFF);
}

class ConnectedModelsTest : public ConnectedFormTest, public ::testing::WithParamInterface<CModelFormEntry> {
protected:
    void SetUp() override
    {
        ConnectedFormTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its directory and form.
        ASSERT_TRUE(m_files.isValid());
        OpenForm(Info().model);
    }

    const CModelInfo& Info() const { return *GetParam().info; }
    CAudio_Data& Image() { return ModelViewTestHook::Image(*form); }
    CWyx48Doc& Doc() { return *form->GetDoc(); }
    QString Path(const QString& name) const { return m_files.filePath(name); }
    // A file that cannot be opened gives an empty array, so a save that wrote nothing shows up
    // when the contents are parsed.
    static QByteArray Contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Frames the processor received from index `from` on, meter polls left out.
    int FramesSince(qsizetype from) const
    {
        int n = 0;
        // Each frame adds 1 unless it is a meter poll, so the count does not depend on how many
        // polls the ticks slipped in between.
        for (qsizetype i = from; i < Sent().size(); ++i)
            n += !IsMeterPoll(std::vector<std::uint8_t>(Sent()[i].begin(), Sent()[i].end()));
        return n;
    }

    CFileAnswers fileDialogs;

private:
    QTemporaryDir m_files;
};

INSTANTIATE_TEST_SUITE_P(Forms, ConnectedModelsTest, ::testing::ValuesIn(ModelForms()), ModelFormName);

}  // namespace

// Image and processor start with different gains for every channel, so each value found after
// connecting tells where it came from.
TEST_P(ConnectedModelsTest, ConnectingTakesOnlyTheModelsChannelsAndTheFileStillHoldsAllTwelve)
{
    // The image's channels before connecting, and other gains in the processor.
    for (int c = 0; c < 4; ++c) {
        Image().GetInData(c)->SetGain(10 + c);
        // The record holds the gain shifted by wireGainOffset; after the read the image should
        // hold the plain 300 + c.
        Put16(fake->State().InRecord(0, c), kInGain, 300 + c + Info().wireGainOffset);
    }
    for (int c = 0; c < 8; ++c) {
        Image().GetOutData(c)->SetGain(20 + c);
        Put16(fake->State().OutRecord(0, c), kOutGain, 310 + c + Info().wireGainOffset);
    }
    ASSERT_TRUE(Connect());
    // A channel the model lacks keeps the gain set before connecting. With two inputs, for
    // example, the expected gains are 300, 301, 12 and 13.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(Image().GetInData(c)->GetGain(), c < Info().inputs ? 300 + c : 10 + c) << "input " << c;
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(Image().GetOutData(c)->GetGain(), c < Info().outputs ? 310 + c : 20 + c) << "output " << c;

    // The answer has no extension; the file is opened below as "after.dia" plus the model's own,
    // which the save has to append.
    fileDialogs.answers = {Path("after")};
    form->SaveProgramFile();
    const QByteArray file = Contents(Path(QStringLiteral("after.dia") + Info().extension));
    // A fresh document, so its gains can only come from the file. Both it and its image are given
    // the model before the load.
    CWyx48Doc saved;
    saved.SetModel(Info().model);
    saved.m_AudioData.SetModel(Info().model);
    ASSERT_TRUE(saved.LoadProgramFile(CWyx48Doc::Bytes(file.begin(), file.end())));
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(saved.m_AudioData.GetInData(c)->GetGain(), Image().GetInData(c)->GetGain()) << "input " << c;
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(saved.m_AudioData.GetOutData(c)->GetGain(), Image().GetOutData(c)->GetGain()) << "output " << c;
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(ConnectedModelsTest, ThirtyProgramsFromAFileReachTheProcessorInTheModelsBandwidthSteps)
{
    // Bandwidth index 5 in a stored record: a fine step on the K480 (0.10
    // octave, 5 on the wire), a coarse one on the others (0.30 octave, 25).
    for (int p = 0; p < 30; ++p)
        Doc().m_Programs[p].name = std::to_string(p + 1).insert(0, 1, 'P');
    // Index 0 is slot 1 and index 29 is slot 30, so the first and last slots are covered, one
    // through an output and one through an input.
    Doc().m_Programs[0].outputs[0].bands[0].bandwidthIndex = 5;
    Doc().m_Programs[29].inputs[1].bands[0].bandwidthIndex = 59;
    fileDialogs.answers = {Path("set")};
    form->SaveProgramsFile();

    ASSERT_TRUE(Connect());
    // Taken after connecting, so the reads of the connect sequence are not counted with the send.
    const qsizetype before = Sent().size();
    fileDialogs.answers = {Path(QStringLiteral("set.dat") + Info().extension)};
    RunTransfer([&] { form->SendProgramsFromFile(); });
    ASSERT_TRUE(PumpUntilIdle());
    // Each program takes 13 frames: its name, 8 outputs and 4 inputs.
    EXPECT_EQ(FramesSince(before), 30 * 13);
    // The wire value is the index times the step: 59 becomes 59 on the K480 and 295 on the others,
    // which no longer fits in one byte.
    const int step = Info().model == kModelK480 ? 1 : 5;
    EXPECT_EQ(CFakeDeviceState::In16(fake->State().OutRecord(1, 0), kBand0Bandwidth), 5 * step);
    EXPECT_EQ(CFakeDeviceState::In16(fake->State().InRecord(30, 1), kBand0Bandwidth), 59 * step);
    EXPECT_EQ(fake->State().ProgramName(30).left(3), "P30");
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(ConnectedModelsTest, TheConnectionButtonRisesWhenTheModelSaysDuringAConnect)
{
    // Set before the click, so that the dialog can list the simulated port and findText can find
    // it; removed again below so that later tests do not inherit it.
    qputenv(kExtraPortsVariable, fake->PortPath().toLocal8Bit());
    auto* button = qobject_cast<CStateButton*>(form->GetDlgItem(Info().connection));
    CStateButton& link = form->DisplayButton(Info().linkDisplay);
    // Neither button state is -1, so a callback that never ran fails the checks below.
    int underDialog = -1;
    int underBox = -1;
    QString linkUnderBox;
    RunTransfer(
        [&] {
            RunDialog<CConnectDlg>([&] { QTest::mouseClick(button, Qt::LeftButton); },
                                   [&](CConnectDlg& d) {
                                       underDialog = button->GetState();
                                       auto* ports = qobject_cast<QComboBox*>(d.GetDlgItem(CConnectDlg::IDC_PORT));
                                       ports->setCurrentIndex(ports->findText(fake->PortPath()));
                                       // setCurrentIndex does not emit activated, which Qt keeps
                                       // for a choice made by the user, so the test emits it
                                       // itself.
                                       emit ports->activated(ports->currentIndex());
                                       QTest::mouseClick(qobject_cast<QAbstractButton*>(d.GetDlgItem(Wm::IDOK)),
                                                         Qt::LeftButton);
                                   });
        },
        [&] {
            underBox = button->GetState();
            linkUnderBox = link.text();
            // The tick limit keeps a transfer that never finishes from hanging the run.
            for (int i = 0; i < kMaxTicks && form->IsWaiting(); ++i)
                Tick();
        });
    qunsetenv(kExtraPortsVariable);
    ASSERT_TRUE(form->IsConnected());
    // Sunken from the click; the K480 raises it once the port is open, the
    // others only when the connect handler ends.
    EXPECT_EQ(underDialog, 0);
    EXPECT_EQ(underBox, Info().raiseConnectionOnOpen ? 1 : 0);
    EXPECT_EQ(button->GetState(), 1);
    EXPECT_EQ(button->text(), "UnConnect");
    EXPECT_EQ(linkUnderBox, Info().inputSource ? "Link" : "Link/Unlink");

    // A click disconnects; the K480 writes "Unlink", the others keep their text.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(form->IsConnected());
    EXPECT_EQ(button->GetState(), 1);
    EXPECT_EQ(link.text(), Info().inputSource ? "Unlink" : "Link/Unlink");
}

