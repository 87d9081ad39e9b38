// The scene machine: which scene runs, how a scene hands over to the next, and the shared fade to black.
//
// A scene leaves by ChangeScene at the end of its per-frame function, after it has drawn its frame. The
// frame loop tests the scene numbers in ascending order, so a change to a higher number runs the new
// scene's first frame in the same pass and a change to a lower number in the next.
#pragma once

#include <cstdint>

#include "common/scene_handles.h"

constexpr int kSceneBattle = 0;
constexpr int kSceneSelect = 1;
constexpr int kSceneVs = 2;
constexpr int kSceneTitle = 3;
constexpr int kSceneStagePreview = 5;
constexpr int kSceneGameOver = 6;
constexpr int kSceneEnding = 7;
constexpr int kSceneOpeningMovie = 8;
constexpr int kSceneIntermission = 9;
constexpr int kSceneEndingMovie = 10;
constexpr int kSceneCount = 11;  // number 4 has no scene

extern int32_t sceneIndex;   // the current scene; the opening movie at start
extern int32_t fadeCounter;  // the one fade level shared by every scene; 0 = no fade running

// One row of the scene table; a missing function means the scene has none.
struct SceneEntry {
  void (*frame)();
  void (*initData)();
  void (*loadImages)();
  void (*loadSounds)();
  // Starts decoding the scene's pictures and sounds while the scene before it fades out, so that the
  // change into it takes them instead of decoding them there and then.
  void (*decodeAhead)() = nullptr;
};
// Indexed by scene number; filled above every scene it names. Tests may put their own functions into a row.
extern SceneEntry sceneTable[kSceneCount];

// The dispatchers: each runs the current scene's function of its kind.
void RunSceneFrame();
void InitSceneData();
void LoadSceneImages();   // deletes every picture, loads the digit tiles, then the scene's pictures
void LoadSceneSounds();   // deletes every sound, then loads the scene's sounds
void DecodeSceneAhead(int next);  // the decodeAhead of scene `next`, for a change into it about to come

// Fade level 0, camera scroll and zoom at rest, the new scene number, then its data, picture and sound
// initialisers in that order. The change from the VS screen to the battle keeps the pictures the VS
// screen has loaded (no picture initialiser runs and nothing is deleted).
void ChangeScene(int next);

// What every front-end data initialiser does first: fade level 0, the camera at rest, no shake and no
// zoom focus, so full-screen pictures drawn through the stage projection land exactly on the screen.
void ResetSceneView();

// Deletes every picture / sound and forgets the handles of the tables that held them (-1).
void DeleteSceneImages();
void DeleteSceneSounds();

// The fade overlay: while fadeCounter is above 0, the scene's background picture drawn in black over the
// whole screen with the fade level as opacity.
void DrawFadeOverlay();
