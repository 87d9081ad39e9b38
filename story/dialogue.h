// The story dialogue as the battle sees it.
#pragma once

// The typing and page-advance tick of the running dialogue (acts only in its own phases).
void TickDialogue();
