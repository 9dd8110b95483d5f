// TacHideTimer: the hide animation. A layered copy of the form that has just been hidden
// fades out (and shrinks, for atAero) on 12 ms ticks; after the last step the copy is freed
// and the timer parks: it stays, disabled and without a handler, for the next hide. One
// instance, owned by the application, made on first use. Win32.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "framework/Component.h"
#include "framework/DibSection.h"
#include "framework/Timer.h"
#include "skin/frame/win32/acGlowForm.h"
#include "skin/store/ManagerOptions.h"

class TacHideTimer : public TComponent {
 public:
  explicit TacHideTimer(TComponent* AOwner);
  ~TacHideTimer() override;

  // Ticks run: a hide animation is under way.
  bool Enabled() const { return FTimer.Enabled(); }
  // The cover of the running (or last, until freed) hide animation.
  HWND CoverWindow() const { return FCover ? FCover->Handle() : nullptr; }

 private:
  friend void RunHideAnimation(std::unique_ptr<TacGlowForm> Cover, std::optional<TDibSection> Picture, int Time,
                               HWND FormWindow, TacAnimType Mode, int Alpha);
  TTimer FTimer;
  std::unique_ptr<TacGlowForm> FCover;
  std::optional<TDibSection> FSrcBmp;
  std::optional<TDibSection> FDstBmp;
  struct TState;
  std::unique_ptr<TState> FState;  // the stepping fields
  bool InHandler = false;

  void OnTimerProc();
  void Park();
};

// The application's hide timer; null before the first hide animation or after the
// application has gone.
TacHideTimer* HideTimer();

// Fades Cover, which shows Picture (premultiplied) over FormWindow's place, out in
// Time div 12 steps (atAero also shrinks it). A cover still held from an earlier
// hide is freed first. With no steps, cover and picture are freed at once.
void RunHideAnimation(std::unique_ptr<TacGlowForm> Cover, std::optional<TDibSection> Picture, int Time,
                      HWND FormWindow, TacAnimType Mode, int Alpha);
