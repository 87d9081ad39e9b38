// The roster: the game's role lists built from the fighters' role records, and a test's one-call install.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/roles.h"
#include "fighters/dunmor/dunmor.h"
#include "fighters/garvin/garvin.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mirrak/mirrak.h"
#include "fighters/ostrel/ostrel.h"
#include "fighters/pellow/pellow.h"
#include "fighters/sennit/sennit.h"
#include "fighters/tolvar/tolvar.h"

namespace {

int calls = 0;
void Count(int) { ++calls; }

TEST(Roster, TheGameStartsWithEveryBuiltFightersFunctionsInEachList) {
  EXPECT_EQ(roleLists[kRoleCpuControl].entries[0], TolvarCpuControl);
  EXPECT_EQ(roleLists[kRoleRequestMove].entries[0], TolvarRequestMoveVariant0);
  EXPECT_EQ(roleLists[kRoleRequestMove].entries[1], TolvarRequestMoveVariant1) << "variant 1 after variant 0";
  EXPECT_EQ(roleLists[kRoleDefineAttack].entries[1], TolvarDefineAttackVariant1);
  EXPECT_EQ(roleLists[kRoleHurtBoxes].entries[0], TolvarUpdateHurtBoxes);
  EXPECT_EQ(roleLists[kRoleDraw].entries[0], TolvarDraw);
  EXPECT_EQ(roleLists[kRolePartnerHitCheck].entries[0], TisselHitCheck) << "the pair's second figure alone";
  EXPECT_EQ(roleLists[kRolePartnerHitCheck].entries[1], nullptr);
}

// Every fighter's own record, as it exports it.
constexpr const FighterRoles* kRecords[] = {&kTolvarRoles, &kPellowRoles, &kSennitRoles, &kDunmorRoles,
                                            &kMirrakRoles, &kMallekRoles, &kOstrelRoles, &kGarvinRoles};

// A record's function for one role, by control variant (the roles that do not differ by variant give the
// same function for both).
RoleFunction RoleOf(const FighterRoles& r, Role role, int variant) {
  switch (role) {
    case kRoleCpuControl: return r.cpuControl;
    case kRoleMotionCommands: return r.readMotionCommands;
    case kRoleRequestMove: return r.requestMove[variant];
    case kRoleMoveScript: return r.moveScript;
    case kRoleEndMoveCheck: return r.endMoveCheck;
    case kRoleDefineAttack: return r.defineAttack[variant];
    case kRoleBodyBox: return r.updateBodyBox;
    case kRoleHurtBoxes: return r.updateHurtBoxes;
    case kRoleDraw: return r.draw;
    case kRolePartnerHitCheck: return r.partnerHitCheck;
    case kRoleCount: break;
  }
  return nullptr;
}

int CountIn(const RoleList& list, RoleFunction f) {
  return static_cast<int>(std::ranges::count(list.entries, f));
}

// The battle calls a role's whole list for a player and each entry acts only for its own fighter (and
// variant), so the order makes no difference: what matters is that each fighter's function stands in the
// list exactly once, so that exactly one entry acts for a player of any fighter and variant, and that the
// list holds nothing else.
TEST(Roster, EachListHoldsEveryFightersFunctionOnceAndNothingElse) {
  std::set<int> characters;
  for (const FighterRoles* r : kRecords) characters.insert(r->character);
  EXPECT_EQ(characters.size(), static_cast<size_t>(kCharacterCount)) << "one record per character";
  for (int role = 0; role < kRoleCount; ++role) {
    const RoleList& list = roleLists[role];
    std::set<RoleFunction> expected;
    for (const FighterRoles* r : kRecords) {
      for (int variant : {0, 1}) {
        const RoleFunction f = RoleOf(*r, static_cast<Role>(role), variant);
        if (f == nullptr) continue;
        expected.insert(f);
        EXPECT_EQ(CountIn(list, f), 1) << "role " << role << ", character " << r->character << ", variant "
                                       << variant << ": exactly one entry acts";
      }
    }
    const auto filled = std::ranges::count_if(list.entries, [](RoleFunction f) { return f != nullptr; });
    EXPECT_EQ(filled, std::ssize(expected)) << "role " << role << " holds only the fighters' functions";
  }
}

TEST(Roster, InstallingOneFighterReplacesEveryListAndTheRosterComesBack) {
  const FighterRoles counting = {.character = -1, .moveScript = Count, .draw = Count};
  calls = 0;  // the test's own count, not the game's: no reset puts it back
  InstallFighter(counting);
  for (int r = 0; r < kRoleCount; ++r) CallRole(static_cast<Role>(r), 0);
  EXPECT_EQ(calls, 2) << "only the installed fighter's two functions run";
  InstallRoster();
  EXPECT_EQ(roleLists[kRoleMoveScript].entries[0], TolvarMoveScript);
}

}  // namespace
