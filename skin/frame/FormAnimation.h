// The arithmetic of a form's show and hide animations: how many steps a duration makes,
// and for each step the cover's constant alpha and where the form's picture is drawn inside
// it. The Win32 side captures the picture, makes the layered cover, and for every step
// stretches the picture into the given rectangle and calls UpdateLayeredWindow with the
// given alpha. Alphas are rounded to the nearest integer, halves to even; rectangles are in
// the picture's coordinates. Portable.
#pragma once

#include "gfx/Geometry.h"
#include "skin/store/ManagerOptions.h"

// Timer period of every form animation, in milliseconds.
constexpr int FormAnimInterval = 12;

// The steps of an animation of Time milliseconds: Time div 12; 0 for a duration below one
// period (also a negative one), which means the picture is shown or removed at once.
int FormAnimSteps(int Time);

// ---- Showing (AnimShowForm)

// The cover's alpha before the first step: the full Alpha when there are no steps (the
// picture is simply there), else 0.
int ShowStartAlpha(int Alpha, int StepCount);

struct TShowStep {
  int Alpha = 0;  // the cover's constant alpha
  TRect Rect;     // where the picture is drawn (stretched); empty: nothing is drawn
};

// Step Index (0 .. StepCount) of the show animation of a picture of Width x Height at final
// opacity Alpha (0..255): the alpha rises by Alpha / StepCount per step up to Alpha; the
// rectangle is the whole picture (atFading), an inset of width/32, height/32 on each side
// narrowing to nothing at the last step (atAero), or, from empty, a rectangle at the
// top-left corner whose right and bottom edges stand at width − width/2^Index and
// height − height/2^Index (atDropDown). After the last step the caller shows the whole
// picture at Alpha. A StepCount below 1 has no steps: the answer is the final look.
TShowStep ShowAnimationStep(int Width, int Height, int Alpha, TacAnimType Mode, int StepCount, int Index);

// The atAero rectangle on the way from an inset of Width/32, Height/32 on each side (Index 0)
// to the whole picture (Index = StepCount), centred; also the skin change's zoom.
TRect AeroZoomRect(int Width, int Height, int StepCount, int Index);

// ---- Hiding (RunHideAnimation and the hide timer's ticks)

// The stepping fields of the hide timer (TacHideTimer).
struct TacHideTimerData {
  double Trans = 0;                   // current alpha
  double p = 0;                       // alpha step
  double dx = 0;                      // atAero: change of every vertical edge per tick (negative: inwards)
  double dy = 0;                      // atAero: change of every horizontal edge per tick
  double l = 0, t = 0, r = 0, b = 0;  // current picture rectangle
  int i = 0;                          // ticks done
  int StartBlendValue = 0;
  int StepCount = 0;
  TacAnimType AnimType = TacAnimType::atFading;
  int Width = 0, Height = 0;  // the picture's size
};

// Anim_Init for a picture of Width x Height shown at Alpha (0..255) and StepCount steps
// (FormAnimSteps of the hide time; with 0 the cover is freed at once and no tick comes).
TacHideTimerData Anim_Init(int Width, int Height, int Alpha, TacAnimType Mode, int StepCount);

struct THideTick {
  bool Finished = false;  // all steps done: call the event once, park the timer, free the cover
  int Alpha = 0;          // the cover's alpha for this tick
  TRect Rect;             // where the picture is drawn: the whole picture except for atAero
};

// One tick of the hide timer (OnTimerProc / Anim_DoNext): while i ≤ StepCount the alpha
// falls by p (not below 0), atAero draws at the current rectangle and then moves every edge
// inwards; then i + 1. Once i has passed StepCount the answer is Finished.
THideTick Anim_DoNext(TacHideTimerData& Data);
