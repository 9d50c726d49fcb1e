#pragma once

#include "services/boxForm.h"

class TspmForm : public TBoxForm {
    Q_OBJECT
public:
    QPushButton* nejButton;
    QPushButton* jaButton;

    TspmForm();
};

extern TspmForm* spmForm;

// Asks the lines, top line first; only "Ja" counts as yes (the close box counts as "Nej").
bool askYes(const QStringList& lines);
