// Whole fights of every fighter on the placeholder tree, reached the way a player reaches them (the title,
// the select screen, the VS screen's loading), in the battle with every role of both fighters, from the
// intro to the knock-out and back to the select screen.
//
// The recorded fights: each fighter with computer control against the computer's tolvar (the pair, which
// has no computer control, from its pad script), each played twice in fresh copies of the process, with
// the golden replay of its length, knock-out frame and sampled frames. A change that is not meant to
// change a fighter's fight leaves its row alone; one that is meant to changes the row in the same commit
// and says why.
//
// Every pairing: each fighter with computer control against every other and its mirror, and the pair
// against each, every fight in a child process of its own, two side by side. Each ends by a knock-out within
// the limit and each side takes life with its own attacks.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/fighter_record.h"
#include "shell/scene.h"
#include "tests/support/harness.h"
#include "tests/support/whole_fight.h"

namespace {

struct RecordedFight {
  const char* name;
  int fighter;
  int controlVariant;  // as the front end gives the computer's fighter
  int battleFrames;
  int knockOutFrame;
  uint32_t chain;
};

// clang-format off
// name      fighter             variant  battle frames  knock-out  chain
constexpr RecordedFight kRecordedFights[] = {
  {"pellow", kCharacterPellow,  1,       2492,          2020,      0x67a00542u},
  {"sennit", kCharacterSennit,  0,       4637,          4165,      0xef27a6ebu},
  {"dunmor", kCharacterDunmor,  1,       2267,          1795,      0x9f6e01eau},
  {"mirrak", kCharacterMirrak,  0,       3359,          2887,      0x8371af67u},
  {"ostrel", kCharacterOstrel,  0,       3238,          2766,      0x6d71f216u},
  {"garvin", kCharacterGarvin,  0,       4800,          4328,      0x6d16b035u},
  {"pair",   kCharacterPair,    0,       4066,          3594,      0x10accac9u},
};
// clang-format on

// The recorded fight of a fighter: player two against the computer's tolvar, or the pair as player one.
WholeFight FightOf(const RecordedFight& r, const char* pictures) {
  if (r.fighter == kCharacterPair) {
    return {.playerOne = kCharacterTolvar, .playerTwo = kCharacterTolvar, .seed = 11, .computerPlaysOne = false,
            .pad = PairFightPad, .pictures = pictures, .playerOneAs = kCharacterPair};
  }
  return {.playerOne = kCharacterTolvar, .playerTwo = r.fighter, .seed = 11, .computerPlaysOne = true,
          .pictures = pictures, .prepare = r.fighter == kCharacterOstrel ? SixStoryClears : nullptr};
}

class RecordedFights : public testing::TestWithParam<RecordedFight> {};

TEST_P(RecordedFights, AgainstTheComputersTolvarFromTheIntroToTheKnockOutAndBackToSelect) {
  const RecordedFight& row = GetParam();
  const std::string pictures = std::string(row.name) + "_fight";
  const FightResult a = PlayDecidedFightTwice(FightOf(row, pictures.c_str()), kSceneSelect);
  const int self = row.fighter == kCharacterPair ? 0 : 1;
  EXPECT_EQ(a.controlVariant[self], row.controlVariant) << "the control variant the front end gives " << row.name;
  EXPECT_GT(a.movesFromRest[self], 5) << row.name << " attacks";
  EXPECT_GT(a.movesFromRest[1 - self], 5) << "and so does the computer's tolvar";
  EXPECT_GT(a.meleeHits[self], 0) << row.name << "'s own attacks take life";
  EXPECT_GT(a.meleeHits[1 - self], 0) << "and so do tolvar's";
  if (row.fighter == kCharacterPair) {
    EXPECT_GT(a.partnerContacts[0], 0) << "the second figure's called attacks connect";
    EXPECT_EQ(a.partnerContacts[1], 0) << "tolvar has no second figure";
  }
  EXPECT_EQ(a.battleFrames, row.battleFrames) << "the recorded fight's length";
  EXPECT_EQ(a.knockOutFrame, row.knockOutFrame) << "the recorded fight's knock-out frame";
  EXPECT_EQ(a.chain, row.chain) << "the recorded fight's sampled frames";
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, RecordedFights, testing::ValuesIn(kRecordedFights),
                         [](const testing::TestParamInfo<RecordedFight>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------------
// Every pairing.
// ---------------------------------------------------------------------------------------------------------
constexpr int kComputerFighters[] = {kCharacterTolvar, kCharacterPellow, kCharacterSennit, kCharacterDunmor,
                                     kCharacterMirrak, kCharacterOstrel, kCharacterGarvin};

struct Pairing {
  int playerOne;  // kCharacterPair: the pair from its pad script
  int playerTwo;
};

// The fights of one row of the table: the fighter against itself and every fighter after it (the pair
// against every fighter). The recorded fights already play every fighter against the computer's tolvar.
std::vector<Pairing> PairingsOf(int fighter) {
  std::vector<Pairing> out;
  bool after = false;
  for (int other : kComputerFighters) {
    after = after || other == fighter;
    if (fighter == kCharacterPair && other == kCharacterTolvar) continue;
    if (fighter != kCharacterPair && (!after || (fighter == kCharacterTolvar && other != kCharacterTolvar))) continue;
    out.push_back({fighter, other});
  }
  return out;
}

WholeFight FightOf(const Pairing& p) {
  if (p.playerOne == kCharacterPair) {
    return {.playerOne = kCharacterTolvar, .playerTwo = p.playerTwo, .seed = 11, .computerPlaysOne = false,
            .pad = PairFightPad, .playerOneAs = kCharacterPair, .prepare = SixStoryClears};
  }
  return {.playerOne = p.playerOne, .playerTwo = p.playerTwo, .seed = 11, .computerPlaysOne = true,
          .prepare = SixStoryClears};
}

class EveryPairing : public testing::TestWithParam<int> {};

// Children at a time for one row: each holds a whole game's pictures, and ctest runs several rows at once.
constexpr size_t kFightsAtOnce = 2;

TEST_P(EveryPairing, EndsByAKnockOutWithBothSidesTakingLifeWithTheirOwnAttacks) {
  const std::vector<Pairing> pairings = PairingsOf(GetParam());
  std::vector<ChildFight> children;
  for (size_t i = 0; i < pairings.size() && i < kFightsAtOnce; ++i) children.push_back(StartChildFight(FightOf(pairings[i])));
  for (size_t i = 0; i < pairings.size(); ++i) {
    const std::string who = std::to_string(pairings[i].playerOne) + " against " + std::to_string(pairings[i].playerTwo);
    FightResult r;
    int status = 0;
    const bool handedOver = children[i].pid > 0 && FinishChildFight(children[i], &r, &status);
    if (i + kFightsAtOnce < pairings.size()) children.push_back(StartChildFight(FightOf(pairings[i + kFightsAtOnce])));
    EXPECT_GT(children[i].pid, 0) << who << ": fork";
    EXPECT_TRUE(handedOver) << who << ": the fight reports back";
    if (!handedOver) continue;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << who << ": the fight ends cleanly";
    std::printf("%s: %d battle frames, knock-out at %d, winner player %d, melee hits %d / %d\n", who.c_str(),
                r.battleFrames, r.knockOutFrame, r.winner + 1, r.meleeHits[0], r.meleeHits[1]);
    EXPECT_EQ(r.reachedBattle, 1) << who;
    EXPECT_LT(r.battleFrames, kWholeFightFrameLimit) << who << ": the fight ends within the limit";
    EXPECT_GT(r.knockOutFrame, r.fightStartFrame) << who << ": by a knock-out";
    EXPECT_EQ(r.sceneAfter, kSceneSelect) << who;
    EXPECT_GT(r.meleeHits[0], 0) << who << ": player one's attacks take life";
    EXPECT_GT(r.meleeHits[1], 0) << who << ": player two's attacks take life";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, EveryPairing,
                         testing::Values(kCharacterTolvar, kCharacterPellow, kCharacterSennit, kCharacterDunmor,
                                         kCharacterMirrak, kCharacterOstrel, kCharacterGarvin, kCharacterPair),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

}  // namespace
