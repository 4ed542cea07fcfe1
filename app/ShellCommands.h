#pragma once
// The program's own command numbers, next to the framework's standard ones:
// the model switch commands and the child frames' menu item.

#include "frame/CommandIds.h"

namespace Wm {

// Model switch commands: the start page's buttons and the form's ESC.
inline constexpr unsigned ID_SELECT_4X8 = 32772;
inline constexpr unsigned ID_SELECT_3X6 = 32773;
inline constexpr unsigned ID_SELECT_START = 32774;
inline constexpr unsigned ID_SELECT_2X4 = 32775;

// The one item of the child frames' menu; nothing handles it.
inline constexpr unsigned ID_CHILD_MENU_ITEM = 32771;

}  // namespace Wm
