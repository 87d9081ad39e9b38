// Stand-ins for parts of the battle that are not built yet: each does nothing (or holds its data) until
// its own file takes it over.
#include "battle/training.h"

// Training settings; the training menu's file takes them over.
int32_t trainingMode = 0;
int32_t dummyMode = 0;
int32_t autoGuard = 0;
int32_t autoTechOff = 0;
int32_t infiniteGauge = 0;
int32_t trainingMenuCursor = 0;
int32_t trainingMenuHidden = 0;

void UpdateTrainingDummy(int) {}
void UpdateTrainingMenu() {}
