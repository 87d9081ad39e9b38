// The clash of two attacks and the push-apart of overlapping fighters.
#include "common/match_state.h"
#include "combat/combat.h"

namespace {

constexpr int kClashFreeze = 16;

// p's attack box j against q's box k: p's x pair of its facing against q's pair of the other facing, so
// two fighters facing the same way never clash.
bool AttackBoxesMeet(const FighterRecord& p, int j, const FighterRecord& q, int k) {
  if (!(p.attackTop[j] + p.posY < q.attackBottom[k] + q.posY)) return false;
  if (!(q.attackTop[k] + q.posY < p.attackBottom[j] + p.posY)) return false;
  const bool right = p.facing == 0;
  const float pl = (right ? p.attackLeftFacingRight[j] : p.attackLeftFacingLeft[j]) + p.posX;
  const float pr = (right ? p.attackRightFacingRight[j] : p.attackRightFacingLeft[j]) + p.posX;
  const float ql = (right ? q.attackLeftFacingLeft[k] : q.attackLeftFacingRight[k]) + q.posX;
  const float qr = (right ? q.attackRightFacingLeft[k] : q.attackRightFacingRight[k]) + q.posX;
  return pl < qr && ql < pr;
}

}  // namespace

void TestAttackClash(int player) {
  FighterRecord& p = fighters[player];
  FighterRecord& q = fighters[1 - player];
  if (p.clashable != 1 || q.clashable != 1 || p.attackArmed != 1 || q.attackArmed != 1) return;
  for (int k = 0; k < kAttackBoxCount; ++k) {
    for (int j = 0; j < kAttackBoxCount; ++j) {
      if (!AttackBoxesMeet(p, j, q, k)) continue;
      p.attackArmed = 0;
      q.attackArmed = 0;
      globalFreeze = kClashFreeze;
      return;
    }
  }
}

void PushFightersApart(int player, int amount) {
  FighterRecord& p = fighters[player];
  FighterRecord& q = fighters[1 - player];
  const bool overlap = q.bodyBox.left + q.posX < p.bodyBox.right + p.posX &&
                       p.bodyBox.left + p.posX < q.bodyBox.right + q.posX &&
                       q.bodyBox.top + q.posY < p.bodyBox.bottom + p.posY &&
                       p.bodyBox.top + p.posY < q.bodyBox.bottom + q.posY;
  if (!overlap) return;
  const int step = amount / 2;
  // Equal centres push the player to the right.
  if (q.posX + q.spriteWidth / 2 <= p.posX + p.spriteWidth / 2) {
    p.posX += step;
    q.posX -= step;
  } else {
    p.posX -= step;
    q.posX += step;
  }
}
