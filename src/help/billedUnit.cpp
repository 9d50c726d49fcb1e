#include "help/billedUnit.h"

#include "framework/widgets.h"
#include "platform/platform.h"
#include "shell/main.h"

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
    const QString page = mainform->ProgramMappe + platform::sep + "Information" + platform::sep + topic + ".html";
    WebBrowser1->setSource(QUrl::fromLocalFile(page));
}
