// A stand-in fighter for the battle's tests. It fills every role of the battle from a small table of
// moves, sprites and boxes, the way a real fighter's functions would, and records every call it gets, so
// the battle step, the physics and the match flow can be tested on a fighter of known moves. Its requests
// and the end of its moves run through the handlers every real fighter shares.
//
// InstallTestFighter replaces every role list with the test fighter's functions; it then acts for every
// player, whatever the character id.
#pragma once

#include <string>
#include <vector>

#include "battle/roles.h"

namespace testsupport {

// One move of the test fighter; requested by a new press of its button on the ground.
struct TestMove {
  int number;          // move number
  int button;          // 0-4, or -1: not requested by a button
  int duration;        // the end-of-move check ends the move when moveFrame reaches it
  float cancelRank;    // a queued move starts only with a higher rank; 5 and above is a special
  int cancelFrame;     // a queued move may start past this frame once the attack is spent; 1000 never
  int damageFrame;     // at this move frame the move script takes `damage` off the opponent's life
  float damage;
  float liftSpeed;     // above 0: the move script lifts the fighter into the air at move frame 1
  int jumpCancelable;  // 1: the move can be cancelled into a jump once its attack is spent
  int earlyCancel;     // 1: past cancelFrame queued moves may start before the attack connects (29 slots)
};

constexpr int kTestJab = 1;        // button 0: a short normal with a little damage
constexpr int kTestHeavy = 2;      // button 1: a long normal
constexpr int kTestSpecial = 3;    // button 2: a rising special (rank 5)
constexpr int kTestFinisher = 4;   // button 3: takes the opponent's whole life
constexpr int kTestDash = 20;      // button 4: the dash every fighter has, jump-cancelable
extern const TestMove kTestMoves[];
extern const int kTestMoveCount;
const TestMove* FindTestMove(int number);  // nullptr for a number the table does not have

// Frame-table rows the test fighter's set-up writes: the intro (row 20) and the crouch (row 4).
constexpr int kTestIntroFrames = 20;   // sprites at intro frames 0..19, so the intro ends at frame 20
constexpr int kTestCrouchFrames = 3;

// A call the battle made to one of the test fighter's functions.
struct TestCall {
  Role role;      // kRoleCount for the second figures' update
  int player;     // -1 for the second figures' update
  int moveFrame;  // the player's moveFrame when called
};
extern std::vector<TestCall> testCalls;

// Short names of the roles, for readable logs: "move", "end", "attack", "body", "hurt", ... and "second".
const char* RoleName(Role role);
// The calls as text, one "role:player" per call, separated by spaces.
std::string CallsText(const std::vector<TestCall>& calls);

// Puts the test fighter's functions into every role list (and the second figures' update).
void InstallTestFighter();
// Writes the test fighter's frame-table rows (intro, crouch) into the player's table; a data
// initialiser that re-reads the tables removes them again.
void WriteTestFrameRows(int player);
// The test fighter's boxes in the player's record: one hurt box and a body box around the centre line.
void PlaceTestBoxes(int player);

// ---------------------------------------------------------------------------------------------------------
// A fight between two test fighters.
// ---------------------------------------------------------------------------------------------------------
constexpr int kTestWidth = 288;
constexpr int kTestHeight = 320;
constexpr float kTestWalkSpeed = 4.5f;
constexpr float kTestAirSpeed = 1.5f;
constexpr float kTestMaxLife = 24000;

// The battle scene current and set up as the battle's data initialiser does (the real one runs first),
// with both players test fighters of the given character ids: centres 480 and 800, full life, one extra
// bar, the intro at its first frame, fake sound handles (battle sound n is handle 1000 + n, voice slot s
// of player p is 2000 + 100 p + s) and an empty sound log.
void StartTestFight(int characterOne = 0, int characterTwo = 0);
// Runs UpdateBattle n times.
void RunBattleFrames(int n);
// Runs frames until the intro is over (phase 0), at most `limit`; true when it got there.
bool RunUntilFightStarts(int limit = 1000);
// Sets the player's input record: directions and the buttons of the mask (bit b = button b).
void SetInput(int player, int horizontal, int vertical, int buttonMask = 0);

// True when the sound log holds a play of battle sound n (or of the player's voice slot).
bool BattleSoundPlayed(int number);
bool VoicePlayed(int player, int slot);
int BattleSoundPlays(int number);

}  // namespace testsupport
