// The attack-object table, the effects its rows leave behind, and the spawn rule every move script keeps.
#include "common/attack_objects.h"

AttackObject attackObjects[kAttackObjectCount] = {};
EffectEntry vanishEffects[kObjectEffectCount] = {};
EffectEntry impactEffects[kObjectEffectCount] = {};

namespace {

// clang-format off
// kind  width  height  hitsLeft  forwardSpeed  velocityY
constexpr AttackObjectSpawn kAttackObjectSpawns[] = {
  {  0,    0,     0,    0,         0.0f,         0.0f },  // no kind
  {  1,   60,    60,    1,         0.0f,         0.0f },  // tolvar's waiting sword: released by its owner
  {  2,  128,    32,    1,        20.0f,         0.0f },
  {  3,  104,    64,    1,        10.0f,        10.0f },  // falls to the floor
  {  4,  300,   300,    1,        24.0f,       -19.0f },  // rises
  {  5,    0,     0,    0,         0.0f,         0.0f },  // never spawned
  {  6,    0,     0,    0,         0.0f,         0.0f },  // never spawned
  {  7,    0,     0,    0,         0.0f,         0.0f },  // never spawned
  {  8,  870,   480,    1,         0.0f,         0.0f },  // pellow's wave: in place, re-armed
  {  9,   60,    60,    1,         0.0f,         0.0f },  // waiting sword
  { 10,   60,    60,    1,         0.0f,         0.0f },  // waiting sword
  { 11,  208,     8,    1,         0.0f,         0.0f },  // waits, then thrusts forward
  { 12,  176,    24,    1,         0.0f,         0.0f },
  { 13,  120,    32,    1,         0.0f,         0.0f },
  { 14,  136,    32,    1,         0.0f,         0.0f },
  { 15,  120,    24,    1,         0.0f,         0.0f },
  { 16,  176,    24,    1,         0.0f,         0.0f },
  { 17,   96,   656,    1,         0.0f,         0.0f },  // pellow's pillar: in place, re-armed
  { 18,  128,   168,    1,        40.0f,         0.0f },
  { 19,  450,   450,    1,        20.0f,        20.0f },  // falls to the floor
  { 20,  800,   512,    5,         5.0f,         0.0f },
  { 21,  360,   360,    1,        50.0f,         0.0f },
  { 22,  120,    32,    1,        30.0f,         0.0f },
  { 23,   40,    16,    1,        30.0f,         0.0f },
  { 24,  200,   200,    1,        30.0f,        30.0f },  // 24-29 fall to the floor
  { 25,  200,   200,    1,        30.0f,        30.0f },
  { 26,  200,   200,    1,        30.0f,        30.0f },
  { 27,  200,   200,    1,        30.0f,        30.0f },
  { 28,  200,   200,    1,        30.0f,        30.0f },
  { 29,  200,   200,    1,        30.0f,        30.0f },
  { 30,   83,   110,    1,        10.0f,         0.0f },
  { 31,  400,   400,    1,        40.0f,        40.0f },  // falls to the floor
};
// clang-format on
static_assert(sizeof kAttackObjectSpawns / sizeof kAttackObjectSpawns[0] == kAttackObjectKindCount);

bool IsWaitingKind(int kind) { return kind == 1 || kind == 9 || kind == 10; }

}  // namespace

AttackObjectSpawn AttackObjectSpawnOf(int kind) {
  if (kind < 0 || kind >= kAttackObjectKindCount) return {};
  return kAttackObjectSpawns[kind];
}

int SpawnAttackObject(int owner, const AttackObjectSpawn& spawn, float x, float y, int direction) {
  if (owner < 0 || owner >= kPlayerCount) return -1;
  for (int i = 0; i < kAttackObjectCount; ++i) {
    AttackObject& row = attackObjects[i];
    if (row.age != 0) continue;
    const int facing = fighters[owner].facing;
    row.owner = owner;
    row.age = 1;
    row.kind = spawn.kind;
    row.velocityY = spawn.velocityY;
    row.height = spawn.height;
    row.width = spawn.width;
    row.y = y;
    row.hitsLeft = spawn.hitsLeft;
    row.x = x;
    row.velocityX = facing == 0 ? spawn.forwardSpeed : -spawn.forwardSpeed;
    row.direction = direction;
    return i;
  }
  return -1;
}

int SpawnAttackObject(int owner, int kind, float x, float y, int direction) {
  AttackObjectSpawn spawn = AttackObjectSpawnOf(kind);
  spawn.kind = kind;
  return SpawnAttackObject(owner, spawn, x, y, direction);
}

bool HasLiveAttackObject(int owner, int kind) {
  for (const AttackObject& row : attackObjects) {
    if (row.age > 0 && row.owner == owner && row.kind == kind) return true;
  }
  return false;
}

void ReleaseWaitingAttackObjects(int owner) {
  for (AttackObject& row : attackObjects) {
    if (row.age > 0 && row.age < kAttackObjectReleaseAge && row.owner == owner && IsWaitingKind(row.kind)) {
      row.age = kAttackObjectReleaseAge;
    }
  }
}
