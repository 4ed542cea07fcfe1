#pragma once
// The shell's command and dialog-result numbers: the framework's that the
// accelerators and menus carry, the program's own model switch commands, and
// IDOK / IDCANCEL that dialogs end with.

namespace wm {

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

inline constexpr unsigned ID_FILE_NEW = 57600;
inline constexpr unsigned ID_FILE_OPEN = 57601;
inline constexpr unsigned ID_FILE_CLOSE = 57602;
inline constexpr unsigned ID_FILE_SAVE = 57603;
inline constexpr unsigned ID_FILE_MRU_FILE1 = 57616;
inline constexpr unsigned ID_EDIT_COPY = 57634;
inline constexpr unsigned ID_EDIT_CUT = 57635;
inline constexpr unsigned ID_EDIT_PASTE = 57637;
inline constexpr unsigned ID_EDIT_UNDO = 57643;
inline constexpr unsigned ID_APP_ABOUT = 57664;
inline constexpr unsigned ID_APP_EXIT = 57665;
inline constexpr unsigned ID_NEXT_PANE = 57680;
inline constexpr unsigned ID_PREV_PANE = 57681;

// Model switch commands: the start page's buttons and the form's ESC.
inline constexpr unsigned ID_SELECT_4X8 = 32772;
inline constexpr unsigned ID_SELECT_3X6 = 32773;
inline constexpr unsigned ID_SELECT_START = 32774;
inline constexpr unsigned ID_SELECT_2X4 = 32775;

// The one item of the child frames' menu; nothing handles it.
inline constexpr unsigned ID_CHILD_MENU_ITEM = 32771;

}  // namespace wm
