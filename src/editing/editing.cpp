// The viewer's editing and saving: quarter turns and mirrors, the free turn, resizing, saving,
// reloading and the outside editor. Members of Tbilform.

#include "editing/editing.h"

#include "editing/checks.h"
#include "editing/roterUnit.h"
#include "editing/sizeUnit.h"
#include "framework/bitmap.h"
#include "framework/guard.h"
#include "framework/numbers.h"
#include "framework/photo.h"
#include "framework/widgets.h"
#include "platform/platform.h"
#include "services/infUnit.h"
#include "services/mainState.h"
#include "viewer/bilUnit.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <cmath>

bool guardEdit(const std::function<void()>& work) {
    bool done = false;
    framework::guard([&] {
        try {
            work();
            done = true;
        } catch (const framework::PictureTooLarge& tooLarge) {
            showInformation(tooLarge.lines());
        }
    });
    return done;
}

QString errorInfoText(int Nr) {
    switch (Nr) {
    case 0: return QStringLiteral("Operationssystemet er løbet tør for hukommelse eller resourcer.");
    case 2: return QStringLiteral("Den specificerede fil blev ikke fundet.");
    case 3: return QStringLiteral("Stien blev ikke fundet.");
    case 5: return QStringLiteral("Operationssystemet forbød adgang til filen.");
    case 8: return QStringLiteral("Der var ikke hukommelse nok til at fuldføre operationen.");
    case 11: return QStringLiteral("Invalid exe fil (non-Microsoft Win32 .exe eller fejl i .exe image).");
    case 26: return QStringLiteral("Der opstod en \"sharing violation\".");
    case 27: return QStringLiteral("Filnavnsassociatonen er ukomplet eller invalid");
    case 28: return QStringLiteral("\"DDE transaction\" kunne ikke udføres fordi \"the request timed out\".");
    case 29: return QStringLiteral("\"DDE transaction\" mislykkedes.");
    case 30:
        return QStringLiteral(
            "Den \"Dynamic Data Exchange (DDE) transaction\" kunne ikke fuldføres\r"
            "fordi andre \"DDE transactions\" skulle udføres.");
    case 31:
        return QStringLiteral(
            "Der er ikke associeret noget program til givne filefternavn.\r"
            "Der er muligvist valgt: For redigering.\r"
            "Der skal muligvist vælges: For kørsel.");
    case 32: return QStringLiteral("Det specificerede \"dynamic-link library (DLL)\" blev ikke fundet.");
    default: return QStringLiteral("Meningsløs operation eller ukendt fejl.");
    }
}

QPoint besideMainWindow() {
    const QRect main = framework::outerGeometry(mainState->mainWindow);
    return {main.x() + main.width() + 220, main.y() + 300};
}

QWidget* controlRow(QWidget* parent, const char* name) {
    auto* panel = framework::named(new QWidget(parent), name);
    panel->setFixedHeight(28);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    return panel;
}

void Tbilform::connectEditing() {
    // None of the changes can be started while the slideshow is switched on.
    const auto offDuringSlideshow = [](framework::Action* action) {
        return [action] { action->setEnabled(!mainState->timerOn); };
    };
    const std::pair<framework::Action*, void (Tbilform::*)()> actions[] = {
        {aDrejMedUret, &Tbilform::aDrejMedUretExecute},
        {aDrejModUret, &Tbilform::aDrejModUretExecute},
        {aSpejlvendL, &Tbilform::aSpejlvendLExecute},
        {aSpejlvendV, &Tbilform::aSpejlvendVExecute},
        {aRoterBillede, &Tbilform::aRoterBilledeExecute},
        {aReguSize, &Tbilform::aReguSizeExecute},
        {aGemSom, &Tbilform::aGemSomExecute},
        {aReload, &Tbilform::aReloadExecute},
        {aGem, &Tbilform::aGemExecute},
        {aRedigerBillede, &Tbilform::aRedigerBilledeExecute},
    };
    for (const auto& entry : actions) {
        const auto execute = entry.second;
        entry.first->OnExecute = [this, execute] { (this->*execute)(); };
        entry.first->OnUpdate = offDuringSlideshow(entry.first);
    }
    aGem->OnUpdate = [this] { aGemUpdate(); };
    aRedigerBillede->OnUpdate = [this] { aRedigerBilledeUpdate(); };
    // A picture just read has not been changed at all.
    connect(this, &Tbilform::pictureShown, this, [this] { turnsSinceLoad = framework::Orientation{}; });
}

namespace {

// A quarter turn or a mirror of the picture, as the step of orientation it makes: the change is
// shown and marked, or refused whole.
void change(Tbilform& viewer, framework::Orientation turns) {
    guardEdit([&] {
        const QImage& picture = viewer.fullPicture();
        viewer.showEdited(turns.mirrored ? framework::mirrored(picture, turns.quarters ? framework::Mirror::topToBottom
                                                                                       : framework::Mirror::leftToRight)
                                         : framework::turned(picture, 90 * turns.quarters));
        viewer.imageForandret = true;
        if (viewer.turnsSinceLoad)
            viewer.turnsSinceLoad = viewer.turnsSinceLoad->then(turns);
    });
}

}  // namespace

void Tbilform::aDrejMedUretExecute() {
    rotationsVinkel = 90;
    change(*this, framework::Orientation::turn(1));
}

void Tbilform::aDrejModUretExecute() {
    rotationsVinkel = -90;
    change(*this, framework::Orientation::turn(-1));
}

void Tbilform::aSpejlvendLExecute() { change(*this, framework::Orientation::mirror(framework::Mirror::topToBottom)); }

void Tbilform::aSpejlvendVExecute() { change(*this, framework::Orientation::mirror(framework::Mirror::leftToRight)); }

void Tbilform::aRoterBilledeExecute() {
    roterform->show();
    roterform->raise();
    roterform->activateWindow();
}

bool Tbilform::roterBilledVinkel(const QString& aVinkel) {
    const QStringList angleRule = {
        QStringLiteral("Rotation skal angives som et heltal til og med og mellem -360 og 360!"),
        QStringLiteral("Indfør derfor et sådant og prøv igen.")};
    bool turned = false;
    guardEdit([&] {
        if (mainState->timerOn) {
            showInformation({QStringLiteral("Funktionen kan kun benyttes når diashow er slået fra!")});
            return;
        }
        if (!erDetEnFloat(aVinkel)) {
            showInformation(angleRule);
            return;
        }
        // A lone minus sign, or one that is not the first character, is no number: a failure.
        const double vinkel = framework::strToFloat(aVinkel);
        if (vinkel < -360 || vinkel > 360) {
            showInformation(angleRule);
            return;
        }
        rotationsVinkel = float(vinkel);
        showEdited(framework::turned(fullPicture(), rotationsVinkel));
        imageForandret = true;
        // Whole quarter turns can still be saved without loss.
        if (turnsSinceLoad && std::fmod(vinkel, 90) == 0)
            turnsSinceLoad = turnsSinceLoad->then(framework::Orientation::turn(int(vinkel / 90)));
        else
            turnsSinceLoad.reset();
        turned = true;
    });
    return turned;
}

void Tbilform::aReguSizeExecute() {
    framework::guard([this] {
        const int result = sizeform->execute(fullPicture().size());
        // OK keeps the scaled picture, and any change made before the dialog opened stays marked.
        if (result == framework::mrOk)
            imageForandret = imageForandret || sizeform->redigeret;
        else if (sizeform->redigeret)
            LoadBillede(mainState->theIndex);
    });
}

void Tbilform::resizePicture(int nw, int nh) {
    showEdited(framework::scaledTo(fullPicture(), {nw, nh}));
    turnsSinceLoad.reset();
    scaleLabel->setText(framework::floatToStr(displayScale()));
}

// No guard of its own: a failed write is reported with its own text, and the picture stays marked
// as changed.
void Tbilform::aGemExecute() {
    framework::savePicture(fullPicture(), theFilename, {theFilename, turnsSinceLoad});
    imageForandret = false;
    // The file now holds the picture as shown.
    turnsSinceLoad = framework::Orientation{};
}

void Tbilform::aGemSomExecute() {
    framework::guard([this] {
        const QFileInfo current(theFilename);
        SaveDia.DefaultExt = current.suffix();
        SaveDia.InitialDir = platform::folderOf(theFilename);
        SaveDia.FileName = current.fileName();
        // Confirming the picture's own name replaces it without a question; any other file asks.
        SaveDia.ownFile = theFilename;
        if (!SaveDia.Execute())
            return;
        try {
            framework::savePicture(fullPicture(), SaveDia.FileName, {theFilename, turnsSinceLoad});
        } catch (const framework::CannotWriteFormat& format) {
            showInformation(format.lines());
        }
    });
}

void Tbilform::aReloadExecute() { LoadBillede(mainState->theIndex); }

// No guard: the only failure is a result of 32 or less, which ErrorInfo explains.
void Tbilform::aRedigerBilledeExecute() {
    ErrorNumber = platform::shellEdit(theFilename);
    if (ErrorNumber <= 32)
        ErrorInfo(ErrorNumber);
}

void Tbilform::ErrorInfo(int Nr) {
    // One line with carriage returns in it: the box shows, and is as high as, each part as a line.
    showInformation((QStringLiteral("Fejlinformation:\r") + errorInfoText(Nr)).split('\r'));
}

void Tbilform::aGemUpdate() { aGem->setEnabled(imageForandret && !mainState->timerOn); }

void Tbilform::aRedigerBilledeUpdate() {
    aRedigerBillede->setEnabled(!mainState->timerOn && platform::fileExists(theFilename));
}
