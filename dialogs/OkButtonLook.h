#pragma once
// The styled buttons of the device dialogs (OK, Search ID): a flat blue face
// with white text, and the mark of a keyboard focus.

#include "controls/XPStyleButton.h"

#include <QColor>

inline void SetOkButtonLook(CXPStyleButton& button)
{
    const QColor fill{6, 144, 221};
    button.SetColors(fill, fill);
    button.SetTextColors(Qt::white, Qt::white);
    button.ShowFocusMark();
}
