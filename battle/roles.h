// The fighters' role functions, one list per role, each in the order the battle calls it.
//
// Every role function takes the player index and returns at once unless that player's characterId is its
// own character's (the request handlers and attack definitions also unless the player's controlVariant is
// their variant), so the battle calls a whole list for each player and exactly one member acts.
//
// A fighter joins the battle by exporting one FighterRoles record and adding it to the roster in
// roles.cpp; the roster builds every list in the battle's fixed order of fighters for that role. The lists
// are plain globals: a test may install one fighter's record, or replace a list's entries with its own.
#pragma once

#include "fighters/common/fighter_roles.h"

constexpr int kRoleCapacity = 16;

// Called in order; the unused entries after the last function stay nullptr.
struct RoleList {
  RoleFunction entries[kRoleCapacity];
};

enum Role {
  kRoleCpuControl,       // writes a computer player's input record like a pad (the training dummy's mode 4
                         // calls the same list: exactly one member acts, so the order makes no difference)
  kRoleMotionCommands,   // turns the stick history into motionCommand
  kRoleRequestMove,      // turns new presses into queued requests and starts the oldest that may start
  kRoleMoveScript,       // performs the current move frame's actions
  kRoleEndMoveCheck,     // advances the move frame or ends the move
  kRoleDefineAttack,     // writes the attack-definition block and the attack boxes of the new frame
  kRoleBodyBox,          // writes the body box
  kRoleHurtBoxes,        // writes the ten hurt boxes
  kRoleDraw,             // draws the fighter for its current state
  kRolePartnerHitCheck,  // the pair's second figure against the other fighter
  kRoleCount
};

extern RoleList roleLists[kRoleCount];

// Calls every entry of the role's list with the player, in order.
void CallRole(Role role, int player);

// The pair's second figures, once per frame (no player: each acts for every player of the pair).
using PartnerUpdateFunction = void (*)();
extern PartnerUpdateFunction partnerUpdate;  // the pair's second figures; nullptr: none
void CallPartnerUpdate();

// Replaces the role's list with the given entries.
void SetRoleList(Role role, const RoleFunction* entries, int count);
// Replaces every role list with the functions of this one fighter, whatever its character (a role it lacks
// gets an empty list).
void InstallFighter(const FighterRoles& roles);
// Every role list as the game starts with it: the roster's fighters in each role's order.
void InstallRoster();
