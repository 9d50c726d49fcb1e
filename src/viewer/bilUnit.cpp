#include "viewer/bilUnit.h"

#include "framework/widgets.h"

#include <QLabel>

Tbilform* bilform = nullptr;

Tbilform::Tbilform() {
    setObjectName(QStringLiteral("bilform"));
    setWindowTitle(QStringLiteral("Billedfremviser"));
    diaLabel = framework::named(new QLabel(this), "diaLabel");
    resize(954, 505);
}

void Tbilform::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    everShown_ = true;
}
