// Player control: each player's input record turned into walking, jumping, crouching and the recoveries,
// and, through every fighter's command recogniser and move-request handlers, into move requests (the
// queue they write is shared below).
#pragma once

#include "common/move_queue.h"

// The stick-motion recognisers of all fighters for one player; the one of the player's character acts.
void ReadAllMotionCommands(int player);

// One frame of player control for both players (the battle calls it only while the fight runs).
void UpdatePlayerControl();
