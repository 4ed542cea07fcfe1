#pragma once
// The controls of one channel strip of a model form, top to bottom: curve
// switch, polarity, EQ and settings dialog buttons, gain edit, gain fader,
// level meter, mute button and name. The form binds them to its template.

#include "controls/BitmapSlider.h"
#include "controls/NumEdit.h"
#include "controls/SLamp.h"
#include "controls/TransparentStatic.h"
#include "controls/XPButton.h"
#include "controls/XPStyleButton.h"
#include "controls/xSkinButton.h"

struct CChannelStrip {
    CXPStyleButton m_btnCurve;
    CXPStyleButton m_btnPolarity;
    CxSkinButton m_btnEQ;
    CxSkinButton m_btnData;
    CNumEdit m_editGain;
    CBitmapSlider m_sliderGain;
    CSLamp m_meter;
    CXPButton m_btnMute;
    CTransparentStatic m_staticName;
};
