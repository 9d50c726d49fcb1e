/*
 * Wires the main window's editing of the active picture list: making a list, adding folder
 * entries, choosing and changing an entry's icon, moving and deleting entries, and opening a
 * folder in the viewer or the file manager. connectFolderEntries attaches each action's execute
 * handler and an OnUpdate that derives its enabled state from field text or the ListBox selection.
 * Edits to entries set ListeForandret so the list counts as unsaved, while inserting a folder
 * saves the list at once through aSaveListeExecute. Several handlers run inside framework::guard
 * and stop the slideshow Timer before they change anything.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <stdexcept>
#include <string>

#include "framework/guard.h"
#include "framework/listbox.h"
#include "framework/numbers.h"
#include "framework/timer.h"
#include "framework/widgets.h"
#include "platform/platform.h"
#include "services/infUnit.h"
#include "services/spmUnit.h"
#include "shell/main.h"
#include "viewer/viewer.h"

using framework::ListBox;

// Must run before the actions are used; each OnUpdate re-reads the current fields or selection, so
// enabled states follow the user's typing and clicks.
void Tmainform::connectFolderEntries() {
    aNyMappe->OnExecute = [this] { aNyMappeExecute(); };
    aNyMappe->OnUpdate = [this] { aNyMappe->setEnabled(!ListeEdit->text().isEmpty()); };
    aInsertMappe->OnExecute = [this] { aInsertMappeExecute(); };
    aInsertMappe->OnUpdate = [this] { aInsertMappe->setEnabled(!mappenavnEdit->text().isEmpty()); };
    aNyIkon->OnExecute = [this] { aNyIkonExecute(); };
    aNyIkon->OnUpdate = [this] { aNyIkon->setEnabled(!mappeEdit->text().isEmpty()); };
    aChangeIkon->OnExecute = [this] { aChangeIkonExecute(); };
    aChangeIkon->OnUpdate = [this] { aChangeIkon->setEnabled(ListBox->selectedIndex() >= 0); };
    aItemOp->OnExecute = [this] { aItemOpExecute(); };
    // Up needs a row above the selection, so row 0 stays disabled; Down below needs a row beneath,
    // so with 3 entries only rows 0 and 1 can move down.
    aItemOp->OnUpdate = [this] { aItemOp->setEnabled(ListBox->selectedIndex() > 0); };
    aItemNed->OnExecute = [this] { aItemNedExecute(); };
    aItemNed->OnUpdate = [this] {
        const int selected = ListBox->selectedIndex();
        aItemNed->setEnabled(selected >= 0 && selected < ListBox->count() - 1);
    };
    aDeleteElement->OnExecute = [this] { aDeleteElementExecute(); };
    aDeleteElement->OnUpdate = [this] { aDeleteElement->setEnabled(ListBox->selectedIndex() >= 0); };
    aVisMappe->OnExecute = [this] { aVisMappeExecute(); };
    aVisMappe->OnUpdate = [this] { aVisMappe->setEnabled(ListBox->selectedIndex() >= 0); };
    aVisMappeStifinder->OnExecute = [this] { aVisMappeStifinderExecute(); };
    aVisMappeStifinder->OnUpdate = [this] { aVisMappeStifinder->setEnabled(!filnavnEdit3->text().isEmpty()); };

    framework::onSignal(ListBox, &QListWidget::itemClicked, this, [this] { ListBoxItemClick(); });
    // Any double click opens the folder whatever the action's state; on the empty space it stops the slideshow.
    framework::onSignal(ListBox, &ListBox::dblClick, this, [this] { aVisMappeExecute(); });
    framework::onSignal(openMappeButton, &QToolButton::clicked, this, [this] { openMappeButtonClick(); });
    // Both buttons of each pair do the same icon step, so either can be used.
    for (QToolButton* down : {ButtonNed, SpeedButton4})
        framework::onSignal(down, &QToolButton::clicked, this, [this] { ButtonNedClick(); });
    for (QToolButton* up : {ButtonUp, SpeedButton5})
        framework::onSignal(up, &QToolButton::clicked, this, [this] { ButtonUpClick(); });
    framework::onSignal(closeButton, &QPushButton::clicked, this, [this] { closeButtonClick(); });
    framework::onSignal(closeIkonButton, &QPushButton::clicked, this, [this] { closeIkonButtonClick(); });
    framework::onSignal(visButton, &QToolButton::clicked, this, [this] { visButtonClick(); });
}

// Throws std::out_of_range instead of returning null when nothing is selected, so callers get a
// valid item or an exception and need no null check.
QListWidgetItem* Tmainform::selectedEntry() const {
    const int selected = ListBox->selectedIndex();
    if (selected < 0)
        throw std::out_of_range("List index out of bounds (-1)");
    return ListBox->item(selected);
}

void Tmainform::ListBoxItemClick() {
    // Copying the entry's name into mappeEdit is what enables aNyIkon.
    if (QListWidgetItem* item = ListBox->currentItem())
        mappeEdit->setText(item->text());
}

void Tmainform::aNyMappeExecute() {
    showBilledBogPage(mappeBog1);
    ListenavnEdit->setText(ListeEdit->text());
    showLeftbogTabs({Side3});
}

void Tmainform::closeButtonClick() {
    ListenavnEdit->clear();
    showLeftbogTabs({Side1, Side2});
}

void Tmainform::aNyIkonExecute() { showLeftbogTabs({Side4}); }

void Tmainform::closeIkonButtonClick() { showLeftbogTabs({Side1, Side2}); }

void Tmainform::openMappeButtonClick() {
    framework::guard([this] {
        // A cancelled dialog changes nothing; only an accepted one stops the slideshow.
        if (!OpenDia.Execute())
            return;
        Timer->stop();
        // The dialog picks a file, and the folder holding it is what goes into filnavnEdit2.
        const QString folder = platform::folderOf(OpenDia.FileName);
        if (platform::folderExists(folder))
            filnavnEdit2->setText(folder);
        else
            showInformation(
                {QStringLiteral("Den valgte mappe eksisterer ikke."), QStringLiteral("Vælg en ny og forsøg igen.")});
    });
}

void Tmainform::ButtonNedClick() {
    // Steps ikonIndex down by one among the ImageList36 icons, and showIkon then shows the new
    // choice.
    ikonIndex = framework::stepRound(ikonIndex, -1, ImageList36.count());
    showIkon();
}

void Tmainform::ButtonUpClick() {
    ikonIndex = framework::stepRound(ikonIndex, +1, ImageList36.count());
    showIkon();
}

void Tmainform::aInsertMappeExecute() {
    // Without a list name the save would have no file to go to: keep what the user typed.
    if (ListeEdit->text().isEmpty()) {
        showInformation({QStringLiteral("Listen har intet navn."),
                         QStringLiteral("Opret eller vælg en liste, før der indføres mapper.")});
        return;
    }
    // The two fields are cleared after this call whether or not insertMappe accepted the folder.
    insertMappe(mappenavnEdit->text(), filnavnEdit2->text());
    mappenavnEdit->clear();
    filnavnEdit2->clear();
}

void Tmainform::insertMappe(const QString& aMappenavn, const QString& aDir) {
    framework::guard([&] {
        // Only an existing folder becomes an entry; otherwise the list is left untouched.
        if (!platform::folderExists(aDir)) {
            showInformation({QStringLiteral("Mappen blev ikke fundet."),
                             QStringLiteral("Indfør en eksisterende billedmappe og prøv igen.")});
            return;
        }
        Timer->stop();
        ListBox->addEntry(aMappenavn, aDir, ikonIndex, true);
        // Saving here keeps the file in step with the ListBox and resets ListeForandret, so a
        // newly inserted entry never waits for Gem.
        aSaveListeExecute();
    });
}

void Tmainform::aChangeIkonExecute() {
    framework::guard([this] {
        // An empty list has nothing to change; with entries but no selection, selectedEntry
        // throws.
        if (ListBox->count() == 0)
            return;
        Timer->stop();
        // The entry keeps the current ikonIndex in ImageIndexRole, the same role aSaveListeExecute
        // reads as the icon.
        selectedEntry()->setData(ListBox::ImageIndexRole, ikonIndex);
        viewer::showSlideshowState();
        ListeForandret = true;
    });
}

namespace {

// Exchanges what an entry shows; the cursor stays with its place.
void exchangeEntries(QListWidgetItem* a, QListWidgetItem* b) {
    // These three roles are all that a saved entry holds (name, folder, icon), so swapping them
    // moves the whole entry while both items stay in their rows.
    for (int role : {int(Qt::DisplayRole), int(ListBox::DetailRole), int(ListBox::ImageIndexRole)}) {
        const QVariant kept = a->data(role);
        a->setData(role, b->data(role));
        b->setData(role, kept);
    }
}

}  // namespace

void Tmainform::moveSelectedEntry(int step) {
    const int selected = ListBox->row(selectedEntry());
    // For example, selected row 2 with step -1 gives other 1; after the exchange the current row
    // moves to 1 so the selection follows the moved entry.
    const int other = selected + step;
    // Only the enabled state keeps the neighbour in the list; never exchange with nothing.
    if (other < 0 || other >= ListBox->count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(other) + ")");
    exchangeEntries(ListBox->item(selected), ListBox->item(other));
    ListBox->setCurrentRow(other);
    ListeForandret = true;
}

void Tmainform::aItemOpExecute() { moveSelectedEntry(-1); }

void Tmainform::aItemNedExecute() { moveSelectedEntry(+1); }

void Tmainform::aDeleteElementExecute() {
    framework::guard([this] {
        Timer->stop();
        // With no selection this throws before any question is asked.
        QListWidgetItem* entry = selectedEntry();
        if (!askYes({QStringLiteral("Elementets navn er: ") + entry->text(), QStringLiteral("Elementes mappe er: "),
                     ListBox::detail(entry), QStringLiteral("Skal dette element slettes?")}))
            return;
        // Deleting a QListWidgetItem removes it from its list widget.
        delete entry;
        ListeForandret = true;
    });
}

void Tmainform::aVisMappeStifinderExecute() {
    framework::guard([this] {
        QString path = filnavnEdit3->text();
        // A picture's path is turned into its folder, so the field may hold either a file or a
        // folder.
        if (platform::fileExists(path))
            path = platform::folderOf(path);
        if (platform::folderExists(path))
            platform::shellOpen(path);
        else
            showInformation(
                {QStringLiteral("Der opstod en fejl!"), QStringLiteral("Muligvist eksisterer mappen ikke.")});
    });
}

void Tmainform::visButtonClick() {
    // Toggles the left panel, and showVisButtonImage updates the button to match the new state.
    leftPanel->setVisible(leftPanel->isHidden());
    showVisButtonImage();
}

void Tmainform::aVisMappeExecute() {
    framework::guard([this] {
        if (ListBox->count() == 0)
            return;
        Timer->stop();
        // With entries but no selection the slideshow is stopped and no folder is shown.
        const int selected = ListBox->selectedIndex();
        if (selected < 0)
            return;
        // The entry's detail is its folder path, which the viewer opens.
        viewer::showFolder(ListBox::detail(ListBox->item(selected)));
    });
}
