// TacMoveTimer: blend on moving. While a form is dragged by its caption (the drag itself is
// the system's), a 12 ms timer fades the form, or its border window, from its own opacity
// towards the blend value; the timer stops once the value is reached. Win32.
#pragma once

#include <windows.h>

#include <functional>

#include "framework/Timer.h"
#include "skin/frame/FormAnimationMoving.h"

class TacMoveTimer {
 public:
  // Shows an opacity on the form or its border window.
  using TApplyAlpha = std::function<void(BYTE Alpha)>;

  // Starts at once: the first tick shows FormAlpha.
  TacMoveTimer(int FormAlpha, int BlendValue, int Time, TApplyAlpha Apply);
  TacMoveTimer(const TacMoveTimer&) = delete;
  TacMoveTimer& operator=(const TacMoveTimer&) = delete;

  // The opacity shown last.
  BYTE Alpha() const { return FAlpha; }
  // Still fading.
  bool Enabled() const { return FTimer.Enabled(); }

 private:
  TMoveBlend FBlend;
  TApplyAlpha FApply;
  TTimer FTimer;
  BYTE FAlpha;

  void TimeHandler();
};
