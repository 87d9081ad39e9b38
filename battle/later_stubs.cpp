// Story mode's dialogue tick, which the battle step calls every frame, until story mode is in place: it
// does nothing, so no page types out or advances (the dialogue windows' own stand-ins are with story mode).
#include "story/dialogue.h"

void TickDialogue() {}
