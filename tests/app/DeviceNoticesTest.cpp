// The form's handlers of its link's notices, called as the link calls them,
// with the link's receiving containers filled by the test.

#include "FormFileFixture.h"

#include "model/AudioData.h"

namespace {

class DeviceNoticesTest : public FormFileTest {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Forms, DeviceNoticesTest, ::testing::ValuesIn(ModelForms()), ModelFormName);

TEST_P(DeviceNoticesTest, TheCurrentProgramFillsOnlyTheModelsChannelsAndTheCaption)
{
    CAudio_Data& received = Link().GetAudioData();
    for (int i = 0; i < received.GetInCount(); ++i)
        received.GetInData(i)->SetGain(100 + i);
    for (int i = 0; i < received.GetOutCount(); ++i) {
        received.GetOutData(i)->SetGain(200 + i);
        received.GetOutData(i)->SetPolarity(1);
    }
    Image().SetName("Live");
    form->OnCurrentProgramReceived();
    for (int i = 0; i < Image().GetInCount(); ++i)
        EXPECT_EQ(In(i).GetGain(), i < Info().inputs ? 100 + i : Info().zeroDbGain) << i;
    for (int i = 0; i < Image().GetOutCount(); ++i)
        EXPECT_EQ(Out(i).GetGain(), i < Info().outputs ? 200 + i : Info().zeroDbGain) << i;
    EXPECT_EQ(form->InStrip(LastInput()).m_editGain.GetValue(), 100 + LastInput());
    EXPECT_EQ(form->OutStrip(LastOutput()).m_sliderGain.GetPos(), Info().outGainMax - 200 - LastOutput());
    EXPECT_EQ(form->OutStrip(0).m_btnPolarity.text(), "-Invert");
    EXPECT_EQ(Caption(), QString(Info().caption) + "  Live");
    // Nothing received is sent back.
    EXPECT_FALSE(In(0).IsLevelChanged());
}

TEST_P(DeviceNoticesTest, StoredProgramsGoIntoTheirSlotsAndTheThirtiethAsksOnceForAFile)
{
    ProgramRecord& received = Link().GetProgramImage();
    for (int slot : {0, 31, -1}) {
        received.inputs[0].gain = 123;
        form->OnProgramReceived(slot);
    }
    for (const ProgramRecord& p : Doc().m_Programs)
        EXPECT_NE(p.inputs[0].gain, 123);

    form->SetProgramName(5, "Five");
    received.name = "stale";
    received.outputs[2].gain = 222;
    form->OnProgramReceived(5);
    EXPECT_EQ(Doc().m_Programs[4].name, "Five");
    EXPECT_EQ(Doc().m_Programs[4].outputs[2].gain, 222);

    // The save dialog opens after the handler has returned, once, even when
    // more notices come in before or while it is open; cancelling it keeps
    // the programs.
    form->SetProgramName(30, "Last");
    int noticesWhileOpen = 0;
    fileDialogs.onAsk = [&] {
        form->OnProgramReceived(30);
        RunQueued();
        ++noticesWhileOpen;
    };
    form->OnProgramReceived(30);
    form->OnProgramReceived(30);
    EXPECT_TRUE(asked.empty());
    RunQueued();
    fileDialogs.onAsk = nullptr;
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(noticesWhileOpen, 1);
    EXPECT_FALSE(asked[0].open);
    EXPECT_EQ(asked[0].fileName, QDir::currentPath() + "/*" + Thirty());
    EXPECT_EQ(Doc().m_Programs[29].name, "Last");
    EXPECT_EQ(Doc().m_Programs[4].name, "Five");

    // Once answered, the next read-all asks again.
    answers = {Path("all")};
    form->OnProgramReceived(30);
    RunQueued();
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(Contents(Path("all" + Thirty())), AsBytes(Doc().SaveProgramsFile()));
}
