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

// ---------------------------------------------------------------------------------------------------------
// Entries of sceneImages the battle's pictures are loaded into, named by the file loaded into them. A tile sheet's tile
// i is entry + i.
// ---------------------------------------------------------------------------------------------------------
constexpr int kPicStage = 0;             // near layer, or the whole stage with simple backgrounds
constexpr int kPicStageFar = 1;          // far layer, or a plain white picture with simple backgrounds
constexpr int kPicHudFrame = 2;          // se\kgeji
constexpr int kPicCrest = 5;             // se\monsyou
constexpr int kPicFightCall = 6;         // se\kaisimoji, 2 tiles
constexpr int kPicGuardSpark = 8;        // efe\gefekuto, 5 tiles
constexpr int kPicLifeBar = 16;          // se\hpgeiji, 4 tiles
constexpr int kPicStageScroll = 32;      // haikei\1_2, stage 0
constexpr int kPicStagePieces = 33;      // haikei\2-2 .. 2-8, stage 1
constexpr int kPicLaunchOverlay = 40;    // haikei\dasuto
constexpr int kPicLaunchOverlay2 = 41;   // haikei\dasuto2
constexpr int kPicHitDigits = 50;        // se\hitkazu, 10 tiles
constexpr int kPicHitLabel = 60;         // se\hit
constexpr int kPicKnockdownDust = 61;    // se\dawn_effect, 4 tiles
constexpr int kPicChainEffect = 65;      // efe\k', 8 tiles
constexpr int kPicSuperRing = 79;        // efe\tyouhi2
constexpr int kPicSuperGlow = 80;        // efe\tyouhi3
constexpr int kPicParrySpark = 95;       // efe\blefe, 4 tiles
constexpr int kPicDownBanner = 99;       // se\daun, 2 tiles: the bar lost, the knock-out
constexpr int kPicFaces = 101;           // kao of player one's character; 102 player two's
constexpr int kPicChainCircle = 110;     // pellow\en
constexpr int kPicGuardCancel = 112;     // efe\gkefe, 9 tiles
constexpr int kPicSmoke = 121;           // se\kemuri\0 .. 16
constexpr int kPicLargeSpark = 150;      // se\hit2\0 .. 17
constexpr int kPicCounterLabel = 170;    // se\kauntamoji, 2 tiles
constexpr int kPicGuardGauge = 172;      // se\gadogeiji
constexpr int kPicSuperBurst = 173;      // efe\tyouhi4, 8 tiles
constexpr int kPicPuff = 181;            // efe\2
constexpr int kPicWhite = 182;           // efe\siro
constexpr int kPicSlash = 183;           // efe\zanzan
constexpr int kPicSlash2 = 184;          // efe\zanzan2
constexpr int kPicSparkTrail = 185;      // efe\7, 6 tiles
constexpr int kPicBurst = 195;           // efe\8, 16 tiles
constexpr int kPicDust = 211;            // efe\9, 8 tiles
constexpr int kPicElectric = 219;        // efe\10, 4 tiles
constexpr int kPicDiveImpact = 223;      // efe\11, 4 tiles
constexpr int kPicQuake = 227;           // efe\12, 4 tiles
constexpr int kPicShock = 231;           // efe\13, 4 tiles
constexpr int kPicFlare = 235;           // efe\14, 10 tiles
constexpr int kPicMenuPanel = 245;       // se\tore\mein
constexpr int kPicMenuBack = 246;        // se\tore\ura
constexpr int kPicMenuWords = 247;       // se\tore\moji, 11 tiles
constexpr int kPicMenuWordsDark = 258;   // se\tore\kuromoji, 11 tiles
constexpr int kPicMenuCursor = 269;      // se\tore\ba
constexpr int kPicBlueSpark = 270;       // efe\denki, 4 tiles
constexpr int kPicHeld = 274;            // efe\ganmajin, 2 tiles
constexpr int kPicSpiral = 276;          // mirrak\tama
constexpr int kPicFreezeBackground = 277;  // efe\thefe
constexpr int kPicGaugeFrame = 278;      // se\mp\rgeji; 279 rgeji2
constexpr int kPicGaugeFill = 280;       // se\mp\rgejinaka
constexpr int kPicGaugeCount = 281;      // se\mp\rkazu, 4 tiles
constexpr int kPicGaugePiece = 285;      // se\mp\rgejisoto
constexpr int kPicGaugePiece2 = 286;     // se\mp\rgejisoto2
constexpr int kPicGaugeFrameS = 287;     // se\mp\sgeji; 288 sgeji2
constexpr int kPicGaugeFillS = 289;      // se\mp\sgeijinaka
constexpr int kPicGaugeFull = 290;       // se\mp\smax
constexpr int kPicJumpDust = 291;        // efe\Kemuri2, 9 tiles
constexpr int kPicFinaleWords = 300;     // sennit\skiffamoji, 5 tiles
constexpr int kPicFinale = 305;          // sennit\skiffa1, 3 tiles, then skiffa2, 3 tiles
constexpr int kPicExtraBar = 311;        // se\sutoku, 4 tiles
constexpr int kPicNamePlates = 315;      // se\bm, 8 tiles
constexpr int kPicOstrelLarge = 323;     // ostrel\rumbal, 7 tiles
constexpr int kPicSpear = 330;           // garvin\spindra
constexpr int kPicContinue = 331;        // konte\konte
constexpr int kPicContinueDigits = 332;  // konte\kazu, 10 tiles
constexpr int kPicChainTrail = 342;      // pellow\rain; 343 rain2
constexpr int kPicOstrelName = 344;      // se\veknamae
constexpr int kPicGuardCrush = 345;      // se\gk, 7 tiles

// Entries of objectImages the battle's drawing reads.
constexpr int kObjArrowEffect = 7;       // tolvar\ya_effect1, 4 tiles
constexpr int kObjArrowEffect2 = 13;     // tolvar\yaeffect2, 4 tiles
constexpr int kObjSmokeRing = 27;        // efe\3, 6 tiles
constexpr int kObjMagicCircle = 40;      // pellow\jin, 8 tiles

// A sceneImages entry, or -1 outside the table; a tile of a sheet, or -1 when the tile is outside it.
int ScenePicture(int entry);
int SceneTile(int first, int count, int tile);
int ObjectTile(int first, int count, int tile);
