#pragma once
// The program's own pictures, drawn in code so that they stay one coherent set.

#include "framework/action.h"

#include <QColor>
#include <QList>

namespace artwork {

// The 21 folder icons, 36 x 36; index 0 is a plain folder.
framework::ImageList folderIcons();
// The images of the main window's actions and buttons.
framework::ImageList mainActionImages();
// The viewer's 41 images, 16 x 16; images 7 to 27 are the swatches of the background colours.
framework::ImageList viewerImages(const QList<QColor>& swatches);
// The message boxes' symbols and their two small glyphs "Ja" and "nej".
QPixmap infoSymbol();
QPixmap questionSymbol();
QPixmap yesGlyph();
QPixmap noGlyph();

}  // namespace artwork
