/*
 * Holds the pointer to the main window's state and places other windows beside it.
 */
#include "services/mainState.h"

#include "framework/widgets.h"

MainState* mainState = nullptr;

QRect besideMainWindow(QSize outer) {
    const QRect main = framework::outerGeometry(mainState->mainWindow);
    return {QPoint(main.x() + main.width() + 20, main.y()), outer};
}
