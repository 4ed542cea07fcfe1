#include "controls/BitmapStore.h"

QPixmap PaintPictureArt(int)
{
    return {};
}
