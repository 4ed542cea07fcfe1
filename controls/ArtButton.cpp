#include "controls/BitmapStore.h"

QPixmap PaintButtonArt(int)
{
    return {};
}
