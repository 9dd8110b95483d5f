// The glow around a hot control: TacGlowEffect keeps the glow picture (built once from the
// section's glow image, premultiplied) in a TacGlowForm placed around the control, whose
// constant alpha the control's fades raise and lower. GlowEffects is the registry of live
// glows: a glow ID is an index into it, -1 none; a hidden glow's slot stays empty and is not
// given to another glow while any glow lives. Win32, main thread only.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "framework/DibSection.h"
#include "gfx/Geometry.h"
#include "skin/frame/win32/acGlowForm.h"

class TsCommonData;

class TacGlowEffect {
 public:
  TacGlowEffect(TsCommonData& SkinData, int MaskIndex, int Margin);

  const int Margin;     // how far the glow picture's border pieces reach into the control
  const int MaskIndex;  // the glow image among the skin's masks
  TsCommonData& SkinData;

  HWND Handle() const { return Wnd ? Wnd->Handle() : nullptr; }
  // Makes the picture for RealRect (screen) and shows it at Alpha above Anchor; false when
  // the glow would have no area or no window could be made.
  bool Show(const TRect& RealRect, HWND Anchor, BYTE Alpha);
  void SetAlpha(BYTE Alpha);
  // The constant alpha the window shows now.
  BYTE Alpha() const { return FAlpha; }
  // The picture the window shows (premultiplied); null before Show.
  const TDibSection* Picture() const { return AlphaBmp ? &*AlphaBmp : nullptr; }

 private:
  BYTE FAlpha = 0;
  std::unique_ptr<TacGlowForm> Wnd;
  std::optional<TDibSection> AlphaBmp;

  bool CreateAlphaBmp(int Width, int Height);
};

using TacGlowEffects = std::vector<std::unique_ptr<TacGlowEffect>>;
// The live glows.
extern TacGlowEffects GlowEffects;

// Shows the glow of the control SkinData around Rect (screen coordinates) from the image
// MaskName + "0" of the section SkinIndex, just above the window Anchor, at Alpha; its glow
// ID, or -1 when no glow can be shown (no layered windows, the mouse captured, no such
// image, no area).
int ShowGlow(const TRect& Rect, int SkinIndex, const char* MaskName, TsCommonData& SkinData, HWND Anchor, BYTE Alpha,
             int Margin);
// Frees the glow GlowID at once (then -1); an invalid ID or an empty slot is ignored. The
// control's fades are the fade engine's (HideGlow).
void ReleaseGlow(int& GlowID);
void SetGlowAlpha(int GlowID, BYTE Alpha);
// The glow's window; null for an invalid ID or an empty slot.
HWND GlowWindow(int GlowID);
// The glow's constant alpha; -1 for an invalid ID or an empty slot.
int GlowAlpha(int GlowID);
// The glow's picture; null for an invalid ID or an empty slot.
const TDibSection* GlowPicture(int GlowID);
// Removes every glow (a form moved or changed its activation, the skin changed).
void ClearGlows();
