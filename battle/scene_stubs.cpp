// The battle scene's entries until the battle itself is in place.
#include "battle/battle.h"

int32_t tintRed;
int32_t tintBlue;
int32_t fadeOutFighter;
int32_t fadeInFighter;
int32_t afterImagePass;
