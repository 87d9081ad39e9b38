// The effect pools as the battle step and drawing run them: the ageing and the pictures. The pools
// themselves and their spawn rule are shared below every layer that spawns into them.
#pragma once

#include "common/effects.h"

// Ages every pool once (also while the global freeze runs; never while paused), with the follow-ups: the
// hit-spark trails, the debris groups, the explosions' flash and sound, the counter displays' timers.
void UpdateEffectPools();

// The pools' pictures at their places in the battle frame. Each leaves blending none.
void DrawFreezeBackgroundEffects();  // pool 17, over the stage
void DrawKnockdownEffects();         // the knock-down dust and pool 20, behind the fighters
void DrawHitSparkTrails();           // pool 6, in front of the fighters
void DrawSuperFlashEffects();        // the super flashes, pools 16 and 15
void DrawRemainingEffects();         // every other pool and the debris
