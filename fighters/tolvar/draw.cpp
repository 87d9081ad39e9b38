// Tolvar's drawing: one sprite per frame, for its basic state or for the current move frame, drawn at twice
// its stored size with its bottom edge centred under the middle of the sprite rectangle.
#include "common/draw_state.h"
#include "common/match_state.h"
#include "common/battle_images.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/tolvar/tables.h"
#include "fighters/tolvar/tolvar.h"
#include "kit/kit.h"
#include "shell/stage_draw.h"

namespace {

struct Pose {
  int sprite = -1;  // -1: nothing drawn
  int dx = 0;
  int dy = 0;
};

Pose CellPose(int player, int row, int column) {
  const FrameCell c = FighterFrame(player, row, column);
  return {c.sprite, c.x, c.y};
}

// A looping row: when the cell at the clock ends the row, the clock goes back to 0 first.
Pose LoopingRow(int player, int row, int& clock) {
  if (FighterFrame(player, row, clock).sprite < 0) clock = 0;
  return CellPose(player, row, clock);
}

// Placement shared by every tolvar sprite: dx is added as stored in both facings.
void DrawSpriteAt(const FighterRecord& f, int picture, int dx, int dy) {
  int w = 0, h = 0;
  if (GetImageSize(picture, &w, &h) != 0) return;
  const int cx = static_cast<int>(f.posX) + f.spriteWidth / 2 + dx;
  const int bottom = static_cast<int>(f.posY) + f.spriteHeight + dy;
  DrawFighterSprite(cx - w, bottom - 2 * h, cx + w, bottom, picture, 1, f.facing);
}

void DrawPose(int player, const Pose& pose) {
  if (!IsSpriteNumber(pose.sprite)) return;  // an end mark or a stray number shows nothing
  DrawSpriteAt(fighters[player], FighterSpriteHandle(player, pose.sprite), pose.dx, pose.dy);
}

int StandingHitRow(int reaction) {
  switch (reaction) {
    case 0: return 30;
    case 1: return 32;
    case 2: return 33;
    case 3: return 35;
    case 4: return 36;
    case 5: return 38;
    case 6: return 39;
    case 7: case 8: case 9: case 10: case 11: return 41;  // counter-raised reactions: the strongest row
    case 30: return 50;
    default: return -1;  // throw reactions: the throw overlay shows the fighter
  }
}

int CrouchingHitRow(int reaction) {
  switch (reaction) {
    case 0: case 1: return 31;
    case 2: case 3: return 34;
    case 4: case 5: return 37;
    case 6: case 7: case 8: case 9: case 10: case 11: return 40;
    case 30: return 51;
    default: return -1;
  }
}

Pose BasicPose(int player) {
  FighterRecord& f = fighters[player];
  if (f.hitStun != 0) {
    if (f.airborne == 0) {
      const int row = f.crouching == 0 ? StandingHitRow(f.hitReaction) : CrouchingHitRow(f.hitReaction);
      return row < 0 ? Pose{} : CellPose(player, row, f.hitStun);
    }
    if (f.airHitTimer == 0) return {TolvarTumbleSprite(f.speedY, f.animClock), 0, 0};
    const FrameCell offsets = FighterFrame(player, 42, f.hitStun);
    return {FighterFrame(player, 42, 2).sprite, offsets.x, offsets.y};
  }
  if (f.knockdownTimer != 0) return CellPose(player, 7, f.knockdownTimer);
  if (f.parryHoldTimer != 0) return {f.airborne != 0 ? 62 : (f.crouching != 0 ? 60 : 68), 0, 0};
  if (f.guardState != 0) {
    if (f.guardState == 1) return LoopingRow(player, 5, f.animClock);
    if (f.guardState == 2) return LoopingRow(player, 6, f.animClock);
    return {};
  }
  if (f.airborne != 0) {
    return LoopingRow(player, JumpRowOf(kTolvarJumpRows, f, true), f.animClock);
  }
  if (f.crouchFrame == 4) return LoopingRow(player, 3, f.animClock);
  if (f.crouchFrame != 0) return LoopingRow(player, 4, f.animClock);
  if (f.walkDirection == 1) return LoopingRow(player, 1, f.animClock);
  if (f.walkDirection == -1) return LoopingRow(player, 2, f.animClock);
  if (koTimer >= 201) {
    // The win pose keeps repeating its last three frames.
    if (FighterFrame(player, 23, f.animClock).sprite < 0) f.animClock -= 3;
    return CellPose(player, 23, f.animClock);
  }
  if (f.introFrame != 0) {
    if (FighterFrame(player, 20, f.introFrame).sprite < 0) f.introFrame = 0;  // the intro ends
    return CellPose(player, 20, f.introFrame);
  }
  if (f.landingTimer != 0) return CellPose(player, 24, f.landingTimer);
  return LoopingRow(player, 0, f.animClock);
}

}  // namespace

void TolvarDraw(int player) {
  if (player < 0 || player >= kPlayerCount || fighters[player].characterId != kTolvarId) return;
  if (fighters[player].moveFrame != 0) {
    TolvarDrawMove(player);
    return;
  }
  DrawPose(player, BasicPose(player));
}

void TolvarDrawMove(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  const TolvarMoveAnimation a = TolvarMoveAnimationOf(f.moveNumber);
  if (a.kind == TolvarAnimationKind::kRow) {
    DrawPose(player, CellPose(player, a.row, f.moveFrame));
  } else if (a.kind == TolvarAnimationKind::kSequence) {
    DrawPose(player, {SequenceEntry(a.sprites, f.moveFrame), 0, 0});
  }
  TolvarDrawMoveEffects(player);
}

void TolvarDrawMoveEffects(int player) {
  if (afterImagePass == 1 || player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  const TolvarMoveAnimation a = TolvarMoveAnimationOf(f.moveNumber);
  if (!a.effectLayers) return;
  for (int layer = 0; layer < kEffectLayerCount; ++layer) {
    const EffectLayerCell cell = FighterEffectLayer(player, layer, a.row, f.moveFrame);
    if (cell.sprite < 0) continue;  // no effect on this layer in this frame; 0 is a real picture
    const int picture = FighterEffectSpriteHandle(player, cell.sprite);
    int w = 0, h = 0;
    if (GetImageSize(picture, &w, &h) != 0) continue;
    // The layer offsets are mirrored with the facing, unlike the sprite's.
    SetBlendMode(kBlendAdd, 255);
    const int cx = static_cast<int>(f.posX) + f.spriteWidth / 2 + (f.facing == 0 ? cell.x : -cell.x);
    const int bottom = static_cast<int>(f.posY) + f.spriteHeight + cell.y;
    DrawStageImageAlt(cx - w, bottom - 2 * h, cx + w, bottom, picture, 1, f.facing);
    SetBlendMode(kBlendNone, 0);
  }
}
