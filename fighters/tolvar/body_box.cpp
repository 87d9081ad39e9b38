// Tolvar's push box: box 10 of the sprite its current state shows, mirrored by facing. States without a
// rule keep the box of the frame before.
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/boxes.h"
#include "fighters/tolvar/tables.h"
#include "fighters/tolvar/tolvar.h"

namespace {

// Box 10 of `sprite`, moved by (dx, dy); a sprite outside the box table writes nothing.
void WriteBodyBox(int player, int sprite, int dx, int dy) {
  PlaceBodyBoxFromSprite(player, sprite, dx, dy);
}

void HitRules(int player) {
  FighterRecord& f = fighters[player];
  if (f.airborne != 0) {
    if (f.airHitTimer != 0) {
      WriteBodyBox(player, FighterFrame(player, 42, 2).sprite, 0, 0);
      return;
    }
    WriteBodyBox(player, TolvarTumbleSprite(f.speedY, f.animClock), 0, 0);
    return;
  }
  const int r = f.hitReaction;
  if (f.crouching == 0) {
    if (r >= 0 && r <= 5) {
      WriteBodyBox(player, SequenceEntry(kTolvarBodyBoxStandingReactions[r], f.hitStun), 0, 0);
    } else if (r == 6) {
      WriteBodyBox(player, FighterFrame(player, 39, 0).sprite, 0, 0);
    } else if (r == 7) {
      WriteBodyBox(player, FighterFrame(player, 41, 0).sprite, 0, 0);
    } else if (r == 30) {
      WriteBodyBox(player, FighterFrame(player, 50, f.hitStun).sprite, 0, 0);
    } else if (r == 100) {
      f.bodyBox = {kBodyBoxNone, kBodyBoxNone, kBodyBoxNone, kBodyBoxNone};
    }
    return;
  }
  if (r >= 0 && r <= 5) {
    WriteBodyBox(player, SequenceEntry(kTolvarBodyBoxCrouchingReactions[r / 2], f.hitStun), 0, 0);
  } else if (r == 6 || r == 7) {
    WriteBodyBox(player, FighterFrame(player, 40, 0).sprite, 0, 0);
  } else if (r == 30) {
    WriteBodyBox(player, FighterFrame(player, 51, f.hitStun).sprite, 0, 0);
  }
}

int KnockdownSprite(int t) {
  if (t <= 4) return 162;
  if (t <= 8) return 163;
  if (t <= 12) return 164;
  if (t <= 59) return 165;
  return 166 + (t - 61) / 4;
}

void JumpRules(int player) {
  FighterRecord& f = fighters[player];
  const int row = JumpRowOf(kTolvarJumpRows, f, true);
  if (f.landingDone == 0) {
    // The opening row plays once; its last frame still uses it.
    if (FighterFrame(player, row, f.animClock + 1).sprite < 0) f.landingDone = 1;
  } else if (FighterFrame(player, row, f.animClock).sprite < 0) {
    f.animClock = 0;
  }
  const FrameCell c = FighterFrame(player, row, f.animClock);
  WriteBodyBox(player, c.sprite, 0, c.y);
}

void GroundRules(int player) {
  FighterRecord& f = fighters[player];
  // The crouch is held at its crouched frame, for the hurt boxes and the drawing of this frame too.
  if (f.crouchFrame >= kTolvarCrouchedFrame) f.crouchFrame = kTolvarCrouchedFrame;
  WriteBodyBox(player, TolvarGroundSprite(f.crouchFrame, f.walkDirection, f.animClock, f.walkCounter), 0, 0);
}

}  // namespace

void TolvarUpdateBodyBox(int player) {
  if (!ActsFor(player, kCharacterTolvar)) return;
  FighterRecord& f = fighters[player];
  if (f.moveFrame != 0) {
    TolvarUpdateMoveBodyBox(player);
    return;
  }
  switch (ChooseBasicState(f)) {
    case BasicState::kGroundHit:
    case BasicState::kAirHitHeld:
    case BasicState::kAirTumble: HitRules(player); return;
    case BasicState::kKnockdown: WriteBodyBox(player, KnockdownSprite(f.knockdownTimer), 0, 0); return;
    case BasicState::kParry: WriteBodyBox(player, kTolvarParrySprite, 0, 0); return;
    case BasicState::kStandingGuard: WriteBodyBox(player, kTolvarStandingGuardSprite, 0, 0); return;
    case BasicState::kCrouchingGuard: WriteBodyBox(player, kTolvarCrouchingGuardSprite, 0, 0); return;
    case BasicState::kJump: JumpRules(player); return;
    case BasicState::kNothing:
      if (f.guardState != 0) return;  // an unknown guard state writes nothing
      [[fallthrough]];
    case BasicState::kCrouch:
    case BasicState::kWalkForward:
    case BasicState::kWalkBack:
    case BasicState::kStand: GroundRules(player); return;
  }
}

void TolvarUpdateMoveBodyBox(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  const MoveBoxSource* rule = FindByMove(kTolvarMoveBodyBoxes, f.moveNumber);
  if (rule == nullptr) return;
  // Frames past a sequence's end keep its last sprite.
  const PlacedSprite s = ResolveMoveBoxSprite(player, *rule, f.moveFrame);
  WriteBodyBox(player, s.sprite, s.dx, s.dy);
}
