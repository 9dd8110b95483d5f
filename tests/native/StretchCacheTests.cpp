// The memory of stretched pictures: found by the source pixels and the stretch's geometry,
// never by where the pixels lie; bounded in pixels and entries.
#include <gtest/gtest.h>

#include <memory>

#include "gfx/StretchCache.h"
#include "tests/native/PaintFixture.h"
#include "tests/native/PixelTestSupport.h"

namespace {

// A result whose pixels say which one it is.
TStretchedPair Result(int Width, int Height, TPixel32 Value) {
  // The mask holds Value + 1, so a found entry shows by its two values which Keep stored it, e.g.
  // 0xFF000010 for the image and 0xFF000011 for the mask.
  return {Filled(Width, Height, Value), Filled(Width, Height, Value + 1)};
}

TStretchKey KeyOf(const TBitmap32& Image, const TBitmap32& Mask, int W, int H, int Method = 1) {
  // The part is the whole W x H target and Method defaults to 1, so the tests change one field at
  // a time against this key.
  return {Image.View(), Mask.View(), W, H, {0, 0, W, H}, Method};
}

TEST(StretchCache, FindsWhatWasKeptByTheSourcePixelsNotTheirAddress) {
  TStretchCache Cache;
  const TBitmap32 Image = NamedPixels(4, 4, 1);
  const TBitmap32 Mask = NamedPixels(4, 4, 2);
  EXPECT_EQ(Cache.Find(KeyOf(Image, Mask, 20, 10)), nullptr);
  Cache.Keep(KeyOf(Image, Mask, 20, 10), Result(20, 10, 0xFF000010u));

  // Equal pixels elsewhere in memory: the same stretch.
  const TBitmap32 ImageCopy = NamedPixels(4, 4, 1);
  const TBitmap32 MaskCopy = NamedPixels(4, 4, 2);
  const auto Kept = Cache.Find(KeyOf(ImageCopy, MaskCopy, 20, 10));
  ASSERT_NE(Kept, nullptr);
  EXPECT_EQ(Kept->Image, Filled(20, 10, 0xFF000010u));
  EXPECT_EQ(Kept->Mask, Filled(20, 10, 0xFF000011u));
}

TEST(StretchCache, AnyDifferenceInTheKeyMisses) {
  TStretchCache Cache;
  const TBitmap32 Image = NamedPixels(4, 4, 1);
  const TBitmap32 Mask = NamedPixels(4, 4, 2);
  Cache.Keep(KeyOf(Image, Mask, 20, 10), Result(20, 10, 0xFF000010u));

  TBitmap32 OtherImage = NamedPixels(4, 4, 1);
  // One bit flipped in the image's last pixel and one in the mask's first pixel must each miss, so
  // both ends of both sources take part in the key.
  OtherImage.Row(3)[3] ^= 1;
  TBitmap32 OtherMask = NamedPixels(4, 4, 2);
  OtherMask.Row(0)[0] ^= 0x100;
  EXPECT_EQ(Cache.Find(KeyOf(OtherImage, Mask, 20, 10)), nullptr);
  EXPECT_EQ(Cache.Find(KeyOf(Image, OtherMask, 20, 10)), nullptr);
  EXPECT_EQ(Cache.Find(KeyOf(Image, {}, 20, 10)), nullptr);       // no mask
  EXPECT_EQ(Cache.Find(KeyOf(Image, Mask, 21, 10)), nullptr);     // width
  EXPECT_EQ(Cache.Find(KeyOf(Image, Mask, 20, 11)), nullptr);     // height
  EXPECT_EQ(Cache.Find(KeyOf(Image, Mask, 20, 10, 0)), nullptr);  // method
  TStretchKey Part = KeyOf(Image, Mask, 20, 10);
  // The part is one pixel narrower and shifted right; the target size is still 20 x 10, yet it is
  // another stretch.
  Part.Part = {1, 0, 19, 10};
  EXPECT_EQ(Cache.Find(Part), nullptr);
  // Parts of one size at different places.
  TStretchKey Left = KeyOf(Image, Mask, 20, 10);
  Left.Part = {0, 0, 10, 5};
  Cache.Keep(Left, Result(10, 5, 0xFF000030u));
  // Both moved parts have the kept part's size, so the misses show that the part's position is
  // part of the key.
  for (const TResizePart Moved : {TResizePart{10, 0, 10, 5}, TResizePart{0, 5, 10, 5}}) {
    TStretchKey Other = Left;
    Other.Part = Moved;
    EXPECT_EQ(Cache.Find(Other), nullptr);
  }
  EXPECT_NE(Cache.Find(Left), nullptr);
  // A source of the same pixels in another shape.
  const TBitmap32 Wide = NamedPixels(8, 2, 1);
  EXPECT_EQ(Cache.Find(KeyOf(Wide, Mask, 20, 10)), nullptr);
  EXPECT_NE(Cache.Find(KeyOf(Image, Mask, 20, 10)), nullptr);
}

TEST(StretchCache, SourcesAreComparedThroughTheirStrides) {
  TStretchCache Cache;
  const TBitmap32 Image = NamedPixels(3, 2, 1);
  Cache.Keep(KeyOf(Image, {}, 9, 6), Result(9, 6, 0xFF000020u));
  // The same 3 x 2 pixels bottom-up in padded rows.
  TStridedMemory Strided(3, 2, 5, true);
  for (int Y = 0; Y < 2; ++Y)
    for (int X = 0; X < 3; ++X) Strided.View.Row(Y)[X] = Image.Row(Y)[X];
  EXPECT_NE(Cache.Find({Strided.View, {}, 9, 6, {0, 0, 9, 6}, 1}), nullptr);
  // A single changed pixel in the last logical row then misses, so padding is skipped but no real
  // pixel is.
  Strided.View.Row(1)[2] ^= 1;
  EXPECT_EQ(Cache.Find({Strided.View, {}, 9, 6, {0, 0, 9, 6}, 1}), nullptr);
}

TEST(StretchCache, StaysWithinItsPixelBudgetLettingTheLeastRecentlyUsedGo) {
  // 4 x 4 sources (16 + 16) and 10 x 10 results (100 + 100): 232 pixels an entry.
  TStretchCache Cache(1000);
  const TBitmap32 A = NamedPixels(4, 4, 1), B = NamedPixels(4, 4, 2), C = NamedPixels(4, 4, 3),
                  D = NamedPixels(4, 4, 4), E = NamedPixels(4, 4, 5);
  const TBitmap32 Mask = NamedPixels(4, 4, 9);
  Cache.Keep(KeyOf(A, Mask, 10, 10), Result(10, 10, 1));
  Cache.Keep(KeyOf(B, Mask, 10, 10), Result(10, 10, 2));
  Cache.Keep(KeyOf(C, Mask, 10, 10), Result(10, 10, 3));
  Cache.Keep(KeyOf(D, Mask, 10, 10), Result(10, 10, 4));
  EXPECT_EQ(Cache.EntryCount(), 4u);
  EXPECT_EQ(Cache.PixelCount(), 928);
  // This Find marks A as recently used, leaving B as the oldest unused entry.
  ASSERT_NE(Cache.Find(KeyOf(A, Mask, 10, 10)), nullptr);  // A is now used after B
  Cache.Keep(KeyOf(E, Mask, 10, 10), Result(10, 10, 5));   // 5 x 232 > 1000: B goes
  EXPECT_EQ(Cache.EntryCount(), 4u);
  EXPECT_EQ(Cache.PixelCount(), 928);
  EXPECT_EQ(Cache.Find(KeyOf(B, Mask, 10, 10)), nullptr);
  for (const TBitmap32* Kept : {&A, &C, &D, &E}) EXPECT_NE(Cache.Find(KeyOf(*Kept, Mask, 10, 10)), nullptr);
}

TEST(StretchCache, AResultTakingMoreThanAQuarterOfTheBudgetIsNotKept) {
  // A quarter of 1000 is 250; an entry with no mask counts only the 16 source pixels and the
  // result image.
  TStretchCache Cache(1000);
  const TBitmap32 Image = NamedPixels(4, 4, 1);
  // 16 + 16 x 15 = 256 > 250.
  Cache.Keep(KeyOf(Image, {}, 16, 15), {Filled(16, 15, 1), {}});
  EXPECT_EQ(Cache.EntryCount(), 0u);
  EXPECT_EQ(Cache.Find(KeyOf(Image, {}, 16, 15)), nullptr);
  // 16 + 13 x 18 = 250 fits.
  Cache.Keep(KeyOf(Image, {}, 13, 18), {Filled(13, 18, 1), {}});
  EXPECT_EQ(Cache.PixelCount(), 250);
}

TEST(StretchCache, HoldsNoMoreThanItsEntryLimit) {
  TStretchCache Cache;
  const TBitmap32 Image = NamedPixels(2, 2, 1);
  // Widths 2 to 1 + 2 x MaxEntries give 2 x MaxEntries distinct keys, so half of them must be let
  // go.
  for (int W = 2; W < 2 + 2 * static_cast<int>(TStretchCache::MaxEntries); ++W)
    Cache.Keep(KeyOf(Image, {}, W, 2), {Filled(W, 2, 1), {}});
  EXPECT_EQ(Cache.EntryCount(), TStretchCache::MaxEntries);
  // The latest ones are those kept.
  const int Last = 1 + 2 * static_cast<int>(TStretchCache::MaxEntries);
  EXPECT_NE(Cache.Find(KeyOf(Image, {}, Last, 2)), nullptr);
  // Width 2 was kept first and never looked up again, so it is among the first to go.
  EXPECT_EQ(Cache.Find(KeyOf(Image, {}, 2, 2)), nullptr);
}

TEST(StretchCache, AResultHeldOutlivesClear) {
  TStretchCache Cache;
  const TBitmap32 Image = NamedPixels(4, 4, 1);
  Cache.Keep(KeyOf(Image, {}, 8, 8), Result(8, 8, 0xFF123456u));
  // The handle from Find keeps its result alive on its own, so Clear empties the cache without
  // freeing what a caller still holds.
  const auto Held = Cache.Find(KeyOf(Image, {}, 8, 8));
  ASSERT_NE(Held, nullptr);
  Cache.Clear();
  EXPECT_EQ(Cache.EntryCount(), 0u);
  EXPECT_EQ(Cache.PixelCount(), 0);
  EXPECT_EQ(Cache.Find(KeyOf(Image, {}, 8, 8)), nullptr);
  EXPECT_EQ(Held->Image, Filled(8, 8, 0xFF123456u));
}

}  // namespace
