// The main window's two deletions: the picture shown last and a whole list, each to the trash
// after a question.

#include <QFileInfo>
#include <QLineEdit>

#include "framework/guard.h"
#include "framework/listbox.h"
#include "framework/timer.h"
#include "lists/listFile.h"
#include "platform/platform.h"
#include "services/infUnit.h"
#include "services/spmUnit.h"
#include "shell/main.h"
#include "viewer/viewer.h"

namespace {

// Tells that the trash refused a file that is still in its place; saying that it could not be found
// would send the user looking for a file that is right there. False when the file is gone.
bool toldStillInPlace(const QString& path) {
    if (!platform::fileExists(path))
        return false;
    showInformation({QStringLiteral("Der opstod en fejl!"),
                     QStringLiteral("Filen kunne ikke flyttes til papirkurven og ligger stadig på sin plads.")});
    return true;
}

void tellNotFound() {
    showInformation({QStringLiteral("Der opstor en fejl!"), QStringLiteral("Filen kunne ikke findes.")});
}

}  // namespace

void Tmainform::connectTrash() {
    aDeleteFil->OnExecute = [this] { aDeleteFilExecute(); };
    aDeleteFil->OnUpdate = [this] { aDeleteFil->setEnabled(!filnavnEdit3->text().isEmpty()); };
    aSletElement->OnExecute = [this] { aSletElementExecute(); };
    aSletElement->OnUpdate = [this] { aSletElement->setEnabled(listerBox->selectedIndex() >= 0); };
}

bool Tmainform::FileDeleteRB(const QString& aFileName) {
    return platform::fileExists(aFileName) && platform::moveToTrash(aFileName);
}

void Tmainform::aDeleteFilExecute() {
    framework::guard([this] {
        const QString p = filnavnEdit3->text();
        if (!platform::fileExists(p)) {
            tellNotFound();
            return;
        }
        Timer->stop();
        timerOn = false;
        viewer::showSlideshowState();
        if (!askYes(
                {QStringLiteral("Skal filen"), QFileInfo(p).fileName(), QStringLiteral("slettes til papirkurven?")}))
            return;
        if (!FileDeleteRB(p)) {
            if (!toldStillInPlace(p))
                tellNotFound();
            return;
        }
        filnavnEdit3->clear();
        viewer::showFolderAgain();
    });
}

void Tmainform::aSletElementExecute() {
    framework::guard([this] {
        Timer->stop();
        const int selected = listerBox->selectedIndex();
        if (selected < 0)
            return;
        const QString name = listerBox->item(selected)->text();
        if (!askYes({QStringLiteral("Elementets navn er:"), name, QStringLiteral("Skal dette element slettes?")}))
            return;
        // A list file already gone is no reason to keep its item; one the trash refused is.
        const QString file = listFile::path(DirMappe, name);
        if (!FileDeleteRB(file) && toldStillInPlace(file))
            return;
        delete listerBox->item(selected);
        // No neighbour takes over the highlight: no list is active now.
        listerBox->setCurrentRow(-1);
        ListeForandret = true;
        ListeEdit->clear();
        ListBox->clear();
    });
}
