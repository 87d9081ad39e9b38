/*
 * Holds the battle's picture handle tables and the bounded lookups over them. A static object
 * clears every table to -1 at startup, so each entry means "no picture" until loading writes a
 * handle, and ClearBattleImageTables resets them the same way later. Each lookup checks the player
 * and the index against its table and returns -1 outside it. The tile helpers first check the tile
 * against its sheet's count, then check the summed entry against the whole table.
 */
#include "common/battle_images.h"

#include "common/scene_handles.h"

#include <algorithm>
#include <iterator>

int fighterSprites[kPlayerCount][kFighterSpriteCount];
int partnerSprites[kPlayerCount][kFighterSpriteCount];
int fighterEffectSprites[kPlayerCount][kEffectPictureCount];
int throwImages[kThrowImageCount];
int objectImages[kObjectImageCount];
int portraitImages[kPortraitImageCount];

namespace {

// Tables start as "no picture" rather than as handle 0, which could name a real picture.
struct StartEmpty {
  // Runs during static initialization, so lookups made after it find -1 rather than
  // zero-initialized handles.
  StartEmpty() { ClearBattleImageTables(); }
} startEmpty;

template <typename T, int N>
void FillNone(T (&table)[N]) {
  // N is deduced from the array type, so each table, or each player's row, is filled whole.
  std::fill(std::begin(table), std::end(table), -1);
}

int Lookup(const int* table, int size, int index) {
  return index >= 0 && index < size ? table[index] : -1;
}

int LookupPlayer(const int (*table)[kFighterSpriteCount], int player, int index) {
  // Only players 0 and 1 have rows; any other number returns -1 before the row is indexed.
  if (player != 0 && player != 1) return -1;
  return Lookup(table[player], kFighterSpriteCount, index);
}

// Indexed by character id; CharacterImageFolder checks the id against kCharacterCount before
// reading.
constexpr const char* kImageFolders[kCharacterCount] = {
  "tolvar", "pellow", "sennit", "dunmor", "mirrak", "mallek", "ostrel", "garvin",
};

}  // namespace

void ClearBattleImageTables() {
  for (auto& row : fighterSprites) FillNone(row);
  for (auto& row : partnerSprites) FillNone(row);
  for (auto& row : fighterEffectSprites) FillNone(row);
  FillNone(throwImages);
  FillNone(objectImages);
  FillNone(portraitImages);
}

int FighterSpriteHandle(int player, int sprite) { return LookupPlayer(fighterSprites, player, sprite); }
int PartnerSpriteHandle(int player, int sprite) { return LookupPlayer(partnerSprites, player, sprite); }
int FighterEffectSpriteHandle(int player, int effectSprite) {
  return LookupPlayer(fighterEffectSprites, player, effectSprite);
}
int ThrowImageHandle(int entry) { return Lookup(throwImages, kThrowImageCount, entry); }
int ObjectImageHandle(int entry) { return Lookup(objectImages, kObjectImageCount, entry); }
int PortraitImageHandle(int entry) { return Lookup(portraitImages, kPortraitImageCount, entry); }

const char* CharacterImageFolder(int characterId) {
  if (characterId < 0 || characterId >= kCharacterCount) return nullptr;
  return kImageFolders[characterId];
}

int ScenePicture(int entry) {
  if (entry < 0 || entry >= kSceneImageCount) return -1;
  return sceneImages[entry];
}

int SceneTile(int first, int count, int tile) {
  // Example: SceneTile(kPicHitDigits, 10, 3) gives entry 53, but tile 10 gives -1 even though
  // entry 60 exists.
  if (tile < 0 || tile >= count) return -1;
  return ScenePicture(first + tile);
}

int ObjectTile(int first, int count, int tile) {
  // Same tile check; ObjectImageHandle then bounds first + tile against objectImages' 128 entries.
  if (tile < 0 || tile >= count) return -1;
  return ObjectImageHandle(first + tile);
}
