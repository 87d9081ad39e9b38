// The battle scene as the scene machine and the shared drawing functions see it.
#pragma once

#include <cstdint>

void UpdateBattle();      // per-frame function of the battle scene
void InitBattleData();    // its data initialiser (also run alone when a training fight restarts)
void LoadBattleSounds();  // its sound initialiser

// Set by the battle drawing around each fighter's draw; read by DrawFighterSprite.
extern int32_t tintRed;         // 1 = draw the next fighter sprites red
extern int32_t tintBlue;        // 1 = draw them blue (wins over red)
extern int32_t fadeOutFighter;  // 0, or 1 / 2 = fade out by player one's / player two's move frame
extern int32_t fadeInFighter;   // 0, or 1 / 2 = fade in likewise
extern int32_t afterImagePass;  // 1 while the after-image ghosts are drawn: no shadow
