#pragma once
// A periodic timer that fires on the window's thread.

#include <QTimer>

namespace framework {

class Timer : public QTimer {
    Q_OBJECT
public:
    using QTimer::QTimer;
    // Switched on while it runs, it keeps its rhythm. At an interval of 0 it stays off: a QTimer
    // would fire continuously.
    void start();
};

}  // namespace framework
