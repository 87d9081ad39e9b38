/*
 * Storage for the training settings, each starting at 0: the dummy stands and every option is off.
 */
#include "common/training_state.h"

int32_t trainingMode = 0;
int32_t dummyMode = 0;
int32_t autoGuard = 0;
int32_t autoTechOff = 0;
int32_t infiniteGauge = 0;
int32_t trainingMenuCursor = 0;
int32_t trainingMenuHidden = 0;
