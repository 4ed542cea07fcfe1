/*
 * Keeps the per-model constants in one read-only table and hands out its rows by model code. The
 * code list, the membership test and the row getter all read that table, so a new row reaches them
 * together. Numbers within a row depend on each other and must be changed together: on the K480,
 * code 400 gives 400 * 0.1 - 40.0 = 0 dB and travels as 400 + 700 = 1100, while the K360 reaches
 * 1100 from 360 + 740. Type texts and Q tables are held by address, so their contents must be
 * initialised before a reader follows the pointer.
 */
#include "model/ModelValues.h"

#include "model/DataDefine.h"

namespace {

// Constant-initialised, so forms and tables defined in other files can copy
// from it during their own static initialisation. A new model is one more
// row; the first row is the model every image and link starts with.
constinit const CModelValues kModels[] = {
    {
        .model = kModelK480,
        .name = "K480",
        .inputs = 4,
        .outputs = 8,
        .inEQBands = 8,
        .inGainMax = 460,
        .outGainMax = 550,
        .zeroDbGain = 400,
        .gainOffset = 40.0,
        .wireGainOffset = 700,
        .delayMax = 52473,
        .fineDelay = true,
        .bandwidthMax = QTABLE_FINE_SIZE - 1,
        .fineBandwidth = true,
        .wireBandwidthStep = 1,
        .qTable = g_QTableFine.data(),
        .maxLiveThreshold = 500,
        .maxStoredThreshold = 400,
        .fullCompressor = true,
        .clearsGates = false,
        .inSettingsWidth = 0,
        .outSettingsWidth = 0,
        .gateThresholdMax = 130,
        .gateSwitch = true,
        .keepsOneRoute = false,
        .colourRoutes = true,
        .inputSource = true,
        .padsDataView = false,
        .frontLineWidth = 20,
        .backlightTimer = "25s",
        .typeCode = &g_strType48,
        .caption = "Tonvel1.2 K480",
        .sendCaption = "ZOZ48_",
        .extension = "48",
    },
    {
        .model = kModelK360,
        .name = "K360",
        .inputs = 3,
        .outputs = 6,
        .inEQBands = 6,
        .inGainMax = 560,
        .outGainMax = 560,
        .zeroDbGain = 360,
        .gainOffset = 36.0,
        .wireGainOffset = 740,
        .delayMax = 1465,
        .fineDelay = false,
        .bandwidthMax = QTABLE_COARSE_SIZE - 1,
        .fineBandwidth = false,
        .wireBandwidthStep = 5,
        .qTable = g_QTableCoarse.data(),
        .maxLiveThreshold = 500,
        .maxStoredThreshold = 400,
        .fullCompressor = false,
        .clearsGates = false,
        .inSettingsWidth = 400,
        .outSettingsWidth = 915,
        .gateThresholdMax = 60,
        .gateSwitch = false,
        .keepsOneRoute = true,
        .colourRoutes = false,
        .inputSource = false,
        .padsDataView = false,
        .frontLineWidth = 16,
        .backlightTimer = "10s",
        .typeCode = &g_strType36,
        .caption = "Tonvel1.2 K360",
        .sendCaption = "VED36_",
        .extension = "36",
    },
    {
        .model = kModelK240,
        .name = "K240",
        .inputs = 2,
        .outputs = 4,
        .inEQBands = 6,
        .inGainMax = 560,
        .outGainMax = 560,
        .zeroDbGain = 360,
        .gainOffset = 36.0,
        .wireGainOffset = 740,
        .delayMax = 1465,
        .fineDelay = false,
        .bandwidthMax = QTABLE_COARSE_SIZE - 1,
        .fineBandwidth = false,
        .wireBandwidthStep = 5,
        .qTable = g_QTableCoarse.data(),
        .maxLiveThreshold = 500,
        .maxStoredThreshold = 400,
        .fullCompressor = false,
        .clearsGates = true,
        .inSettingsWidth = 220,
        .outSettingsWidth = 915,
        .gateThresholdMax = 60,
        .gateSwitch = false,
        .keepsOneRoute = true,
        .colourRoutes = false,
        .inputSource = false,
        .padsDataView = true,
        .frontLineWidth = 16,
        .backlightTimer = "10s",
        .typeCode = &g_strType24,
        .caption = "Tonvel1.2 K240",
        .sendCaption = "DIZ24_",
        .extension = "24",
    },
};

// Scans from the top and stops at the first match, so codes must be unique: a second row with the
// same code would be listed by ModelCodes but never found here.
const CModelValues* FindModel(int model)
{
    for (const CModelValues& v : kModels)
        if (v.model == model)
            return &v;
    // Null keeps an unknown code distinct from the K480, which IsModelCode needs.
    return nullptr;
}

}  // namespace

const std::vector<int>& ModelCodes()
{
    // Filled once, on the first call, and shared from then on, so the returned reference stays
    // valid; the rows above give 1, 2, 3.
    static const std::vector<int> codes = [] {
        std::vector<int> c;
        for (const CModelValues& v : kModels)
            c.push_back(v.model);
        return c;
    }();
    return codes;
}

bool IsModelCode(int model)
{
    return FindModel(model) != nullptr;
}

const CModelValues& GetModelValues(int model)
{
    const CModelValues* v = FindModel(model);
    // Codes 0 and 4 have no row and get the K480's, just as code 1 does, so a caller that must
    // reject a bad code has to ask IsModelCode first.
    return v ? *v : kModels[0];
}
