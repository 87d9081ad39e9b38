// Training mode: the dummy that plays player two, and the pause menu. The menu runs whenever the pause is
// open, in every mode; outside training nothing of it is drawn and its button 0 does nothing, but its
// cursor and settings still move and carry over into the next training battle.
#include "battle/training.h"

#include "battle/match_flow.h"
#include "battle/roles.h"
#include "common/fighter_record.h"
#include "common/input.h"
#include "shell/scene.h"


namespace {

constexpr int kMenuItems = 8;
constexpr int kButtonConfirm = 0;
constexpr int kButtonPauseMenu = 5;
constexpr int kExitFade = 10;

// Items 1-4: the setting each changes and how many values it has.
struct MenuSetting {
  int32_t* value;
  int count;
};

MenuSetting SettingOf(int item) {
  switch (item) {
    case kTrainingItemDummyMode: return {&dummyMode, kDummyModeCount};
    case kTrainingItemAutoGuard: return {&autoGuard, 2};
    case kTrainingItemAutoTech: return {&autoTechOff, 2};
    case kTrainingItemInfiniteGauge: return {&infiniteGauge, 2};
    default: return {nullptr, 0};
  }
}

int Wrap(int value, int count) {
  if (value >= count) return 0;
  if (value < 0) return count - 1;
  return value;
}

void MoveCursorAndSettings(int p) {
  const InputState& in = inputStates[p];
  if (in.vertical == 1 && verticalLatch[p] != 1) trainingMenuCursor -= 1;
  if (in.vertical == -1 && verticalLatch[p] != -1) trainingMenuCursor += 1;
  verticalLatch[p] = in.vertical;
  if (trainingMenuCursor > kMenuItems - 1) trainingMenuCursor = 0;
  if (trainingMenuCursor < 0) trainingMenuCursor = kMenuItems - 1;

  const MenuSetting setting = SettingOf(trainingMenuCursor);
  if (setting.value != nullptr && in.horizontal != horizontalLatch[p]) {
    if (in.horizontal == 1) *setting.value = Wrap(*setting.value + 1, setting.count);
    if (in.horizontal == -1) *setting.value = Wrap(*setting.value - 1, setting.count);
  }
  horizontalLatch[p] = in.horizontal;
}

void TakePauseButton(int p) {
  const bool down = inputStates[p].buttons[kButtonPauseMenu] == 1;
  if (down && buttonHeld[p][kButtonPauseMenu] == 0 && trainingMenuHidden == 0) pauseMenuOpen = 0;
  buttonHeld[p][kButtonPauseMenu] = down ? 1 : 0;
}

void TakeConfirmButton(int p) {
  const bool down = inputStates[p].buttons[kButtonConfirm] == 1;
  if (down && buttonHeld[p][kButtonConfirm] == 0) {
    switch (trainingMenuCursor) {
      // The battle's data initialiser: fighters and effects back to the start, the pictures stay loaded
      // and the pause closes. The rest of this frame runs on the fresh fight.
      case kTrainingItemRestart: InitSceneData(); break;
      // The battle's exit, once the fade is over, reads the cursor to choose select or the title.
      case kTrainingItemSelect:
      case kTrainingItemTitle: fadeCounter = kExitFade; break;
      case kTrainingItemHide: trainingMenuHidden = 1 - trainingMenuHidden; break;
      default: break;
    }
  }
  buttonHeld[p][kButtonConfirm] = down ? 1 : 0;
}

}  // namespace

void UpdateTrainingDummy(int player) {
  if (player != 0 && player != 1) return;
  FighterRecord& f = fighters[player];
  InputState& in = inputStates[player];
  // In mode 3 the record keeps what the second pad gave, so a second person plays the dummy.
  if (dummyMode != kDummyPad) {
    in.horizontal = 0;
    in.vertical = 0;
    for (int b = 0; b < kLatchButtons; ++b) in.buttons[b] = 0;
  }
  if (dummyMode == kDummyCrouch && f.airborne == 0) in.vertical = -1;
  if (dummyMode == kDummyJump && f.airborne == 0) in.vertical = 1;  // held up jumps again at each landing
  if (dummyMode == kDummyComputer) CallRole(kRoleCpuControl, player);
  const bool scripted = dummyMode == kDummyStand || dummyMode == kDummyCrouch || dummyMode == kDummyJump;
  if (scripted && autoTechOff == 0 && buttonHeld[player][kButtonConfirm] == 0 && f.airborne == 1 &&
      f.knockdownTimer > 0 && f.airTechLock == 0) {
    in.buttons[kButtonConfirm] = 1;
  }
}

void UpdateTrainingMenu() {
  // Either player works the menu; both in one frame add up.
  for (int p = 0; p < kPlayerCount; ++p) {
    if (trainingMenuHidden == 0) MoveCursorAndSettings(p);
    TakePauseButton(p);
    if (trainingMode == 1) TakeConfirmButton(p);
  }
}
