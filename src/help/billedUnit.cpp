#include "help/billedUnit.h"
#include "help/help.h"

#include "framework/widgets.h"
#include "platform/platform.h"
#include "services/mainState.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

Tbilledform* billedform = nullptr;

Tbilledform::Tbilledform() {
    setObjectName(QStringLiteral("billedform"));
    setWindowTitle(QStringLiteral("Information"));
    WebBrowser1 = framework::named(new QTextBrowser(this), "WebBrowser1");
    (new QVBoxLayout(this))->addWidget(WebBrowser1);
    resize(800, 600);
}

void Tbilledform::visHjemmeside(const QString& topic) {
    const QString page = mainState->ProgramMappe + platform::sep + "Information" + platform::sep + topic + ".html";
    WebBrowser1->setSource(QUrl::fromLocalFile(page));
}

void help::showTopic(const QString& topic) {
    billedform->show();
    billedform->raise();
    billedform->visHjemmeside(topic);
}
