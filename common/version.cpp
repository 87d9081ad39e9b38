// Keeps the game library non-empty while the game's folders fill up.
const char* kGameName = "Corvane/lumirel";
