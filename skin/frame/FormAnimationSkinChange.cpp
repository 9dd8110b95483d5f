#include "skin/frame/FormAnimationSkinChange.h"

#include <algorithm>

#include "skin/frame/FormAnimation.h"

namespace {

constexpr int FullAlpha = 255;
// The old picture fades three times as fast as the new one rises, over the last third.
constexpr int OldFadeSpeed = 3;

}  // namespace

int SkinChangeSteps(int Time) { return FormAnimSteps(Time); }

TSkinChangeStep SkinChangeStep(int Width, int Height, int Alpha, bool Zoom, int StepCount, int Index) {
  // The rising alpha is the show animation's; a step count of 0 (a zero duration, as when
  // the form paints no frame of its own) must not divide Alpha by it.
  const TShowStep Show = ShowAnimationStep(Width, Height, Alpha, Zoom ? TacAnimType::atAero : TacAnimType::atFading, StepCount, Index);
  TSkinChangeStep Step;
  Step.NewAlpha = Show.Alpha;
  Step.Rect = Show.Rect;
  const int Final = std::clamp(Alpha, 0, FullAlpha);
  Step.OldAlpha = std::min(FullAlpha, std::max(0, OldFadeSpeed * (Final - Step.NewAlpha)));
  return Step;
}
