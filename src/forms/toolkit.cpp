// The installed toolkit.
#include "forms/toolkit.h"

namespace {
Toolkit nullToolkit;
Toolkit* installed = nullptr;
}  // namespace

Toolkit& CurrentToolkit() { return installed ? *installed : nullToolkit; }
void SetToolkit(Toolkit* toolkit) { installed = toolkit; }
