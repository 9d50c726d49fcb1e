// How the viewer shows the picture and its own window: real size, zoom, full screen, the panels,
// the background and the keys.

#include "framework/guard.h"
#include "framework/imageview.h"
#include "framework/numbers.h"
#include "framework/widgets.h"
#include "help/help.h"
#include "services/artwork.h"
#include "services/mainState.h"
#include "viewer/bilUnit.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

// Each action and control of the display is bound to its handler here; this must run before those
// controls are used, or they do nothing.
void Tbilform::connectDisplay() {
    aHovedboks->OnExecute = [this] { aHovedboksExecute(); };
    aFullscreen->OnExecute = [this] { aFullscreenExecute(); };
    abuttonPanel->OnExecute = [this] { abuttonPanelExecute(); };
    aLuk->OnExecute = [this] { aLukExecute(); };
    aRedskabslinje->OnExecute = [this] { aRedskabslinjeExecute(); };
    aBaggrund->OnExecute = [this] { aBaggrundExecute(); };
    framework::onClick(scalePanel, [this] { scalePanelClick(); });
    framework::onSignal(Image, &framework::ImageView::dblClick, this, [this] { ImageDblClick(); });
    framework::onSignal(Image, &framework::ImageView::wheelScaled, this, [this] { ImageMouseWheel(); });
    framework::onSignal(Image, &framework::ImageView::wantsWholePicture, this, [this] { ImageWantsWholePicture(); });
    framework::onKeyDown(this, [this](const QKeyEvent& key) { FormKeyDown(key); });
    // k is captured by value, so each colour entry passes its own position in bgMenuItems to
    // MenuItemClick.
    for (int k = 0; k < bgMenuItems.size(); ++k)
        framework::onSignal(bgMenuItems[k], &QAction::triggered, this, [this, k] { MenuItemClick(k); });
    framework::onSignal(SpeedButton17, &QToolButton::clicked, this, [this] { SpeedButton17Click(); });
    framework::onSignal(infoButton, &QToolButton::clicked, this, [this] { infoButtonClick(); });
}

// When the background is painted the action shows that image; otherwise its image is the swatch at
// colIndex past firstSwatch, so colour 3 shows swatch firstSwatch + 3.
void Tbilform::showBaggrundImage() {
    aBaggrund->setImageIndex(Image->showBackground() ? artwork::viewerImage::backgroundPainted
                                                     : mainState->colIndex + artwork::viewerImage::firstSwatch);
}

// The colour is stored first through setBgFarve, and the value it returns then fills the view,
// with its alpha kept by fromRgba.
void Tbilform::MenuItemClick(int k) { Image->setBackgroundFill(QColor::fromRgba(setBgFarve(quint8(k)))); }

// The setting lives in mainState; the view is made to follow it and the action's image is then
// updated to match.
void Tbilform::aBaggrundExecute() {
    framework::guard([this] {
        mainState->showBaggrund = !mainState->showBaggrund;
        Image->setShowBackground(mainState->showBaggrund);
        showBaggrundImage();
    });
}

// The tool bar is toggled from its own hidden state, which stays meaningful even while the window
// itself is not shown, and the action's image is then refreshed.
void Tbilform::aRedskabslinjeExecute() {
    redPanel->setVisible(redPanel->isHidden());
    showBaggrundImage();
}

void Tbilform::abuttonPanelExecute() { buttonPanel->setVisible(buttonPanel->isHidden()); }

// XOR flips only the full-screen bit, so other bits of the window state, such as maximized,
// survive the switch.
void Tbilform::aFullscreenExecute() {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    // Leaving full screen leaves the panel as it is.
    if (isFullScreen())
        buttonPanel->hide();
}

void Tbilform::ImageDblClick() { aFullscreenExecute(); }

void Tbilform::aHovedboksExecute() { mainState->mainWindow->setVisible(!mainState->mainWindow->isVisible()); }

void Tbilform::aLukExecute() { close(); }

// A click returns the view to real size; the label shows the scale read back from the view.
void Tbilform::scalePanelClick() {
    Image->setBitmapScale(1);
    scaleLabel->setText(framework::floatToStr(Image->bitmapScale()));
}

void Tbilform::ImageMouseWheel() { scaleLabel->setText(framework::floatToStr(Image->bitmapScale())); }

// Left and Down step back, Up and Right step forward, and a key does nothing while its action is
// disabled.
void Tbilform::FormKeyDown(const QKeyEvent& Key) {
    switch (Key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        if (aLeft->isEnabled())
            aLeft->trigger();
        break;
    case Qt::Key_Up:
    case Qt::Key_Right:
        if (aRight->isEnabled())
            aRight->trigger();
        break;
    default: break;
    }
}

void Tbilform::SpeedButton17Click() { help::showTopic(QStringLiteral("Panelet")); }

void Tbilform::infoButtonClick() { help::showTopic(QStringLiteral("Redskaber")); }
