// Stand-ins for parts of the battle that are not built yet. Each does nothing (or only holds its data)
// until its own file takes it over; the battle step already calls them at their places.
#include "story/dialogue.h"

// Story dialogue.
void TickDialogue() {}
