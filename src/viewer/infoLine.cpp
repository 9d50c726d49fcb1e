// The viewer's controls explained on the main window's info line, whether that window is shown or not.

#include <QFrame>
#include <QToolButton>

#include "framework/explain.h"
#include "framework/imageview.h"
#include "viewer/bilUnit.h"

using framework::explain;

void Tbilform::connectInfoLine() {
    // A control's MouseEnter (bgButtonMouseEnter and so on) writes its explanation, its MouseLeave the
    // empty text.
    explain(bgButton, aBaggrund);
    explain(SpeedButton10, aRedskabslinje);
    explain(SpeedButton11, aDrejMedUret);
    explain(SpeedButton12, aDrejModUret);
    explain(SpeedButton13, aSpejlvendL);
    explain(SpeedButton14, aSpejlvendV);
    explain(SpeedButton8, aGem);
    explain(SpeedButton15, aGemSom);
    explain(SpeedButton16, aReguSize);
    explain(infoButton, QStringLiteral("Information angående redskabslinjen"));
    explain(SpeedButton18, aReload);
    explain(SpeedButton19, aRoterBillede);
    explain(SpeedButton20, aRedigerBillede);
    explain(SpeedButton1, aHovedboks);
    explain(SpeedButton3, abuttonPanel);
    explain(SpeedButton2, aFullscreen);
    explain(SpeedButton4, aLuk);
    explain(SpeedButton5, aLeft);
    explain(SpeedButton6, aRight);
    explain(SpeedButton7, aStop);
    explain(scalePanel, [this] {
        return double(Image->bitmapScale()) == 1.0 ? QStringLiteral("Billedet vises i dets virkelige størrelse")
                                                   : QStringLiteral("Vis billede i dets virkelige størrelse");
    });
    explain(SpeedButton9, aRedskabslinje);
    explain(SpeedButton17, QStringLiteral("Information angående panelet"));
}
