// The kinds' own motion over their age: re-arming, fixed end ages, the thrusts of the waiting blades and
// the release of the waiting swords. The battle step adds the speeds to the position right after.
#include "combat/attack_objects.h"
#include "combat/contact.h"

namespace {

constexpr int kSoundThrust = 50;

// The blades that wait behind their fighter and then shoot forward, one after another.
struct Thrust {
  int kind;
  int launchAge;  // sound at this age, thrust from the next one on
  float thrust;   // forward speed gained per frame
};

// clang-format off
// kind  launchAge  thrust
constexpr Thrust kThrusts[] = {
  { 16,  40,        3.0f },
  { 15,  50,        2.5f },
  { 14,  60,        2.2f },
  { 13,  70,        2.8f },
  { 12,  80,        2.4f },
  { 11,  90,        2.5f },
};
// clang-format on

constexpr int kWaveRearmEvery = 5;
constexpr int kWaveRearmBelow = 50;
constexpr int kWaveEndAge = 60;
constexpr int kPillarEndAge = 48;
constexpr int kPillarRearmEvery = 8;
constexpr int kDashEndAge = 11;
constexpr float kSwordThrust = 0.5f;
constexpr int kRushHits = 5;          // kind 20 accelerates until its first hit is spent
constexpr float kRushThrust = 2.0f;
constexpr float kRushSteadySpeed = 5.0f;

// +1 forward, -1 backward in stage x.
float Forward(const AttackObject& row) { return row.direction == 0 ? 1.0f : -1.0f; }

}  // namespace

void MoveAttackObject(int i) {
  if (i < 0 || i >= kAttackObjectCount) return;
  AttackObject& row = attackObjects[i];

  if (row.kind == 8) {
    if (row.age % kWaveRearmEvery == 0 && row.age < kWaveRearmBelow) row.hitsLeft = 1;
    if (row.age == kWaveEndAge) row.age = 0;
  }
  for (const Thrust& t : kThrusts) {
    if (row.kind != t.kind) continue;
    if (row.age == t.launchAge) PlayBattleSound(kSoundThrust);
    if (row.age > t.launchAge) row.velocityX += Forward(row) * t.thrust;
  }
  if ((row.kind == 1 || row.kind == 9 || row.kind == 10) && row.age > kAttackObjectReleaseAge) {
    row.velocityX += Forward(row) * kSwordThrust;
  }
  if (row.kind == 17) {
    if (row.age == kPillarEndAge) row.age = 0;
    if (row.age % kPillarRearmEvery == 0) row.hitsLeft = 1;  // also at age 0, which no longer matters
  }
  if (row.kind == 18 && row.age == kDashEndAge) row.age = 0;
  if (row.kind == 20) {
    if (row.hitsLeft == kRushHits) {
      row.velocityX += Forward(row) * kRushThrust;
    } else if (row.hitsLeft < kRushHits) {
      row.velocityX = Forward(row) * kRushSteadySpeed;
    }
  }
}
