// Two hand-built fighters for the contact rules: standing on the floor facing each other, with synthetic
// boxes given as offsets from their positions, and a quiet stage around them (no freeze, camera at rest,
// empty pools and objects, fake sound handles that the kit's sound log names).
#pragma once

#include <string>
#include <vector>

#include "common/data_tables.h"
#include "common/fighter_record.h"

namespace testsupport {

constexpr int kFixtureWidth = 200;   // sprite rectangle of both fighters
constexpr int kFixtureHeight = 400;
constexpr float kFixtureLife = 1000;
constexpr float kFixturePower = 1000;
constexpr int kFixtureSoundBase = 1000;  // battle sound n has the handle 1000 + n
constexpr int kFixtureVoiceBase = 2000;  // voice slot s of player p has the handle 2000 + 100 p + s

// Player 0 at centre 500 facing right, player 1 at centre 700 facing left, both on the floor; full life,
// attack power 1000, full guard gauge; one hurt box over each body (offsets 50..150 x 0..400), body boxes
// 60..140, every other box at its far-off marker; the camera at 320, 480 without zoom.
void SetUpTwoFighters();

// Box offsets from posX / posY. An attack box is written in the pair of the fighter's current facing.
void SetHurtBox(FighterRecord& f, int j, int left, int top, int right, int bottom);
void SetAttackBox(FighterRecord& f, int i, int left, int top, int right, int bottom);
void ClearAttackBoxes(FighterRecord& f);
void ClearHurtBoxes(FighterRecord& f);

// An armed attack in progress for player p: move 7 at frame 3, its box 0 reaching from the body to 60
// pixels past the opponent's near edge, mid class, a few frames of stun and freeze, damage factor 0.3.
void ArmReachingAttack(int p);

// A box table in which every placed edge tells its sprite and box: box b of sprite s is stored as left s,
// right s + 1 + b, top 1000 + b, bottom 2000 + b.
void FillTellingBoxTable(BoxTable& boxes);

// The kit's recorded sound calls since the last call, one line each ("play H T R").
std::vector<std::string> TakeSoundLog();

// Player 0 a fighter of `character` for its move script: the two fighters as above, player 0 of the given
// size on the floor with the facing, player 1 far off at posX 1100; an empty frame table for player 0, no
// super freeze or flash, an empty after-image trail, the music at full volume and an empty sound log.
FighterRecord& SetUpScriptFighter(int character, int width, int height, int facing);

}  // namespace testsupport
