// Copying a rectangle of pixels between bitmaps, clipped to both.
#include <gtest/gtest.h>

#include "gfx/PixelCopy.h"

namespace {

// Every pixel tells where it came from: 0xAA00YYXX.
TBitmap32 Marked(int Width, int Height) {
  TBitmap32 Bitmap(Width, Height);
  for (int Y = 0; Y < Height; ++Y)
    for (int X = 0; X < Width; ++X) Bitmap.Row(Y)[X] = 0xAA000000u | static_cast<TPixel32>(Y) << 8 | static_cast<TPixel32>(X);
  return Bitmap;
}

TEST(CopyPixelRect, CopiesTheRectangleToItsPlaceAlphaIncluded) {
  const TBitmap32 Src = Marked(10, 8);
  TBitmap32 Dst(6, 6);
  Dst.Fill(0);
  CopyPixelRect(Dst.View(), {1, 2}, Src.View(), {3, 4, 6, 6});  // 3 x 2 from (3, 4)
  for (int Y = 0; Y < 6; ++Y)
    for (int X = 0; X < 6; ++X) {
      const bool Inside = X >= 1 && X < 4 && Y >= 2 && Y < 4;
      const TPixel32 Expected = Inside ? 0xAA000000u | static_cast<TPixel32>(Y + 2) << 8 | static_cast<TPixel32>(X + 2) : 0u;
      EXPECT_EQ(Dst.Row(Y)[X], Expected) << X << ", " << Y;
    }
}

// A rectangle reaching out of the source and a place reaching out of the target: only what
// lies in both is copied.
TEST(CopyPixelRect, ClipsToBothBitmaps) {
  const TBitmap32 Src = Marked(4, 4);
  TBitmap32 Dst(4, 4);
  Dst.Fill(0);
  CopyPixelRect(Dst.View(), {2, -1}, Src.View(), {-2, 0, 4, 4});
  // Source (0..3, 0..3) lands at (4.., -1..): only columns 2..3 of the target would come
  // from source columns -2..-1, which do not exist; nothing is copied.
  for (int Y = 0; Y < 4; ++Y)
    for (int X = 0; X < 4; ++X) EXPECT_EQ(Dst.Row(Y)[X], 0u) << X << ", " << Y;
  CopyPixelRect(Dst.View(), {-1, -1}, Src.View(), {0, 0, 4, 4});
  EXPECT_EQ(Dst.Row(0)[0], 0xAA000101u);  // source (1, 1)
  EXPECT_EQ(Dst.Row(2)[2], 0xAA000303u);
  EXPECT_EQ(Dst.Row(3)[3], 0u);           // source (4, 4) is outside
}

TEST(CopyPixelRect, EmptyOrFarAwayCopiesNothing) {
  const TBitmap32 Src = Marked(4, 4);
  TBitmap32 Dst(4, 4);
  Dst.Fill(0);
  CopyPixelRect(Dst.View(), {0, 0}, Src.View(), {3, 3, 1, 1});
  CopyPixelRect(Dst.View(), {2147483647, 0}, Src.View(), {-2147483647 - 1, 0, 4, 4});
  for (int Y = 0; Y < 4; ++Y)
    for (int X = 0; X < 4; ++X) EXPECT_EQ(Dst.Row(Y)[X], 0u);
}

}  // namespace
