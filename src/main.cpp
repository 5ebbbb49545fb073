// The program: the Qt backend around the game's Main.
#include "qt/qt_app.h"
#include "state/start_up.h"

int main(int argc, char** argv) { return RunQtApplication(argc, argv, Main); }
