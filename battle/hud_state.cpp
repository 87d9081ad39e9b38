// The HUD's records that the hit code writes.
#include "battle/draw.h"

int32_t counterDisplay[kPlayerCount] = {};
