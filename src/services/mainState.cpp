#include "services/mainState.h"

MainState* mainState = nullptr;
