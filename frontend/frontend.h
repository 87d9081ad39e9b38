// The front-end scenes: everything a player sees before and after a fight.
//
//   scene 8  opening movie   -> title
//   scene 3  title           -> select (a play mode) or the end of the program (exit)
//   scene 1  select          -> VS (versus, training, arcade), stage preview (story), title (cancel)
//   scene 5  stage preview   -> VS (story only)
//   scene 2  VS screen       -> battle, keeping the battle pictures it loaded while its cards slid in
//   scene 6  game over       -> title
//   scene 7  ending          -> ending movie -> title
//
// Each scene has a per-frame function and up to three initialisers (data, pictures, sounds) that the scene
// machine runs in that order at a change. All menu input comes through the shared latches, so a press
// consumed by one scene is not seen again by the next.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------------------------------------------------
// Title menu and options (scene 3)
// ---------------------------------------------------------------------------------------------------------
constexpr int kTitleItemCount = 7;
constexpr int kTitleStory = 0;
constexpr int kTitleArcade = 1;
constexpr int kTitleVersusComputer = 2;
constexpr int kTitleVersusPlayer = 3;
constexpr int kTitleTraining = 4;
constexpr int kTitleOptions = 5;
constexpr int kTitleExit = 6;

extern int32_t titleCursor;  // highlighted item; kept between visits, so the title reopens on it
extern int32_t optionsOpen;  // 1 while the options panel is open
extern int32_t optionsRow;   // 0 difficulty, 1 life, 2 background detail

void TitleSceneFrame();
void DrawTitleScene();
void LoadTitleImages();
void InitTitleData();

// ---------------------------------------------------------------------------------------------------------
// Character select (scene 1)
// ---------------------------------------------------------------------------------------------------------
constexpr int kSelectRows = 4;
constexpr int kSelectColumns = 2;
constexpr int kNoFighter = -1;  // an empty cell of the grid

constexpr int kSelectChoosing = 0;
constexpr int kSelectCardTurned = 1;  // choosing the control variant
constexpr int kSelectReady = 2;

extern int32_t unlockCount;          // story-clear flags set, counted when the scene starts
extern int32_t selectState[2];
extern int32_t selectRow[2];         // kept between visits
extern int32_t selectColumn[2];      // kept between visits
extern int32_t lastShownId[2];
extern int32_t cardSlide[2];         // portrait slide-in offset, 600 down to 0
extern int32_t cardFlip[2];          // portrait card turn in degrees; the back shows below 90
extern int32_t selectCancelled;      // 1 = the fade leads back to the title
extern int32_t selectGrid[kSelectRows][kSelectColumns];

void SelectSceneFrame();
void UpdateSelectInput();
void DrawSelectScene();
void LoadSelectImages();
void InitSelectData();
void LoadSelectSounds();
// Starts decoding the select screen's pictures and sounds while the scene before it fades out.
void DecodeSelectAhead();

// ---------------------------------------------------------------------------------------------------------
// VS screen (scene 2) and stage preview (scene 5)
// ---------------------------------------------------------------------------------------------------------
extern int32_t sceneScroll;        // the preview's scroll, +5 per frame up to 1280
extern int32_t vsPortraitX[2];     // screen x of the centres of the two portrait cards
extern int32_t vsBackground;       // the VS screen's own pictures, apart from sceneImages,
extern int32_t vsPortraits[8];     // which the battle's picture loading fills

// The battle's three loading stages in the order the VS screen runs them: the shared pictures on its first
// frame, player one's assets when its card arrives, player two's when the other card arrives. Tests may
// put their own functions here.
constexpr int kVsLoadingStages = 3;
extern void (*vsLoadingStages[kVsLoadingStages])();

void StagePreviewFrame();
void DrawStagePreview();
void LoadStagePreviewImages();
void InitStagePreviewData();

void VsSceneFrame();
void DrawVsScene();
void LoadVsImages();
void InitVsData();
void LoadVsSounds();
// Start decoding the VS screen's sounds, its pictures (with the battle's shared pictures once the opponent
// is known), or both, while the scene before it fades out; the VS screen's loaders take them.
void DecodeVsSoundsAhead();
void DecodeVsPicturesAhead();
void DecodeVsAhead();

// ---------------------------------------------------------------------------------------------------------
// Game over (scene 6), ending (scene 7) and the movies (scenes 8 and 10)
// ---------------------------------------------------------------------------------------------------------
constexpr int kEndingDarkenFrom = 1100;  // the roll position from which the picture darkens
constexpr int kEndingLength = 1354;      // the ending movie starts once the position passes this

void GameOverSceneFrame();
void DrawGameOverScene();
void LoadGameOverImages();
void InitGameOverData();

void EndingSceneFrame();
void DrawEndingScene();
void LoadEndingImages();
void InitEndingData();

void PlayOpeningMovieScene();
void PlayEndingMovieScene();

// ---------------------------------------------------------------------------------------------------------
// The roster: what the front end knows of each character id
// Ids outside the roster (an empty cell, -1) get the defaults: variant 0, no portrait, the first stage.
// ---------------------------------------------------------------------------------------------------------
// The control variant a computer-controlled player two plays a character with.
int CpuControlVariantOf(int characterId);
// The stage a fight against the character (as player two) takes place on.
int StageOfCharacter(int characterId);
// The portrait picture and mask files of a character (awp\kyarasere); false for an id without one.
bool PortraitFilesOf(int characterId, const char** file, const char** maskFile);
// The number of story-clear flags that are set.
int CountStoryClears();


// A picture drawn in black over the whole screen with the given opacity (nothing at 0 or below): the fade
// overlay of scenes whose background is not entry 0 of sceneImages, and the ending's darkening.
void DrawDarkened(int pic, int opacity);
