// The battle's picture handle tables. Filled by the VS screen's three loading stages and read by the
// battle drawing; the stage, interface and effect pictures go into the shell's `sceneImages`.
// Every entry is -1 ("no picture", draws nothing) until something is loaded into it.
#pragma once

#include "common/fighter_record.h"

constexpr int kFighterSpriteCount = 500;   // by the frame table's sprite number
constexpr int kEffectPictureCount = 500;   // by the effect-layer table's sprite number
constexpr int kThrowImageCount = 700;      // blocks of 50 per character, second colour set at +300
constexpr int kThrowImageBlock = 50;
constexpr int kThrowColourOffset = 300;
constexpr int kObjectImageCount = 128;
constexpr int kPortraitImageCount = 14;
constexpr int kBattleSceneImageCount = 352;  // entries of `sceneImages` the battle fills

extern int fighterSprites[kPlayerCount][kFighterSpriteCount];
extern int partnerSprites[kPlayerCount][kFighterSpriteCount];
extern int fighterEffectSprites[kPlayerCount][kEffectPictureCount];
extern int throwImages[kThrowImageCount];
extern int objectImages[kObjectImageCount];
extern int portraitImages[kPortraitImageCount];

// Sets every entry of the tables above to -1 (after their pictures were deleted, or before loading).
void ClearBattleImageTables();

// Bounded lookups: a player, sprite or picture number outside its table gives -1, no picture.
int FighterSpriteHandle(int player, int sprite);
int PartnerSpriteHandle(int player, int sprite);
int FighterEffectSpriteHandle(int player, int effectSprite);
int ThrowImageHandle(int entry);
int ObjectImageHandle(int entry);
int PortraitImageHandle(int entry);

// Picture folder of a character under awp\ ("tolvar", ..., "mallek" for the pair), or nullptr for an id
// the game has no fighter for.
const char* CharacterImageFolder(int characterId);
