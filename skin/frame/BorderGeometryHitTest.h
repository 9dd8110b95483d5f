// What a point over a form's border window is (Ex_WMNCHitTest without the windows), and
// what the border window itself answers to WM_NCHITTEST. Coordinates are the border
// window's, that is the picture's. Bands are half-open like those of FrameHitCode.h.
// Portable.
#pragma once

#include <span>

#include "gfx/Geometry.h"
#include "skin/frame/FrameHitCode.h"

// The system's codes the frame hit test has no name for.
constexpr TFrameHitCode hcTransparent = static_cast<TFrameHitCode>(-1);  // HTTRANSPARENT
constexpr TFrameHitCode hcMenu = static_cast<TFrameHitCode>(5);          // HTMENU
// Not a system code: the border window answers it so that the system does nothing itself.
constexpr TFrameHitCode hcNoAction = static_cast<TFrameHitCode>(19);

// A caption button in the border window's coordinates, with the code it answers.
struct TBorderButton {
  TRect Rect;
  TFrameHitCode Code = hcCaption;
};

struct TBorderHitInput {
  int PictureWidth = 0, PictureHeight = 0;
  TRect Shadow;  // FormShadowSize: widths Left, Top, Right, Bottom
  int ExDrawMode = 0;
  int SysFrameWidth = 0;  // mode 1: the width of a sizing band
  int ExBorderWidth = 4;  // mode 0: the bands are max(ExBorderWidth, 6) wide
  // Mode 1: how far each sizing edge moves out into the shadow (ALIGNOFFSET…).
  int ExShadowOffs = 0, ExShadowOffsR = 0, ExShadowOffsT = 0, ExShadowOffsB = 0;
  int CaptionHeight = 0;  // the title as drawn (the border form's CaptionHeight)
  int MenuHeight = 0;     // a menu line below the title
  TRect IconRect;         // the title icon; empty when none
  std::span<const TBorderButton> Buttons;
  TRect Grip;  // the size grip; empty when none
  bool Sizeable = false;
  bool Maximized = false;
  bool Enabled = true;
};

// The sizing bands in force: the rectangle they lie in (Outer) and the one they surround
// (Inner); a point of Outer that is not in Inner is on an edge. Empty when the form cannot
// be sized there.
struct TSizingBands {
  TRect Outer;
  TRect Inner;
};
TSizingBands BorderSizingBands(const TBorderHitInput& Input);

// The code of Point: hcTransparent for a disabled form and over the shadow; caption buttons;
// sizing edges (sizeable, not maximised forms; corners where two bands meet); in the title
// band hcSysMenu over the icon, else hcCaption; hcMenu in the menu line; hcBottomRight on
// the grip; anything else on the frame hcNoAction.
TFrameHitCode BorderHitCode(const TBorderHitInput& Input, TPoint Point);

// The border window's own WM_NCHITTEST answer: HTTRANSPARENT where the frame has nothing
// (so clicks on the shadow reach the windows beneath), else hcNoAction; the form's window
// then works out the code from the forwarded mouse message.
TFrameHitCode BorderWindowHitTest(const TBorderHitInput& Input, TPoint Point);
