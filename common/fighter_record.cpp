/*
 * Defines both players' main and partner fighter records as globals.
 */
#include "common/fighter_record.h"

FighterRecord fighters[kPlayerCount];
FighterRecord partnerFighters[kPlayerCount];
