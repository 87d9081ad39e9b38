// Mirrak's hurt boxes: boxes 0-9 of the sprite its current frame shows, rebuilt every update from -1000 on
// every edge.
#include "fighters/common/boxes.h"
#include "common/data_tables.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/mirrak/mirrak.h"
#include "fighters/mirrak/tables.h"

void MirrakUpdateHurtBoxes(int player) {
  if (!ActsFor(player, kCharacterMirrak)) return;
  UpdateFirstGuardFrameHurtBoxes(player, kMirrakBasicRows, kFirstGuardFrameHurtBoxRules, kMirrakHurtBoxNone,
                                 JumpRisesOnlyHurtBoxOffsets, MirrakUpdateMoveHurtBoxes);
}

void MirrakUpdateMoveHurtBoxes(int player, int box) {
  // A move without a row leaves mirrak untouchable.
  PlaceMoveHurtBox(player, box, kMirrakMoveHurtBoxes);
}
