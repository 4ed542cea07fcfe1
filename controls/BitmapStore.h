#pragma once
// Artwork the controls load by resource number (fader channels and thumbs,
// mute pictures, button faces, skins and masks). It is our own, painted once
// with QPainter and cached.

#include <QPixmap>

namespace BitmapStore {
// The picture of a resource number; a null pixmap for a number we do not have.
QPixmap Load(int id);
}

// Painters, one file per family; each returns a null pixmap for numbers that
// are not its own.
QPixmap PaintFaderArt(int id);   // fader channels and thumbs
QPixmap PaintButtonArt(int id);  // mute pictures, styled-button faces, skins and masks
QPixmap PaintPictureArt(int id); // pictures on forms and the About box
