/*
 * Checks the state of a CWyx48Doc once constructed, after a model change and after a new document
 * is started. Each test builds its own document, so none relies on another's changes.
 */
#include "model/Wyx48Doc.h"

#include "model/ModelValues.h"

#include <gtest/gtest.h>

TEST(Wyx48Doc, StartsWithANewImageAndFilledSlots)
{
    CWyx48Doc doc;
    EXPECT_EQ(doc.m_AudioData.GetName(), "NewProgram");
    EXPECT_EQ(doc.m_AudioData.GetModel(), kModelK480);
    for (const ProgramRecord& r : doc.m_Programs) {
        // Every slot equals the work program, so the channel values checked on it below hold for
        // all slots too.
        EXPECT_EQ(r, doc.m_WorkProgram);
        EXPECT_TRUE(r.name.empty());
    }
    const InChannelRecord& in = doc.m_WorkProgram.inputs[3];
    EXPECT_EQ(in.mute, 1);
    EXPECT_EQ(in.polarity, 1);
    EXPECT_EQ(in.gain, 400);
    EXPECT_EQ(in.bands[5], (BandRecord{1000, 300, 0, 0, 0}));
    const OutChannelRecord& out = doc.m_WorkProgram.outputs[7];
    EXPECT_EQ(out.route, 1);
    EXPECT_EQ(out.threshold, 80);
    EXPECT_EQ(out.highPass.frequency, 20);
    EXPECT_EQ(out.lowPass.frequency, 20000);
    EXPECT_EQ(out.lowPass.family, 2);
}

TEST(Wyx48Doc, SetModelClearsEveryGateThresholdAndRaisesItsFlag)
{
    CWyx48Doc doc;
    for (int i = 0; i < doc.m_AudioData.GetInCount(); ++i) {
        // Non-zero start values (50, 51, ...) and lowered flags, so the checks below pass only if
        // SetModel changes both.
        doc.m_AudioData.GetInData(i)->SetGateThreshold(static_cast<std::uint8_t>(50 + i));
        doc.m_AudioData.GetInData(i)->SetGateChanged(0);
    }
    doc.SetModel(kModelK360);
    EXPECT_EQ(doc.m_nModel, kModelK360);
    for (int i = 0; i < doc.m_AudioData.GetInCount(); ++i) {
        EXPECT_EQ(doc.m_AudioData.GetInData(i)->GetGateThreshold(), 0) << i;
        EXPECT_TRUE(doc.m_AudioData.GetInData(i)->IsGateChanged()) << i;
    }
}

TEST(Wyx48Doc, NewDocumentHasAnEmptyTitle)
{
    CWyx48Doc doc;
    // A non-empty title first, so the empty one must come from OnNewDocument.
    doc.SetTitle("Untitled");
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetTitle(), "");
}
