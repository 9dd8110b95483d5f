// TacMinTimer: minimising a form to the task bar and restoring it. A layered copy of the
// form's picture flies from the form's place towards the task bar, shrinking and fading out,
// while the form itself is invisible (layered at alpha 0) and the system minimises it;
// restoring flies the copy back, and only then is the form shown again. The ticks come from
// a 12 ms timer that runs only while the copy moves. A request during the flight turns it
// round where it stands. Win32.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "framework/Component.h"
#include "framework/DibSection.h"
#include "framework/Timer.h"
#include "skin/frame/FormAnimationMinimize.h"
#include "skin/frame/win32/acFormAnimation.h"
#include "skin/frame/win32/acGlowForm.h"

class TacMinTimer : public TComponent {
 public:
  // For the form FormHandle; Observer (kept by reference, may be empty) sees every step.
  TacMinTimer(TComponent* AOwner, HWND FormHandle, const TAnimationObserver& Observer);
  ~TacMinTimer() override;

  // The copy is moving.
  bool Enabled() const { return FTimer.Enabled(); }
  bool Minimizing() const { return FMinimizing; }
  bool Restoring() const { return FRestoring; }
  HWND CoverWindow() const { return AnimForm ? AnimForm->Handle() : nullptr; }
  const TacMinTimerData& Data() const { return FData; }

  // The minimise flight from the form's current place (the form is still shown): the
  // picture is captured, the form made invisible and the timer started. False when nothing
  // could be prepared (the caller minimises without animation).
  bool StartMinimize(int Time);
  // The flight back to the place the form was minimised from; false when this timer never
  // minimised the form or is already restoring.
  bool StartRestore();
  // Ends whatever runs: the copy goes, the form is drawn as an ordinary window again.
  void Stop();

 private:
  HWND FormHandle;
  const TAnimationObserver& FObserver;
  TTimer FTimer;
  TacMinTimerData FData;
  bool FCreated = false;  // FData was set up once
  bool FMinimizing = false;
  bool FRestoring = false;
  bool FWasZoomed = false;
  bool InHandler = false;
  std::optional<TDibSection> SavedImage;
  std::optional<TDibSection> AlphaBmp;
  std::unique_ptr<TacGlowForm> AnimForm;

  void TimeHandler();
  void Minimized();
  void Restored();
  bool EnsureCover();
};

// What GetRectTo needs to know of the desktop now.
TMinTarget CurrentMinTarget();
