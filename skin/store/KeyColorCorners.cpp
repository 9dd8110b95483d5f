/*
 * Answers whether a border picture's corners hold the key colour by keeping, per source bitmap, a
 * summed-area table of key pixels. Each table is made on first use and cached under the bitmap's
 * first-row pointer, and its bytes are taken from the load budget. The destructor gives those
 * bytes back. HasKeyColorCorner cuts the picture rectangle into ImageCount state pictures and
 * tests four corner rectangles of each. Each test is four table reads.
 */
#include "skin/store/KeyColorCorners.h"

#include <algorithm>

namespace {

// The top byte is masked off, so a key pixel matches whatever its alpha.
bool IsKeyColor(TPixel32 Pixel) { return (Pixel & 0x00FFFFFFu) == 0xFF00FFu; }

// Counts instead of stopping at the first match, which lets the compiler vectorise the loop.
bool HasKeyColor(const TPixel32* Line, int Width) {
  int Count = 0;
  for (int X = 0; X < Width; ++X) Count += IsKeyColor(Line[X]) ? 1 : 0;
  return Count > 0;
}

}  // namespace

TKeyColorCount::TKeyColorCount(TConstBitmapView Source, TSkinLoadBudget& Budget)
    : FWidth(std::max(0, Source.Width - 1)), FHeight(std::max(0, Source.Height - 1)) {
  // The scan stops at the first row with a key pixel; with none, no table is taken.
  for (int Y = 0; Y < FHeight; ++Y) {
    if (HasKeyColor(Source.Row(Y), FWidth)) {
      CountFrom(Source, Y, Budget);
      return;
    }
  }
}

// The rows above FirstKeyRow hold no key pixel: their counts stay 0.
void TKeyColorCount::CountFrom(TConstBitmapView Source, int FirstKeyRow, TSkinLoadBudget& Budget) {
  // One extra row and column of zeros: 4 by 3 counted pixels give 5 by 4 = 20 entries, 80 bytes
  // taken before the table is allocated.
  const std::size_t Entries = static_cast<std::size_t>(FWidth + 1) * static_cast<std::size_t>(FHeight + 1);
  Budget.Take(Entries * sizeof(std::uint32_t));
  FCounts.assign(Entries, 0);
  const auto Stride = static_cast<std::size_t>(FWidth) + 1;
  for (int Y = FirstKeyRow; Y < FHeight; ++Y) {
    const TPixel32* const Line = Source.Row(Y);
    std::uint32_t InRow = 0;
    const std::uint32_t* const Above = &FCounts[static_cast<std::size_t>(Y) * Stride];
    // Entry (X+1, Y+1) is the entry above it plus this row's key pixels in columns 0..X.
    std::uint32_t* const Here = &FCounts[static_cast<std::size_t>(Y + 1) * Stride];
    for (int X = 0; X < FWidth; ++X) {
      InRow += IsKeyColor(Line[X]) ? 1 : 0;
      Here[X + 1] = Above[X + 1] + InRow;
    }
  }
}

bool TKeyColorCount::Any(TRect Area) const {
  // Clipping keeps every read inside the table, even for corners past the picture's edge.
  Area = IntersectRect(Area, TRect{0, 0, FWidth, FHeight});
  if (Area.IsEmpty() || FCounts.empty()) return false;
  const auto Stride = static_cast<std::size_t>(FWidth) + 1;
  const auto At = [&](int X, int Y) { return FCounts[static_cast<std::size_t>(Y) * Stride + static_cast<std::size_t>(X)]; };
  // Inclusion-exclusion over the four table corners: Area {1,1,3,3} counts columns 1..2 of rows
  // 1..2.
  return At(Area.Right, Area.Bottom) - At(Area.Left, Area.Bottom) - At(Area.Right, Area.Top) + At(Area.Left, Area.Top) > 0;
}

TKeyColorCorners::~TKeyColorCorners() {
  for (const auto& [Source, Count] : FCounts) FBudget.GiveBack(Count.TableBytes());
}

bool TKeyColorCorners::HasKeyColorCorner(TConstBitmapView Source, const TsMaskData& Picture) {
  // A null first row, a non-positive ImageCount or a negative MaskType answers false without
  // counting.
  if (Picture.ImageCount <= 0 || Picture.MaskType < 0 || Source.Row0 == nullptr) return false;
  auto Found = FCounts.find(Source.Row0);
  if (Found == FCounts.end()) Found = FCounts.emplace(Source.Row0, TKeyColorCount(Source, FBudget)).first;
  const TKeyColorCount& Count = Found->second;
  const TRect& R = Picture.R;
  // Example: R 90 wide with ImageCount 3 gives W 30. R 60 high with MaskType 1 gives H 30, and
  // only the top band of height H is tested.
  const int W = R.Width() / Picture.ImageCount;
  const int H = R.Height() / (Picture.MaskType + 1);
  for (int I = 0; I < Picture.ImageCount; ++I) {
    const int X0 = R.Left + I * W;
    const TRect Corners[4] = {{X0, R.Top, X0 + Picture.WL, R.Top + Picture.WT},
                              {X0 + W - Picture.WR, R.Top, X0 + W, R.Top + Picture.WT},
                              {X0, R.Top + H - Picture.WB, X0 + Picture.WL, R.Top + H},
                              {X0 + W - Picture.WR, R.Top + H - Picture.WB, X0 + W, R.Top + H}};
    for (const TRect& Corner : Corners)
      if (Count.Any(Corner)) return true;
  }
  return false;
}
