// The program's entry: the game's own start-up, frame loop and shut-down.
#include "shell/settings.h"

int main() { return WinMain() == -1 ? 1 : 0; }
