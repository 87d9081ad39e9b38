// The role lists and the roster they are built from. Each role calls the fighters in its own fixed order
// (the order the battle always called them in); a fighter that is not built yet has no record in the
// roster, and the others keep their relative order. The pair has no computer control; its main figure
// has only a variant-0 request handler and attack definition, and its second figure the partner hit check.
#include "battle/roles.h"

#include <span>

#include "fighters/dunmor/dunmor.h"
#include "fighters/garvin/garvin.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mirrak/mirrak.h"
#include "fighters/ostrel/ostrel.h"
#include "fighters/pellow/pellow.h"
#include "fighters/sennit/sennit.h"
#include "fighters/tolvar/tolvar.h"

namespace {

// The fighters built so far.
constexpr const FighterRoles* kRoster[] = {&kTolvarRoles, &kPellowRoles, &kSennitRoles, &kDunmorRoles,
                                           &kMirrakRoles, &kMallekRoles, &kOstrelRoles, &kGarvinRoles};

using RoleOf = RoleFunction (*)(const FighterRoles& roles, int variant);

struct RoleOrder {
  RoleOf of;
  int variants;  // 2: each fighter's variant-0 then variant-1 function
  int order[kCharacterCount];
  int count;
};

constexpr int T = kCharacterTolvar, P = kCharacterPellow, S = kCharacterSennit, D = kCharacterDunmor,
              Mi = kCharacterMirrak, Ma = kCharacterPair, O = kCharacterOstrel, G = kCharacterGarvin;

// clang-format off
constexpr RoleOrder kRoleOrders[kRoleCount] = {
  {[](const FighterRoles& r, int) { return r.cpuControl; },         1, {T, P, D, Mi, O, S, G},     7},  // kRoleCpuControl
  {[](const FighterRoles& r, int) { return r.readMotionCommands; }, 1, {T, P, S, D, Mi, O, G, Ma}, 8},  // kRoleMotionCommands
  {[](const FighterRoles& r, int v) { return r.requestMove[v]; },   2, {T, P, S, D, Mi, Ma, O, G}, 8},  // kRoleRequestMove
  {[](const FighterRoles& r, int) { return r.moveScript; },         1, {T, P, Mi, S, D, Ma, O, G}, 8},  // kRoleMoveScript
  {[](const FighterRoles& r, int) { return r.endMoveCheck; },       1, {T, P, D, Mi, S, Ma, O, G}, 8},  // kRoleEndMoveCheck
  {[](const FighterRoles& r, int v) { return r.defineAttack[v]; },  2, {T, P, D, Mi, S, Ma, O, G}, 8},  // kRoleDefineAttack
  {[](const FighterRoles& r, int) { return r.updateBodyBox; },      1, {T, P, D, Mi, S, Ma, O, G}, 8},  // kRoleBodyBox
  {[](const FighterRoles& r, int) { return r.updateHurtBoxes; },    1, {T, P, D, Mi, S, Ma, O, G}, 8},  // kRoleHurtBoxes
  {[](const FighterRoles& r, int) { return r.draw; },               1, {T, P, S, D, Mi, Ma, O, G}, 8},  // kRoleDraw
  {[](const FighterRoles& r, int) { return r.partnerHitCheck; },    1, {Ma},                       1},  // kRolePartnerHitCheck
};
// clang-format on

// A role the fighter lacks leaves an empty entry, which CallRole passes over (whether a function exists
// cannot be asked at compile time).
constexpr void Append(RoleList& list, int& at, const RoleOrder& order, const FighterRoles& roles) {
  for (int v = 0; v < order.variants && at < kRoleCapacity; ++v) list.entries[at++] = order.of(roles, v);
}

// The list of one role from the fighters of `roster`, in the role's order.
constexpr RoleList BuildRoleList(Role role, std::span<const FighterRoles* const> roster) {
  const RoleOrder& order = kRoleOrders[role];
  RoleList list{};
  int at = 0;
  for (int i = 0; i < order.count; ++i) {
    for (const FighterRoles* roles : roster) {
      if (roles->character == order.order[i]) Append(list, at, order, *roles);
    }
  }
  return list;
}

constexpr RoleList RosterList(Role role) { return BuildRoleList(role, kRoster); }

}  // namespace

// Built from the roster before any code runs: the fighters' records are constants.
constinit RoleList roleLists[kRoleCount] = {
    RosterList(kRoleCpuControl), RosterList(kRoleMotionCommands), RosterList(kRoleRequestMove),
    RosterList(kRoleMoveScript), RosterList(kRoleEndMoveCheck),   RosterList(kRoleDefineAttack),
    RosterList(kRoleBodyBox),    RosterList(kRoleHurtBoxes),      RosterList(kRoleDraw),
    RosterList(kRolePartnerHitCheck),
};
static_assert(kRoleCount == 10, "one roster list per role above");

PartnerUpdateFunction partnerUpdate = TisselUpdate;

void InstallRoster() {
  for (int r = 0; r < kRoleCount; ++r) roleLists[r] = RosterList(static_cast<Role>(r));
}

void InstallFighter(const FighterRoles& roles) {
  for (int r = 0; r < kRoleCount; ++r) {
    RoleList list{};
    int at = 0;
    Append(list, at, kRoleOrders[r], roles);
    roleLists[r] = list;
  }
}

void CallRole(Role role, int player) {
  if (role < 0 || role >= kRoleCount) return;
  const RoleList& list = roleLists[role];
  for (RoleFunction entry : list.entries) {
    if (entry != nullptr) entry(player);
  }
}

void CallPartnerUpdate() {
  if (partnerUpdate != nullptr) partnerUpdate();
}

void SetRoleList(Role role, const RoleFunction* entries, int count) {
  if (role < 0 || role >= kRoleCount) return;
  RoleList& list = roleLists[role];
  for (int i = 0; i < kRoleCapacity; ++i) list.entries[i] = i < count ? entries[i] : nullptr;
}
