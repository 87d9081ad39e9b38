// The match state and the story ladder.
#include "common/match_state.h"

int32_t battlePhaseTimer = 0;
int32_t koTimer = 0;
int32_t continueCountdown = 0;
int32_t musicVolume = 0;
int32_t globalFreeze = 0;
int32_t superFreeze = 0;
int32_t koFlashTimer = 0;
int32_t barLostBanner = 0;
int32_t launchOverlayAlpha = 0;
int32_t finaleOverlayAlpha = 0;
int32_t hudAnimClock = 0;
int32_t backgroundScroll = 0;
int32_t battleFrameCount = 0;
int32_t gaugeLevelLatch[kPlayerCount] = {};
int32_t pauseMenuOpen = 0;

int32_t stageIndex = 0;
int32_t storyStage = 0;
int32_t arcadeStage = 0;

// clang-format off
// player one's id -> the opponents of story stages 1-6 (columns 6-9 unused)
const int32_t storyLadder[kCharacterCount][kStoryLadderColumns] = {
  { 1, 2, 3, 7, 4, 6, 0, 0, 0, 0 },  // tolvar
  { 0, 3, 7, 2, 4, 6, 0, 0, 0, 0 },  // pellow
  { 7, 3, 4, 1, 0, 6, 0, 0, 0, 0 },  // sennit
  { 2, 1, 7, 4, 0, 6, 0, 0, 0, 0 },  // dunmor
  { 1, 2, 7, 3, 0, 6, 0, 0, 0, 0 },  // mirrak
  { 0, 1, 2, 3, 4, 6, 0, 0, 0, 0 },  // the pair
  { 1, 2, 3, 7, 0, 4, 0, 0, 0, 0 },  // ostrel
  { 3, 1, 2, 4, 0, 6, 0, 0, 0, 0 },  // garvin
};
// clang-format on

bool StoryOrArcade() { return storyStage > 0 || arcadeStage > 0; }

int StoryOpponent(int characterId, int column) {
  if (characterId < 0 || characterId >= kCharacterCount) return 0;
  if (column < 0 || column >= kStoryLadderColumns) return 0;
  return storyLadder[characterId][column];
}
