// The scene table: every scene's functions by scene number. It sits above all the scenes it names, so the
// scene machine below them runs them without knowing them.
#include "battle/battle.h"
#include "frontend/frontend.h"
#include "shell/scene.h"
#include "story/story.h"

// clang-format off
// frame                   data                   pictures                sounds                  ahead
SceneEntry sceneTable[kSceneCount] = {
  {UpdateBattle,           InitBattleData,        nullptr,                LoadBattleSounds,       nullptr},           // 0 battle
  {SelectSceneFrame,       InitSelectData,        LoadSelectImages,       LoadSelectSounds,       DecodeSelectAhead}, // 1 select
  {VsSceneFrame,           InitVsData,            LoadVsImages,           LoadVsSounds,           DecodeVsAhead},     // 2 VS
  {TitleSceneFrame,        InitTitleData,         LoadTitleImages,        nullptr,                nullptr},           // 3 title
  {nullptr,                nullptr,               nullptr,                nullptr,                nullptr},           // 4 none
  {StagePreviewFrame,      InitStagePreviewData,  LoadStagePreviewImages, nullptr,                nullptr},           // 5 preview
  {GameOverSceneFrame,     InitGameOverData,      LoadGameOverImages,     nullptr,                nullptr},           // 6 game over
  {EndingSceneFrame,       InitEndingData,        LoadEndingImages,       nullptr,                nullptr},           // 7 ending
  {PlayOpeningMovieScene,  nullptr,               nullptr,                nullptr,                nullptr},           // 8 opening
  {IntermissionSceneFrame, InitIntermissionData,  LoadIntermissionImages, LoadIntermissionSounds, nullptr},           // 9 story
  {PlayEndingMovieScene,   nullptr,               nullptr,                nullptr,                nullptr},           // 10 ending movie
};
// clang-format on
