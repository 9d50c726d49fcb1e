#pragma once

#include <QWidget>

class QLabel;

// The picture viewer window.
class Tbilform : public QWidget {
    Q_OBJECT
public:
    Tbilform();

    QLabel* diaLabel;  // shows that a slideshow runs

    // Whether the window has been shown during this run; its size means nothing before.
    bool everShown() const { return everShown_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool everShown_ = false;
};

extern Tbilform* bilform;
