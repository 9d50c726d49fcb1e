#include "framework/application.h"
#include "shell/main.h"
#include "shell/start.h"

int main(int argc, char** argv) {
    framework::Application app(argc, argv);
    createWindows();
    mainform->show();
    const int code = app.exec();
    destroyWindows();
    return code;
}
