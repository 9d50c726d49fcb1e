#pragma once

#include "services/boxForm.h"

class TinfForm : public TBoxForm {
    Q_OBJECT
public:
    QPushButton* okButton;

    TinfForm();
    // The lines, top line first, shown modally. While the box is open already the lines join it:
    // a second modal show of the open box would fail and empty it.
    void showLines(const QStringList& lines);
    // "Vi beklager!" and "Der opstod en ukendt fejl.", then the lines more, shown modally.
    void standardFailureReport(const QStringList& more = {});
};

extern TinfForm* infForm;

// A message of the program's own: the lines, top line first, in the information box shown modally.
void showInformation(const QStringList& lines);
