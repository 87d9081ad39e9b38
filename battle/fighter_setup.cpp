// The fighters' part of a fight's set-up: their data files read into the tables, and both records (and a
// pair's second figure) given their start values from the chosen characters and the options.
#include <cstdint>

#include "battle/loading.h"
#include "battle/training.h"
#include "common/character_sprites.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/settings.h"

namespace {

struct CharacterConstants {
  float maxLife;      // before the options
  float attackPower;  // before the options
  float walkSpeed;    // base; the players' copies are raised by half at load
  float airSpeed;
  float gravityModifier;
};

// clang-format off
// The sprite sizes are the shared table's (kCharacterSpriteSizes), which the placeholder tree draws at.
// maxLife  attackPower  walkSpeed  airSpeed  gravityModifier
constexpr CharacterConstants kCharacterConstants[kCharacterCount] = {
  {24000, 1000, 3.0f, 1.5f,  0.0f },   // 0 tolvar
  {21000,  800, 4.0f, 1.5f,  0.1f },   // 1 pellow
  {22000, 1100, 2.5f, 1.5f, -0.05f},   // 2 sennit
  {26000, 1600, 2.0f, 2.0f, -0.2f },   // 3 dunmor
  {24000,  800, 3.5f, 1.5f,  0.0f },   // 4 mirrak
  {25000, 1200, 3.5f, 2.0f,  0.0f },   // 5 the pair (also its second figure)
  {21000, 1300, 3.0f, 1.5f,  0.05f},   // 6 ostrel
  {24000, 1000, 3.0f, 1.5f,  0.0f },   // 7 garvin
};
// clang-format on

struct CharacterDataFiles {
  const char* boxTable;
  const char* frameTable;
  const char* effectLayerTable;
};

// clang-format off
constexpr CharacterDataFiles kCharacterDataFiles[kCharacterCount] = {
  {"dat\\tolvar\\pesk.dat",     "dat\\tolvar\\peske.dat",     "dat\\tolvar\\peskefe.dat"},
  {"dat\\pellow\\pellow.dat",   "dat\\pellow\\pellowe.dat",   "dat\\pellow\\pellowefe.dat"},
  {"dat\\sennit\\sennit.dat",   "dat\\sennit\\sennite.dat",   "dat\\sennit\\sennitefe.dat"},
  {"dat\\dunmor\\trog.dat",     "dat\\dunmor\\troge.dat",     "dat\\dunmor\\trogefe.dat"},
  {"dat\\mirrak\\mirrak.dat",   "dat\\mirrak\\mirrake.dat",   "dat\\mirrak\\mirrakefe.dat"},
  {"dat\\mallek\\mallek.dat",   "dat\\mallek\\malleke.dat",   "dat\\mallek\\mallekefe.dat"},
  {"dat\\ostrel\\vek.dat",      "dat\\ostrel\\veke.dat",      "dat\\ostrel\\vekefe.dat"},
  {"dat\\garvin\\garvin.dat",   "dat\\garvin\\garvine.dat",   "dat\\garvin\\garvinefe.dat"},
};
// clang-format on
constexpr const char* kPartnerBoxFile = "dat\\tissel\\tissel.dat";
constexpr const char* kPartnerFrameFile = "dat\\tissel\\tissele.dat";
constexpr const char* kThrowPlacementFile = "dat\\se\\nage.dat";

bool IsCharacter(int id) { return id >= 0 && id < kCharacterCount; }

// An id the game has no fighter for (an empty select cell) still gets a sane body to stand in: tolvar's.
int StandIn(int id) { return IsCharacter(id) ? id : 0; }

const CharacterDataFiles* DataFilesOf(int id) { return IsCharacter(id) ? &kCharacterDataFiles[id] : nullptr; }

bool IsPairPlayer(int player) { return fighters[player].characterId == kCharacterPair; }

// Each table is made neutral first, so a missing or short file leaves an inert fighter rather than the
// previous fight's data. A longer file is read only up to the table's size.
void ReadTable(const char* path, void* table, int size) {
  if (path != nullptr) ReadGameFile(path, table, size);
}

// The neutral contents of each kind of table, for a read of it (also on the kit's thread reading ahead).
void ClearFrameTableAt(void* table) { ClearFrameTable(static_cast<FrameTable*>(table)); }
void ClearBoxTableAt(void* table) { ClearBoxTable(static_cast<BoxTable*>(table)); }
void ClearEffectLayerTableAt(void* table) { ClearEffectLayerTable(static_cast<EffectLayerTable*>(table)); }
void ClearThrowPlacementTableAt(void* table) {
  ClearThrowPlacementTable(static_cast<ThrowPlacementTable*>(table));
}

// Each player's effect layers, boxes and frames and a pair's second figure's boxes and frames, then the
// throws: eleven in a mirror of the pair.
constexpr int kMostBattleDataReads = 5 * kPlayerCount + 1;
using BattleDataReads = GameFileRead[kMostBattleDataReads];

// The tables of a fight of the fighters chosen now, in the order they are read, each with the file it is
// read from (none for a fighter without files) and its neutral contents; their count.
int ListBattleDataReads(BattleDataReads& reads) {
  int count = 0;
  auto add = [&](const char* path, void* table, int size, void (*clear)(void*)) {
    reads[count++] = {path, table, size, clear};
  };
  for (int p = 0; p < kPlayerCount; p++) {
    const CharacterDataFiles* files = DataFilesOf(fighters[p].characterId);
    add(files ? files->effectLayerTable : nullptr, &effectLayerTables[p], sizeof(EffectLayerTable),
        ClearEffectLayerTableAt);
  }
  for (int p = 0; p < kPlayerCount; p++) {
    const CharacterDataFiles* files = DataFilesOf(fighters[p].characterId);
    add(files ? files->boxTable : nullptr, &boxTables[p], sizeof(BoxTable), ClearBoxTableAt);
  }
  for (int p = 0; p < kPlayerCount; p++) {
    if (IsPairPlayer(p)) add(kPartnerBoxFile, &partnerBoxTables[p], sizeof(BoxTable), ClearBoxTableAt);
  }
  for (int p = 0; p < kPlayerCount; p++) {
    const CharacterDataFiles* files = DataFilesOf(fighters[p].characterId);
    add(files ? files->frameTable : nullptr, &frameTables[p], sizeof(FrameTable), ClearFrameTableAt);
  }
  for (int p = 0; p < kPlayerCount; p++) {
    if (!IsPairPlayer(p)) continue;
    add(kPartnerFrameFile, &partnerFrameTables[p], sizeof(FrameTable), ClearFrameTableAt);
  }
  add(kThrowPlacementFile, &throwPlacementTable, sizeof(ThrowPlacementTable), ClearThrowPlacementTableAt);
  return count;
}

// The values a fighter of `character` (a valid id) starts every fight with; `bodyCentreX` places the body
// centre.
void SetUpRecord(FighterRecord* r, int character, int bodyCentreX, int facing) {
  const CharacterConstants& c = kCharacterConstants[character];
  r->cancelDamageCut = 0;
  r->facing = facing;
  r->superArmour = 0;
  r->armourBuff = 0;
  r->guardGauge = 100;
  r->airSpeed = c.airSpeed;
  r->gravityModifier = c.gravityModifier;
  r->extraLifeBars = 1;
  r->attackPower = c.attackPower;
  r->maxLife = c.maxLife;
  r->life = r->maxLife;
  r->airborne = 0;
  r->spriteHeight = kCharacterSpriteSizes[character].height;
  r->spriteWidth = kCharacterSpriteSizes[character].width;
  r->walkSpeed = c.walkSpeed;
  r->powerGauge = 0;
  r->bodyBox = {97, 158, 49, 255};  // replaced by the body-box code in the first frame
  r->posY = static_cast<float>(kGroundY - r->spriteHeight);
  r->moveFrame = 0;
  r->knockdownTimer = 0;
  r->introFrame = 1;
  r->specialUseCount = 0;
  r->topSuperUsed = 0;
  r->walkInput = 0;
  r->posX = static_cast<float>(bodyCentreX - r->spriteWidth / 2);
  r->dashCounter = 0;
  r->knockback = 0;
  r->hitStun = 0;
  r->crouching = 0;
  r->redFlash2 = 0;

  // Combat timers and flags that would otherwise run on from the previous fight into this one's first
  // frames: a fighter must not start frozen, stunned, guarding, held, launched, flying to a wall,
  // invulnerable, with a parry window open or mid-combo. Cosmetic state (tints, animation clocks, the
  // attack-definition block, which every frame rewrites) may carry over.
  r->hitStopSelf = 0;        // hit-stop
  r->blockStun = 0;          // block-stun
  r->guardState = 0;         // guard state
  r->parryHoldTimer = 0;     //   parry pose
  r->parryWindow = 0;        //   parry window and the taps that open one
  r->forwardTapTimer = 0;
  r->downTapTimer = 0;
  r->guardRegenDelay = 0;    //   guard-gauge refill delay
  r->heldTimer = 0;          // holds and throws
  r->holdingOpponent = 0;
  r->throwHoldTimer = 0;
  r->graceTimer = 0;         //   throw immunity after stun
  r->launched = 0;           // launch
  r->juggleDamageCut = 0;    //   set while launched
  r->wallBounce = 0;         // wall bounce and splat
  r->wallSplat = 0;
  r->invulnerableTimer = 0;  // invulnerability
  r->invulnerable = 0;
  r->airTechLock = 0;        // recovery locks from the last hit taken
  r->noTech = 0;
  r->airHitTimer = 0;
  r->landingTimer = 0;       // landing recovery
  r->comboCount = 0;         // the combo being received
  r->comboDamage = 0;
  r->damageDivider = 0;
  r->gravityReduction = 0;   // a move's lighter fall and the zoom it gives, which its attack definition
  r->zoomGiven = 0;          //   leaves standing on frames that do not write them
  r->lifeRegenDelay = 0;     // life regeneration starts afresh ...
  r->recoverableLife = r->life;  // ... up to this fight's life, never the last fight's level
}

void SetUpPlayer(int player, int bodyCentreX, int facing) {
  FighterRecord* r = &fighters[player];
  SetUpRecord(r, StandIn(r->characterId), bodyCentreX, facing);
  r->fadeInDraw = 0;
  r->ignoreWalls = 0;
  r->fadeOutDraw = 0;
  r->cpuPlan = 0;
  r->cpuPlanStep = 0;
  r->noGuts = 0;
}

// The second figure stands 150 pixels behind its main figure, facing the same way as player one. Its
// walk speed, life and attack power take no option factor.
void SetUpPartner(int player, int bodyCentreX) {
  SetUpRecord(&partnerFighters[player], kCharacterPair, bodyCentreX, 0);
}

// Computer opponents are made tougher and harder-hitting at the top difficulties (never in training).
float CpuLevelFactor() {
  if (cpuLevel == 2) return 1.5f;
  if (cpuLevel == 3) return 2.0f;
  return 1.0f;
}

}  // namespace

void LoadBattleDataFiles() {
  BattleDataReads reads;
  const int count = ListBattleDataReads(reads);
  if (TakeGameFilesAhead(reads, count) == 0) return;
  for (int i = 0; i < count; i++) {
    reads[i].prepare(reads[i].buffer);
    ReadTable(reads[i].path, reads[i].buffer, reads[i].size);
  }
}

void ReadBattleDataFilesAhead() {
  BattleDataReads reads;
  ReadGameFilesAhead(reads, ListBattleDataReads(reads));
}

void SetUpFighterRecords() {
  // Player two wears the second colour set in a mirror match; player one's is never set.
  fighters[1].colourSet = fighters[0].characterId == fighters[1].characterId ? 1 : 0;

  // A second figure left mid-move by the last fight would otherwise hit, or raise a guard, in this one.
  for (FighterRecord& r : partnerFighters) r = FighterRecord{};
  SetUpPlayer(0, 480, 0);
  if (IsPairPlayer(0)) SetUpPartner(0, 330);
  SetUpPlayer(1, 800, 1);
  if (IsPairPlayer(1)) SetUpPartner(1, 950);

  for (FighterRecord& r : fighters) r.walkSpeed *= 1.5f;

  for (FighterRecord& r : fighters) {
    if (lifeSetting == 0) r.maxLife *= 2.0f;
    if (lifeSetting == 2) r.maxLife *= 0.5f;
    r.life = r.maxLife;
    r.recoverableLife = r.life;
  }

  if (trainingMode == 0) {
    const float factor = CpuLevelFactor();
    for (FighterRecord& r : fighters) {
      if (r.cpuControlled != 1 || factor == 1.0f) continue;
      r.maxLife *= factor;
      r.attackPower *= factor;
      r.life = r.maxLife;
      r.recoverableLife = r.life;
    }
  }

  // Training: player one has no spare bar, the dummy one.
  if (trainingMode == 1) {
    fighters[0].extraLifeBars = 0;
    fighters[1].extraLifeBars = 1;
  }
}
