#include "skin/frame/FormAnimationMinimize.h"

#include <algorithm>
#include <cmath>

#include "skin/frame/FormAnimation.h"
#include "skin/frame/RoundToInt.h"

namespace {

constexpr int FullAlpha = 255;
// A task bar's frame may stick out of the screen by up to this much on the left.
constexpr int TaskBarOverhang = 4;
// Sums of a fractional BlendStep miss 0 or the start alpha by rounding dust; within this
// they count as reached, so the animation neither takes an extra tick nor shows a step the
// rules do not have.
constexpr double AlphaDust = 1e-6;

int CentreX(const TRect& R) { return static_cast<int>((std::int64_t{R.Left} + R.Right) / 2); }
int CentreY(const TRect& R) { return static_cast<int>((std::int64_t{R.Top} + R.Bottom) / 2); }

// The saved picture at the current size, centred in AlphaBmp, and the cover placed so that
// the picture lands on the current rectangle.
void Place(const TacMinTimerData& Data, TMinTick& Tick) {
  const int FullWidth = Data.RectFrom.Width();
  const int FullHeight = Data.RectFrom.Height();
  // The picture never grows beyond the bitmap it is drawn into.
  const int Width = std::clamp(RoundToInt(Data.CurRight - Data.CurLeft), 0, std::max(0, FullWidth));
  const int Height = std::clamp(RoundToInt(Data.CurBottom - Data.CurTop), 0, std::max(0, FullHeight));
  const int X = (FullWidth - Width) / 2;
  const int Y = (FullHeight - Height) / 2;
  Tick.Picture = Bounds(X, Y, Width, Height);
  const int CentreX = RoundToInt((Data.CurLeft + Data.CurRight) / 2);
  const int CentreY = RoundToInt((Data.CurTop + Data.CurBottom) / 2);
  Tick.ScreenRect = Bounds(CentreX - Width / 2, CentreY - Height / 2, Width, Height);
  Tick.CoverTopLeft = {Tick.ScreenRect.Left - X, Tick.ScreenRect.Top - Y};
}

}  // namespace

TTaskBarSide TaskBarPosition(const TRect& TaskBar) {
  if (TaskBar.Top != 0) return TaskBar.Left >= -TaskBarOverhang && TaskBar.Left <= 0 ? tbBottom : tbRight;
  if (TaskBar.Left != 0) return tbRight;
  return TaskBar.Width() > TaskBar.Height() ? tbTop : tbLeft;
}

TRectTo GetRectTo(const TMinTarget& Target, int XFrom, int YFrom) {
  TRectTo To;
  if (!Target.HasTaskBar) return To;
  if (!Target.Composition && !Target.ButtonRect.IsEmpty()) {
    To.Rect = Target.ButtonRect;
    return To;
  }
  const TRect& Bar = Target.TaskBar;
  To.TBPosition = TaskBarPosition(Bar);
  TPoint Point;
  switch (To.TBPosition) {
    case tbLeft:
      Point = {Bar.Right, YFrom};
      break;
    case tbRight:
      Point = {Bar.Left, YFrom};
      break;
    case tbTop:
      Point = {XFrom, Bar.Bottom};
      break;
    default:
      Point = {XFrom, Bar.Top};
      break;
  }
  To.Rect = {Point.X, Point.Y, Point.X, Point.Y};
  return To;
}

int AlphaFrom(int FormAlpha, int Time, bool VistaWithoutComposition) {
  const int Alpha = FormAlpha < 0 ? FullAlpha : std::min(FormAlpha, FullAlpha);
  return Time > FormAnimInterval && !VistaWithoutComposition ? Alpha / 4 : Alpha;
}

void InitData(TacMinTimerData& Data, const TMinInit& Init, bool Created) {
  const int Start = AlphaFrom(Init.FormAlpha, Init.Time, Init.VistaWithoutComposition);
  if (Created) {
    Data = TacMinTimerData{};
    Data.CurrentAlpha = Start;
  }
  Data.StepCount = std::max(1, Init.Time / FormAnimInterval);
  Data.AlphaOrigin = static_cast<std::uint8_t>(Start);
  if (!(Data.Minimized && Data.CurrentAlpha <= 0)) {
    Data.RectFrom = Init.FormRect;
    Data.XFrom = CentreX(Data.RectFrom);
    Data.YFrom = CentreY(Data.RectFrom);
    const TRectTo To = GetRectTo(Init.Target, Data.XFrom, Data.YFrom);
    Data.RectTo = To.Rect;
    Data.TBPosition = To.TBPosition;
    Data.XTo = CentreX(Data.RectTo);
    Data.YTo = CentreY(Data.RectTo);
    Data.DeltaX = (static_cast<double>(Data.XTo) - Data.XFrom) / Data.StepCount;
    Data.DeltaY = (static_cast<double>(Data.YTo) - Data.YFrom) / Data.StepCount;
    Data.DeltaW = (static_cast<double>(Data.RectFrom.Width()) - Data.RectTo.Width()) / (2.0 * Data.StepCount);
    Data.DeltaH =
        (static_cast<double>(Data.RectFrom.Height()) - Data.RectTo.Height()) / (2.0 * Data.StepCount);
    Data.AlphaTo = 0;
    Data.CurLeft = Data.RectFrom.Left;
    Data.CurTop = Data.RectFrom.Top;
    Data.CurRight = Data.RectFrom.Right;
    Data.CurBottom = Data.RectFrom.Bottom;
  }
  Data.BlendStep = (static_cast<double>(Start) - Data.AlphaTo) / std::max(1, Data.StepCount - 1);
}

TMinTick TimeHandler(TacMinTimerData& Data, bool RestorePending, bool MinimizePending) {
  // A request during the animation turns it round where it stands.
  if (!Data.Minimized) {
    if (RestorePending) Data.Minimized = true;
  } else if (MinimizePending) {
    Data.Minimized = false;
  }

  TMinTick Tick;
  if (!Data.Minimized) {
    Data.CurLeft += Data.DeltaX + Data.DeltaW;
    Data.CurRight += Data.DeltaX - Data.DeltaW;
    Data.CurTop += Data.DeltaY + Data.DeltaH;
    Data.CurBottom += Data.DeltaY - Data.DeltaH;
    // Without a step (a start alpha of 0) the copy is already invisible: the end.
    Data.CurrentAlpha = Data.BlendStep > 0 ? std::max(0.0, Data.CurrentAlpha - Data.BlendStep) : 0.0;
    if (Data.CurrentAlpha <= AlphaDust) {
      Data.CurrentAlpha = 0;
      Data.Minimized = true;
      Tick.Stop = true;
      Tick.Minimized = true;
      return Tick;
    }
  } else {
    Data.CurLeft -= Data.DeltaX + Data.DeltaW;
    Data.CurRight -= Data.DeltaX - Data.DeltaW;
    Data.CurTop -= Data.DeltaY + Data.DeltaH;
    Data.CurBottom -= Data.DeltaY - Data.DeltaH;
    Data.CurrentAlpha = std::min<double>(FullAlpha, Data.CurrentAlpha + Data.BlendStep);
    if (Data.CurrentAlpha >= Data.AlphaOrigin - AlphaDust) {
      Data.CurrentAlpha = Data.AlphaOrigin;
      Tick.Stop = true;
      Tick.Restored = true;
      Tick.Alpha = Data.AlphaOrigin;
      Tick.Picture = {0, 0, Data.RectFrom.Width(), Data.RectFrom.Height()};
      Tick.ScreenRect = Data.RectFrom;
      Tick.CoverTopLeft = {Data.RectFrom.Left, Data.RectFrom.Top};
      return Tick;
    }
  }
  Tick.Alpha = std::clamp(RoundToInt(Data.CurrentAlpha), 0, FullAlpha);
  Place(Data, Tick);
  return Tick;
}
