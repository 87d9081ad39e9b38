// The dialogue windows until story mode is in place: nothing is drawn and no script runs.
#include "story/dialogue.h"

void RunPreFightDialogue() {}
void RunPostFightLines() {}
