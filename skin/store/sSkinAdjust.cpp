// The colour adjustments of a load (hue, then saturation, then brightness), applied to the
// pictures and to every colour of the skin. The key colour 0xFF00FF is never changed.
#include <algorithm>

#include "gfx/ColorOps.h"
#include "gfx/codec/ImageDecode.h"
#include "skin/store/sSkinStore.h"

namespace {

template <class TPixelOp>
void ApplyToBitmap(TBitmapView Bitmap, const TPixelOp& Op) {
  for (int Y = 0; Y < Bitmap.Height; ++Y) {
    TPixel32* const Line = Bitmap.Row(Y);
    for (int X = 0; X < Bitmap.Width; ++X)
      if ((Line[X] & 0x00FFFFFFu) != 0xFF00FFu) Line[X] = Op(Line[X]);
  }
}

// A TColor (red in byte 0) through an operation on pixels (blue in byte 0); -1 and the key
// colour stay as they are.
template <class TPixelOp>
TColor ApplyToColor(TColor Color, const TPixelOp& Op) {
  // Red and blue are swapped before Op and swapped back after, so Op sees pixel byte order.
  if (Color == -1 || Color == clFuchsia) return Color;
  const std::uint32_t Pixel = ExchangeRedBlue(static_cast<std::uint32_t>(Color));
  return static_cast<TColor>(ExchangeRedBlue(Op(Pixel)));
}

void CopyRect(const TBitmap32& From, TBitmap32& To, TRect Area) {
  // Callers pass a copy of To taken before it changed, so From has the same size as the clip.
  Area = IntersectRect(Area, TRect{0, 0, To.Width(), To.Height()});
  if (Area.IsEmpty()) return;  // skins may give inverted rectangles
  for (int Y = Area.Top; Y < Area.Bottom; ++Y)
    std::copy(From.Row(Y) + Area.Left, From.Row(Y) + Area.Right, To.Row(Y) + Area.Left);
}

// Computed in 64 bits, so a large width times height cannot overflow int.
std::uint64_t BitmapBytes(const TBitmap32& Bitmap) {
  return std::uint64_t{sizeof(TPixel32)} * static_cast<std::uint64_t>(Bitmap.Width()) *
         static_cast<std::uint64_t>(Bitmap.Height());
}

// Palette entries that hue and saturation leave alone: the hot link text and the edit
// status colours.
bool KeepsPaletteEntry(int Index) {
  // This relies on the indices from pcEditText_Ok to pcEditText_Highlight3 being contiguous.
  return Index == pcWebTextHot || (Index >= pcEditText_Ok && Index <= pcEditText_Highlight3);
}

}  // namespace

void TsSkinStore::AdjustColors() {
  // For hue, GradientsAlways is false, so gradient points change only in states whose
  // GradientPercent is above 0.
  const auto ForEachStateColor = [&](const auto& Op, bool GradientsAlways) {
    for (TsGeneralData& Section : FSkin.gd)
      for (TsGenState& State : Section.Props) {
        for (TColor* Color : {&State.Color, &State.GlowColor, &State.FontColor.Color, &State.FontColor.Left,
                              &State.FontColor.Top, &State.FontColor.Right, &State.FontColor.Bottom})
          *Color = ApplyToColor(*Color, Op);
        if (GradientsAlways || State.GradientPercent > 0)
          for (TsGradPoint& Point : State.GradientArray)
            Point.Color = TsColor::FromC(static_cast<std::uint32_t>(ApplyToColor(Point.Color.I() & 0xFFFFFF, Op)) |
                                         (Point.Color.C() & 0xFF000000u));
      }
  };
  const auto ForPaletteAndShadow = [&](const auto& Op) {
    FSkin.CommonSkinData.Shadow1Color = ApplyToColor(FSkin.CommonSkinData.Shadow1Color, Op);
    for (int I = 0; I < PaletteCount; ++I)
      if (!KeepsPaletteEntry(I)) FSkin.Palette[static_cast<std::size_t>(I)] = ApplyToColor(FSkin.Palette[static_cast<std::size_t>(I)], Op);
  };

  // The three steps run in this order, and each works on the output of the one before.
  if (FHueOffset != 0) {
    const int Degrees = FHueOffset;
    const auto Op = [Degrees](TPixel32 P) { return RotateHue(Degrees, P); };
    // Caption glyphs that keep their hue: the close buttons from 1 on, all of them at 1.
    std::vector<std::string> Kept;
    // A BIKEEPHUE of 2 keeps only the three close glyph names.
    if (FSkin.CommonSkinData.BIKeepHUE >= 1) Kept = {"BICONCLOSE", "BICLOSEALONE", "SICONCLOSE"};
    if (FSkin.CommonSkinData.BIKeepHUE == 1)
      Kept.insert(Kept.end(), {"BICONMAX", "BICONMIN", "BICONNORM", "BICONHELP", "SICONMAX", "SICONMIN", "SICONNORM"});
    std::vector<const TBitmap32*> KeptImages;
    // The copy's bytes are held against the budget until the block ends.
    const TBudgetScratch Copy(*FBudget, BitmapBytes(FSkin.MasterBitmap));
    const TBitmap32 Unshifted = FSkin.MasterBitmap;
    ApplyToBitmap(FSkin.MasterBitmap.View(), Op);
    for (const TsMaskData& Picture : FSkin.ma) {
      if (Picture.ClassName != "GLOBALINFO" || std::find(Kept.begin(), Kept.end(), Picture.PropertyName) == Kept.end())
        continue;
      // A picture with its own bitmap is skipped below by pointer. A picture of the master bitmap
      // gets its rectangle copied back from Unshifted.
      if (Picture.Bmp) KeptImages.push_back(Picture.Bmp.get());
      else CopyRect(Unshifted, FSkin.MasterBitmap, Picture.R);
    }
    for (TacExtFileData& Image : FSkin.ExtArray)
      if (std::find(KeptImages.begin(), KeptImages.end(), Image.Bmp.get()) == KeptImages.end())
        ApplyToBitmap(Image.Bmp->View(), Op);
    ForEachStateColor(Op, false);
    ForPaletteAndShadow(Op);
  }

  if (FSaturation != 0) {
    // A saturation of 50 gives K = 127; a saturation of 200 gives 510, clamped to 255.
    const int K = std::clamp(FSaturation * 255 / 100, -255, 255);
    const auto Op = [K](TPixel32 P) { return ShiftSaturation(K, P); };
    ApplyToBitmap(FSkin.MasterBitmap.View(), Op);
    // Unlike hue, saturation changes every external image, kept glyphs included.
    for (TacExtFileData& Image : FSkin.ExtArray) ApplyToBitmap(Image.Bmp->View(), Op);
    ForEachStateColor(Op, true);
    ForPaletteAndShadow(Op);
  }

  if (FBrightness != 0) {
    const int K = PercentToWeight(std::clamp(FBrightness, -100, 100));
    const auto Op = [K](TPixel32 P) { return ScaleBrightness(P, K); };
    const TBudgetScratch Copy(*FBudget, BitmapBytes(FSkin.MasterBitmap));
    const TBitmap32 Unchanged = FSkin.MasterBitmap;
    ApplyToBitmap(FSkin.MasterBitmap.View(), Op);
    // Only the lower half of a master-bitmap picture with MaskType 1 is restored. A rectangle from
    // 0 to 40 gets rows 20 to 39 back, so brightness changes only its upper half.
    for (const TsMaskData& Picture : FSkin.ma)
      if (!Picture.Bmp && Picture.MaskType == 1)
        CopyRect(Unchanged, FSkin.MasterBitmap,
                 TRect{Picture.R.Left, Picture.R.Top + Picture.R.Height() / 2, Picture.R.Right, Picture.R.Bottom});
    for (TacExtFileData& Image : FSkin.ExtArray) ApplyToBitmap(Image.Bmp->View(), Op);
    // Brightness leaves the palette and the shadow colour alone.
    ForEachStateColor(Op, true);
  }
}
