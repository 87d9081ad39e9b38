// The battle drawing: the frame's order, the HUD's parts and the pictures they read. The records it shows
// are shared below.
#pragma once

#include "common/battle_images.h"
#include "common/draw_state.h"

// The hit-count displays follow the combo counts, player 0's display then player 1's.
void UpdateHitCountDisplays();

// The thrown fighters' poses behind both fighters, and in front of them on the frames that show it.
void DrawThrowOverlaysBack();
void DrawThrowOverlaysFront();

// Draws one battle frame from the state the step has left.
void DrawBattle();
// The stage behind everything, with the screen negative of a super freeze on the stage alone.
void DrawStageBackground();

// The HUD's parts at their places in the battle frame. Each puts blending, brightness and clip back.
void DrawTopHud();             // frame, faces, life bars, guard gauges, extra-bar icons, name plates
void DrawPowerGauges();        // in the style of each player's control variant
void DrawKnockOutBanner();
void DrawBarLostBanner();
void DrawRoundStartBanners();  // letterbox, crest and the two calls
void DrawHitCountDisplays();
void DrawCounterDisplays();
void DrawContinuePrompt();     // story and arcade mode only
void DrawTrainingMenu();       // training only, while the pause is open and the menu shown
void DrawBattleFade();
