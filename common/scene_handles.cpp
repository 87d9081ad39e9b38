/*
 * Storage for the current scene's picture, sound and digit-tile handles, zero at start.
 */
#include "common/scene_handles.h"

int32_t sceneImages[kSceneImageCount];
int32_t sceneSounds[kSceneSoundCount];
int32_t digitImages[kDigitImageCount];
