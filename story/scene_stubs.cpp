// The intermission scene's entries until story mode is in place.
#include "story/story.h"

void IntermissionSceneFrame() {}
void InitIntermissionData() {}
void LoadIntermissionImages() {}
void LoadIntermissionSounds() {}
