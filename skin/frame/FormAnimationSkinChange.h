// The arithmetic of the fade that replaces a form's old skin by its new one: the new
// picture fades in on its cover (zoomed like atAero when asked) while, with a border
// window, the old picture's window stays opaque until the new picture is within 85 of its
// final alpha and then vanishes. The Win32 side shows both pictures as the steps say, 12 ms
// apart. Portable.
#pragma once

#include "gfx/Geometry.h"

struct TSkinChangeStep {
  int NewAlpha = 0;  // the new picture's constant alpha
  int OldAlpha = 0;  // the old border window's constant alpha
  TRect Rect;        // where the new picture is drawn in its cover
};

// The steps of a skin-change fade of Time milliseconds (Time div 12, 8 for the default 100);
// 0 below one period: the new picture is shown at once.
int SkinChangeSteps(int Time);

// Step Index (0 .. StepCount) for a new picture of Width x Height with final alpha Alpha
// (0..255): the new alpha rises by Alpha / StepCount per step up to Alpha (rounded to the
// nearest, halves to even); the old window gets min(255, max(0, 3 × (Alpha − new alpha)))
// of the alpha actually shown. With StepCount below 1 the answer is the end: the new picture
// whole at Alpha, the old one gone.
TSkinChangeStep SkinChangeStep(int Width, int Height, int Alpha, bool Zoom, int StepCount, int Index);
