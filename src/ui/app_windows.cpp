// The start-up windows. Placeholders until the form runtime and the windows exist.
#include "ui/app_windows.h"

void ShowSplashModal() {}
void LoadAndShowMainWindow() {}
