// The program: the Qt backend around the game's Main.
#include "app/start_up.h"
#include "qt/qt_app.h"

int main(int argc, char** argv) { return RunQtApplication(argc, argv, Main); }
