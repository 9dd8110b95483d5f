// The arithmetic of blend on moving: while a form is dragged by its caption it fades from
// its own opacity towards the blend value, one step per 12 ms tick, so that what lies
// beneath shows through during the move. Portable.
#pragma once

struct TMoveBlend {
  double CurrentBlendValue = 255;
  double BlendStep = 0;
  int BlendValue = 255;  // the opacity aimed at
};

// A blend of Time milliseconds from FormAlpha towards BlendValue: each step is
// (255 − BlendValue) / (Time / 12), the whole difference at once when Time is below 13.
TMoveBlend StartMoveBlend(int FormAlpha, int BlendValue, int Time);

// One tick: the opacity to show now (the current value rounded, halves to even, within
// 0..255); then, while the value is above the blend value, it is lowered by a step (the last
// may fall below the blend value by less than a step).
int MoveBlendTick(TMoveBlend& Blend);

// The value has reached the blend value: further ticks show the same opacity.
inline bool MoveBlendArrived(const TMoveBlend& Blend) { return Blend.CurrentBlendValue <= Blend.BlendValue; }
