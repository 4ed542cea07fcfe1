/*
 * Fills in the K480's table of form and control ids, which the constructor hands to the shared
 * model-view base; no behaviour is added here.
 */
#include "app/Wyx48View.h"

// The designated initialisers must stay in the order the members are declared, and a member left
// out takes its default.
const CModelInfo CWyx48View::kInfo{kModelK480, {
    .templateId = 101,
    .panelTopOffset = 50,
    .raiseConnectionOnOpen = true,
    .in = {.curve = 2001, .polarity = 2010, .eq = 2020, .data = 2030, .gain = 2090, .fader = 1031,
           .meter = 1438, .mute = 2110, .name = 2340},
    .out = {.curve = 2040, .polarity = 2050, .eq = 2060, .data = 2070, .gain = 2080, .fader = 2100,
            .meter = 1442, .mute = 2120, .name = 2344},
    .graph = 1361,
    .inputFrame = 1010,
    .outputFrame = 1011,
    .lamp = 1009,
    .connection = 1087,
    .dataView = 1807,
    .device = 1803,
    .program = 1383,
    .copy = 1088,
    .interfaceButton = 1392,
    .boxName = 1396,
    .esc = 1086,
    .deviceIdDisplay = 1585,
    .portDisplay = 1584,
    .inputSourceDisplay = 1583,
    .linkDisplay = 1582,
    .blackLabels = {1004, 1006, 1137},
    .whiteLabels = {1377, 1378, 1379, 1380, 1373, 1374, 1375, 1376,
                    1590, 1591, 1592, 1593, 1594, 1595, 1596, 1597, 1598, 1599, 1600, 1601,
                    1294, 1295, 1296, 1297, 1298, 1299, 1300, 1301, 1302, 1303, 1304, 1305},
}};

// kInfo is static, so the table outlives every form built from it.
CWyx48View::CWyx48View() : CModelView(kInfo) {}
