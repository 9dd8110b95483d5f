// Painting a skin section into a control's picture: what shows through from the parent, the
// section's colour, texture and gradient mixed by its percentages, corner images, border and
// the control's colour effects; and the colours seen through a control. Portable: the
// control side (its skin data, the messages to its parent) gathers the inputs.
#pragma once

#include <cstdint>
#include <functional>

#include "gfx/Bitmap32.h"
#include "skin/render/CacheInfo.h"
#include "gfx/Color.h"
#include "gfx/Geometry.h"

class TsSkinStore;

// What section painting takes from a control's skin data.
struct TsSectionLook {
  const TsSkinStore* Manager = nullptr;
  int SkinIndex = -1;
  // The control's colour (a form's colour for a form) when it paints in its own colour;
  // clFuchsia when the skin's colours apply.
  TColor CustomColor = clFuchsia;
  TColor ColorTone = clNone;
  int HueOffset = 0;
  int Saturation = 0;  // percent, -100..100
};

// Where and how a section is painted: into Rect of Bitmap, over Parent's picture or colour,
// Bitmap's origin lying at Offset in the parent's picture. A caller names what it sets:
//   PaintSection(Look, {.Bitmap = Picture, .Rect = BitmapRect(Picture), .Parent = Behind, .State = 1});
struct TSectionPaint {
  TBitmapView Bitmap{};
  TRect Rect{};
  TCacheInfo Parent{};
  TPoint Offset{};
  // Held to the section's states.
  int State = 0;
  // The overlay texture of states other than 0; -1 for none.
  int HotTexture = -1;
  // The texture instead of the state's own; -1 for the state's own.
  int Texture = -1;
  // The border's transparent corner pixels show the parent's picture.
  bool ParentCorners = true;
  // PaintSectionByIndex's border item instead of the section's own; -1 for the section's own.
  int BorderIndex = -1;
};

// The whole section: background, corner images, border and the control's colour effects.
void PaintSection(const TsSectionLook& Look, const TSectionPaint& Paint);

// The background layers only, for a control.
void PaintSectionBackground(const TsSectionLook& Look, const TSectionPaint& Paint);

// The section SkinIndex of Manager for painters without a control: background, corner images
// and the border item; no colour effects.
void PaintSectionByIndex(const TsSkinStore* Manager, int SkinIndex, const TSectionPaint& Paint);

// The control's tone, hue and saturation on Bitmap, in that order, each over every pixel
// but the key clFuchsia.
void ApplyColorEffects(TBitmapView Bitmap, const TsSectionLook& Look);

// The control's tone, hue and saturation applied to one colour as they are applied to the
// pixels of its picture.
TColor EffectColor(TColor Color, const TsSectionLook& Look);

// Asks for the colour behind a control. AskAnyParent false: the parent's answer when it is
// a skinned window, else its stored colour; true: the parent is asked whatever it is.
using TParentColorQuery = std::function<TColor(bool AskAnyParent)>;

// The colour seen through a control in State (0 normal, above 0 hot). OwnColor is the
// control's own colour as RGB; it is the answer when the control is not skinned.
TColor ControlColor(const TsSectionLook& Look, int State, TColor OwnColor, const TParentColorQuery& ParentColor);

// The colour a control reports to a child asking for its background colour: the same end
// points as ControlColor, a different mix in between (BgColorQueryMix).
TColor BgColorQueryAnswer(const TsSectionLook& Look, TColor OwnColor, const TParentColorQuery& ParentColor);

// Per colour byte ((P - C) * T + C * 256) >> 8 with T the raw percent, byte 3 from P: the
// parent keeps only T/256.
constexpr TColor BgColorQueryMix(TColor Parent, TColor Color, int Transparency) {
  const auto P = static_cast<std::uint32_t>(Parent);
  const auto C = static_cast<std::uint32_t>(Color);
  std::uint32_t Result = P & 0xFF000000u;
  for (int Shift = 0; Shift < 24; Shift += 8) {
    const int PB = static_cast<int>((P >> Shift) & 0xFF);
    const int CB = static_cast<int>((C >> Shift) & 0xFF);
    Result |= static_cast<std::uint32_t>((((PB - CB) * Transparency + CB * 256) >> 8) & 0xFF) << Shift;
  }
  return static_cast<TColor>(Result);
}
