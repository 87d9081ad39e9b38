// The way into a fight that a player takes, on the placeholder asset tree: start-up, the title's
// versus-computer item, both fighters chosen on the select screen, the VS screen loading the battle's
// pictures and sprite sheets, and the battle's first frame. Player one may be handed to the computer too,
// so the fight plays itself out; a whole fight runs from there to the first frame of the scene after it.
//
//   GameHarness game;
//   ASSERT_TRUE(EnterComputerFight(game, kCharacterTolvar, kCharacterPellow, 7, true));
//   while (sceneIndex == kSceneBattle) game.Frame();
#pragma once

#include <sys/types.h>

#include <cstdint>

#include "tests/support/harness.h"

// Story mode finished with six fighters: ostrel's slot on the select screen opens (a prepare for the fights).
void SixStoryClears(GameHarness& game);

// Copies the placeholder tree the build makes into the harness's working folder and writes op.dat with
// difficulty 1, the given life setting and full background detail; then starts the game, seeds the random
// generator in place of the time and drives the front end into the battle, player one's fighter (control
// variant 0) against the computer's, with player one played by the computer too when computerPlaysOne is
// set. False when a scene did not come.
// prepare, when given, runs once the tree is in place and before the game starts (to replace files in it).
// playerOneAs, when 0 or more, is the character id player one's record takes once the VS screen begins,
// before the battle loads: the pair, which no select cell offers, fights that way.
bool EnterComputerFight(GameHarness& game, int playerOne, int playerTwo, unsigned seed, bool computerPlaysOne,
                        int life = 2, void (*prepare)(GameHarness&) = nullptr, int playerOneAs = -1);
// The same through another of the title's play items (versus computer or training).
bool EnterFight(GameHarness& game, int titleItem, int playerOne, int playerTwo, unsigned seed, bool computerPlaysOne,
                int life = 2, void (*prepare)(GameHarness&) = nullptr, int playerOneAs = -1);

// From the select screen of a running game, as after a fight: both fighters chosen as above and the VS
// screen's loading up to the battle's first frame. False when a scene did not come.
bool ChooseComputerFight(GameHarness& game, int playerOne, int playerTwo, bool computerPlaysOne,
                         int playerOneAs = -1);

// Moves player p's select cursor (with player one's pad) onto the character; false when the grid lacks it.
bool PointSelectCursorAt(GameHarness& game, int p, int characterId);

// The recorded fight's player one (seed 7, tolvar against the computer's tolvar): right held and the four
// attack buttons pressed in turn, each held two frames and the next pressed six frames after; nothing
// once the knock-out sequence has begun.
constexpr unsigned kRecordedFightSeed = 7;
int RecordedFightPad(int battleFrame);

// The pair's player one, which has no computer control: forward held and every eight frames a press of two
// frames, in turn, of the buttons whose moves call the second figure (button 4 standing and crouched,
// button 5 standing and crouched) and of buttons 1 and 2; nothing once the knock-out sequence has begun.
int PairFightPad(int battleFrame);

// One whole fight: who fights, the seed, and player one's pad by battle frame (nothing held without one).
struct WholeFight {
  int playerOne;
  int playerTwo;
  unsigned seed;
  bool computerPlaysOne;
  int life = 2;
  int (*pad)(int battleFrame) = nullptr;
  // A name prefix: a few frames (intro, an exchange, a while after a top super, the knock-out, the win
  // pose) go to PNG files in the build folder for looking at.
  const char* pictures = nullptr;
  int playerOneAs = -1;  // as EnterComputerFight's
  // Run once the tree is in place and before the game starts, as EnterComputerFight's prepare.
  void (*prepare)(GameHarness&) = nullptr;
};

constexpr int kWholeFightFrameLimit = 12000;  // over three minutes of play; the fights are far shorter

// What one fight left behind; plain data, so a child process can hand it over through a pipe.
struct FightResult {
  int reachedBattle = 0;
  int controlVariant[2] = {};   // as the front end left them
  int fightStartFrame = -1;     // battle frame at which the intro was over
  int knockOutFrame = -1;       // battle frame at which the knock-out sequence began
  int battleFrames = 0;         // frames run in the battle scene
  int presented = 0;            // frames presented since start-up
  int sceneAfter = -1;
  int winner = -1;              // the player with life left
  float life[2] = {};
  int extraLifeBars[2] = {};
  int winVoicePlayed = 0;       // the winner's voice at its win pose
  int movesFromRest[2] = {};    // moves begun with no move running the frame before
  int topSuperFrame[2] = {-1, -1};  // battle frame at which the fighter had used its top super
  int movesAfterTopSuper[2] = {};    // moves begun from rest after that
  int partnerContacts[2] = {};  // frames on which a second figure's armed attack connected
  int meleeHits[2] = {};        // frames on which the fighter's attack boxes took the other's life
  int partnerBusyFrames = 0;    // frames on which a second figure of a player not the pair ran a move
  uint32_t chain = 0;           // every 60th battle frame's hash, chained
  uint32_t lastBattleHash = 0;  // the battle's last frame
  uint32_t finalHash = 0;       // the first frame of the scene after
};

// From start-up to the first frame after the battle.
FightResult PlayWholeFight(const WholeFight& fight);

// The same fight in a fresh copy of the process, started before this one has run any of the game, so both
// begin from the program's own initial state; its result comes back through a pipe. It saves no pictures.
struct ChildFight {
  pid_t pid = -1;
  int readEnd = -1;
};
ChildFight StartChildFight(const WholeFight& fight);
bool FinishChildFight(const ChildFight& child, FightResult* r, int* status);

// The fight twice, here and in a child process, with the checks every whole fight passes: into the
// battle, a fight begun and ended by a knock-out within the limit, the loser without life or extra bar,
// the winner's voice, then `sceneAfter`; and the two runs agree frame for frame. This process's result.
FightResult PlayDecidedFightTwice(const WholeFight& fight, int sceneAfter);
