#include "skin/frame/FormAnimation.h"

#include <algorithm>
#include <cmath>

#include "skin/frame/RoundToInt.h"

namespace {

constexpr int FullAlpha = 255;
// The zoom of TacAnimType::atAero: the picture starts (or ends) 1/32 of its size in on every side.
constexpr double AeroInsetPart = 32;

int ClampAlpha(int Alpha) { return std::clamp(Alpha, 0, FullAlpha); }

}  // namespace

int FormAnimSteps(int Time) { return std::max(0, Time / FormAnimInterval); }

int ShowStartAlpha(int Alpha, int StepCount) { return StepCount < 1 ? ClampAlpha(Alpha) : 0; }

TRect AeroZoomRect(int Width, int Height, int StepCount, int Index) {
  if (StepCount < 1) return {0, 0, Width, Height};
  Index = std::clamp(Index, 0, StepCount);
  const double Left = Width / AeroInsetPart * (StepCount - Index) / StepCount;
  const double Top = Height / AeroInsetPart * (StepCount - Index) / StepCount;
  // Both edges from one rounded inset, so the picture stays centred.
  const int L = RoundToInt(Left);
  const int T = RoundToInt(Top);
  return {L, T, Width - L, Height - T};
}

TShowStep ShowAnimationStep(int Width, int Height, int Alpha, TacAnimType Mode, int StepCount, int Index) {
  Alpha = ClampAlpha(Alpha);
  Width = std::max(0, Width);
  Height = std::max(0, Height);
  TShowStep Step;
  if (StepCount < 1) {
    Step.Alpha = Alpha;
    Step.Rect = {0, 0, Width, Height};
    return Step;
  }
  Index = std::clamp(Index, 0, StepCount);
  // alpha := min(Alpha, alpha + Alpha / n), from 0: after step Index it is (Index + 1) steps up.
  Step.Alpha = RoundToInt(std::min<double>(Alpha, static_cast<double>(Alpha) * (Index + 1) / StepCount));
  switch (Mode) {
    case TacAnimType::atAero:
      Step.Rect = AeroZoomRect(Width, Height, StepCount, Index);
      break;
    case TacAnimType::atDropDown: {
      // dx, dy start at half the size and halve after each step; before the first step the
      // rectangle is empty (width − width).
      const double Dx = std::ldexp(static_cast<double>(Width), -Index);
      const double Dy = std::ldexp(static_cast<double>(Height), -Index);
      Step.Rect = {0, 0, RoundToInt(Width - Dx), RoundToInt(Height - Dy)};
      break;
    }
    case TacAnimType::atFading:
    default:
      Step.Rect = {0, 0, Width, Height};
      break;
  }
  return Step;
}

TacHideTimerData Anim_Init(int Width, int Height, int Alpha, TacAnimType Mode, int StepCount) {
  TacHideTimerData Data;
  Data.Width = std::max(0, Width);
  Data.Height = std::max(0, Height);
  Data.StartBlendValue = ClampAlpha(Alpha);
  Data.StepCount = std::max(0, StepCount);
  Data.AnimType = Mode;
  Data.Trans = Data.StartBlendValue;
  Data.r = Data.Width;
  Data.b = Data.Height;
  if (Data.StepCount > 0) {
    Data.p = static_cast<double>(Data.StartBlendValue) / Data.StepCount;
    if (Mode == TacAnimType::atAero) {
      Data.dx = -Data.Width / (AeroInsetPart * Data.StepCount);
      Data.dy = -Data.Height / (AeroInsetPart * Data.StepCount);
    }
  }
  return Data;
}

THideTick Anim_DoNext(TacHideTimerData& Data) {
  THideTick Tick;
  // Without steps there is nothing to show: the cover goes at once.
  if (Data.StepCount < 1 || Data.i > Data.StepCount) {
    Tick.Finished = true;
    return Tick;
  }
  Data.Trans = std::max(0.0, Data.Trans - Data.p);
  Tick.Alpha = RoundToInt(Data.Trans);
  if (Data.AnimType == TacAnimType::atAero) {
    Tick.Rect = {RoundToInt(Data.l), RoundToInt(Data.t), RoundToInt(Data.r), RoundToInt(Data.b)};
    // dx and dy are negative: every edge moves inwards.
    Data.l -= Data.dx;
    Data.t -= Data.dy;
    Data.r += Data.dx;
    Data.b += Data.dy;
  } else {
    Tick.Rect = {0, 0, Data.Width, Data.Height};
  }
  ++Data.i;
  return Tick;
}
