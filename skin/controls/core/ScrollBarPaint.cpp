#include "skin/controls/core/ScrollBarPaint.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "gfx/ColorOps.h"
#include "gfx/PixelCopy.h"
#include "skin/render/DisabledLook.h"
#include "skin/render/MaskPaint.h"
#include "skin/render/PixelBlend.h"
#include "skin/render/PixelFill.h"
#include "skin/render/SectionPaint.h"
#include "skin/store/sSkinStore.h"

namespace {

// A button section with its reserved flag and a border mask reaches into the track as far
// as the mask is longer than this.
constexpr int ReservedMaskBase = 17;

// What painting one bar needs from the skin.
struct TBarSkin {
  const TsSkinStore& Store;
  const TScrollBarBackground& Background;
};

const TsGeneralData* SectionOf(const TsSkinStore& Store, const TacConstElementData& Element) {
  return Store.Section(Element.SkinIndex);
}

// 0 normal, 1 hot, 2 pressed; HasHot: the part has a hot look.
int PartState(const TScrollBarPaintState& State, int Part, bool HasHot) {
  if (State.PressedPart == Part) return 2;
  if (HasHot && State.Enabled && State.HotPart == Part) return 1;
  return 0;
}

// A chevron of Size rows pointing along Side, LineWidth thick, centred in Rect.
void DrawArrow(TBitmapView Bitmap, const TRect& Rect, int Side, int Size, int LineWidth, TColor Color) {
  const TPixel32 Pixel = 0xFF000000u | ExchangeRedBlue(Color);
  const int CX = (Rect.Left + Rect.Right) / 2;
  const int CY = (Rect.Top + Rect.Bottom) / 2;
  for (int Step = 0; Step < Size; ++Step)
    for (int W = 0; W < std::max(1, LineWidth); ++W)
      for (const int Sign : {-1, 1}) {
        // Drawn pointing up around (0, 0), then turned to Side.
        const int U = Sign * Step;
        const int V = Step - Size / 2 + W;
        int X = U, Y = V;
        if (Side == sdBottom) Y = -V;
        if (Side == sdLeft) X = V, Y = U;
        if (Side == sdRight) X = -V, Y = U;
        X += CX;
        Y += CY;
        if (X >= 0 && Y >= 0 && X < Bitmap.Width && Y < Bitmap.Height) Bitmap.Row(Y)[X] = Pixel;
      }
}

void PaintElement(const TBarSkin& Skin, const TacConstElementData& Element, int State, TBitmapView Bitmap,
                  const TCacheInfo& Parent, TPoint Offset, const TRect& Rect) {
  const TsGeneralData* Section = SectionOf(Skin.Store, Element);
  if (!Section) return;
  const int States = std::max(1, Section->States);
  PaintSectionByIndex(&Skin.Store, Element.SkinIndex,
                      {.Bitmap = Bitmap,
                       .Rect = Rect,
                       .Parent = Parent,
                       .Offset = Offset,
                       .State = std::min(State, States - 1),
                       .HotTexture = Element.BGIndex[1],
                       .Texture = Element.BGIndex[0],
                       .BorderIndex = Element.MaskIndex});
}

void PaintGlyph(const TBarSkin& Skin, const TacConstElementData& Element, int State, TBitmapView Bitmap,
                const TRect& Rect) {
  const TsMaskData* Found = Skin.Store.Mask(Element.GlyphIndex);
  if (!Found) return;
  const TsMaskData& Glyph = *Found;
  const TPoint At{Rect.Left + (Rect.Width() - Glyph.Width) / 2,
                  Rect.Top + (Rect.Height() - Glyph.Height) / 2};
  TCacheInfo Behind;
  Behind.Bmp = Bitmap;
  Behind.Ready = true;
  PaintStateImage(Bitmap, At, std::min(State, std::max(0, Glyph.ImageCount - 1)), Behind, Glyph,
                  Skin.Store.MasterBitmap().View(), 1);
}

// A rectangle From..To along a bar Thick thick.
TRect AlongBar(bool Vertical, int Thick, int From, int To) {
  return Vertical ? TRect{0, From, Thick, To} : TRect{From, 0, To, Thick};
}

// Where the first (Which 0) or second arrow button lies along a bar L long with arrows B
// long: each takes half of a bar too short for both. A button section with its reserved flag
// and a border mask reaches into the track as far as the mask is longer than 17.
std::pair<int, int> ArrowSpan(const TsSkinStore& Store, const TacConstElementData& Button, bool Vertical,
                              int Which, int L, int B) {
  const bool Short = 2 * B >= L;
  int From = Which == 0 ? 0 : (Short ? L / 2 : L - B);
  int To = Which == 0 ? (Short ? L / 2 : B) : L;
  const TsGeneralData* Section = SectionOf(Store, Button);
  const TsMaskData* Mask = Store.Mask(Button.MaskIndex);
  if (Section && Section->ReservedBoolean && Mask) {
    const int Grow = (Vertical ? Mask->Height : Mask->Width) - ReservedMaskBase;
    if (Grow > 0) {
      if (Which == 0)
        To = std::min(To + Grow, L);
      else
        From = std::max(From - Grow, 0);
    }
  }
  return {From, To};
}

// What an arrow button is drawn with besides its section.
struct TArrowLook {
  int Side = sdTop;
  int State = 0;
  int ArrowSize = 5;
  int ShiftOnPress = 0;
};

// One arrow button over Place of the bar's picture Track: in a picture of its own, over
// the track, then copied back.
void PaintArrowButton(const TBarSkin& Skin, const TacConstElementData& Button, const TArrowLook& Look,
                      TBitmapView Track, const TRect& Place) {
  TBitmap32 Picture(Place.Width(), Place.Height());
  const TBitmapView View = Picture.View();
  const TRect Whole{0, 0, Place.Width(), Place.Height()};
  TCacheInfo Behind;
  Behind.Bmp = Track;
  Behind.Ready = true;
  CopyPixelRect(View, {0, 0}, Track, Place);
  PaintElement(Skin, Button, Look.State, View, Behind, {Place.Left, Place.Top}, Whole);
  if (Skin.Store.Mask(Button.GlyphIndex)) {
    PaintGlyph(Skin, Button, Look.State, View, Whole);
  } else if (const TsGeneralData* Section = SectionOf(Skin.Store, Button)) {
    const int Moved = Look.State > 1 ? Look.ShiftOnPress : 0;
    DrawArrow(View, Whole.Offset(Moved, Moved), Look.Side, Look.ArrowSize,
              Skin.Store.CommonSkinData().ArrowLineWidth,
              Section->Props[static_cast<std::size_t>(std::min(Look.State, 2))].FontColor.Color);
  }
  CopyPixelRect(Track, {Place.Left, Place.Top}, View, Whole);
}

// A disabled bar's picture mixed into what lies behind it.
void FadeDisabled(const TScrollBarBackground& Background, TBitmapView View) {
  const TCacheInfo& Parent = Background.Parent;
  if (Parent.Ready && !Parent.Bmp.Empty()) {
    const int SX = Parent.X + Background.Offset.X;
    const int SY = Parent.Y + Background.Offset.Y;
    BlendBitmapsKeyed(View, 0, 0, clFuchsia, DisabledFadeWeight,
                      {SX, SY, SX + View.Width - 1, SY + View.Height - 1}, Parent.Bmp);
  } else {
    FadeRectToColor(View, {0, 0, View.Width, View.Height}, 60, Parent.FillColor);
  }
}

}  // namespace

bool CanPaintScrollBar(const TsSkinStore& Store, bool Vertical, int Width, int Height) {
  const int Length = Vertical ? Height : Width;
  const int Thickness = Vertical ? Width : Height;
  return SectionOf(Store, Store.ConstData().Scrolls[Vertical ? 1 : 0]) && Length > 1 && Thickness > 0;
}

void PaintScrollBar(TBitmapView Bitmap, const TsSkinStore& Store, const TScrollBarBackground& Background,
                    const TScrollBarPaintState& State) {
  const bool V = State.Vertical;
  if (!CanPaintScrollBar(Store, V, Bitmap.Width, Bitmap.Height)) return;
  const TConstantSkinData& Const = Store.ConstData();
  const TacConstElementData& Before = Const.Scrolls[V ? 1 : 0];
  const TacConstElementData& After = Const.Scrolls[V ? 3 : 2];
  const int L = V ? Bitmap.Height : Bitmap.Width;
  const int Thick = V ? Bitmap.Width : Bitmap.Height;
  const int B = State.ArrowLength;
  const TThumb& Thumb = State.Thumb;
  const TBarSkin Skin{Store, Background};
  const auto Along = [&](int From, int To) { return AlongBar(V, Thick, From, To); };
  const auto Paint = [&](const TacConstElementData& Element, int PaintState, const TRect& R) {
    PaintElement(Skin, Element, PaintState, Bitmap, Background.Parent, Background.Offset, R);
  };
  if (2 * B < L) {
    const int Middle = std::clamp(Thumb.Start + Thumb.Length / 2, 0, L);
    Paint(Before, PartState(State, sbpPageUp, false), Along(0, Middle));
    Paint(After, PartState(State, sbpPageDown, false), Along(Middle, L));
  } else {
    Paint(Before, 0, Along(0, L / 2));
    Paint(After, 0, Along(L / 2, L));
  }

  // Arrow buttons, each composed over the track.
  TArrowLook Look;
  Look.ArrowSize = State.ArrowSize;
  Look.ShiftOnPress = State.ShiftOnPress;
  for (const int Which : {0, 1}) {
    Look.Side = V ? (Which == 0 ? sdTop : sdBottom) : (Which == 0 ? sdLeft : sdRight);
    Look.State = PartState(State, Which == 0 ? sbpLineUp : sbpLineDown, true);
    const TacConstElementData& Button = Const.ScrollBtns[static_cast<std::size_t>(Look.Side)];
    const auto [From, To] = ArrowSpan(Store, Button, V, Which, L, B);
    if (To > From) PaintArrowButton(Skin, Button, Look, Bitmap, Along(From, To));
  }

  // The thumb, unless the page covers the whole range. The window keeps the page unsigned.
  const int Track = L - 2 * B;
  const long long Span = static_cast<long long>(State.Scroll.Max) - State.Scroll.Min;
  const long long Page = static_cast<unsigned>(State.Scroll.Page);
  if (State.Enabled && Thumb.Length > 0 && Page <= Span && Track > 0) {
    const TacConstElementData& Slider = Const.Sliders[V ? 1 : 0];
    const TRect R = Along(Thumb.Start, Thumb.Start + Thumb.Length);
    const int ThumbState = PartState(State, sbpThumbTrack, true);
    Paint(Slider, ThumbState, R);
    PaintGlyph(Skin, Slider, ThumbState, Bitmap, R);
  }

  if (!State.Enabled) FadeDisabled(Background, Bitmap);
}
