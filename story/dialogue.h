// The story dialogue: its state, the page step every script performs, the typing and page turns, and the
// drawing of the two bands. The pre-fight talk, the post-fight lines and the intermission all run on it.
#pragma once

#include "common/fighter_record.h"

// The running dialogue's page: rows 0-3 the four lines, row 4 the speaker's name; side 0 the upper band,
// side 1 the lower one. Written page by page by the story scripts; emptied when a battle is set up.
constexpr int kDialogueLines = 4;
constexpr int kDialogueNameRow = 4;
constexpr int kDialogueRows = 5;
constexpr int kDialogueSides = 2;
constexpr int kDialogueLineBytes = 256;
constexpr int kUpperBand = 0;
constexpr int kLowerBand = 1;
extern char dialogueText[kDialogueRows][kDialogueSides][kDialogueLineBytes];
extern int dialoguePortrait[kDialogueSides];  // index into portraitImages, -1 none
extern int dialogueSide;                      // the band whose speaker talks; the other is darkened
extern int dialogueReveal[kDialogueLines];    // bytes of each line shown so far
extern int dialoguePage;                      // page of the running script
extern int dialoguePageStarted;               // 1 once the page has started its voice and portrait

// Typing: a line grows two bytes (one double-byte character) a frame up to 40, when the next line starts;
// a press while the page types shows every line whole, also one longer than the typing goes.
constexpr int kRevealStep = 2;
constexpr int kRevealMax = 40;
constexpr int kRevealAll = 256;

// One page of a script. A page with no voice lets the previous page's voice play on; a page with no
// portrait leaves its band the one it shows. Lines fill rows 0 upwards; nullptr past the page's last.
// A page about one fighter is passed over once player one has beaten that fighter in this run.
constexpr int kNoPortrait = -1;
constexpr int kAlwaysShown = -1;
struct DialoguePage {
  int side;
  int portrait;
  const char* voice;
  const char* speaker;
  const char* lines[kDialogueLines];
  int skipIfBeaten = kAlwaysShown;  // a character id
};

// A script: its pages in order. A pairing without a script has none.
struct DialogueScript {
  const DialoguePage* pages = nullptr;
  int pageCount = 0;
};
template <int N>
constexpr DialogueScript Script(const DialoguePage (&pages)[N]) {
  return {pages, N};
}

// The page step, once a frame: the page that dialoguePage names sets the speaking band, starts once (its
// voice, its portrait, its band's lines cleared), copies its lines as far as they are typed and its name
// whole; a run of passed-over pages is crossed in the same frame. Once the pages are over the voice stops
// and the end action releases whatever waits for the talk.
void RunDialogueScript(const DialogueScript& script, void (*endAction)());

// Every text row empty, no portraits, nothing typed, page 0 not started: how every dialogue begins.
void ClearDialogueState();
// The dialogue's font: the default font at size 20, heavy, a Mincho face, antialiased.
void SetDialogueFont();

// Player one's confirm and the typing, once a frame while a dialogue waits for it: a new press shows the
// page whole while its last line still types, else turns the page.
void TypeAndTurnDialoguePage();

// Behind the text, the given picture drawn black: the battle's bars over the top and bottom 40 rows, and
// the two bands, translucent, over the given spans of the screen's width.
void DrawDialogueBars(int picture);
void DrawDialogueBandBacks(int picture, int upperLeft, int upperRight, int lowerLeft, int lowerRight);
// Both bands' portraits, names and lines, the silent band darkened with the given picture drawn black.
void DrawDialogueBands(int darkenPicture);

// A pairing's script from a table of rows by player one's id (nullptr: no row) and columns by player two's;
// nullptr for ids outside the table and for a pairing without pages.
const DialogueScript* PairingScript(const DialogueScript* const (&rows)[kCharacterCount], int playerOneId, int playerTwoId);

// The typing and page-advance tick of the battle's dialogues: the pre-fight talk while the intro phase
// holds for it, the post-fight lines while the knock-out sequence holds for them (with the stage music
// lowered under the voices).
void TickDialogue();

// The dialogue windows the battle drawing runs: before the fight while the intro holds for it, and the
// post-fight line after player one's win. Each draws its bands and text and runs the pairing's script.
void RunPreFightDialogue();
void RunPostFightLines();

// The script of a pairing by both players' character ids; nullptr for a pairing without one.
const DialogueScript* PreFightScript(int playerOneId, int playerTwoId);
const DialogueScript* PostFightScript(int playerOneId, int playerTwoId);
