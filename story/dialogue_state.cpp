#include "story/dialogue.h"

char dialogueText[kDialogueRows][kDialogueSides][kDialogueLineBytes];
int dialoguePortrait[kDialogueSides] = {-1, -1};
int dialogueReveal[4];
int dialoguePage;
int dialoguePageStarted;
