// The one instance of the module state.
#include "state/module_state.h"

ModuleState G;
