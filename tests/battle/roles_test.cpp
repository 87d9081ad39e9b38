// The roster: the game's role lists built from the fighters' role records, and a test's one-call install.
#include <gtest/gtest.h>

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

TEST(Roster, EachListCallsTheFightersInItsOwnOrder) {
  struct Entry {
    Role role;
    int index;
    RoleFunction function;
  };
  // Requests and attack definitions take two entries per fighter (variant 0, then 1).
  // clang-format off
  const Entry entries[] = {
      {kRoleMotionCommands, 1, PellowReadMotionCommands}, {kRoleMotionCommands, 2, SennitReadMotionCommands},
      {kRoleMotionCommands, 3, DunmorReadMotionCommands}, {kRoleMotionCommands, 4, MirrakReadMotionCommands},
      {kRoleRequestMove, 4, SennitRequestMoveVariant0},   {kRoleRequestMove, 5, SennitRequestMoveVariant1},
      {kRoleRequestMove, 6, DunmorRequestMoveVariant0},   {kRoleRequestMove, 7, DunmorRequestMoveVariant1},
      {kRoleRequestMove, 8, MirrakRequestMoveVariant0},   {kRoleRequestMove, 9, MirrakRequestMoveVariant1},
      // dunmor's and mirrak's box and end-of-move functions come before sennit's
      {kRoleEndMoveCheck, 2, DunmorEndMoveCheck},         {kRoleEndMoveCheck, 3, MirrakEndMoveCheck},
      {kRoleEndMoveCheck, 4, SennitEndMoveCheck},
      {kRoleDefineAttack, 4, DunmorDefineAttackVariant0}, {kRoleDefineAttack, 6, MirrakDefineAttackVariant0},
      {kRoleDefineAttack, 9, SennitDefineAttackVariant1},
      {kRoleBodyBox, 2, DunmorUpdateBodyBox},             {kRoleBodyBox, 3, MirrakUpdateBodyBox},
      {kRoleBodyBox, 4, SennitUpdateBodyBox},
      {kRoleHurtBoxes, 2, DunmorUpdateHurtBoxes},         {kRoleHurtBoxes, 3, MirrakUpdateHurtBoxes},
      {kRoleHurtBoxes, 4, SennitUpdateHurtBoxes},
      // the pair's main figure: no variant-1 handler or definition, an empty entry in their place; it comes
      // before ostrel in every list but the stick commands'
      {kRoleMotionCommands, 7, MallekReadMotionCommands},
      {kRoleRequestMove, 10, MallekRequestMoveVariant0},  {kRoleRequestMove, 11, nullptr},
      {kRoleEndMoveCheck, 5, MallekEndMoveCheck},         {kRoleDefineAttack, 10, MallekDefineAttackVariant0},
      {kRoleBodyBox, 5, MallekUpdateBodyBox},             {kRoleHurtBoxes, 5, MallekUpdateHurtBoxes},
      {kRoleMotionCommands, 5, OstrelReadMotionCommands},
      {kRoleRequestMove, 12, OstrelRequestMoveVariant0},  {kRoleRequestMove, 13, OstrelRequestMoveVariant1},
      {kRoleEndMoveCheck, 6, OstrelEndMoveCheck},         {kRoleDefineAttack, 13, OstrelDefineAttackVariant1},
      {kRoleBodyBox, 6, OstrelUpdateBodyBox},             {kRoleHurtBoxes, 6, OstrelUpdateHurtBoxes},
      // garvin comes last in every list but the stick commands', where it comes before the pair
      {kRoleMotionCommands, 6, GarvinReadMotionCommands},
      {kRoleRequestMove, 14, GarvinRequestMoveVariant0},  {kRoleRequestMove, 15, GarvinRequestMoveVariant1},
      {kRoleEndMoveCheck, 7, GarvinEndMoveCheck},         {kRoleDefineAttack, 15, GarvinDefineAttackVariant1},
      {kRoleBodyBox, 7, GarvinUpdateBodyBox},             {kRoleHurtBoxes, 7, GarvinUpdateHurtBoxes},
      // sennit's computer control comes after dunmor's, mirrak's and ostrel's places, its script after
      // mirrak's, its drawing before all three
      {kRoleCpuControl, 5, SennitCpuControl},             {kRoleMoveScript, 3, SennitMoveScript},
      {kRoleDraw, 2, SennitDraw},
      // dunmor's computer control comes before mirrak's, its drawing after sennit's
      {kRoleCpuControl, 2, DunmorCpuControl},             {kRoleDraw, 3, DunmorDraw},
  };
  // clang-format on
  for (const Entry& e : entries) {
    EXPECT_EQ(roleLists[e.role].entries[e.index], e.function) << "role " << e.role << ", entry " << e.index;
  }
}

TEST(Roster, InstallingOneFighterReplacesEveryListAndTheRosterComesBack) {
  const FighterRoles counting = {.character = -1, .moveScript = Count, .draw = Count};
  InstallFighter(counting);
  for (int r = 0; r < kRoleCount; ++r) CallRole(static_cast<Role>(r), 0);
  EXPECT_EQ(calls, 2) << "only the installed fighter's two functions run";
  InstallRoster();
  EXPECT_EQ(roleLists[kRoleMoveScript].entries[0], TolvarMoveScript);
}

}  // namespace
