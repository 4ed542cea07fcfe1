#pragma once
// Every number and text that differs between the processor models, in one
// table, one row per model: the image, the files, the frames, the replies and the forms all
// read it here, so one edit changes a model everywhere at once.

#include <string>
#include <vector>

// Model codes, as the document, the image and the link carry them.
inline constexpr int kModelK480 = 1, kModelK360 = 2, kModelK240 = 3;

// Display modes of the response graph: every shown channel, one input's EQ,
// one output's EQ, one output's crossover.
inline constexpr int kDisplayOverview = 0, kDisplayInEQ = 1, kDisplayOutEQ = 2, kDisplayOutXover = 3;

struct CModelValues {
    int model;         // kModelK480, kModelK360 or kModelK240
    const char* name;  // "K480"

    // Channels the model has (the image always holds 4 inputs and 8 outputs),
    // and the input EQ bands shown and edited (every input holds 8).
    int inputs;
    int outputs;
    int inEQBands;

    // Channel gain: codes 0..max in 0.1 dB steps, dB = code * 0.1 - gainOffset;
    // zeroDbGain is 0.0 dB, the gain every channel takes when its model is set.
    int inGainMax;
    int outGainMax;
    int zeroDbGain;
    double gainOffset;
    int wireGainOffset;  // the frames carry code + this, so 0 dB is 1100 on every model

    // Delay codes 0..delayMax. fineDelay: the K480's fine scale (0.0104 ms
    // steps, 0.021 ms above 100 ms); otherwise the short scale (0.021 ms
    // steps, whole milliseconds from 10 ms). model/DelayScale.h has the rule.
    unsigned delayMax;
    bool fineDelay;

    // Bandwidth index 0..bandwidthMax over 0.05 to 3.00 octaves: fine steps of
    // 0.01 octave (K480) or coarse steps of 0.05. The filters' Q mode picks the
    // step (1 fine, 2 and 3 coarse) and is the model code. The wire carries
    // the fine scale: index * wireBandwidthStep.
    int bandwidthMax;
    bool fineBandwidth;
    int wireBandwidthStep;
    const double* qTable;  // Q by bandwidth index, bandwidthMax + 1 entries

    // Output compressor threshold codes: the live program and a stored one.
    int maxLiveThreshold;
    int maxStoredThreshold;
    // Clip limit, ratio and compressor/limiter mode are shown and edited
    // (the smaller models show threshold, attack and release only).
    bool fullCompressor;

    bool clearsGates;    // inputs' gate threshold and gate off are always 0
    // Outer width in pixels of the input settings window, which the models
    // without a gate switch cut down; 0 keeps the template's size.
    int inSettingsWidth;
    // The same for the output settings window, which ends before the clip
    // limit on the models without the full compressor.
    int outSettingsWidth;
    // Input noise gate: threshold codes 0..gateThresholdMax (code - 120 dBu),
    // and whether the gate is switched on and off (the K480's radios).
    int gateThresholdMax;
    bool gateSwitch;
    bool keepsOneRoute;  // an output can never be left fed by no input
    bool colourRoutes;   // the routing buttons take green/red state colours
    bool inputSource;    // the form shows and sends the input source, and "Link"/"Unlink"
    // The parameter table keeps the K360's length: an empty row after the
    // routing rows and one at the end (the K240's two routing rows).
    bool padsDataView;
    int frontLineWidth;  // characters of the front-panel lines 5 to 8
    const char* backlightTimer;  // the backlight's timed choice: "25s" goes out after 25 s

    const std::string* typeCode;  // the device-type text the processor reports
    const char* caption;          // main caption while the model's form is open
    const char* sendCaption;      // caption prefix while a program is sent
    const char* extension;        // "48": the files .dia48 and .dat48
};

// Every model of the table, by code, in the table's order (the order the
// start page offers them). Code that walks over the models reads this list.
const std::vector<int>& ModelCodes();

// True for a code the table has a row for.
bool IsModelCode(int model);

// The model's values; a code that is no model gives the K480's, the model
// every image and link starts with.
const CModelValues& GetModelValues(int model);
