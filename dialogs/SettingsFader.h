#pragma once
// The look of a settings dialog's faders: a channel bitmap (151 unless named)
// under the small transparent thumb 158, laid out vertically over 0..max.

#include "controls/BitmapSlider.h"

inline void SetupSettingsFader(CBitmapSlider& fader, int max, int channelBitmap = 151)
{
    fader.SetBitmapChannel(channelBitmap);
    fader.SetBitmapThumb(158, 0, true);
    fader.SetMargin(4, 0, 0, 1);
    fader.SetVertical(true);
    fader.SetRange(0, max);
}
