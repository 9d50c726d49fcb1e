#pragma once

#include "framework/action.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The rotate dialog "Roter billede": turns the viewer's picture by a typed angle. Not modal, kept on
// top, placed where it was last closed.
class Troterform : public QWidget {
    Q_OBJECT
public:
    Troterform();

    QWidget* Panel7;
    QPushButton* infoButton;
    QToolButton* visMappeButton;
    QLabel* Label1;
    // The full path of the picture shown, following every load of the viewer.
    QLineEdit* filnavnEdit;
    QLabel* Label3;
    QWidget* Panel1;
    QLabel* Label2;
    QLineEdit* roterEdit;
    QToolButton* SpeedButton2;
    QToolButton* whButton;
    QWidget* Panel2;
    QPushButton* Button2;
    framework::ImageList BilledListe;

    // The position file RoterForm.txt in the settings folder.
    QString optFilnavn;

    void FormCreate();
    void FormActivate();
    void FormClose();
    void SpeedButton2Click();
    void whButtonClick();
    void visMappeButtonClick();
    void infoButtonClick();
    void Button2Click();
    // The place kept in the position file; without a usable file the place beside the main window.
    void HentOpt();
    void GemOpt();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

extern Troterform* roterform;
