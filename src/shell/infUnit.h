#pragma once

#include "shell/boxForm.h"

class TinfForm : public TBoxForm {
    Q_OBJECT
public:
    QPushButton* okButton;

    TinfForm();
    // "Vi beklager!" and "Der opstod en ukendt fejl.", shown modally. While the box is open already
    // the lines join it, so reports that follow each other never stack boxes.
    void standardFailureReport();
};

extern TinfForm* infForm;

// A message of the program's own: the lines, top line first, in the information box shown modally.
void showInformation(const QStringList& lines);
