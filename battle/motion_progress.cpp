// The stick-motion recognisers' shared progress, one row per player.
#include "battle/player_control.h"

int32_t motionProgress[kPlayerCount][kMotionProgressLength] = {};
