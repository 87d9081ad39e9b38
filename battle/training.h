// Training mode as the battle step runs it: the dummy and the pause menu. The settings are shared below.
#pragma once

#include "common/training_state.h"

// In training, for a computer-controlled player instead of its computer control (input not cleared first).
void UpdateTrainingDummy(int player);
// Instead of player control while the pause is open, in every mode.
void UpdateTrainingMenu();
