#pragma once

#include <QWidget>

class QLineEdit;

// The rotate dialog, shown beside the viewer.
class Troterform : public QWidget {
    Q_OBJECT
public:
    // The full path of the picture shown; the viewer writes it at every load.
    QLineEdit* filnavnEdit;

    Troterform();
};

extern Troterform* roterform;
