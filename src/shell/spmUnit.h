/*
 * A TBoxForm with a yes and a no button, reached through spmForm.
 */
#pragma once

#include "shell/boxForm.h"

class TspmForm : public TBoxForm {
    Q_OBJECT
public:
    QPushButton* nejButton;
    QPushButton* jaButton;

    TspmForm();
};

extern TspmForm* spmForm;
