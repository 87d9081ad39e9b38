// The move-request queue and the stick-command progress, one row per player.
#include "common/move_queue.h"

int32_t moveRequestQueue[kPlayerCount][kMoveQueueLength] = {};
int32_t motionProgress[kPlayerCount][kMotionProgressLength] = {};

void ClearMoveRequestQueue(int player) {
  for (int k = 1; k < kMoveQueueLength; ++k) moveRequestQueue[player][k] = kNoRequest;
}

void ClearWholeMoveRequestQueue(int player) {
  for (int k = 0; k < kMoveQueueLength; ++k) moveRequestQueue[player][k] = kNoRequest;
}
