/*
 * Checks the global sprite, image and voice handle tables and their lookups. Every slot starts at
 * -1. A lookup returns the stored handle for an in-range player and index, and -1 for anything
 * outside the table. The two clear calls put written slots back to -1. Folder names exist only for
 * known character ids.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/battle_images.h"
#include "common/battle_sounds.h"

namespace {

TEST(BattleTables, EveryHandleStartsAsNone) {
  for (int p = 0; p < kPlayerCount; p++) {
    for (int i = 0; i < kFighterSpriteCount; i++) {
      ASSERT_EQ(fighterSprites[p][i], -1);
      ASSERT_EQ(partnerSprites[p][i], -1);
      ASSERT_EQ(fighterEffectSprites[p][i], -1);
    }
    for (int s = 0; s < kVoiceSlotCount; s++) ASSERT_EQ(voiceHandles[p][s], -1);
  }
  for (int h : throwImages) ASSERT_EQ(h, -1);
  for (int h : objectImages) ASSERT_EQ(h, -1);
  for (int h : portraitImages) ASSERT_EQ(h, -1);
}

TEST(BattleTables, LookupsOutsideATableGiveNoHandle) {
  // 499 and 699 are the last indices the lookups accept, as the reads at 500 and 700 below show,
  // so the handles go at the very edge of each table.
  fighterSprites[1][499] = 7;
  fighterEffectSprites[0][0] = 8;
  throwImages[699] = 9;
  voiceHandles[1][40] = 10;
  EXPECT_EQ(FighterSpriteHandle(1, 499), 7);
  EXPECT_EQ(FighterEffectSpriteHandle(0, 0), 8);
  EXPECT_EQ(ThrowImageHandle(699), 9);
  EXPECT_EQ(VoiceHandle(1, 40), 10);

  // Each line moves one argument just past its table: an index one too high or negative, or a
  // player of 2 or -1.
  EXPECT_EQ(FighterSpriteHandle(1, 500), -1);
  EXPECT_EQ(FighterSpriteHandle(1, -1), -1);
  EXPECT_EQ(FighterSpriteHandle(2, 0), -1);
  EXPECT_EQ(PartnerSpriteHandle(-1, 0), -1);
  EXPECT_EQ(FighterEffectSpriteHandle(0, 500), -1);
  EXPECT_EQ(ThrowImageHandle(700), -1);
  EXPECT_EQ(ThrowImageHandle(-1), -1);
  EXPECT_EQ(ObjectImageHandle(128), -1);
  EXPECT_EQ(PortraitImageHandle(14), -1);
  EXPECT_EQ(VoiceHandle(1, 100), -1);
  EXPECT_EQ(VoiceHandle(2, 0), -1);

  // The tables are shared globals, so the test clears what it wrote; the two reads after confirm
  // the clears reached those slots.
  ClearBattleImageTables();
  ClearVoiceHandles();
  EXPECT_EQ(FighterSpriteHandle(1, 499), -1);
  EXPECT_EQ(VoiceHandle(1, 40), -1);
}

TEST(BattleTables, FoldersExistOnlyForTheGamesCharacters) {
  EXPECT_STREQ(CharacterImageFolder(3), "dunmor");
  EXPECT_STREQ(CharacterImageFolder(5), "mallek");
  EXPECT_STREQ(CharacterVoiceFolder(3), "gravak");
  // Id 5 has an image folder but no voice folder, so the two lookups are separate tables.
  EXPECT_EQ(CharacterVoiceFolder(5), nullptr) << "the pair has no voice folder";
  for (int id : {-1, 8, 100}) {
    EXPECT_EQ(CharacterImageFolder(id), nullptr);
    EXPECT_EQ(CharacterVoiceFolder(id), nullptr);
  }
}

}  // namespace
