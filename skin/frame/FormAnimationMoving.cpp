#include "skin/frame/FormAnimationMoving.h"

#include <algorithm>

#include "skin/frame/RoundToInt.h"

TMoveBlend StartMoveBlend(int FormAlpha, int BlendValue, int Time) {
  TMoveBlend Blend;
  Blend.CurrentBlendValue = FormAlpha;
  Blend.BlendValue = BlendValue;
  const double Difference = 255.0 - BlendValue;
  Blend.BlendStep = Time < 13 ? Difference : Difference / (Time / 12.0);
  return Blend;
}

int MoveBlendTick(TMoveBlend& Blend) {
  const int Shown = std::clamp(RoundToInt(Blend.CurrentBlendValue), 0, 255);
  if (Blend.CurrentBlendValue > Blend.BlendValue) Blend.CurrentBlendValue -= Blend.BlendStep;
  return Shown;
}
