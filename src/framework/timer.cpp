#include "framework/timer.h"

namespace framework {

void Timer::start() {
    if (interval() > 0)
        QTimer::start();
}

}  // namespace framework
