// Where the models part ways in files and transfers: a file of another model,
// and the channels the smaller models' forms have no strip for. (The
// bandwidth steps of a thirty-program send: ConnectedModelsTest.)

#include "FormFileFixture.h"
#include "ModelViewTestHook.h"

#include "link/SendData.h"
#include "model/AudioData.h"
#include "model/ModelValues.h"

namespace {

QByteArray Bytes(const CSendData& f)
{
    return QByteArray(reinterpret_cast<const char*>(f.GetData()), f.GetLength());
}

class ModelDifferencesTest : public FormFileTest {
protected:
    void TearDown() override
    {
        ModelViewTestHook::SetConnected(*form, false);
        Link().ClearQueue();
        FormFileTest::TearDown();
    }
    // The queued frames, front first, emptying the queue.
    std::vector<QByteArray> Drain()
    {
        std::vector<QByteArray> out;
        while (CSendData* f = Link().GetFront()) {
            out.push_back(Bytes(*f));
            Link().RemoveFront();
        }
        return out;
    }
};

INSTANTIATE_TEST_SUITE_P(Forms, ModelDifferencesTest, ::testing::ValuesIn(ModelForms()), ModelFormName);

using K360FileTest = ModelDifferencesTest;
INSTANTIATE_TEST_SUITE_P(K360, K360FileTest, ::testing::Values(*FindModelForm(kModelK360)), ModelFormName);

}  // namespace

TEST_P(K360FileTest, AK480FileLoadsWithTheCodesTheK360Has)
{
    CWyx48Doc k480;
    k480.SetModel(kModelK480);
    k480.m_AudioData.SetModel(kModelK480);
    k480.m_AudioData.SetName("Big");
    k480.m_AudioData.GetInData(0)->SetGain(460);     // +6 dB there, +10 dB here
    k480.m_AudioData.GetOutData(5)->SetGain(550);    // +15 dB there, +19 dB here
    k480.m_AudioData.GetOutData(7)->SetDelay(1500);  // beyond the K360's 1465
    Write(Path("big.dia48"), AsBytes(k480.SaveProgramFile()));

    answers = {Path("big.dia48")};
    Run([this] { form->LoadProgramFile(); });
    EXPECT_TRUE(m_recorder->Texts().empty());
    EXPECT_EQ(Image().GetModel(), kModelK360);
    EXPECT_EQ(Doc().m_nModel, kModelK360);
    EXPECT_EQ(Image().GetInData(0)->GetGain(), 460);
    EXPECT_EQ(Image().GetOutData(7)->GetDelay(), 1465u);
    EXPECT_EQ(form->InStrip(0).m_editGain.text(), "10.0");
    EXPECT_EQ(form->InStrip(0).m_sliderGain.GetPos(), 100);
    EXPECT_EQ(form->OutStrip(5).m_editGain.text(), "19.0");
    EXPECT_EQ(form->OutStrip(5).m_sliderGain.GetPos(), 10);
    EXPECT_EQ(Caption(), "Tonvel1.2 K360Big");
    EXPECT_EQ(Link().GetQueueCount(), 0);
}

TEST_P(ModelDifferencesTest, ChannelsWithoutAStripStillTakeACopyAndSendIt)
{
    Image().GetInData(0)->SetGain(222);
    Image().GetOutData(1)->SetGain(333);
    ModelViewTestHook::SetConnected(*form, true);
    // Input D and output 8 exist in every image; only the K480 shows them.
    Run([this] { form->CopyChannel(0, 3, false); });
    Run([this] { form->CopyChannel(1, 7, true); });
    EXPECT_EQ(Image().GetInData(3)->GetGain(), 222);
    EXPECT_EQ(Image().GetOutData(7)->GetGain(), 333);
    const std::vector<QByteArray> frames = Drain();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], Bytes(*Image().MakeInChannelPacket(0, 3)));
    EXPECT_EQ(frames[1], Bytes(*Image().MakeOutChannelPacket(0, 7)));
}
