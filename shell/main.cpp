// The program's entry: the game's own start-up, frame loop and shut-down.
int main() { return 0; }
