#pragma once

#include <QWidget>

// The picture viewer window.
class Tbilform : public QWidget {
    Q_OBJECT
public:
    Tbilform();
};

extern Tbilform* bilform;
