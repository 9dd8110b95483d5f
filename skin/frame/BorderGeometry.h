// Where things lie when a form's frame is drawn by its border window (extended borders):
// the border window's picture, its place relative to the form, the client area inside the
// picture, and the caption buttons' vertical placement. The form's own window keeps the
// system's frame (width b) and caption (height c); the picture replaces them by the skin's
// borders and title and adds the shadow around. Portable.
#pragma once

#include "gfx/Geometry.h"

// The form and the skin values the geometry depends on. Skin values come scaled by the
// manager's scale.
struct TBorderGeometryInput {
  int FormWidth = 0, FormHeight = 0;  // the form's window
  int SysFrameWidth = 0;              // b: the system frame of the form's style
  int SysCaptionHeight = 0;           // c: the system caption (0 without one)
  bool HasCaption = true;
  bool Maximized = false;
  int ExBorderWidth = 4;
  int ExTitleHeight = 30;  // 30 when ≤ 0
  int ExMaxHeight = 0;     // ExTitleHeight when ≤ 0
  int ExCenterOffs = 0;
  int BITopMargin = 0;
  TRect Shadow;  // FormShadowSize: the shadow's widths as Left, Top, Right, Bottom
};

struct TBorderGeometry {
  int BorderWidth = 0;    // the provider's BorderWidth(true): left, right and bottom borders
  int BorderHeight = 0;   // the provider's BorderHeight(true): the title covers the top
  int CaptionHeight = 0;  // the provider's CaptionHeight(true): the title as drawn
  int PictureWidth = 0;   // CaptionWidth of the border window's picture
  int PictureHeight = 0;
  int OffsetX = 0;           // the border window stands this far left of the form ...
  int OffsetY = 0;           // ... and this far above it
  TPoint ClientOrigin;       // the client area's top-left corner inside the picture
  TRect FrameRect;           // the frame without the shadow, inside the picture
  int ButtonsTopMargin = 0;  // caption buttons' top margin inside the picture
  int VCenter = 0;           // centre line of the title elements inside the picture
  int IconShift = 0;         // maximised with a different title height: the icon moves down by this
};

// The geometry of Input. Sizes that come out below 0 (a form smaller than its own frame)
// are 0; sums are taken in 64 bits and clamped, so no value of a skin overflows them.
TBorderGeometry CalcBorderGeometry(const TBorderGeometryInput& Input);

// Where the border window goes for a form whose window's top-left corner is FormTopLeft.
TPoint BorderWindowPos(const TBorderGeometry& Geometry, TPoint FormTopLeft);
