/*
 * Checks the picture store: the bit depth and blank alpha given to new pictures keep what is set
 * and go back to 16 and 0 on ResetPictureStore, and handles made after deletes never repeat one
 * already deleted.
 */
#include <gtest/gtest.h>

#include "kit/internal.h"
#include "kit/kit.h"
#include "tests/support/pictures.h"

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

class KitPictureStore : public ::testing::Test {
 protected:
  void SetUp() override { ResetDrawingKit(); }
};

TEST_F(KitPictureStore, NewPictureSettingsAreKeptAndReset) {
  EXPECT_EQ(GetNewImageBitDepth(), 16);
  EXPECT_EQ(GetNewBlankImageAlpha(), 0);
  SetNewImageBitDepth(32);
  SetNewBlankImageAlpha(1);
  EXPECT_EQ(GetNewImageBitDepth(), 32);
  EXPECT_EQ(GetNewBlankImageAlpha(), 1);
  kit::ResetPictureStore();
  EXPECT_EQ(GetNewImageBitDepth(), 16);
  EXPECT_EQ(GetNewBlankImageAlpha(), 0);
}

TEST_F(KitPictureStore, HandlesStayDistinctAcrossManyReuses) {
  const TestPicture red = SolidPicture(1, 1, kOpaque | 0xFF0000);
  const int first = CreateTestImage(red);
  ASSERT_GE(first, 0);
  DeleteImage(first);
  int previous = first;
  for (int i = 0; i < 1000; ++i) {
    const int h = CreateTestImage(red);
    ASSERT_GE(h, 0);
    ASSERT_NE(h, previous);
    ASSERT_NE(h, first);
    // previous is already deleted here (first before the loop, each later h at the end of its
    // pass), so a second delete of it must fail.
    ASSERT_EQ(DeleteImage(previous), -1) << "a handle deleted once stays deleted";
    DeleteImage(h);
    previous = h;
  }
  EXPECT_EQ(DeleteImage(-1), -1);
}

}  // namespace
