#pragma once

#include "framework/action.h"
#include "framework/modal.h"

class QLabel;
class QLineEdit;
class QToolButton;

// The resize dialog "Tilpas størrelse": scales the viewer's picture by a percentage worked out
// from a new width or height. Modal, kept on top, placed where it was last closed.
class Tsizeform : public framework::ModalForm {
    Q_OBJECT
public:
    Tsizeform();

    QWidget* Panel1;
    QLabel* Label1;
    QLineEdit* wEdit;
    QLabel* Label2;
    QLineEdit* hEdit;
    QLabel* Label3;
    QToolButton* whButton;
    QWidget* Panel2;
    QLabel* Label4;
    QLineEdit* nwEdit;
    QLabel* Label6;
    QToolButton* nwButton;
    QWidget* Panel4;
    QLabel* Label8;
    QLineEdit* nhEdit;
    QLabel* Label10;
    QToolButton* nhButton;
    QWidget* Panel3;
    QLabel* Label7;
    QLineEdit* procentEdit;
    QToolButton* pButton;
    QToolButton* hentButton;
    QWidget* gemPanel;
    QToolButton* cancelButton;
    QToolButton* okButton;
    framework::ImageList ImageListen;

    // The position file SizeForm.txt in the settings folder.
    QString optFilnavn;
    // "Udfør" scaled the picture since the dialog opened.
    bool redigeret = false;

    void FormCreate();
    void FormClose() override;
    // Shows the dialog modally for a picture of size; returns how it ended (OK, Cancel).
    int execute(QSize size);
    void nwButtonClick();
    void nhButtonClick();
    void pButtonClick();
    void whButtonClick();
    void hentButtonClick();
    // The place kept in the position file; without a usable file the place beside the main window.
    void HentOpt();
    void GemOpt();

private:
    // From the new width (Horizontal) or height: the other side in proportion and the percentage.
    void calculateFrom(Qt::Orientation side);
};

extern Tsizeform* sizeform;
