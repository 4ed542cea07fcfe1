#pragma once
// The program's own message and command numbers. Notices travel as Qt signals
// and calls; the numbers stay as named constants with their values, since
// handlers and notices are keyed by them.

namespace Wm {

// Fader: while dragged, and at the end of a drag or on a key.
inline constexpr unsigned WM_BITMAPSLIDER_MOVING = 0x28D1;
inline constexpr unsigned WM_BITMAPSLIDER_MOVED = 0x28D2;
// Knob: while dragged, and on a key.
inline constexpr unsigned WM_KNOB_MOVING = 0x28B9;
inline constexpr unsigned WM_KNOB_KEYMOVE = 0x28BA;
// Response graph: a dragged handle changed a filter.
inline constexpr unsigned WM_CURVE_CHANGED = 0x464;
// Link notices.
inline constexpr unsigned WM_CURPROGRAM_RECEIVED = 0x46E;
inline constexpr unsigned WM_PROGRAM_RECEIVED = 0x46F;
inline constexpr unsigned WM_SYSDATA_RECEIVED = 0x470;
inline constexpr unsigned WM_IDENT_RECEIVED = 0x471;
inline constexpr unsigned WM_METER_RECEIVED = 0x473;
inline constexpr unsigned WM_SEARCH_DONE = 0x474;
inline constexpr unsigned WM_DEVICETYPE_RESULT = 0x475;

}  // namespace Wm
