// The current scene's picture and sound handles, which the scene machine loads and every layer that draws or
// sounds reads (the battle's sounds are its sound table by battle sound number).
#pragma once

#include <cstdint>

constexpr int kSceneImageCount = 352;
constexpr int kSceneSoundCount = 75;
constexpr int kDigitImageCount = 11;  // digit tiles 0-9, then the frame-rate label

extern int32_t sceneImages[kSceneImageCount];  // pictures of the current scene; 0 is its background
extern int32_t sceneSounds[kSceneSoundCount];  // sounds of the current scene, by sound number
extern int32_t digitImages[kDigitImageCount];  // reloaded at every scene change
