// Hurt-box placement shared by the fighters' box functions.
#include "fighters/common/boxes.h"

void ResetHurtBoxes(FighterRecord& f, int leftTopBottom, int right) {
  for (int b = 0; b < kHurtBoxCount; ++b) {
    f.hurtLeft[b] = leftTopBottom;
    f.hurtTop[b] = leftTopBottom;
    f.hurtBottom[b] = leftTopBottom;
    f.hurtRight[b] = right;
  }
}

BoxEdges PlaceMovedBox(const FighterRecord& f, const BoxEdges& stored, int dx, int dy) {
  const BoxEdges placed = PlaceBox(stored, f.spriteWidth, f.facing);
  const int shift = f.facing == 0 ? dx : -dx;
  return {placed.left + shift, placed.top + dy, placed.right + shift, placed.bottom + dy};
}

void PlaceHurtBox(FighterRecord& f, int b, const BoxEdges& stored, int dx, int dy) {
  if (b < 0 || b >= kHurtBoxCount) return;
  const BoxEdges placed = PlaceMovedBox(f, stored, dx, dy);
  f.hurtLeft[b] = placed.left;
  f.hurtRight[b] = placed.right;
  f.hurtTop[b] = placed.top;
  f.hurtBottom[b] = placed.bottom;
}

void PlaceHurtBoxFromSprite(int player, int b, int sprite, int dx, int dy) {
  if (player < 0 || player >= kPlayerCount) return;
  BoxEdges stored;
  if (FighterBox(player, sprite, kFirstHurtBox + b, &stored)) PlaceHurtBox(fighters[player], b, stored, dx, dy);
}

void PlaceBodyBoxFromSprite(int player, int sprite, int dx, int dy) {
  if (player < 0 || player >= kPlayerCount) return;
  BoxEdges stored;
  if (!FighterBox(player, sprite, kBodyBoxIndex, &stored)) return;
  FighterRecord& f = fighters[player];
  const BoxEdges placed = PlaceMovedBox(f, stored, dx, dy);
  f.bodyBox = {placed.left, placed.right, placed.top, placed.bottom};
}

namespace {

bool StandsInThrownReaction(const FighterRecord& f, BasicState state) {
  return state == BasicState::kGroundHit && f.crouching == 0 && f.hitReaction == kThrownReaction;
}

}  // namespace

void UpdateRowDrawnBodyBox(int player, const BasicRows& rows, const BasicRowRules& rules,
                           MoveBoxFunction move) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  if (f.moveFrame != 0) {
    if (move != nullptr) move(player);
    return;
  }
  const BasicState state = ChooseBasicState(f);
  if (StandsInThrownReaction(f, state)) {
    f.bodyBox = {kBodyBoxNone, kBodyBoxNone, kBodyBoxNone, kBodyBoxNone};
    return;
  }
  const FrameCell cell = BasicRowCell(player, state, rows, rules);
  PlaceBodyBoxFromSprite(player, cell.sprite, cell.x, cell.y);
}

void UpdateRowDrawnHurtBoxes(int player, const BasicRows& rows, const BasicRowRules& rules,
                             MoveHurtBoxFunction move) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  ResetHurtBoxes(f, kBoxNone, kBoxNone);
  for (int b = 0; b < kHurtBoxCount; ++b) {
    if (f.moveFrame != 0) {
      if (move != nullptr) move(player, b);
      continue;
    }
    const BasicState state = ChooseBasicState(f);
    if (StandsInThrownReaction(f, state)) {
      f.hurtLeft[b] = f.hurtRight[b] = f.hurtTop[b] = f.hurtBottom[b] = kBodyBoxNone;
      continue;
    }
    const FrameCell cell = BasicRowCell(player, state, rows, rules);
    PlaceHurtBoxFromSprite(player, b, cell.sprite, cell.x, cell.y);
  }
}
