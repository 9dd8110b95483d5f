#include "skin/frame/win32/acMoveTimer.h"

#include <utility>

#include "skin/frame/FormAnimation.h"

TacMoveTimer::TacMoveTimer(int FormAlpha, int BlendValue, int Time, TApplyAlpha Apply)
    : FBlend(StartMoveBlend(FormAlpha, BlendValue, Time)),
      FApply(std::move(Apply)),
      FTimer(nullptr),
      FAlpha(static_cast<BYTE>(FormAlpha)) {
  FTimer.SetInterval(FormAnimInterval);
  FTimer.SetOnTimer([this](TObject*) { TimeHandler(); });
  FTimer.SetEnabled(true);
}

void TacMoveTimer::TimeHandler() {
  // Once the value has arrived, this tick shows it for the last time: the timer then rests
  // until the drag ends.
  const bool Arrived = MoveBlendArrived(FBlend);
  FAlpha = static_cast<BYTE>(MoveBlendTick(FBlend));
  FApply(FAlpha);
  if (Arrived) FTimer.SetEnabled(false);
}
