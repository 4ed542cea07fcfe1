// Each model's form against a simulated processor of its own model: storing
// a program and sending thirty from a file, frame by frame as the processor
// keeps them.

#include "ConnectedFormFixture.h"
#include "ModelFormFixture.h"

#include "app/FileDialog.h"
#include "model/AudioData.h"
#include "model/Wyx48Doc.h"

#include <QTemporaryDir>

namespace {

// Byte offset of the first EQ band's bandwidth in a channel record.
constexpr int kBand0Bandwidth = 4;

class ConnectedModelsTest : public ConnectedFormTest, public ::testing::WithParamInterface<ModelForm> {
protected:
    void SetUp() override
    {
        ConnectedFormTest::SetUp();
        ASSERT_TRUE(m_files.isValid());
        OpenForm(Info().model);
        m_previousChooser = CFileDialog::SetChooser([this](const CFileDialog&) { return m_answer; });
    }
    void TearDown() override
    {
        CFileDialog::SetChooser(std::move(m_previousChooser));
        ConnectedFormTest::TearDown();
    }

    const CModelInfo& Info() const { return *GetParam().info; }
    CAudio_Data& Image() { return *form->m_pAudio; }
    CWyx48Doc& Doc() { return *form->GetDoc(); }
    static QByteArray Payload(const std::unique_ptr<CSendData>& f)
    {
        return QByteArray(reinterpret_cast<const char*>(f->GetData()) + wire::kHeaderLength,
                          f->GetLength() - wire::kOverhead);
    }
    // Frames the processor received from index `from` on, meter polls left out.
    int FramesSince(qsizetype from) const
    {
        int n = 0;
        for (qsizetype i = from; i < Sent().size(); ++i)
            n += !IsMeterPoll(std::vector<std::uint8_t>(Sent()[i].begin(), Sent()[i].end()));
        return n;
    }

    QString m_answer;  // what the file dialogs choose
    QTemporaryDir m_files;

private:
    CFileDialog::Chooser m_previousChooser;
};

INSTANTIATE_TEST_SUITE_P(Forms, ConnectedModelsTest, ::testing::ValuesIn(kModelForms), ModelFormName);

}  // namespace

TEST_P(ConnectedModelsTest, StoringProgramFiveSendsItsNameAndTwelveChannels)
{
    ASSERT_TRUE(Connect());
    Image().SetName("Five");
    Image().GetOutData(3)->SetGain(77);
    Image().GetInData(3)->SetGain(123);  // a channel no smaller form shows goes too
    Image().ClearChangeFlags();
    const qsizetype before = Sent().size();
    RunTransfer([&] { form->SendProgramToDevice(5); });
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(FramesSince(before), 13);
    EXPECT_EQ(fake->State().ProgramName(5).left(4), "Five");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fake->State().OutRecord(5, i), Payload(Image().MakeOutChannelPacket(5, i))) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(fake->State().InRecord(5, i), Payload(Image().MakeInChannelPacket(5, i))) << i;
    EXPECT_EQ(Main().windowTitle(), QString::fromLatin1(Info().sendCaption) + "Five");
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(ConnectedModelsTest, ThirtyProgramsFromAFileReachTheProcessorInTheModelsBandwidthSteps)
{
    // Bandwidth index 5 in a stored record: a fine step on the K480 (0.10
    // octave, 5 on the wire), a coarse one on the others (0.30 octave, 25).
    for (int p = 0; p < 30; ++p)
        Doc().m_Programs[p].name = std::to_string(p + 1).insert(0, 1, 'P');
    Doc().m_Programs[0].outputs[0].bands[0].bandwidthIndex = 5;
    Doc().m_Programs[29].inputs[1].bands[0].bandwidthIndex = 59;
    m_answer = m_files.filePath(QStringLiteral("set.dat") + Info().extension);
    form->SaveProgramsFile();

    ASSERT_TRUE(Connect());
    const qsizetype before = Sent().size();
    RunTransfer([&] { form->SendProgramsFromFile(); });
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(FramesSince(before), 30 * 13);
    const int step = Info().model == kModelK480 ? 1 : 5;
    EXPECT_EQ(CFakeDeviceState::In16(fake->State().OutRecord(1, 0), kBand0Bandwidth), 5 * step);
    EXPECT_EQ(CFakeDeviceState::In16(fake->State().InRecord(30, 1), kBand0Bandwidth), 59 * step);
    EXPECT_EQ(fake->State().ProgramName(30).left(3), "P30");
    EXPECT_TRUE(m_recorder->Texts().empty());
}
