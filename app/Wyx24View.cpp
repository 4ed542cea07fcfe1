/*
 * Supplies the K240 form's control ids as one constant table, which the constructor hands to
 * CModelView; the form adds no behaviour here.
 */
#include "app/Wyx24View.h"

// Strip ids are spaced by channel count: curve 1740 leaves two ids for the inputs, 1742 four for
// the outputs, and polarity follows at 1746, so moving one start can overlap its neighbour.
const CModelInfo CWyx24View::kInfo{kModelK240, {
    .templateId = 165,
    .panelTopOffset = 45,
    .raiseConnectionOnOpen = false,
    .in = {.curve = 1740, .polarity = 1746, .eq = 1752, .data = 1758, .gain = 1764, .fader = 1770,
           .meter = 1776, .mute = 1788, .name = 1794},
    .out = {.curve = 1742, .polarity = 1748, .eq = 1754, .data = 1760, .gain = 1766, .fader = 1772,
            .meter = 1778, .mute = 1790, .name = 1796},
    .graph = 1802,
    .inputFrame = 1800,
    .outputFrame = 1801,
    .lamp = 1710,
    .connection = 1712,
    .dataView = 1809,
    .device = 1086,
    .program = 1713,
    .copy = 1714,
    .interfaceButton = 1715,
    .boxName = 1716,
    .esc = 1717,
    .deviceIdDisplay = 1707,
    .portDisplay = 1709,
    .inputSourceDisplay = 0,
    .linkDisplay = 1711,
    .blackLabels = {1706, 1708},
    // Row labels and fader scales, then "dB" under each fader.
    .whiteLabels = IdRuns({{2700, 22}, {1782, 2}, {1784, 4}}),
}};

CWyx24View::CWyx24View() : CModelView(kInfo) {}
