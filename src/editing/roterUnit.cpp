#include "editing/roterUnit.h"

#include "framework/widgets.h"
#include "viewer/viewer.h"

#include <QLineEdit>

Troterform* roterform = nullptr;

Troterform::Troterform() {
    setObjectName(QStringLiteral("roterform"));
    setWindowTitle(QStringLiteral("Roter billede"));
    setWindowFlags(Qt::Dialog);
    filnavnEdit = framework::named(new QLineEdit(this), "filnavnEdit");
}

void Troterform::FormCreate() {
    viewer::onPictureShown(this, [this](const QString& path) { filnavnEdit->setText(path); });
}
