#include "gfx/PixelCopy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

void CopyPixelRect(TBitmapView Dst, TPoint At, TConstBitmapView Src, const TRect& From) {
  const TRect Source = IntersectRect(From, BitmapRect(Src));
  if (Source.IsEmpty()) return;
  // How far the source moves to its place; a shift no int can hold lands nowhere.
  const std::int64_t Dx = std::int64_t{At.X} - From.Left;
  const std::int64_t Dy = std::int64_t{At.Y} - From.Top;
  constexpr std::int64_t Far = std::numeric_limits<int>::max() / 2;
  if (Dx < -Far || Dx > Far || Dy < -Far || Dy > Far) return;
  const int X = static_cast<int>(Dx);
  const int Y0 = static_cast<int>(Dy);
  const TRect Target = IntersectRect(Source.Offset(X, Y0), BitmapRect(Dst));
  for (int Y = Target.Top; Y < Target.Bottom; ++Y)
    std::copy_n(Src.Row(Y - Y0) + (Target.Left - X), Target.Width(), Dst.Row(Y) + Target.Left);
}
