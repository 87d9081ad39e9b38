// The front-end scenes' entries until the scenes themselves are in place.
#include "frontend/frontend.h"

// These bodies are empty: a frame run through them draws nothing and never calls ChangeScene, so
// the scene stays where it is.
void SelectSceneFrame() {}
void InitSelectData() {}
void LoadSelectImages() {}
void LoadSelectSounds() {}

void VsSceneFrame() {}
void InitVsData() {}
void LoadVsImages() {}
void LoadVsSounds() {}

void TitleSceneFrame() {}
void InitTitleData() {}
void LoadTitleImages() {}

void StagePreviewFrame() {}
void InitStagePreviewData() {}
void LoadStagePreviewImages() {}

void GameOverSceneFrame() {}
void InitGameOverData() {}
void LoadGameOverImages() {}

void EndingSceneFrame() {}
void InitEndingData() {}
void LoadEndingImages() {}

// The movie entries likewise return without playing anything or leaving the scene.
void PlayOpeningMovieScene() {}
void PlayEndingMovieScene() {}
