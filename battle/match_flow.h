// The match flow the battle step runs: the intro, the knock-out sequence, the continue prompt, the ladders
// and the change to the next scene when the battle's fade is over. Its state is shared below.
#pragma once

#include "common/match_state.h"

// Reads player one's confirm while the continue countdown runs: a new press starts the fade and keeps
// the countdown below its end, so the run continues.
void UpdateContinuePrompt();

// Steps of UpdateBattle that belong to the match rather than to one fighter.
void UpdateIntroPhase();          // the phase jumps (the dialogue skip, the music at 180, the intro wait)
void CountDownIntroPhase();       // the countdown with the fight call
void UpdateIntroAnimations();     // both fighters' intro frames and voices
void UpdateKnockOutSequence();    // the knock-out sequence and the continue countdown
void LeaveBattle();               // the next scene by mode and result, with the ladders; then the change
// The scene LeaveBattle will change to, where it is known as the fade that ends the fight starts: the pause
// menu's exit to the title or to select in every mode, else select outside story and arcade mode, whose
// ladders decide only as the scene changes (-1 there). LeaveBattle changes to it wherever it is known.
int SceneAfterBattleIfKnown();
// Tolvar's finale: the stage music stops and stage 1's pictures and music take over.
void SwitchToFinaleStage();
// The arcade draw of the next opponent: never a beaten id, bounded.
int DrawArcadeOpponent();
