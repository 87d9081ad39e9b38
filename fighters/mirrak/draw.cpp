// Mirrak's drawing: one sprite per frame, for its basic state or for the current move frame, drawn at
// twice its stored size with its bottom edge dy below the sprite rectangle's and centred dx beside its
// middle. The basic states keep the x offset as stored in both facings; the moves keep or mirror it, each
// by its own rule. Nineteen moves lay additive effect layers over the sprite.
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/sprite_draw.h"
#include "fighters/mirrak/mirrak.h"
#include "fighters/mirrak/tables.h"

namespace {

constexpr int kLastColumn = 99;

// The clock a basic state reads its row at; past the row's hundred columns nothing is drawn.
int ClockOf(const FighterRecord& f, BasicState state) {
  switch (state) {
    case BasicState::kGroundHit:
    case BasicState::kAirHitHeld:
      return f.hitStun;
    case BasicState::kKnockdown:
      return f.knockdownTimer;
    case BasicState::kCrouch:
      return f.crouchFrame;
    case BasicState::kAirTumble:
    case BasicState::kNothing:
      return 0;
    case BasicState::kStand:
      return koTimer < kKoPoseTimer && f.introFrame != 0 ? f.introFrame : f.animClock;
    default:
      return f.animClock;
  }
}

}  // namespace

void MirrakDraw(int player) {
  if (!ActsFor(player, kCharacterMirrak)) return;
  const FighterRecord& f = fighters[player];
  if (f.moveFrame != 0) {
    MirrakDrawMove(player);
    MirrakDrawMoveEffects(player);
    return;
  }
  const BasicState state = ChooseBasicState(f);
  if (ClockOf(f, state) > kLastColumn) return;
  DrawBasicState(player, state, kMirrakDrawRows, kRowDrawnDrawRules,
                 {OffsetFacing::kKept, AirHitOffsets::kAtHitStun});
}

void MirrakDrawMove(int player) { DrawMoveFrame(player, kMirrakMoveDrawRows); }

void MirrakDrawMoveEffects(int player) {
  DrawMoveEffectLayers(player, kMirrakEffectLayers);  // none on an after-image ghost
}
