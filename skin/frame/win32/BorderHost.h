// TBorderHost: what a border window (TacBorderForm) needs of the frame it carries, and all it
// may reach of it: the form, the geometry, the picture, the hit codes, and word that the
// mouse has left the frame's elements. Win32, main thread only.
#pragma once

#include <windows.h>

#include "framework/DibSection.h"
#include "skin/frame/BorderGeometry.h"
#include "skin/frame/BorderGeometryHitTest.h"

class TBorderHost {
 public:
  // The form whose frame the border window carries; null while it has no window.
  virtual HWND FormHandle() const = 0;
  // The border window's geometry for the form as it is now.
  virtual TBorderGeometry BorderGeometry() const = 0;
  // Paints the border window's picture (premultiplied) for Geometry.
  virtual void PaintBorderPicture(TDibSection& Picture, const TBorderGeometry& Geometry) = 0;
  // The frame element under a screen point over the border window, as the form's non-client
  // mouse messages carry it (hcTransparent where the window lets the mouse through).
  virtual TFrameHitCode BorderHitCode(POINT Screen) const = 0;
  // The border window's own answer to WM_NCHITTEST at a screen point.
  virtual TFrameHitCode BorderWindowHitTest(POINT Screen) const = 0;
  // The mouse is over none of the frame's elements any more.
  virtual void MouseLeftFrameElements() = 0;

 protected:
  ~TBorderHost() = default;
};
