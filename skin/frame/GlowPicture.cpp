#include "skin/frame/GlowPicture.h"

#include "skin/render/MaskPaint.h"

TBitmap32 GlowPicture(int Width, int Height, const TsMaskData* Glow, TConstBitmapView Master,
                      const TsSectionLook& Look) {
  TBitmap32 Picture = NewBitmap32(Width, Height);
  PaintGlowPicture(Picture.View(), Glow, Master, Look);
  return Picture;
}

void PaintGlowPicture(TBitmapView Picture, const TsMaskData* Glow, TConstBitmapView Master, const TsSectionLook& Look) {
  if (Glow == nullptr) return;
  // No parent behind a glow: its pixels, alpha included, are the image's own.
  PaintNinePiece(Picture, BitmapRect(Picture), TCacheInfo{}, false, 0, *Glow, Master);
  ApplyColorEffects(Picture, Look);
}
