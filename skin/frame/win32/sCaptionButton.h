// TsCaptionButton: one caption button of a skinned frame, with the animation that fades its
// hot and pressed looks in and out over it. Win32.
#pragma once

#include <memory>

#include "gfx/Geometry.h"
#include "skin/frame/win32/acSBAnimation.h"
#include "skin/store/sSkinData.h"

struct TsCaptionButton {
  int cpState = 0;   // 0 normal, 1 hot, 2 pressed
  TRect cpRect;      // window coordinates, those of the frame's cached picture
  int cpHitCode = 0;  // 20 close, 9 maximise, 8 minimise
  std::unique_ptr<TacSBAnimation> cpTimer;  // made on first need
  TacTitleGlyph cpGlyphType = tgNone;
};
