#pragma once
// The program's own pictures, drawn in code so that they stay one coherent set. A list draws each
// picture when it is first shown, not at start.

#include "framework/action.h"

#include <QColor>
#include <QList>

namespace artwork {

// The images of mainActionImages(), by index.
namespace mainImage {
enum Index : int {
    information,
    mainWindow,
    savedList,
    fullScreen,
    save,
    newList,
    newFolder,
    trash,
    panelShown,  // the left panel is shown: a click hides it
    up,
    down,
    panelHidden,
    showFolder,
    fileManager,
    playAll,
    changeIcon,
    insert,
    scanAgain,
    help,
    close,
    count
};
}

// The images of viewerImages(), by index.
namespace viewerImage {
inline constexpr int swatchCount = 21;
enum Index : int {
    mainWindow,
    fullScreen,
    sidePanel,
    close,
    back,
    forward,
    slideshow,
    backgroundPainted = slideshow,
    firstSwatch,  // the background colours, in the order of their table
    toolBar = firstSwatch + swatchCount,
    turnClockwise,
    turnAnticlockwise,
    mirrorLeftRight,
    mirrorTopBottom,
    save,
    saveAs,
    resize,
    information,
    reload,
    freeTurn,
    folder,
    editElsewhere,
    count
};
}  // namespace viewerImage

// The images of helpImages(), by index.
namespace helpImage {
enum Index : int { topic, count };
}

// The images of sizeDialogImages(), by index: the resize dialog's own list.
namespace sizeImage {
enum Index : int {
    resize,      // scales the picture ("Udfør")
    restore,     // the picture from its file again ("Gendan")
    yes,         // "OK"
    no,          // "Annuller"
    calculate,   // works the other side out ("Beregn")
    fromScreen,  // the scale the picture is shown at ("Hent nuværende")
    count
};
}  // namespace sizeImage

// The 21 folder icons, 36 x 36; index 0 is a plain folder.
framework::ImageList folderIcons();
// The images of the main window's actions and buttons.
framework::ImageList mainActionImages();
// The viewer's images, 16 x 16, with a swatch of each background colour.
framework::ImageList viewerImages(const QList<QColor>& swatches);
// The help window's images, 16 x 16.
framework::ImageList helpImages();

// The resize dialog's images, 16 x 16.
framework::ImageList sizeDialogImages();
// The message boxes' symbols, one image each, and their two small glyphs: 0 "nej", 1 "Ja".
framework::ImageList infoSymbol();
framework::ImageList questionSymbol();
framework::ImageList boxGlyphs();

}  // namespace artwork
