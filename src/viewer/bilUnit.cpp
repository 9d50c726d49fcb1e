#include "viewer/bilUnit.h"

Tbilform* bilform = nullptr;

Tbilform::Tbilform() {
    setObjectName(QStringLiteral("bilform"));
    setWindowTitle(QStringLiteral("Billedfremviser"));
    resize(954, 505);
}
