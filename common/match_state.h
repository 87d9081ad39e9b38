// The match around the two fighters: the intro phases, the freezes, the knock-out sequence, the continue
// countdown and the story and arcade ladders, which the fighters, the combat rules, story mode and the
// front end all read.
//
// Every value here is a frame count or a flag, advanced by the battle step once per frame. The battle's data
// initialiser gives the ones marked "at load" their start values; the others carry over from the last
// battle (they start at 0 in the first battle of a run).
#pragma once

#include <cstdint>

#include "common/fighter_record.h"

// Intro phase: 264 at load, falls while the intro animations are over; 200 holds for the story dialogue,
// 220 is skipped to 180 outside story mode, 180..1 is the countdown, 0 = the fight runs.
constexpr int kPhaseAtLoad = 264;
constexpr int kPhaseDialogue = 200;
constexpr int kPhaseDialogueSkipped = 220;
constexpr int kPhaseCountdown = 180;
constexpr int kPhaseFightCall = 80;

// The knock-out sequence: 1..199 slow motion, 200 settling, 202..778 the poses (+2 per frame), 780 holds
// for the post-fight line or the continue countdown, 801 and above fades out.
constexpr int kKoSlowMotionEnd = 200;
constexpr int kKoPoses = 202;
constexpr int kKoContinueStart = 700;
constexpr int kKoHold = 780;
constexpr int kKoFade = 805;

// The continue countdown counts 1..658; reaching 658 ends the run (game over).
constexpr int kContinueCountdownEnd = 658;

constexpr int kMusicVolumeFull = 10000;

extern int32_t battlePhaseTimer;    // at load 264
extern int32_t koTimer;             // at load 0; 0 = no knock-out yet
extern int32_t continueCountdown;   // at load 0; 0 = none
extern int32_t musicVolume;         // at load 10000; applied to the stage music every frame
extern int32_t globalFreeze;        // at load 0; while > 0 only the freeze pass runs
extern int32_t superFreeze;         // at load 0; copied into globalFreeze while > 0
extern int32_t koFlashTimer;        // 30 at a knock-out hit, -1 per frame
extern int32_t barLostBanner;       // at load 0; 40 when a life bar is spent, -1 per frame
extern int32_t launchOverlayAlpha;  // at load 0; 0..255 in steps of 5 while a fighter is launched
extern int32_t finaleOverlayAlpha;  // 0..255 during tolvar's finale
extern int32_t hudAnimClock;        // 0..15
extern int32_t backgroundScroll;    // 0..1280, +2 per frame
extern int32_t battleFrameCount;    // +1 per frame that is not paused
extern int32_t gaugeLevelLatch[kPlayerCount];  // at load 0; the power gauge of the last update
extern int32_t pauseMenuOpen;       // at load 0; 1 while the pause (the training menu) is open

// The mode and the ladders; written by the front end, carried from battle to battle.
extern int32_t stageIndex;   // stage 0..8 (background and music)
extern int32_t storyStage;   // story ladder position 1..7; 0 = not story mode
extern int32_t arcadeStage;  // arcade ladder position 1..7; 0 = not arcade mode
bool StoryOrArcade();         // a story or an arcade run: a ladder decides the next opponent

// Story opponents by player one's character id: columns 0-5 are the opponents of stages 1-6.
constexpr int kStoryLadderColumns = 10;
extern const int32_t storyLadder[kCharacterCount][kStoryLadderColumns];
// Bounded: an id or column outside the table gives 0.
int StoryOpponent(int characterId, int column);
