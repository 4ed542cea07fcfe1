/*
 * Describes the K360 form to CModelView through a constant table of control ids, with no behaviour
 * of its own here.
 */
#include "app/Wyx36View.h"

// Input starts lie 3 apart and output starts 6: curve 2500 leaves 2500 to 2502 before polarity at
// 2503. An id has meaning only within its form: 1086 is deviceIdDisplay here but device in
// CWyx24View.
const CModelInfo CWyx36View::kInfo{kModelK360, {
    .templateId = 102,
    .panelTopOffset = 45,
    .raiseConnectionOnOpen = false,
    .in = {.curve = 2500, .polarity = 2503, .eq = 2506, .data = 2509, .gain = 2520, .fader = 2532,
           .meter = 2523, .mute = 2526, .name = 2529},
    .out = {.curve = 2540, .polarity = 2546, .eq = 2552, .data = 2558, .gain = 2564, .fader = 2594,
            .meter = 2570, .mute = 2576, .name = 2588},
    .graph = 1462,
    .inputFrame = 1463,
    .outputFrame = 1499,
    .lamp = 1461,
    .connection = 1451,
    .dataView = 1808,
    .device = 1805,
    .program = 1452,
    .copy = 1453,
    .interfaceButton = 1454,
    .boxName = 1455,
    .esc = 1456,
    .deviceIdDisplay = 1086,
    .portDisplay = 1689,
    .inputSourceDisplay = 0,
    .linkDisplay = 1690,
    .blackLabels = {1457, 1459},
    // Row labels, fader scales, then "dB" under each fader.
    .whiteLabels = IdRuns({{1464, 4}, {1517, 4}, {1691, 14}, {2535, 3}, {2582, 6}}),
}};

CWyx36View::CWyx36View() : CModelView(kInfo) {}
