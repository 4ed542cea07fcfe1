#include "controls/BitmapStore.h"

QPixmap PaintFaderArt(int)
{
    return {};
}
