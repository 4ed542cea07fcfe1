/*
 * Looks a number up in a shared cache and, on a miss, asks the fader, button and picture painters
 * in turn.
 */
#include "controls/BitmapStore.h"

#include <QHash>

namespace BitmapStore {

QPixmap Load(int id)
{
    static QHash<int, QPixmap> cache;
    auto it = cache.find(id);
    if (it != cache.end())
        return *it;
    QPixmap pm = PaintFaderArt(id);
    if (pm.isNull())
        pm = PaintButtonArt(id);
    if (pm.isNull())
        pm = PaintPictureArt(id);
    // Null results are stored too, so an unknown number is not tried again.
    cache.insert(id, pm);
    return pm;
}

}  // namespace BitmapStore
