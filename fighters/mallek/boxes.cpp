// Mallek's hurt boxes: boxes 0-9 of the sprite its current frame shows, rebuilt every update from kBoxNone.
// Knocked down, in a parry pose and in the dashes 21 and 22 mallek cannot be touched.
#include "fighters/common/boxes.h"
#include "fighters/common/acts_for.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"

void MallekUpdateHurtBoxes(int player) {
  if (!ActsFor(player, kCharacterPair)) return;
  UpdateFirstGuardFrameHurtBoxes(player, kMallekBasicRows, kFirstGuardFrameHurtBoxRules, kBoxNone,
                                 JumpRisesOnlyHurtBoxOffsets, MallekUpdateMoveHurtBoxes);
}

void MallekUpdateMoveHurtBoxes(int player, int box) { PlaceMoveHurtBox(player, box, kMallekMoveBoxes); }
