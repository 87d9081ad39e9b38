// The front-end scenes: per-frame functions and their data, picture and sound initialisers.
#pragma once

// Character select
void SelectSceneFrame();
void InitSelectData();
void LoadSelectImages();
void LoadSelectSounds();

// VS screen
void VsSceneFrame();
void InitVsData();
void LoadVsImages();
void LoadVsSounds();

// Title menu
void TitleSceneFrame();
void InitTitleData();
void LoadTitleImages();

// Stage preview
void StagePreviewFrame();
void InitStagePreviewData();
void LoadStagePreviewImages();

// Game over
void GameOverSceneFrame();
void InitGameOverData();
void LoadGameOverImages();

// Ending picture and roll
void EndingSceneFrame();
void InitEndingData();
void LoadEndingImages();

// Opening and ending movies
void PlayOpeningMovieScene();
void PlayEndingMovieScene();
