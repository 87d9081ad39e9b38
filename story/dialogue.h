// The story dialogue as the battle sees it.
#pragma once

// The typing and page-advance tick of the running dialogue (acts only in its own phases).
void TickDialogue();

// The running dialogue's page: rows 0-3 the four lines, row 4 the speaker's name; side 0 the upper band,
// side 1 the lower one. Written page by page by the story scripts; emptied when a battle is set up.
constexpr int kDialogueRows = 5;
constexpr int kDialogueSides = 2;
constexpr int kDialogueLineBytes = 256;
extern char dialogueText[kDialogueRows][kDialogueSides][kDialogueLineBytes];
extern int dialoguePortrait[kDialogueSides];  // index into portraitImages, -1 none
extern int dialogueReveal[4];                 // bytes of each line shown so far
extern int dialoguePage;                      // page of the running script
extern int dialoguePageStarted;               // 1 once the page has started its voice and portrait

// The dialogue windows the battle drawing runs: before the fight while the intro holds for it, and the
// post-fight line after player one's win. Each draws its bands and text and runs the pairing's script.
void RunPreFightDialogue();
void RunPostFightLines();
