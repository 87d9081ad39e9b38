// A whole fight of tolvar against the computer's tolvar, reached the way a player reaches it (the
// placeholder tree, the title, the select screen, the VS screen's loading), in the battle with the real role
// lists (moves, boxes, drawing, computer control) from the intro to the knock-out and back to the select
// screen. Player one's pad is scripted: it holds right and presses the four attack buttons in turn, so its
// moves take the whole road from the input poll, and it lets go once the knock-out sequence begins.
//
// Same seed, same input, same files: the same fight. Each fight runs in a fresh copy of the process, so
// both start from the program's own initial state, and the two must agree frame for frame.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "battle/match_flow.h"
#include "common/battle_sounds.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "tests/support/harness.h"
#include "tests/support/whole_fight.h"

namespace {

constexpr int kBattleFrameLimit = 12000;  // over three minutes of play; the fight is far shorter
constexpr int kHashEvery = 60;            // frames between the samples of the frame chain

// The recorded fight (seed 7, the script above, the placeholder tree).
constexpr int kGoldenBattleFrames = 2778;
constexpr int kGoldenKnockOutFrame = 2306;
constexpr uint32_t kGoldenChain = 0xc8db2d4du;
constexpr uint32_t kGoldenLastBattleHash = 0x34ab9dc5u;
constexpr uint32_t kGoldenFinalHash = 0x1b9cf865u;

// What one fight left behind; plain data, so a child process can hand it over through a pipe.
struct FightResult {
  int reachedBattle = 0;
  int fightStartFrame = -1;     // battle frame at which the intro was over
  int knockOutFrame = -1;       // battle frame at which the knock-out sequence began
  int battleFrames = 0;         // frames run in the battle scene
  int presented = 0;            // frames presented since start-up
  int sceneAfter = -1;
  int winner = -1;              // the player with life left
  float life[2] = {};
  int extraLifeBars[2] = {};
  int winVoicePlayed = 0;       // the winner's voice at its win pose
  uint32_t chain = 0;           // every kHashEvery-th battle frame's hash, chained
  uint32_t lastBattleHash = 0;  // the battle's last frame
  uint32_t finalHash = 0;       // the first frame of the scene after
};

uint32_t Chain(uint32_t chain, uint32_t hash) { return (chain ^ hash) * 16777619u; }

bool PlayedSince(size_t from, int handle) {
  const std::string prefix = "play " + std::to_string(handle) + " ";
  const auto& log = KitSoundLog();
  return std::any_of(log.begin() + static_cast<std::ptrdiff_t>(std::min(from, log.size())), log.end(),
                     [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

// From start-up to the first frame after the battle. With savePictures, a few frames go to PNG files in
// the build folder for looking at.
FightResult PlayFight(bool savePictures) {
  FightResult r;
  GameHarness game;
  if (!EnterComputerFight(game, kCharacterTolvar, kRecordedFightSeed, false)) return r;
  r.reachedBattle = 1;

  const int winVoice[2] = {voiceHandles[0][kVoiceSlotWin], voiceHandles[1][kVoiceSlotWin]};
  const size_t logAtStart = KitSoundLog().size();
  while (sceneIndex == kSceneBattle && r.battleFrames < kBattleFrameLimit) {
    game.Frame(RecordedFightPad(r.battleFrames));
    r.battleFrames += 1;
    if (r.fightStartFrame < 0 && battlePhaseTimer == 0) r.fightStartFrame = r.battleFrames;
    if (r.knockOutFrame < 0 && koTimer > 0) r.knockOutFrame = r.battleFrames;
    if (sceneIndex != kSceneBattle) break;
    // Hashing a frame is not cheap here: a sample of the fight, and every frame of the closing fade.
    if (r.battleFrames % kHashEvery == 0) r.chain = Chain(r.chain, game.Hash());
    if (fadeCounter > 0) r.lastBattleHash = game.Hash();
    if (savePictures) {
      if (r.battleFrames == 100) game.SavePng("tolvar_fight_intro.png");
      if (r.battleFrames == 700) game.SavePng("tolvar_fight_exchange.png");
      if (r.knockOutFrame > 0 && r.battleFrames == r.knockOutFrame + 2) game.SavePng("tolvar_fight_knockout.png");
      if (koTimer == kKoContinueStart) game.SavePng("tolvar_fight_win_pose.png");
    }
  }
  r.sceneAfter = sceneIndex;
  r.finalHash = game.Hash();
  r.presented = game.Presented();
  for (int p = 0; p < 2; ++p) {
    r.life[p] = fighters[p].life;
    r.extraLifeBars[p] = fighters[p].extraLifeBars;
  }
  r.winner = fighters[0].life > 0 ? 0 : (fighters[1].life > 0 ? 1 : -1);
  if (r.winner >= 0) r.winVoicePlayed = PlayedSince(logAtStart, winVoice[r.winner]) ? 1 : 0;
  return r;
}

// The fight in a child process; its result comes back through a pipe.
struct ChildFight {
  pid_t pid = -1;
  int readEnd = -1;
};

ChildFight StartChildFight() {
  int ends[2];
  if (pipe(ends) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(ends[0]);
    const FightResult r = PlayFight(false);
    const ssize_t written = write(ends[1], &r, sizeof r);
    close(ends[1]);
    _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 3);
  }
  close(ends[1]);
  if (pid < 0) {
    close(ends[0]);
    return {};
  }
  return {pid, ends[0]};
}

bool FinishChildFight(const ChildFight& child, FightResult* r, int* status) {
  ssize_t got = 0;
  while (got < static_cast<ssize_t>(sizeof *r)) {
    const ssize_t n = read(child.readEnd, reinterpret_cast<char*>(r) + got, sizeof *r - got);
    if (n <= 0) break;
    got += n;
  }
  close(child.readEnd);
  waitpid(child.pid, status, 0);
  return got == static_cast<ssize_t>(sizeof *r);
}

TEST(TolvarFight, ScriptedPadAgainstTheComputerFromTheIntroToTheKnockOutAndBackToSelect) {
  // The child is started before this process has run any of the game, so both begin alike.
  const ChildFight child = StartChildFight();
  ASSERT_GT(child.pid, 0) << "fork";
  const FightResult a = PlayFight(true);
  FightResult b;
  int status = 0;
  const bool handedOver = FinishChildFight(child, &b, &status);

  ASSERT_EQ(a.reachedBattle, 1) << "title, select and VS screen lead into the battle";
  EXPECT_GT(a.fightStartFrame, 0) << "the intro ends and the fight begins";
  ASSERT_LT(a.battleFrames, kBattleFrameLimit) << "the fight ends in a knock-out within the limit";
  EXPECT_GT(a.knockOutFrame, a.fightStartFrame) << "the knock-out sequence runs after the fight has begun";
  EXPECT_EQ(a.sceneAfter, kSceneSelect) << "a versus-computer fight leads back to the select screen";
  ASSERT_GE(a.winner, 0) << "one fighter is left standing";
  const int loser = 1 - a.winner;
  EXPECT_LE(a.life[loser], 0.0f) << "the loser has no life left";
  EXPECT_EQ(a.extraLifeBars[loser], 0) << "and has spent its extra bar first";
  EXPECT_GT(a.life[a.winner], 0.0f);
  EXPECT_EQ(a.winVoicePlayed, 1) << "the winner's voice at its win pose";
  EXPECT_NE(a.lastBattleHash, a.finalHash) << "the select screen's first frame follows the battle's last";

  ASSERT_TRUE(handedOver) << "the second fight reports back";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second fight ends cleanly";
  EXPECT_EQ(b.battleFrames, a.battleFrames) << "the same fight lasts the same number of frames";
  EXPECT_EQ(b.knockOutFrame, a.knockOutFrame);
  EXPECT_EQ(b.presented, a.presented);
  EXPECT_EQ(b.winner, a.winner);
  EXPECT_EQ(b.life[0], a.life[0]);
  EXPECT_EQ(b.life[1], a.life[1]);
  EXPECT_EQ(b.chain, a.chain) << "every sampled frame of the fight is the same";
  EXPECT_EQ(b.lastBattleHash, a.lastBattleHash);
  EXPECT_EQ(b.finalHash, a.finalHash);
  std::printf("battle frames %d (fight from %d, knock-out at %d), winner player %d\n", a.battleFrames,
              a.fightStartFrame, a.knockOutFrame, a.winner + 1);
  std::printf("chain %08x last %08x final %08x\n", a.chain, a.lastBattleHash, a.finalHash);

  // The golden replay: a change that is not meant to change tolvar's fight leaves all of these alone; one
  // that is meant to changes them in the same commit and says why.
  EXPECT_EQ(a.battleFrames, kGoldenBattleFrames) << "the recorded fight's length";
  EXPECT_EQ(a.knockOutFrame, kGoldenKnockOutFrame) << "the recorded fight's knock-out frame";
  EXPECT_EQ(a.chain, kGoldenChain) << "the recorded fight's sampled frames";
  EXPECT_EQ(a.lastBattleHash, kGoldenLastBattleHash) << "the recorded fight's last frame";
  EXPECT_EQ(a.finalHash, kGoldenFinalHash) << "the select screen after the recorded fight";
}

}  // namespace
