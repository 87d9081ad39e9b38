// The battle scene as the scene machine and the shared drawing functions see it.
#pragma once

void UpdateBattle();      // per-frame function of the battle scene
void InitBattleData();    // its data initialiser (also run alone when a training fight restarts)
void LoadBattleSounds();  // its sound initialiser
