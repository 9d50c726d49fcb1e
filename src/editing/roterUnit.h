#pragma once

#include <QWidget>

// The rotate dialog, shown beside the viewer.
class Troterform : public QWidget {
    Q_OBJECT
public:
    Troterform();
};

extern Troterform* roterform;
