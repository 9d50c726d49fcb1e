/*
 * Starting ignores an interval of 0 and never restarts a running timer.
 */
#include "framework/timer.h"

namespace framework {

void Timer::start() {
    if (interval() > 0 && !isActive())
        QTimer::start();
}

}  // namespace framework
