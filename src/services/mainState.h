#pragma once
// The main window's fields that the windows below it read and write. They belong to the main window
// (Tmainform derives from MainState) and keep its names; to the others the main window is only a
// window to place beside and to show, never its controls.

#include <QRect>
#include <QString>

class QWidget;

namespace framework {
class Timer;
}

struct MainState {
    QWidget* mainWindow = nullptr;
    framework::Timer* Timer = nullptr;  // the slideshow timer

    QString ProgramMappe;  // the installed part: sample list, sample pictures, help pages
    QString optMappe;      // the user's settings folder
    QString Dir;           // the folder the viewer scans when it is created
    int theIndex = 0;      // the number of the picture shown, 0-based
    bool timerOn = false;
    bool scaleBilleder = false;
    int colIndex = 0;
    bool showBaggrund = false;
    int bilW = 0;  // the viewer's outer size
    int bilH = 0;
};

// The main window's state; set by the start right after the main window is made.
extern MainState* mainState;

// Where a window of this outer size stands at its first show: 20 pixels right of the main window,
// level with its top, both by their outer frames.
QRect besideMainWindow(QSize outer);
