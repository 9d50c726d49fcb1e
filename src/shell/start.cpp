/*
 * Creates the program's seven global windows in a fixed order and hooks shared services to them.
 * create sets each global before calling the window's FormCreate, when it has one, so that step
 * can reach its window through the global. mainState, the explanation line and the picture-shown
 * handler are set right after the windows they need. destroyWindows first unhooks the failure
 * report and the explanation line, then deletes the windows in reverse order.
 */
#include "shell/start.h"

#include "editing/roterUnit.h"
#include "editing/sizeUnit.h"
#include "framework/explain.h"
#include "framework/guard.h"
#include "help/billedUnit.h"
#include "services/infUnit.h"
#include "services/spmUnit.h"
#include "shell/main.h"
#include "viewer/bilUnit.h"
#include "viewer/viewer.h"

#include <QLineEdit>

namespace {

template <class Window>
void create(Window*& global, const std::function<void(QWidget*)>& created) {
    global = new Window;
    // Checked at compile time, so windows without FormCreate skip this step.
    if constexpr (requires { global->FormCreate(); })
        global->FormCreate();
    if (created)
        created(global);
}

template <class Window>
void destroy(Window*& global) {
    delete global;
    global = nullptr;
}

}  // namespace

void createWindows(const std::function<void(QWidget*)>& created) {
    create(mainform, created);
    mainState = mainform;
    framework::setExplanationLine([](const QString& text) { mainform->UdskrivInfo(text); });
    create(billedform, created);
    create(bilform, created);
    viewer::onPictureShown(mainform, [](const QString& path) { mainform->filnavnEdit3->setText(path); });
    create(spmForm, created);
    create(infForm, created);
    // Failures met before the information box existed are shown now, once the program runs.
    framework::setStandardFailureReport([](const QStringList& more) { infForm->standardFailureReport(more); });
    create(sizeform, created);
    create(roterform, created);
}

void destroyWindows() {
    framework::setStandardFailureReport({});
    framework::setExplanationLine({});
    destroy(roterform);
    destroy(sizeform);
    destroy(infForm);
    destroy(spmForm);
    destroy(bilform);
    destroy(billedform);
    destroy(mainform);
    mainState = nullptr;
}
