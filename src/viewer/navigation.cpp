// The viewer's stepping and the slideshow.

#include "framework/timer.h"
#include "services/mainState.h"
#include "viewer/bilUnit.h"

#include <QLabel>

int stepBack(int index, int count) { return index - 1 < 0 ? count - 1 : index - 1; }

int stepForward(int index, int count) { return index + 1 == count ? 0 : index + 1; }

void Tbilform::connectNavigation() {
    // No stepping by hand while the slideshow runs.
    auto stepsEnabled = [](framework::Action* step) {
        return [step] { step->setEnabled(!mainState->Timer->isActive()); };
    };
    aLeft->OnExecute = [this] { aLeftExecute(); };
    aLeft->OnUpdate = stepsEnabled(aLeft);
    aRight->OnExecute = [this] { aRightExecute(); };
    aRight->OnUpdate = stepsEnabled(aRight);
    aStop->OnExecute = [this] { aStopExecute(); };
}

void Tbilform::aLeftExecute() {
    mainState->theIndex = ::stepBack(mainState->theIndex, int(FilListe.size()));
    LoadBillede(mainState->theIndex);
}

void Tbilform::aRightExecute() { stepForward(); }

void Tbilform::stepForward() {
    mainState->theIndex = ::stepForward(mainState->theIndex, int(FilListe.size()));
    LoadBillede(mainState->theIndex);
}

void Tbilform::aStopExecute() {
    framework::Timer* timer = mainState->Timer;
    if (timer->isActive())
        timer->stop();
    else
        timer->start();
    diaLabel->setVisible(timer->isActive());
    mainState->timerOn = timer->isActive();
}
