// Placeholder until saving and loading land.
#include "ui/save_load.h"

void LoadGame() {}
void SaveGame(int16_t) {}
