/*
 * Defines the shared dialogue state: each side's text and portrait, reveal, page.
 */
#include "story/dialogue.h"

char dialogueText[kDialogueRows][kDialogueSides][kDialogueLineBytes];
int dialoguePortrait[kDialogueSides] = {-1, -1};
int dialogueSide;
int dialogueReveal[kDialogueLines];
int dialoguePage;
int dialoguePageStarted;
