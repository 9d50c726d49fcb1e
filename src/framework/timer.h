#pragma once
// A periodic timer that fires on the window's thread.

#include <QTimer>

namespace framework {

class Timer : public QTimer {
    Q_OBJECT
public:
    using QTimer::QTimer;
    // At an interval of 0 the timer stays off: a QTimer would fire continuously.
    void start();
};

}  // namespace framework
