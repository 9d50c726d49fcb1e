#pragma once

#include <QWidget>

class QLineEdit;

// The rotate dialog, shown beside the viewer.
class Troterform : public QWidget {
    Q_OBJECT
public:
    // The full path of the picture shown, following every load of the viewer.
    QLineEdit* filnavnEdit;

    Troterform();
    void FormCreate();
};

extern Troterform* roterform;
