// The main window's lists: the catalogue of list files, loading and saving the active list, and
// beginning a new list.

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "framework/edit.h"
#include "framework/guard.h"
#include "framework/listbox.h"
#include "framework/timer.h"
#include "lists/listFile.h"
#include "platform/platform.h"
#include "services/artwork.h"
#include "services/infUnit.h"
#include "services/spmUnit.h"
#include "shell/main.h"
#include "viewer/viewer.h"

void Tmainform::connectLists() {
    aSaveListe->OnExecute = [this] { aSaveListeExecute(); };
    aSaveListe->OnUpdate = [this] { aSaveListeUpdate(); };
    aNyListe->OnExecute = [this] { aNyListeExecute(); };
    aPlayAll->OnExecute = [this] { playAll(); };
    aPlayAll->OnUpdate = [this] { aPlayAll->setEnabled(ListBox->count() > 0); };
    // The click handler needs the clicked item, so a plain connect is used, and runSafely wraps
    // the call.
    connect(listerBox, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { framework::runSafely([&] { listerBoxItemClick(item); }); });
    framework::onSignal(listerBox, &QListWidget::itemDoubleClicked, this, [this] { listerBoxDblClick(); });
    framework::onSignal(loadListefilerButton, &QToolButton::clicked, this, [this] { loadListefilerButtonClick(); });
    framework::onSignal(annullerButton, &QPushButton::clicked, this, [this] { annullerButtonClick(); });
    auto* edit2 = new framework::EditEvents(listeEdit2);
    edit2->OnChangeTracking = [this] { listeEdit2ChangeTracking(); };
    edit2->OnChange = [this] { listeEdit2Change(); };
    edit2->OnKeyDown = [this](const QKeyEvent& key) { listeEdit2KeyDown(key); };
}

void Tmainform::RegisterFiler(const QString& aDir) {
    try {
        // Reset first, and InsertItem sets it again for each file found, so it ends true only if
        // the folder held at least one list.
        derEksistererLister = false;
        // A missing folder simply holds no lists.
        if (platform::folderExists(aDir))
            for (const QString& file : platform::listFiles(aDir))
                InsertItem(listFile::nameOf(file));
        // An exception while listing skips SetBilledBog and shows only the generic message.
        SetBilledBog();
    } catch (...) {
        showInformation(
            {QStringLiteral("Der opstod en ukendt fejl."), QStringLiteral("Måske eksisterer mappen ikke.")});
    }
}

void Tmainform::InsertItem(const QString& aTekst) {
    // Catalogue items carry no folder detail, only the saved-list image.
    listerBox->addEntry(aTekst, QString(), artwork::mainImage::savedList, true);
    derEksistererLister = true;
}

void Tmainform::loadListen(const QString& aFilename) {
    framework::guard([&] {
        if (!platform::fileExists(aFilename)) {
            // A missing file leaves no active list: the path and Dir are cleared and the shown
            // entries are kept.
            listeFilnavn.clear();
            Dir.clear();
            return;
        }
        // A file that cannot be read at all leaves the list shown as it was.
        const QStringList lines = platform::readLines(aFilename);
        // The ListBox is cleared only once reading has succeeded; if readEntries throws partway,
        // the entries before the fault stay shown and ListeEdit and ListeForandret are left
        // unchanged.
        ListBox->clear();
        listFile::readEntries(lines, [this](const FolderEntry& entry) {
            ListBox->addEntry(entry.name, entry.folder, entry.icon, false);
        });
        ListeEdit->setText(listFile::nameOf(aFilename));
        ListeForandret = false;
    });
}

void Tmainform::aSaveListeExecute() {
    framework::guard([this] {
        const QString name = ListeEdit->text();
        if (!listFile::usableName(name)) {
            showInformation({QStringLiteral("Listenavnet kan ikke bruges."),
                             QStringLiteral("Et listenavn må ikke være tomt,"),
                             QStringLiteral("for langt eller indeholde tegnet /.")});
            return;
        }
        // Saving over another list than the one in use (a new list under a name already taken) asks first.
        const QString target = listFile::path(DirMappe, name);
        const bool existed = platform::fileExists(target);
        if (target != listeFilnavn && existed &&
            !askYes({QStringLiteral("Listen findes allerede:"), name,
                     QStringLiteral("Skal den erstattes af den nye liste?")}))
            return;
        Timer->stop();
        QList<FolderEntry> entries;
        // Collects each row's text, folder and icon in row order, the order the file keeps.
        for (int i = 0; i < ListBox->count(); ++i) {
            const QListWidgetItem* item = ListBox->item(i);
            entries.append({item->text(), framework::ListBox::detail(item), framework::ListBox::imageIndex(item)});
        }
        // The target becomes the active list before writing, so the next save of the same name
        // asks nothing.
        listeFilnavn = target;
        platform::writeLines(listeFilnavn, listFile::lines(entries));
        ListeForandret = false;
        // Only a newly created file changes the catalogue, so only then is listerBox rebuilt.
        if (!existed) {
            listerBox->clear();
            RegisterFiler(DirMappe);
        }
    });
}

// Gem is enabled only when there are unsaved changes and the list has a name.
void Tmainform::aSaveListeUpdate() { aSaveListe->setEnabled(ListeForandret && !ListeEdit->text().isEmpty()); }

void Tmainform::aNyListeExecute() {
    ListeEdit->clear();
    listeEdit2->clear();
    // With listeFilnavn empty, a first save under a name already taken differs from it, so
    // aSaveListeExecute asks before replacing that file.
    listeFilnavn.clear();
    showBilledBogPage(mappeBog2);
    listeEdit2->setFocus();
    ListBox->clear();
}

void Tmainform::listerBoxItemClick(QListWidgetItem* Item) {
    // The clicked name becomes the active list's path before loading, so playAll and Gem work on
    // it.
    listeFilnavn = listFile::path(DirMappe, Item->text());
    loadListen(listeFilnavn);
    // Clearing mappeEdit disables aNyIkon until an entry of the new list is clicked.
    mappeEdit->clear();
}

void Tmainform::listerBoxDblClick() {
    // The click before has loaded the list already.
    if (aPlayAll->isEnabled())
        aPlayAll->trigger();
}

void Tmainform::playAll() {
    framework::guard([this] {
        if (!platform::fileExists(listeFilnavn))
            return;
        // What was not saved of the list gives way to the file.
        loadListen(listeFilnavn);
        if (ListBox->count() == 0)
            return;
        QStringList folders;
        for (int i = 0; i < ListBox->count(); ++i)
            folders << framework::ListBox::detail(ListBox->item(i));
        viewer::playFolders(folders);
    });
}

void Tmainform::loadListefilerButtonClick() {
    listerBox->clear();
    RegisterFiler(DirMappe);
}

void Tmainform::annullerButtonClick() { showBilledBogPage(mappeBog1); }

// Each keystroke is mirrored into ListeEdit, whose text decides Gem and aNyMappe; a finished
// change then marks the list unsaved.
void Tmainform::listeEdit2ChangeTracking() { ListeEdit->setText(listeEdit2->text()); }

void Tmainform::listeEdit2Change() { ListeForandret = true; }

void Tmainform::listeEdit2KeyDown(const QKeyEvent& Key) {
    // Gem as enabled at this moment: the same Enter commits the field only afterwards.
    if ((Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter) && aSaveListe->isEnabled())
        aSaveListe->trigger();
}
