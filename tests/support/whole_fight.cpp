/*
 * Drives a whole game through GameHarness from the opening movie into a battle, and checks that
 * the battle is decided and replays the same. EnterFight copies the built assets into the harness
 * folder, writes the options file, starts the game and taps through the title and select screens.
 * PlayWholeFight then feeds a pad function frame by frame while the battle scene lasts, gathering
 * moves, hits, partner contacts, timings and frame hashes into a FightResult. StartChildFight
 * plays the same fight in a forked process and sends its result back through a pipe, and
 * PlayDecidedFightTwice compares the two results.
 */
#include "tests/support/whole_fight.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "battle/match_flow.h"
#include "common/battle_sounds.h"
#include "combat/contact.h"
#include "common/fighter_record.h"
#include "frontend/frontend.h"
#include "kit/kit.h"
#include "shell/scene.h"

namespace {

// A tap holds the pad for one frame and releases it for one, so the next tap is a fresh press;
// each tap uses two frames.
void Tap(GameHarness& game, int pad) {
  game.Frame(pad);
  game.Frame();
}

// This returns at once when the scene is already current; otherwise it runs at most limit frames.
bool RunUntilScene(GameHarness& game, int scene, int limit) {
  for (int n = 0; n < limit && sceneIndex != scene; ++n) game.Frame();
  return sceneIndex == scene;
}

}  // namespace

// Meant as the prepare hook of EnterFight, which calls it after writing the options file and
// before Start.
void SixStoryClears(GameHarness& game) { game.WriteFile("dat\\se\\vek.dat", Ints({1, 1, 1, 1, 1, 0, 0, 1, 0, 0})); }

// Finds the first grid cell holding characterId, scanning rows and then columns. It taps up or
// down once per row, with at most kSelectRows taps each way, then taps left for column 0 and right
// otherwise. It returns false when no cell holds the id or when the cursor did not land on that
// cell.
bool PointSelectCursorAt(GameHarness& game, int p, int characterId) {
  for (int row = 0; row < kSelectRows; ++row) {
    for (int column = 0; column < kSelectColumns; ++column) {
      if (selectGrid[row][column] != characterId) continue;
      for (int guard = 0; guard < kSelectRows && selectRow[p] > row; ++guard) Tap(game, kPadUp);
      for (int guard = 0; guard < kSelectRows && selectRow[p] < row; ++guard) Tap(game, kPadDown);
      Tap(game, column == 0 ? kPadLeft : kPadRight);
      return selectRow[p] == row && selectColumn[p] == column;
    }
  }
  return false;
}

bool EnterComputerFight(GameHarness& game, int playerOne, int playerTwo, unsigned seed, bool computerPlaysOne,
                        int life, void (*prepare)(GameHarness&), int playerOneAs) {
  return EnterFight(game, kTitleVersusComputer, playerOne, playerTwo, seed, computerPlaysOne, life, prepare,
                    playerOneAs);
}

bool EnterFight(GameHarness& game, int titleItem, int playerOne, int playerTwo, unsigned seed,
                bool computerPlaysOne, int life, void (*prepare)(GameHarness&), int playerOneAs) {
  namespace fs = std::filesystem;
  // The game reads its data from the harness folder, so the built assets are copied in before
  // Start.
  fs::copy(fs::path(CORVANE_BINARY_DIR) / "assets", game.Dir().Path(), fs::copy_options::recursive);
  // The second int of the options file is the life setting passed in; the other ints are fixed.
  game.WriteFile("op.dat", Ints({1, life, 1, 0, 0, 0, 0, 0, 0, 0}));
  if (prepare) prepare(game);
  // Set before Start so that the game begins at the opening movie; the title must then appear
  // within five frames.
  sceneIndex = kSceneOpeningMovie;
  if (game.Start() != 0) return false;
  // Seeded after Start, so any seed Start sets is replaced, and runs with the same seed draw alike
  // from here on.
  SeedRandom(seed);
  if (!RunUntilScene(game, kSceneTitle, 5)) return false;
  game.Frame();  // nothing held clears the confirm latch the movie set

  // The guards cap the taps at kTitleItemCount each way, so a cursor that does not move cannot
  // loop forever; one press then picks the item.
  for (int guard = 0; guard < kTitleItemCount && titleCursor < titleItem; ++guard) Tap(game, kPadDown);
  for (int guard = 0; guard < kTitleItemCount && titleCursor > titleItem; ++guard) Tap(game, kPadUp);
  game.Frame(kPadButton1);
  if (!RunUntilScene(game, kSceneSelect, 60)) return false;
  return ChooseComputerFight(game, playerOne, playerTwo, computerPlaysOne, playerOneAs);
}

bool ChooseComputerFight(GameHarness& game, int playerOne, int playerTwo, bool computerPlaysOne, int playerOneAs) {
  game.Frame();
  // A computer playing one may leave a stick and a button down on the fight's last frame, which the select
  // screen takes as a move and a confirm; a cancel turns the card back, as a player would.
  if (selectState[0] != kSelectChoosing) Tap(game, kPadButton1 << 1);

  // Player one chooses its fighter and keeps control variant 0, then the computer's.
  if (!PointSelectCursorAt(game, 0, playerOne)) return false;
  Tap(game, kPadButton1);  // turns the card
  Tap(game, kPadButton1);  // keeps the variant
  if (!PointSelectCursorAt(game, 1, playerTwo)) return false;
  Tap(game, kPadButton1);
  if (!RunUntilScene(game, kSceneVs, 60)) return false;
  // Set before the battle's set-up, which reads it.
  if (computerPlaysOne) fighters[0].cpuControlled = 1;
  // A playerOneAs of 0 or more replaces player one's character id after selection, before the
  // battle's set-up reads it.
  if (playerOneAs >= 0) fighters[0].characterId = playerOneAs;
  return RunUntilScene(game, kSceneBattle, 200);
}

// The fighter walks right while pressing buttons 0 to 3 in turn. With a 6-frame period, frames 0-1
// hold button 0, frames 6-7 button 1, frames 12-13 button 2 and frames 18-19 button 3, and frame
// 24 starts over. Once the knock-out timer runs, nothing is held.
int RecordedFightPad(int battleFrame) {
  constexpr int kPressFrames = 2;  // each button is held this long, then released as long again ...
  constexpr int kPressEvery = 6;   // ... and the next one pressed this many frames after
  if (koTimer > 0) return 0;
  const int button = (battleFrame / kPressEvery) % 4;
  return kPadRight | (battleFrame % kPressEvery < kPressFrames ? kPadButton1 << button : 0);
}

// Cycles through six entries of 8 frames each, 48 frames in all. An entry's button is held in the
// first 2 frames of its period; the last two entries hold down and the others hold right. Frame
// 35, for example, is entry 4 (button 3 with down), past its press, so only down is held.
int PairFightPad(int battleFrame) {
  struct Press {
    int button;
    bool down;
  };
  constexpr Press kPresses[] = {{3, false}, {0, false}, {4, false}, {1, false}, {3, true}, {4, true}};
  if (koTimer > 0) return 0;
  const Press& p = kPresses[(battleFrame / 8) % 6];
  const int held = battleFrame % 8 < 2 ? kPadButton1 << p.button : 0;
  return (p.down ? kPadDown : kPadRight) | held;
}

namespace {

constexpr int kHashEvery = 60;  // frames between the samples of the frame chain

// Each sample is folded in with an xor and then a multiply, so both the sampled hashes and their
// order change the result.
uint32_t Chain(uint32_t chain, uint32_t hash) { return (chain ^ hash) * 16777619u; }

// Only log lines from index from onward are searched; a from past the end of the log searches
// nothing.
bool PlayedSince(size_t from, int handle) {
  const std::string prefix = "play " + std::to_string(handle) + " ";
  const auto& log = KitSoundLog();
  return std::any_of(log.begin() + static_cast<std::ptrdiff_t>(std::min(from, log.size())), log.end(),
                     [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

void SavePicture(const GameHarness& game, const char* prefix, const char* what) {
  // A picture is saved as prefix_what.png only when a prefix is given; the child fight passes
  // none.
  if (prefix != nullptr) game.SavePng(std::string(prefix) + "_" + what + ".png");
}

}  // namespace

FightResult PlayWholeFight(const WholeFight& fight) {
  FightResult r;
  GameHarness game;
  if (!EnterComputerFight(game, fight.playerOne, fight.playerTwo, fight.seed, fight.computerPlaysOne, fight.life,
                          fight.prepare, fight.playerOneAs)) {
    return r;
  }
  r.reachedBattle = 1;
  for (int p = 0; p < 2; ++p) r.controlVariant[p] = fighters[p].controlVariant;

  const int winVoice[2] = {voiceHandles[0][kVoiceSlotWin], voiceHandles[1][kVoiceSlotWin]};
  // The sound log's length at the battle's start, so the win-voice check ignores plays made during
  // the menus.
  const size_t logAtStart = KitSoundLog().size();
  bool wasAtRest[2] = {true, true};
  bool partnerWasArmed[2] = {false, false};
  bool wasInMove[2] = {false, false};
  float lifeBefore[2] = {fighters[0].life, fighters[1].life};
  // The loop ends when the scene leaves the battle or at kWholeFightFrameLimit frames; a fight
  // that reaches the limit has battleFrames equal to it.
  while (sceneIndex == kSceneBattle && r.battleFrames < kWholeFightFrameLimit) {
    game.Frame(fight.pad != nullptr ? fight.pad(r.battleFrames) : 0);
    r.battleFrames += 1;
    // Frames are counted from 1, and each of these two is recorded only the first time its
    // condition holds.
    if (r.fightStartFrame < 0 && battlePhaseTimer == 0) r.fightStartFrame = r.battleFrames;
    if (r.knockOutFrame < 0 && koTimer > 0) r.knockOutFrame = r.battleFrames;
    for (int p = 0; p < 2; ++p) {
      // A start is counted only when moveFrame goes from 0 or below to above 0 between frames, so
      // a move chained from another without a frame at rest is not counted.
      const bool started = wasAtRest[p] && fighters[p].moveFrame > 0;
      r.movesFromRest[p] += started ? 1 : 0;
      // This check runs before topSuperFrame is set, so moves after the top super are counted from
      // the frame after it is first seen.
      if (r.topSuperFrame[p] >= 0) r.movesAfterTopSuper[p] += started ? 1 : 0;
      if (r.topSuperFrame[p] < 0 && fighters[p].topSuperUsed != 0) r.topSuperFrame[p] = r.battleFrames;
      wasAtRest[p] = fighters[p].moveFrame <= 0;
      // Only a contact disarms a second figure between two frames and leaves its move running.
      const FighterRecord& t = partnerFighters[p];
      r.partnerContacts[p] += partnerWasArmed[p] && t.attackArmed == 0 && t.moveFrame > 0 ? 1 : 0;
      partnerWasArmed[p] = t.attackArmed == 1;
      // Counts the frames in which a fighter other than kCharacterPair has a second figure in a
      // move.
      r.partnerBusyFrames += fighters[p].characterId != kCharacterPair && t.moveFrame > 0 ? 1 : 0;
    }
    // A melee hit: the victim loses life while the attacker's boxes meet its hurt boxes and the contact has
    // spent the attack, in a move (or one just ended by a trade of hits).
    for (int p = 0; p < 2; ++p) {
      const FighterRecord& a = fighters[p];
      const FighterRecord& v = fighters[1 - p];
      int box = 0;
      int hurt = 0;
      // FindContact's box and hurt outputs are not used; only whether a contact exists matters.
      const bool inMove = a.moveFrame > 0 || wasInMove[p] || a.life < lifeBefore[p];
      if (v.life < lifeBefore[1 - p] && a.attackArmed == 0 && inMove && FindContact(a, v, &box, &hurt)) {
        r.meleeHits[p] += 1;
      }
    }
    // Updated after the hit check, so that check sees the previous frame's move state and life.
    for (int p = 0; p < 2; ++p) wasInMove[p] = fighters[p].moveFrame > 0;
    for (int p = 0; p < 2; ++p) lifeBefore[p] = fighters[p].life;
    // A frame that has left the battle is not hashed or pictured here; finalHash after the loop
    // covers it.
    if (sceneIndex != kSceneBattle) break;
    // Hashing a frame is not cheap here: a sample of the fight, and every frame of the closing fade.
    if (r.battleFrames % kHashEvery == 0) r.chain = Chain(r.chain, game.Hash());
    // lastBattleHash ends as the hash of the last fading battle frame, which ExpectDecidedFight
    // requires to differ from the next scene's first frame.
    if (fadeCounter > 0) r.lastBattleHash = game.Hash();
    if (r.battleFrames == 100) SavePicture(game, fight.pictures, "intro");
    if (r.battleFrames == 700) SavePicture(game, fight.pictures, "exchange");
    for (int p = 0; p < 2; ++p) {
      // For either player, a picture is saved 150 frames after its top super is first seen.
      if (r.topSuperFrame[p] >= 0 && r.battleFrames == r.topSuperFrame[p] + 150) {
        SavePicture(game, fight.pictures, "after_top_super");
      }
    }
    if (r.knockOutFrame > 0 && r.battleFrames == r.knockOutFrame + 2) SavePicture(game, fight.pictures, "knockout");
    if (koTimer == kKoContinueStart) SavePicture(game, fight.pictures, "win_pose");
  }
  r.sceneAfter = sceneIndex;
  r.finalHash = game.Hash();
  r.presented = game.Presented();
  for (int p = 0; p < 2; ++p) {
    r.life[p] = fighters[p].life;
    r.extraLifeBars[p] = fighters[p].extraLifeBars;
  }
  // Player 0 wins if still alive, otherwise player 1 if alive; if neither is alive the winner is
  // -1 and the win voice is not checked.
  r.winner = fighters[0].life > 0 ? 0 : (fighters[1].life > 0 ? 1 : -1);
  if (r.winner >= 0) r.winVoicePlayed = PlayedSince(logAtStart, winVoice[r.winner]) ? 1 : 0;
  return r;
}

ChildFight StartChildFight(const WholeFight& fight) {
  int ends[2];
  // On a pipe or fork failure this returns a default ChildFight.
  if (pipe(ends) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(ends[0]);
    WholeFight quiet = fight;
    // The child saves no pictures.
    quiet.pictures = nullptr;
    const FightResult r = PlayWholeFight(quiet);
    // FightResult goes through the pipe as its raw bytes, and FinishChildFight reads them back
    // into the same type; exit status 3 marks a short write.
    const ssize_t written = write(ends[1], &r, sizeof r);
    close(ends[1]);
    // _exit ends the child without running the exit handlers it inherited from the parent.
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
  // Reads until the whole struct has arrived; end of file or an error stops early and gives false.
  // The child is then reaped, so status holds its exit code.
  while (got < static_cast<ssize_t>(sizeof *r)) {
    const ssize_t n = read(child.readEnd, reinterpret_cast<char*>(r) + got, sizeof *r - got);
    if (n <= 0) break;
    got += n;
  }
  close(child.readEnd);
  waitpid(child.pid, status, 0);
  return got == static_cast<ssize_t>(sizeof *r);
}

namespace {

void ExpectDecidedFight(const FightResult& a, int sceneAfter) {
  ASSERT_EQ(a.reachedBattle, 1) << "title, select and VS screen lead into the battle";
  EXPECT_GT(a.fightStartFrame, 0) << "the intro ends and the fight begins";
  ASSERT_LT(a.battleFrames, kWholeFightFrameLimit) << "the fight ends in a knock-out within the limit";
  EXPECT_GT(a.knockOutFrame, a.fightStartFrame) << "the knock-out sequence runs after the fight has begun";
  EXPECT_EQ(a.sceneAfter, sceneAfter) << "the scene after the fight";
  ASSERT_GE(a.winner, 0) << "one fighter is left standing";
  const int loser = 1 - a.winner;
  EXPECT_LE(a.life[loser], 0.0f) << "the loser has no life left";
  EXPECT_EQ(a.extraLifeBars[loser], 0) << "and has spent its extra bar first";
  EXPECT_GT(a.life[a.winner], 0.0f);
  EXPECT_EQ(a.winVoicePlayed, 1) << "the winner's voice at its win pose";
  EXPECT_NE(a.lastBattleHash, a.finalHash) << "the next scene's first frame follows the battle's last";
  std::printf("battle frames %d (fight from %d, knock-out at %d), winner player %d\n", a.battleFrames,
              a.fightStartFrame, a.knockOutFrame, a.winner + 1);
  std::printf("chain %08x last %08x final %08x\n", a.chain, a.lastBattleHash, a.finalHash);
}

void ExpectSameFight(const FightResult& a, const FightResult& b) {
  EXPECT_EQ(b.battleFrames, a.battleFrames) << "the same fight lasts the same number of frames";
  EXPECT_EQ(b.knockOutFrame, a.knockOutFrame);
  EXPECT_EQ(b.presented, a.presented);
  EXPECT_EQ(b.winner, a.winner);
  EXPECT_EQ(b.life[0], a.life[0]);
  EXPECT_EQ(b.life[1], a.life[1]);
  EXPECT_EQ(b.chain, a.chain) << "every sampled frame of the fight is the same";
  EXPECT_EQ(b.lastBattleHash, a.lastBattleHash);
  EXPECT_EQ(b.finalHash, a.finalHash);
}

}  // namespace

FightResult PlayDecidedFightTwice(const WholeFight& fight, int sceneAfter) {
  // The child is started before this process has run any of the game, so both begin alike.
  const ChildFight child = StartChildFight(fight);
  EXPECT_GT(child.pid, 0) << "fork";
  const FightResult a = PlayWholeFight(fight);
  ExpectDecidedFight(a, sceneAfter);
  // Without a child, only the first fight is checked.
  if (child.pid <= 0) return a;
  FightResult b;
  int status = 0;
  const bool handedOver = FinishChildFight(child, &b, &status);
  EXPECT_TRUE(handedOver) << "the second fight reports back";
  // An exit status of 0 means the child wrote its whole result.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second fight ends cleanly";
  if (handedOver) ExpectSameFight(a, b);
  return a;
}
