#include "editing/roterUnit.h"

Troterform* roterform = nullptr;

Troterform::Troterform() {
    setObjectName(QStringLiteral("roterform"));
    setWindowTitle(QStringLiteral("Roter billede"));
    setWindowFlags(Qt::Dialog);
}
