// TacThreadedTimer: the timer that drives a control's fades. Its ticks come from a 12 ms
// window-message timer of the main thread (no thread of its own, whatever the name says),
// which runs only while a fade runs, so an idle control costs nothing. It also keeps the running fade:
// its fields (TFade), the pictures it blends, and the step routine. Win32.
#pragma once

#include <functional>
#include <optional>

#include "framework/Component.h"
#include "framework/Timer.h"
#include "gfx/Bitmap32.h"
#include "skin/frame/StateFade.h"

class TsCommonData;

// A fade's step: (the control's skin state, iteration) -> the fade goes on.
using TacAnimProc = std::function<bool(TsCommonData& Data, int Iteration)>;

class TacThreadedTimer : public TComponent {
 public:
  explicit TacThreadedTimer(TComponent* AOwner);
  ~TacThreadedTimer() override;

  // The fade is running: the underlying timer ticks.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);

  TFade Fade;
  int ThreadType = 0;  // 0 a state fade, 1 a fade of the glow alone
  std::optional<TBitmap32> BmpTo;    // the new look
  std::optional<TBitmap32> BmpOut;   // what is on screen
  std::optional<TBitmap32> BmpFrom;  // the old look
  TsCommonData* AnimData = nullptr;
  TacAnimProc AnimProc;

  // Prepares a fade of Data towards NewState (the fields of StateFade.h) and enables the
  // timer at 12 ms with Step.
  void InitData(TsCommonData& Data, int StartIteration, bool HalfSpeed, int NewState, TacAnimProc Step);
  // Runs the step for the current iteration at once; when it answers false the timer stops
  // and the fade is idle.
  void TimeHandler();
  // A tick of the timer: the next iteration's step, or, past the last, the fade's end.
  void Tick();

 private:
  TTimer FTimer;
  bool FEnabled = false;
  bool Executing = false;
  bool Destroyed = false;
};
