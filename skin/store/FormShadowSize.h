// The widths of the shadow around a form with extended borders (FormShadowSize), from the
// skin's frame-and-shadow image. Portable.
#pragma once

#include "gfx/Geometry.h"
#include "skin/store/sSkinData.h"

// The built-in shadow templates reach this far out on every side.
constexpr int BuiltInShadowWidth = 9;

// The shadow's widths as Left, Top, Right, Bottom: nothing without extended borders; 9 on
// every side with the built-in templates (ExBorder null); with the skin's image ExContentOffs
// on every side in draw mode 1, else the image's border widths less ExContentOffs, never
// below 0 (a form inset deeper than the image's border casts no shadow on that side).
TRect FormShadowSizeOf(bool ExtendedBorders, const TsMaskData* ExBorder, int ExContentOffs, int ExDrawMode);
