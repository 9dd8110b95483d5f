#include "gfx/Bitmap32.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

TBitmap32::TBitmap32(int Width, int Height) {
  SetSize(Width, Height);
  FPixels.assign(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height), 0);
}

TBitmap32 TBitmap32::ForOverwrite(int Width, int Height) {
  TBitmap32 Bitmap;
  Bitmap.SetSize(Width, Height);
  Bitmap.FPixels.resize(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height));
  return Bitmap;
}

void TBitmap32::SetSize(int Width, int Height) {
  if (!IsValidBitmapSize(Width, Height))
    throw std::length_error("bitmap size " + std::to_string(Width) + " x " + std::to_string(Height) +
                            " is out of range");
  FWidth = Width;
  FHeight = Height;
}

TBitmapView TBitmap32::View() {
  return {reinterpret_cast<std::byte*>(FPixels.data()), FWidth, FHeight,
          static_cast<std::ptrdiff_t>(FWidth) * 4};
}

TConstBitmapView TBitmap32::View() const {
  return {reinterpret_cast<const std::byte*>(FPixels.data()), FWidth, FHeight,
          static_cast<std::ptrdiff_t>(FWidth) * 4};
}

TBitmap32 NewBitmap32(int Width, int Height) { return TBitmap32(Width, Height); }

TBitmap32 NewBitmap32(const TRect& Rect) { return TBitmap32(Rect.Width(), Rect.Height()); }

TBitmap32 NewBitmapLike(TConstBitmapView Bitmap) { return TBitmap32(Bitmap.Width, Bitmap.Height); }

void CloneBitmap(TBitmap32& Dst, TConstBitmapView Src) {
  if (Src.Row0 == Dst.View().Row0 && Src.Width == Dst.Width() && Src.Height == Dst.Height()) return;
  // A bitmap of the size already keeps its pixels' storage: fades copy one size many times.
  if (Dst.Width() != Src.Width || Dst.Height() != Src.Height) Dst = TBitmap32(Src.Width, Src.Height);
  for (int Y = 0; Y < Src.Height; ++Y) std::copy_n(Src.Row(Y), Src.Width, Dst.Row(Y));
}

TPixel32 ReadPixel(TConstBitmapView Bitmap, int X, int Y) {
  if (X < 0 || Y < 0 || X >= Bitmap.Width || Y >= Bitmap.Height) return 0;
  return Bitmap.Row(Y)[X];
}
