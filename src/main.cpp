// Program entry: opens the scene tree and runs the game.
int main() { return 0; }
