// The test fighter: its move table, its role functions and the call log.
#include "tests/support/test_fighter.h"

#include <array>
#include <iterator>

#include "battle/battle.h"
#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/effects.h"
#include "combat/attack_objects.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "battle/training.h"
#include "common/battle_sounds.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "common/input.h"
#include "fighters/common/end_move.h"
#include "fighters/common/move_requests.h"

namespace testsupport {

// clang-format off
// number        button duration rank cancelFrame damageFrame damage  lift  jumpCancel early
constexpr TestMove kTestMoves[] = {
  { kTestJab,      0,    12,     1.0f,  6,         4,        1000.0f, 0.0f, 0,         0 },
  { kTestHeavy,    1,    20,     2.0f,  1000,      8,        2000.0f, 0.0f, 0,         0 },
  { kTestSpecial,  2,    40,     5.0f,  1000,      0,        0.0f,    18.0f, 0,        0 },
  { kTestFinisher, 3,    16,     3.0f,  1000,      4,        1.0e6f,  0.0f, 0,         0 },
  { kTestDash,     4,    18,     1.0f,  2,         0,        0.0f,    0.0f, 1,         1 },
};
// clang-format on
const int kTestMoveCount = static_cast<int>(std::size(kTestMoves));

// Every role function appends here through Log, and InstallTestFighter and StartTestFight clear
// it, so a test reads only the calls made since its set-up.
std::vector<TestCall> testCalls;

// A linear search of kTestMoves that returns the first row with this number: 20 gives the dash
// row, 5 gives nullptr.
const TestMove* FindTestMove(int number) {
  for (const TestMove& m : kTestMoves) {
    if (m.number == number) return &m;
  }
  return nullptr;
}

namespace {

// A negative player, as the partner update passes, records moveFrame 0 instead of indexing
// fighters with -1.
void Log(Role role, int p) { testCalls.push_back({role, p, p >= 0 ? fighters[p].moveFrame : 0}); }

void TestCpuControl(int p) { Log(kRoleCpuControl, p); }
void TestMotionCommands(int p) { Log(kRoleMotionCommands, p); }
void TestDraw(int p) { Log(kRoleDraw, p); }
void TestPartnerHitCheck(int p) { Log(kRolePartnerHitCheck, p); }
void TestPartnerUpdate() { Log(kRoleCount, -1); }  // logged as the role after the last

// The start table the shared handler reads: each move's rank, no gauge cost or gain.
constexpr auto kTestStarts = [] {
  // Built at compile time with one row per test move in table order; each row holds the move
  // number and its cancelRank, and every other field is 0.
  std::array<MoveStart, std::size(kTestMoves)> rows{};
  for (size_t k = 0; k < rows.size(); ++k) rows[k] = {kTestMoves[k].number, 0, kTestMoves[k].cancelRank, 0, 0, 0, 0};
  return rows;
}();

// A new press on the ground requests the button's move; in the air nothing.
int TestButtonRequest(int p, int button, int) {
  // Any airborne value other than 0 blocks a request. Otherwise the first move with a matching
  // button wins, so button 2 gives kTestSpecial, and a button that no move uses gives kNoRequest.
  if (fighters[p].airborne != 0) return kNoRequest;
  for (const TestMove& m : kTestMoves) {
    if (m.button == button) return m.number;
  }
  return kNoRequest;
}

// The plainest handler the shared code runs: 0/1 latches, strict ranks, no throws, dashes or guard cancel.
constexpr MoveRequestRules kTestRequestRules = {
    .starts = kTestStarts,
    .latch01 = ButtonLatch::kHeldFlags,
    .mapButton = TestButtonRequest,
    .forwardDash = -1,
    .airDash = -1,
    .backDash = -1,
    .throws = {-1, -1},
    .throwRank = RankStrict,
    .startRank = RankStrict,
    .guardCancel = false,
    .guardCancelRequest = -1,
    .guardCancelMove = -1,
    .specialCancelDamageCut = false,
    .closeParryWindow = ParryWindowClose::kNever,
    .detectDirectionTaps = false,
    .readsDashCommands = false,
};

void TestRequestMove(int p) {
  // The call is logged before the shared handler runs, so the log shows it even when no move
  // starts.
  Log(kRoleRequestMove, p);
  RunMoveRequests(p, kTestRequestRules);
}

void TestMoveScript(int p) {
  Log(kRoleMoveScript, p);
  FighterRecord& f = fighters[p];
  // A moveFrame of 0 or below means at rest, so no row is looked up; a move number the table lacks
  // also does nothing beyond the log entry.
  const TestMove* m = f.moveFrame > 0 ? FindTestMove(f.moveNumber) : nullptr;
  if (m == nullptr) return;
  // The lift happens only on frame 1: for the special, speedY becomes 18 and the fighter is marked
  // airborne.
  if (m->liftSpeed > 0 && f.moveFrame == 1) {
    f.airborne = 1;
    f.speedY = m->liftSpeed;
  }
  // Damage lands once, on damageFrame exactly. The jab takes 1000 on frame 4, the heavy 2000 on
  // frame 8 and the finisher 1e6 on frame 4, which is more than kTestMaxLife of 24000. A
  // damageFrame of 0 means no damage. 1 - p picks the opponent only for players 0 and 1.
  if (m->damageFrame > 0 && f.moveFrame == m->damageFrame) {
    fighters[1 - p].life -= m->damage;
    f.attackArmed = 0;  // the attack is spent
  }
}

// Durations by move number, for the shared end-of-move check.
constexpr auto kTestDurations = [] {
  // Indexed by move number, so the array runs up to kTestDash (20); numbers that have no move keep
  // a duration of 0.
  std::array<int, kTestDash + 1> durations{};
  for (const TestMove& m : kTestMoves) durations[m.number] = m.duration;
  return durations;
}();
// When a move ends, only the walk direction is cleared; every other end-of-move clear stays off.
constexpr EndOfMoveProfile kTestEndClears = {.walkDirection = true,
                                             .cancelDamageCut = false,
                                             .grabSnap = false,
                                             .landingDone = false,
                                             .walkInput = false,
                                             .superArmourAtRest = false};

void TestEndMoveCheck(int p) {
  Log(kRoleEndMoveCheck, p);
  EndMoveAfterDuration(p, kTestDurations, kTestEndClears);
}

void TestDefineAttack(int p) {
  Log(kRoleDefineAttack, p);
  FighterRecord& f = fighters[p];
  const TestMove* m = f.moveFrame > 0 ? FindTestMove(f.moveNumber) : nullptr;
  f.throwBase = 0;
  // At rest, or in a move the table lacks, the cancel frame is -1 and both cancel flags are 0.
  f.cancelFrame = m != nullptr ? m->cancelFrame : -1;  // at rest, as the attack block leaves it
  f.jumpCancelable = m != nullptr ? m->jumpCancelable : 0;
  f.earlyCancel = m != nullptr ? m->earlyCancel : 0;
  // Every attack box is reset to the none values on each call, whatever the move.
  for (int k = 0; k < kAttackBoxCount; ++k) {
    f.attackLeftFacingLeft[k] = f.attackRightFacingLeft[k] = kBoxNone;
    f.attackLeftFacingRight[k] = f.attackRightFacingRight[k] = kBoxNoneFar;
    f.attackTop[k] = f.attackBottom[k] = kBoxNone;
  }
}

void TestBodyBox(int p) {
  Log(kRoleBodyBox, p);
  // The fixed boxes are placed again on each body-box call, so a test that moves them sees them
  // restored on the next frame.
  PlaceTestBoxes(p);
}

void TestHurtBoxes(int p) { Log(kRoleHurtBoxes, p); }

}  // namespace

// Unknown roles print "?". kRoleCount prints "second" to match the entries the partner update
// logs.
const char* RoleName(Role role) {
  switch (role) {
    case kRoleCpuControl: return "cpu";
    case kRoleMotionCommands: return "motion";
    case kRoleRequestMove: return "request";
    case kRoleMoveScript: return "move";
    case kRoleEndMoveCheck: return "end";
    case kRoleDefineAttack: return "attack";
    case kRoleBodyBox: return "body";
    case kRoleHurtBoxes: return "hurt";
    case kRoleDraw: return "draw";
    case kRolePartnerHitCheck: return "partner";
    case kRoleCount: return "second";
    default: return "?";
  }
}

// A request by player 0 followed by the partner update gives "request:0 second:-1".
std::string CallsText(const std::vector<TestCall>& calls) {
  std::string text;
  for (const TestCall& c : calls) {
    if (!text.empty()) text += ' ';
    text += RoleName(c.role);
    text += ':';
    text += std::to_string(c.player);
  }
  return text;
}

void InstallTestFighter() {
  // No character of its own: its functions act for every player.
  constexpr FighterRoles kTestFighterRoles = {
      .character = -1,
      .cpuControl = TestCpuControl,
      .readMotionCommands = TestMotionCommands,
      .requestMove = {TestRequestMove, nullptr},
      .moveScript = TestMoveScript,
      .endMoveCheck = TestEndMoveCheck,
      .defineAttack = {TestDefineAttack, nullptr},
      .updateBodyBox = TestBodyBox,
      .updateHurtBoxes = TestHurtBoxes,
      .draw = TestDraw,
      .partnerHitCheck = TestPartnerHitCheck,
  };
  InstallFighter(kTestFighterRoles);
  // partnerUpdate is set on its own because it is not part of FighterRoles. The log is cleared
  // last, so a test starts from an empty list.
  partnerUpdate = TestPartnerUpdate;
  testCalls.clear();
}

// Each row has kFramesPerRow cells. The first `frames` cells get sprite 1 and the rest get
// kFrameEnd, with every offset 0. The crouch row 4, for example, gets sprite 1 in cells 0 to 2 and
// the end mark from cell 3 on.
void WriteTestFrameRows(int player) {
  FrameTable& table = frameTables[player];
  auto write = [&table](int row, int frames) {
    for (int c = 0; c < kFramesPerRow; ++c) {
      table.plane[kFramePlaneSprite][row * kFramesPerRow + c] = c < frames ? 1 : kFrameEnd;
      table.plane[kFramePlaneX][row * kFramesPerRow + c] = 0;
      table.plane[kFramePlaneY][row * kFramesPerRow + c] = 0;
    }
  };
  write(20, kTestIntroFrames);
  write(4, kTestCrouchFrames);
}

void PlaceTestBoxes(int player) {
  FighterRecord& f = fighters[player];
  // For the 288-wide test sprite c is 144, so the body box gets 104 and 184 across and 40 down to
  // the sprite height, and hurt box 0 gets 94 and 194 across and 20 down to the sprite height.
  const int c = f.spriteWidth / 2;
  f.bodyBox = {c - 40, c + 40, 40, f.spriteHeight};
  // Every hurt box is emptied first, so only box 0 remains.
  for (int k = 0; k < kHurtBoxCount; ++k) {
    f.hurtLeft[k] = f.hurtRight[k] = f.hurtTop[k] = f.hurtBottom[k] = kBoxNone;
  }
  f.hurtLeft[0] = c - 50;
  f.hurtRight[0] = c + 50;
  f.hurtTop[0] = 20;
  f.hurtBottom[0] = f.spriteHeight;
}

namespace {

// Sound handles sit in separate ranges: battle sound n is 1000 + n, and voice slot s of player p
// is 2000 + 100p + s, so player 1's slot 3 is 2103. The ranges stay apart only while n stays below
// 1000 and slots below 100.
int SoundHandle(int number) { return 1000 + number; }
int VoiceHandleOf(int player, int slot) { return 2000 + 100 * player + slot; }

int CountPlays(int handle) {
  // The trailing space in the prefix keeps handle 100 from matching the lines of handle 1000.
  const std::string prefix = "play " + std::to_string(handle) + " ";
  int n = 0;
  for (const std::string& line : KitSoundLog()) {
    if (line.rfind(prefix, 0) == 0) ++n;
  }
  return n;
}

void SetUpTestRecord(int p, int characterId) {
  FighterRecord& f = fighters[p];
  f.characterId = characterId;
  f.spriteWidth = kTestWidth;
  f.spriteHeight = kTestHeight;
  f.walkSpeed = kTestWalkSpeed;
  f.airSpeed = kTestAirSpeed;
  f.gravityModifier = 0;
  f.maxLife = kTestMaxLife;
  f.life = kTestMaxLife;
  f.previousLife = kTestMaxLife;
  f.recoverableLife = kTestMaxLife;
  f.attackPower = 1000;
  f.extraLifeBars = 1;
  // Both players are centred, at 480 and 800: with a width of 288, posX is 336 for player 0 and
  // 656 for player 1. posY puts the sprite's bottom on kGroundY, and player p faces p.
  f.posX = (p == 0 ? 480.0f : 800.0f) - kTestWidth / 2;
  f.posY = static_cast<float>(kGroundY - kTestHeight);
  f.facing = p;
  f.introFrame = 1;
  f.guardGauge = 100;
  // PlaceTestBoxes reads spriteWidth and spriteHeight, so it must run after they are set.
  WriteTestFrameRows(p);
  PlaceTestBoxes(p);
}

}  // namespace

void StartTestFight(int characterOne, int characterTwo) {
  KitInitHeadless();
  // A fixed seed means every test fight draws the same random sequence.
  SeedRandom(12345);
  InstallTestFighter();
  storyStage = 0;
  arcadeStage = 0;
  trainingMode = 0;
  // The records are zeroed before InitBattleData, so the initialiser sees only the two character
  // ids.
  for (FighterRecord& f : fighters) f = {};
  fighters[0].characterId = characterOne;
  fighters[1].characterId = characterTwo;
  // Only the battle's own row of the scene table runs: a scene exit changes the number and nothing else.
  for (int k = 0; k < kSceneCount; ++k) {
    if (k != kSceneBattle) sceneTable[k] = {};
  }
  sceneIndex = kSceneBattle;
  fadeCounter = 0;
  InitBattleData();
  // What the data initialiser resets, whether or not it is in place yet.
  cameraX = 320;
  cameraY = 480;
  shakeAmountX = shakeAmountY = 0;
  shakeOffsetX = shakeOffsetY = 0;
  for (auto& pool : effectPools) {
    for (EffectEntry& e : pool) e.age = 0;
  }
  for (EffectEntry& e : knockdownDust) e.age = 0;
  for (EffectEntry& e : superFlash) e.age = 0;
  for (AttackObject& row : attackObjects) row.age = 0;
  for (ThrowOverlay& overlay : throwOverlays) overlay.age = 0;
  battlePhaseTimer = kPhaseAtLoad;
  koTimer = 0;
  continueCountdown = 0;
  musicVolume = kMusicVolumeFull;
  pauseMenuOpen = 0;
  globalFreeze = 0;
  superFreeze = 0;
  for (int p = 0; p < kPlayerCount; ++p) {
    // The frame rows and boxes are written after InitBattleData, since an initialiser that
    // re-reads the tables would remove them.
    SetUpTestRecord(p, p == 0 ? characterOne : characterTwo);
    ClearWholeMoveRequestQueue(p);
    for (int32_t& latch : buttonHeld[p]) latch = 0;
    verticalLatch[p] = 0;
    inputStates[p] = {};
  }
  // The handles are filled and the sound log cleared after all set-up, so plays during set-up do
  // not count in BattleSoundPlayed.
  for (int n = 0; n < kSceneSoundCount; ++n) sceneSounds[n] = SoundHandle(n);
  for (int p = 0; p < kPlayerCount; ++p) {
    for (int slot = 0; slot < kVoiceSlotCount; ++slot) voiceHandles[p][slot] = VoiceHandleOf(p, slot);
  }
  KitClearSoundLog();
  testCalls.clear();
}

void RunBattleFrames(int n) {
  for (int i = 0; i < n; ++i) UpdateBattle();
}

bool RunUntilFightStarts(int limit) {
  // This stops as soon as battlePhaseTimer reaches 0. A limit of 0 runs no frames and only reports
  // the current phase.
  for (int i = 0; i < limit && battlePhaseTimer != 0; ++i) UpdateBattle();
  return battlePhaseTimer == 0;
}

void SetInput(int player, int horizontal, int vertical, int buttonMask) {
  InputState& in = inputStates[player];
  in = {};
  in.horizontal = horizontal;
  in.vertical = vertical;
  // Bit b of the mask is button b, so mask 5 presses buttons 0 and 2.
  for (int b = 0; b < kInputButtons; ++b) in.buttons[b] = (buttonMask >> b) & 1;
}

// These search the whole sound log since StartTestFight cleared it.
bool BattleSoundPlayed(int number) { return CountPlays(SoundHandle(number)) > 0; }
int BattleSoundPlays(int number) { return CountPlays(SoundHandle(number)); }
bool VoicePlayed(int player, int slot) { return CountPlays(VoiceHandleOf(player, slot)) > 0; }

}  // namespace testsupport
