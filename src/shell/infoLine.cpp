// The info line along the main window's bottom edge: what the control under the pointer does,
// in place of pop-up tool-tips.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "framework/explain.h"
#include "framework/listbox.h"
#include "shell/main.h"

using framework::explain;

// Writes nothing when hints are off. The three leading spaces keep the text off the window's edge.
void Tmainform::UdskrivInfo(const QString& S) {
    if (showHints)
        infoLabel->setText(QStringLiteral("   ") + S);
}

// With no entry selected (index below zero) the fixed prompt is returned and before and after are
// dropped. Otherwise, with the entry "Julen" selected, the result is before + "Julen" + after.
QString Tmainform::aboutSelectedEntry(const QString& before, const QString& after) const {
    const int selected = ListBox->selectedIndex();
    if (selected < 0)
        return QStringLiteral("Vælg et element i mappelisten");
    return before + ListBox->item(selected)->text() + after;
}

// Each control gets its explanation once here. An action passed in place of a string lets the
// explanation come from that action, and one control shares the text of every other control given
// the same action.
void Tmainform::connectInfoLine() {
    // A control's MouseEnter (sletButtonMouseEnter and so on) writes its explanation, its MouseLeave
    // the empty text.
    explain(sletButton, aSletElement);
    explain(loadListefilerButton, QStringLiteral("Opdater listen"));
    explain(SpeedButton7, aPlayAll);  // the play-all buttons explain playing all, not saving
    explain(SpeedButton10, QStringLiteral("Information om gemte lister"));
    explain(SpeedButton16, aSaveListe);
    explain(listerBox, QStringLiteral("Klik: Aktiver billedliste. Dobbeltklik: Afspil billedliste."));
    explain(ListeEdit, QStringLiteral("Aktuelle billedlistenavn"));
    explain(nyListeButton, aNyListe);
    explain(mappeButton, aNyMappe);
    explain(SpeedButton9, QStringLiteral("Information angående egenskaber"));
    explain(intervalEdit, QStringLiteral("Angiv intervallet i sekunder og tryk <Enter>"));
    explain(SpeedButton6, aInterval);
    explain(visHintsCheck, QStringLiteral("Der vises funktionsinfo på infolinjen"));
    explain(visningsCheck, QStringLiteral("Hvis ikke afkrydses vises billeder i normal størrelse"));
    // infoButton01MouseEnter, infoButton01MouseLeave
    explain(SpeedButton15, QStringLiteral("Information angående indsættelse af billedmapper"));
    explain(openMappeButton, QStringLiteral("Vælg mappe fra disk ved valg af billedfil"));
    // These two pass a function rather than a fixed text, so the wording can be built from
    // whichever folder entry is selected when it is asked for.
    explain(ikonPanel, [this] { return aboutSelectedEntry(QStringLiteral("Vælg ikon for "), QString()); });
    explain(SpeedButton8, [this] {
        return aboutSelectedEntry(QStringLiteral("Skift ikon for "),
                                  QStringLiteral(". Husk at gemme for at bevare ændringen"));
    });
    explain(SpeedButton11, QStringLiteral("Information angående udskiftning af ikon."));
    explain(Button1, QStringLiteral("Gem"));
    explain(closeIkonButton, QStringLiteral("Luk"));
    // infoButton, SpeedButton1 and SpeedButton3 reuse actions, so their explanations stay the same
    // as those of the other controls built from the same actions.
    explain(infoButton, aInformation);
    explain(visMappeButton, aVisMappeStifinder);
    explain(sletFilButton, aDeleteFil);
    explain(ListBox, QStringLiteral("Dobbeltklik for at vise mappens indhold"));
    explain(ikonButton, aNyIkon);
    explain(SpeedButton3, aVisMappe);
    explain(SpeedButton2, aDeleteElement);
    explain(SpeedButton1, aPlayAll);
    explain(SpeedButton12, QStringLiteral("Information angående aktiverbare mapper."));
    explain(pilOpButton, aItemOp);
    explain(SpeedButton13, aItemNed);
    // listeEdit2 and mappeEdit leave by ListeEditMouseLeave; mappeEdit has no MouseEnter.
    explain(listeEdit2, QString());
    framework::explainLeavingOnly(mappeEdit);
}
