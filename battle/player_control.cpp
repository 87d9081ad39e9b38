// Player control, the shared latches' battle use and the move-request queue.
#include "battle/player_control.h"

int32_t moveRequestQueue[kPlayerCount][kMoveQueueLength] = {};

void ClearMoveRequestQueue(int player) {
  for (int k = 1; k < kMoveQueueLength; ++k) moveRequestQueue[player][k] = kNoRequest;
}

void ClearWholeMoveRequestQueue(int player) {
  for (int k = 0; k < kMoveQueueLength; ++k) moveRequestQueue[player][k] = kNoRequest;
}
