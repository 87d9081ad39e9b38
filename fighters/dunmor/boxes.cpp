// Dunmor's hurt boxes: boxes 0-9 of the sprite its current frame shows, rebuilt every update from kBoxNone.
// Knocked down, in a parry pose and in the moves without hurt boxes dunmor cannot be touched.
#include "fighters/common/boxes.h"
#include "fighters/common/acts_for.h"
#include "fighters/dunmor/dunmor.h"
#include "fighters/dunmor/tables.h"

void DunmorUpdateHurtBoxes(int player) {
  if (!ActsFor(player, kCharacterDunmor)) return;
  UpdateFirstGuardFrameHurtBoxes(player, kDunmorBasicRows, kFirstGuardFrameHurtBoxRules, kBoxNone,
                                 JumpRisesOnlyHurtBoxOffsets, DunmorUpdateMoveHurtBoxes);
}

void DunmorUpdateMoveHurtBoxes(int player, int box) { PlaceMoveHurtBox(player, box, kDunmorMoveHurtBoxes); }
