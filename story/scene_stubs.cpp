// The intermission scene until its scripts are in place: a conversation with no pages, which leads on to
// the stage preview of the next story fight at once.
#include "shell/scene.h"
#include "story/story.h"

void IntermissionSceneFrame() {
  fadeCounter = 0;
  ChangeScene(kSceneStagePreview);
}
void InitIntermissionData() {}
void LoadIntermissionImages() {}
void LoadIntermissionSounds() {}
