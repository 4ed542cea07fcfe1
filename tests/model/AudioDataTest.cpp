/*
 * Checks CAudio_Data, the settings image that owns the input and output channels, through its
 * defaults, setters, model change, change flags and loading of a stored program. RaisedFlags walks
 * the whole image and turns the flags into names, so a test can compare what is due for sending as
 * a list. Names and crossovers of a new image are already due, which is why tests about flags call
 * ClearChangeFlags first. SampleProgram supplies a record whose numbers mostly depend on the
 * channel, so a value landing in the wrong place shows.
 */
#include "model/AudioData.h"

#include "model/Filter.h"
#include "model/ProgramRecord.h"
#include "model/ModelValues.h"

#include <gtest/gtest.h>

namespace {

// Every change flag of the image that is raised, as readable names.
std::vector<std::string> RaisedFlags(const CAudio_Data& image)
{
    // The order is fixed: inputs before outputs, and within a channel its group flags before its
    // filters. Crossovers sit in the filter list behind the bands, so they too appear as "filter
    // n"; on an input they are 8 and 9.
    std::vector<std::string> raised;
    for (int i = 0; i < image.GetInCount(); ++i) {
        const CAudio_InData& in = *image.GetInData(i);
        const std::string ch = "in " + std::to_string(i);
        if (in.IsLevelChanged()) raised.push_back(ch + " level");
        if (in.IsNameChanged()) raised.push_back(ch + " name");
        if (in.IsGateChanged()) raised.push_back(ch + " gate");
        for (int f = 0; f < in.GetFilterCount(); ++f)
            if (in.GetFilter(f)->IsChanged()) raised.push_back(ch + " filter " + std::to_string(f));
    }
    for (int i = 0; i < image.GetOutCount(); ++i) {
        const CAudio_OutData& out = *image.GetOutData(i);
        const std::string ch = "out " + std::to_string(i);
        if (out.IsLevelChanged()) raised.push_back(ch + " level");
        if (out.IsNameChanged()) raised.push_back(ch + " name");
        if (out.IsCompChanged()) raised.push_back(ch + " comp");
        for (int f = 0; f < out.GetFilterCount(); ++f)
            if (out.GetFilter(f)->IsChanged()) raised.push_back(ch + " filter " + std::to_string(f));
    }
    return raised;
}

}  // namespace

// A default image has the K480's full size, 4 inputs and 8 outputs, all enabled. An index one past
// the end gives a null pointer, so callers that compute an index have to check the result.
TEST(AudioData, NewImageHoldsTheDefaults)
{
    CAudio_Data image;
    EXPECT_EQ(image.GetModel(), kModelK480);
    EXPECT_EQ(image.GetFrequency(), 1000);
    EXPECT_EQ(image.GetInputSource(), 0);
    EXPECT_EQ(image.GetInputSourceText(), "Analog");
    EXPECT_EQ(image.GetTemperature(), 25);
    EXPECT_EQ(image.GetBacklight(), 0);
    EXPECT_EQ(image.GetValue4(), 20);
    EXPECT_EQ(image.GetReserved(), 0);
    EXPECT_EQ(image.GetName(), "NewProgram");
    EXPECT_EQ(image.GetDeviceId(), 0);
    EXPECT_EQ(image.GetText1(), "");
    EXPECT_EQ(image.GetText9(), "");
    ASSERT_EQ(image.GetInCount(), 4);
    ASSERT_EQ(image.GetOutCount(), 8);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(image.GetInData(i)->IsEnabled());
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(image.GetOutData(i)->IsEnabled());
    EXPECT_EQ(image.GetInData(4), nullptr);
    EXPECT_EQ(image.GetOutData(8), nullptr);
}

TEST(AudioData, PlainSettersAndReaders)
{
    CAudio_Data image;
    struct Case { int in, out; };
    // The frequency is held to 20 to 20000: 10 and -5 become 20, 30000 becomes 20000, and both
    // limits themselves pass unchanged.
    for (const Case& c : {Case{10, 20}, Case{20, 20}, Case{440, 440}, Case{20000, 20000}, Case{30000, 20000}, Case{-5, 20}}) {
        image.SetFrequency(c.in);
        EXPECT_EQ(image.GetFrequency(), c.out) << c.in;
    }
    image.SetInputSource(1);
    EXPECT_EQ(image.GetInputSourceText(), "Digital");
    image.SetText1("one");
    image.SetText5("five");
    image.SetText9("nine");
    EXPECT_EQ(image.GetText1(), "one");
    EXPECT_EQ(image.GetText5(), "five");
    EXPECT_EQ(image.GetText9(), "nine");
    // A text that was not set stays empty, so the setters used above do not spill into a
    // neighbouring slot.
    EXPECT_EQ(image.GetText2(), "");
    image.SetDeviceId(250);
    image.SetTemperature(40);
    image.SetBacklight(2);
    image.SetValue4(7);
    image.SetReserved(3);
    image.SetName("Live Mix");
    EXPECT_EQ(image.GetDeviceId(), 250);
    EXPECT_EQ(image.GetTemperature(), 40);
    EXPECT_EQ(image.GetBacklight(), 2);
    EXPECT_EQ(image.GetValue4(), 7);
    EXPECT_EQ(image.GetReserved(), 3);
    EXPECT_EQ(image.GetName(), "Live Mix");
}

TEST(AudioData, SetModelDisablesMissingChannelsResetsGainsAndSetsBandwidthSteps)
{
    struct Case { int model; int inputs; int outputs; int zeroDb; };
    // The image keeps 4 inputs and 8 outputs for each model; a smaller one only disables the
    // surplus. The last number is the gain index that means 0 dB.
    for (const Case& c : {Case{kModelK480, 4, 8, 400}, Case{kModelK360, 3, 6, 360}, Case{kModelK240, 2, 4, 360}}) {
        CAudio_Data image;
        // Moves the first input and the last output off 0 dB, so the gain check below sees a real
        // reset. Output 7 exists only on the K480, yet its gain is reset on the smaller models as
        // well.
        image.GetInData(0)->SetGain(100);
        image.GetOutData(7)->SetGain(100);
        image.ClearChangeFlags();
        image.SetModel(c.model);
        EXPECT_EQ(image.GetModel(), c.model);
        for (int i = 0; i < 4; ++i) {
            const CAudio_InData& in = *image.GetInData(i);
            // On the K360, for example, inputs 0 to 2 stay enabled and input 3 is disabled.
            EXPECT_EQ(in.IsEnabled(), i < c.inputs) << c.model << " in " << i;
            EXPECT_EQ(in.GetModel(), c.model);
            EXPECT_EQ(in.GetGain(), c.zeroDb);
            // The bandwidth index runs in the model's steps: index 2 is
            // 0.07 octave in fine steps, 0.15 in coarse ones.
            for (int f = 0; f < in.GetFilterCount(); ++f) {
                // The loop runs over the crossovers too, so the model's step has to reach each
                // filter, not just the bands. Index 2 gives 0.05 + 2 * 0.01 = 0.07 or 0.05 + 2 *
                // 0.05 = 0.15.
                in.GetFilter(f)->SetBandwidthIndex(2);
                EXPECT_EQ(in.GetFilter(f)->GetBandwidthText(), GetModelValues(c.model).fineBandwidth ? "0.07" : "0.15");
            }
        }
        for (int i = 0; i < 8; ++i) {
            const CAudio_OutData& out = *image.GetOutData(i);
            EXPECT_EQ(out.IsEnabled(), i < c.outputs) << c.model << " out " << i;
            EXPECT_EQ(out.GetModel(), c.model);
            EXPECT_EQ(out.GetGain(), c.zeroDb);
            for (int f = 0; f < out.GetFilterCount(); ++f) {
                out.GetFilter(f)->SetBandwidthIndex(2);
                EXPECT_EQ(out.GetFilter(f)->GetBandwidthText(), GetModelValues(c.model).fineBandwidth ? "0.07" : "0.15");
            }
        }
    }
}

// Changing the model rewrites the gains, but that must not mark the levels as edited. The flags
// are cleared first because a new image starts with some raised.
TEST(AudioData, SetModelRaisesNoFlag)
{
    CAudio_Data image;
    image.ClearChangeFlags();
    image.SetModel(kModelK240);
    // Comparing with an empty list, rather than asking for emptiness, makes a failure print the
    // names of the raised flags.
    EXPECT_EQ(RaisedFlags(image), std::vector<std::string>{});
}

// Only samples are looked up, taken from first and last channels, so other flags may be raised
// without failing this test.
TEST(AudioData, NewImageStartsWithNamesAndCrossoversDue)
{
    CAudio_Data image;
    const auto raised = RaisedFlags(image);
    EXPECT_NE(std::find(raised.begin(), raised.end(), "in 0 name"), raised.end());
    EXPECT_NE(std::find(raised.begin(), raised.end(), "out 7 name"), raised.end());
    // Filter 8 of an input is its high pass.
    EXPECT_NE(std::find(raised.begin(), raised.end(), "in 3 filter 8"), raised.end());
    EXPECT_NE(std::find(raised.begin(), raised.end(), "out 0 filter 7"), raised.end());
}

TEST(AudioData, ClearChangeFlagsLeavesNoFlagRaised)
{
    CAudio_Data image;
    // The first round covers the flags a new image starts with; the second, further down, covers
    // flags raised by edits.
    image.ClearChangeFlags();
    EXPECT_EQ(RaisedFlags(image), std::vector<std::string>{});

    // Edits of every group, and crossovers far from their sent frequency.
    CAudio_InData& in = *image.GetInData(2);
    in.SetGain(200);
    in.SetName("X");
    in.SetGateOff(1);
    in.GetFilter(4)->SetGainIndex(310);
    in.GetHighPass()->SetFreq(30000);
    in.GetLowPass()->SetFreq(10);
    CAudio_OutData& out = *image.GetOutData(5);
    out.SetRoute(2);
    out.SetName("Y");
    out.SetRatio(1);
    out.GetFilter(1)->SetFreq(500);
    out.GetLowPass()->SetFreq(1000);
    // Without this the second clearing could pass with nothing to clear.
    ASSERT_FALSE(RaisedFlags(image).empty());

    image.ClearChangeFlags();
    EXPECT_EQ(RaisedFlags(image), std::vector<std::string>{});
    // The crossovers take their frequencies as sent: nothing is left to step.
    EXPECT_EQ(in.GetHighPass()->GetSentFreq(), 30000);
    // A crossover holds its set frequency and the one last sent separately. Clearing has to bring
    // the two together, since a flag lowered alone would leave a difference still to be sent.
    EXPECT_EQ(in.GetLowPass()->GetSentFreq(), 10);
    EXPECT_EQ(out.GetLowPass()->GetSentFreq(), 1000);
    EXPECT_EQ(out.GetLowPass()->GetFrequency(), 1000);
}

namespace {

// Builds a record with values that differ by channel and, for the bands, by band number. Output 3,
// band 5 gets frequency 2000 + 30 + 5 = 2035 and gain index 305, so a swapped channel or band
// gives a visibly wrong number.
ProgramRecord SampleProgram()
{
    ProgramRecord rec;
    rec.name = "Stored 7";
    for (int i = 0; i < 4; ++i) {
        InChannelRecord& in = rec.inputs[i];
        // The braces fill frequency, gain index, bandwidth index, slope and type, in that order.
        for (int b = 0; b < 8; ++b)
            in.bands[b] = {static_cast<std::int16_t>(1000 + b), 300, 0, 0, 0};
        in.mute = 1;
        in.polarity = static_cast<std::uint8_t>(i % 2);
        in.delay = static_cast<std::uint16_t>(10 * i);
        in.gain = static_cast<std::uint16_t>(350 + i);
        in.extra1 = 1;
        in.extra2 = static_cast<std::uint8_t>(i);
        in.name = "In" + std::to_string(i);
        in.highPass.frequency = static_cast<std::uint16_t>(20 + i);
        in.highPass.family = 2;
        in.lowPass.frequency = static_cast<std::uint16_t>(20000 - i);
        in.lowPass.family = 2;
        in.gateThreshold = static_cast<std::uint8_t>(40 + i);
        in.gateOff = 1;
    }
    for (int i = 0; i < 8; ++i) {
        OutChannelRecord& out = rec.outputs[i];
        for (int b = 0; b < 6; ++b)
            out.bands[b] = {static_cast<std::int16_t>(2000 + 10 * i + b), static_cast<std::uint16_t>(300 + b), 3, 0, 0};
        out.mute = 1;
        out.gain = static_cast<std::uint16_t>(380 + i);
        // One bit per input, repeating after four outputs: 1, 2, 4, 8, 1, 2, 4, 8.
        out.route = static_cast<std::uint8_t>(1 << (i % 4));
        out.highPass.frequency = static_cast<std::uint16_t>(40 + i);
        out.lowPass.frequency = static_cast<std::uint16_t>(18000 + i);
        out.threshold = static_cast<std::uint16_t>(100 + i);
        out.attack = static_cast<std::uint8_t>(i);
        out.name = "Out" + std::to_string(i);
    }
    return rec;
}

}  // namespace

// A program replaces the name and the channels' settings but leaves what belongs to the device,
// such as its id, texts and model. Flags are cleared before the load, so those found afterwards
// come from it.
TEST(AudioData, LoadProgramRecordLandsNameAndEveryChannel)
{
    CAudio_Data image;
    image.SetDeviceId(12);
    image.SetText6("panel");
    image.ClearChangeFlags();
    image.LoadProgramRecord(SampleProgram());

    EXPECT_EQ(image.GetName(), "Stored 7");
    EXPECT_EQ(image.GetDeviceId(), 12);
    EXPECT_EQ(image.GetText6(), "panel");
    EXPECT_EQ(image.GetModel(), kModelK480);
    for (int i = 0; i < 4; ++i) {
        const CAudio_InData& in = *image.GetInData(i);
        EXPECT_EQ(in.GetName(), "In" + std::to_string(i));
        EXPECT_EQ(in.GetGain(), 350 + i);
        EXPECT_EQ(in.GetDelay(), 10u * i);
        EXPECT_EQ(in.GetExtra2(), i);
        EXPECT_EQ(in.GetGateThreshold(), 40 + i);
        EXPECT_EQ(in.GetHighPass()->GetFrequency(), 20 + i);
        EXPECT_EQ(in.GetLowPass()->GetFrequency(), 20000 - i);
        EXPECT_EQ(in.GetFilter(7)->GetFrequency(), 1007);
        // The channel code is the channel's own position and has to survive the load.
        EXPECT_EQ(in.GetChannelCode(), i);
    }
    for (int i = 0; i < 8; ++i) {
        const CAudio_OutData& out = *image.GetOutData(i);
        EXPECT_EQ(out.GetName(), "Out" + std::to_string(i));
        EXPECT_EQ(out.GetGain(), 380 + i);
        EXPECT_EQ(out.GetRoute(), 1 << (i % 4));
        EXPECT_EQ(out.GetThreshold(), 100 + i);
        EXPECT_EQ(out.GetAttack(), i);
        // Band 5 is an output's last, so a loop that stops early would be caught here.
        EXPECT_EQ(out.GetFilter(5)->GetFrequency(), 2000 + 10 * i + 5);
        EXPECT_EQ(out.GetFilter(5)->GetGainIndex(), 305);
        EXPECT_EQ(out.GetHighPass()->GetFrequency(), 40 + i);
        EXPECT_EQ(out.GetLowPass()->GetFrequency(), 18000 + i);
        EXPECT_EQ(out.GetChannelCode(), i);
    }

    // Only the bands are left due; the channel flags and crossovers are not.
    for (const std::string& flag : RaisedFlags(image))
        EXPECT_NE(flag.find(" filter "), std::string::npos) << flag;
    // The loop above passes on an empty list and cannot tell a crossover from a band, as both are
    // named "filter". These three checks settle both points.
    EXPECT_TRUE(image.GetInData(0)->GetFilter(0)->IsChanged());
    EXPECT_FALSE(image.GetInData(0)->GetHighPass()->IsChanged());
    EXPECT_FALSE(image.GetOutData(0)->GetLowPass()->IsChanged());
}

// The record brings thresholds of 40 to 43 with the gate switched off, and on this model both
// fields end as 0. That holds for inputs 2 and 3 too, although the K240 has them disabled.
TEST(AudioData, LoadProgramRecordOnTheK240ClearsTheGate)
{
    CAudio_Data image;
    image.SetModel(kModelK240);
    image.LoadProgramRecord(SampleProgram());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(image.GetInData(i)->GetGateThreshold(), 0) << i;
        EXPECT_EQ(image.GetInData(i)->GetGateOff(), 0) << i;
    }
    // The K240's coarse steps keep bandwidth index 3 as 0.20 octave.
    EXPECT_EQ(image.GetOutData(0)->GetFilter(0)->GetBandwidthIndex(), 3);
    // 0.05 + 3 * 0.05 = 0.20; with the fine steps the same index would read 0.08.
    EXPECT_EQ(image.GetOutData(0)->GetFilter(0)->GetBandwidthText(), "0.20");
}
