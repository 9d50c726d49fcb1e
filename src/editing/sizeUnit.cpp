#include "editing/sizeUnit.h"

Tsizeform* sizeform = nullptr;

Tsizeform::Tsizeform() {
    setObjectName(QStringLiteral("sizeform"));
    setWindowTitle(QStringLiteral("Tilpas størrelse"));
}
