// Tolvar's drawing: one sprite per frame, for its basic state or for the current move frame, drawn at twice
// its stored size with its bottom edge centred under the middle of the sprite rectangle.
#include "common/match_state.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/sprite_draw.h"
#include "fighters/tolvar/tables.h"
#include "fighters/tolvar/tolvar.h"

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

Pose FromCell(const FrameCell& c) { return {c.sprite, c.x, c.y}; }

// A looping row: when the cell at the clock ends the row, the clock goes back to 0 first.
Pose LoopingRow(int player, int row, int& clock) { return FromCell(ReadRowAt(player, row, clock, RowEnd::kLoop)); }

// Tolvar's sprites keep their stored x offset in both facings (its effect layers mirror theirs).
void DrawPose(int player, const Pose& pose) {
  DrawFighterSpriteNumber(player, pose.sprite, pose.dx, pose.dy, OffsetFacing::kKept);
}

Pose StandingPose(int player, FighterRecord& f) {
  if (koTimer >= kKoPoseTimer) {
    // The win pose keeps repeating its last three frames.
    return FromCell(ReadRowAt(player, kTolvarWinPoseRow, f.animClock, RowEnd::kRepeatLastThree));
  }
  if (f.introFrame != 0) return FromCell(ReadRowAt(player, kTolvarIntroRow, f.introFrame, RowEnd::kEndCounter));
  if (f.landingTimer != 0) return CellPose(player, kTolvarLandingRow, f.landingTimer);
  return LoopingRow(player, kTolvarStandRow, f.animClock);
}

Pose BasicPose(int player) {
  FighterRecord& f = fighters[player];
  switch (ChooseBasicState(f)) {
    case BasicState::kGroundHit: {
      // Throw reactions have no row: the throw overlay shows the fighter.
      const int row = HitReactionRow(kTolvarHitReactionRows, f.hitReaction, f.crouching != 0);
      return row < 0 ? Pose{} : CellPose(player, row, f.hitStun);
    }
    case BasicState::kAirTumble: return {TolvarTumbleSprite(f.speedY, f.animClock), 0, 0};
    case BasicState::kAirHitHeld: {
      const FrameCell offsets = FighterFrame(player, kTolvarAirHitRow, f.hitStun);
      return {FighterFrame(player, kTolvarAirHitRow, kTolvarAirHitColumn).sprite, offsets.x, offsets.y};
    }
    case BasicState::kKnockdown: return CellPose(player, kTolvarKnockdownRow, f.knockdownTimer);
    case BasicState::kParry:
      return {f.airborne != 0 ? kTolvarAirParrySprite : (f.crouching != 0 ? kTolvarCrouchingParrySprite
                                                                          : kTolvarParrySprite), 0, 0};
    case BasicState::kStandingGuard: return LoopingRow(player, kTolvarStandingGuardRow, f.animClock);
    case BasicState::kCrouchingGuard: return LoopingRow(player, kTolvarCrouchingGuardRow, f.animClock);
    case BasicState::kJump: return LoopingRow(player, JumpRowOf(kTolvarJumpRows, f, true), f.animClock);
    case BasicState::kCrouch:
      return LoopingRow(player, f.crouchFrame == kTolvarCrouchedFrame ? kTolvarCrouchedRow : kTolvarCrouchRow,
                        f.animClock);
    case BasicState::kWalkForward: return LoopingRow(player, kTolvarWalkForwardRow, f.animClock);
    case BasicState::kWalkBack: return LoopingRow(player, kTolvarWalkBackRow, f.animClock);
    case BasicState::kStand: return StandingPose(player, f);
    case BasicState::kNothing: return {};
  }
  return {};
}

}  // namespace

void TolvarDraw(int player) {
  if (!ActsFor(player, kCharacterTolvar)) return;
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
  if (a.kind == TolvarAnimationKind::kSequence) {
    // A sequence has no offsets: its sprite stands where the picture is centred.
    DrawPose(player, {SequenceEntry(a.sprites, f.moveFrame), 0, 0});
  } else {
    DrawMoveFrame(player, kTolvarMoveDrawRows);  // a move without a row draws nothing
  }
  TolvarDrawMoveEffects(player);
}

void TolvarDrawMoveEffects(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  const TolvarMoveAnimation a = TolvarMoveAnimationOf(f.moveNumber);
  // Every layer is added at full strength; the table's strength plane plays no part for tolvar.
  if (a.effectLayers) DrawEffectLayers(player, a.row, f.moveFrame, FixedStrength(255));
}
