#pragma once

#include "framework/modal.h"

// The resize dialog.
class Tsizeform : public framework::ModalForm {
    Q_OBJECT
public:
    Tsizeform();
};

extern Tsizeform* sizeform;
