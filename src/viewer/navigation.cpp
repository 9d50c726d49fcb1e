// The viewer's stepping and the slideshow.

#include "framework/guard.h"
#include "framework/numbers.h"
#include "framework/timer.h"
#include "services/mainState.h"
#include "viewer/bilUnit.h"

#include <QLabel>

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
    // Single shot, so each start of catchUp_ gives one reload, of whatever theIndex holds when it
    // fires.
    catchUp_.setSingleShot(true);
    framework::onSignal(&catchUp_, &QTimer::timeout, this, [this] { LoadBillede(mainState->theIndex); });
}

void Tbilform::aLeftExecute() { step(-1); }

void Tbilform::aRightExecute() { stepForward(); }

void Tbilform::stepForward() { step(+1); }

void Tbilform::step(int direction) {
    travel_ = direction;
    // The first step finds the clock invalid, gets interval 0 and starts it; each later step gets
    // the milliseconds since the one before and restarts it.
    stepInterval_ = stepClock_.isValid() ? stepClock_.restart() : 0;
    if (!stepClock_.isValid())
        stepClock_.start();
    lead_ = loader->stepsPerDecode(stepInterval_);
    mainState->theIndex = framework::stepRound(mainState->theIndex, direction, int(FilListe.size()));
    LoadBillede(mainState->theIndex);
}

void Tbilform::aStopExecute() {
    framework::Timer* timer = mainState->Timer;
    if (timer->isActive())
        timer->stop();
    else
        timer->start();
    // Read after the toggle, so label and timerOn follow the new state.
    diaLabel->setVisible(timer->isActive());
    mainState->timerOn = timer->isActive();
}
