#include "skin/frame/win32/acMinTimer.h"

#include <algorithm>

#include "framework/SystemBindings.h"

namespace {

constexpr unsigned StepInterval = 12;

TRect RectOf(HWND Window) {
  RECT R{};
  GetWindowRect(Window, &R);
  return {R.left, R.top, R.right, R.bottom};
}

// A DIB section moves but cannot be assigned: the old one goes first.
void Take(std::optional<TDibSection>& To, std::optional<TDibSection>&& From) {
  To.reset();
  if (From) To.emplace(std::move(*From));
}

}  // namespace

TMinTarget CurrentMinTarget() {
  TMinTarget Target;
  const HWND TaskBar = FindWindowW(L"Shell_TrayWnd", nullptr);
  Target.HasTaskBar = TaskBar != nullptr;
  Target.Composition = DesktopCompositionEnabled();
  // The application's own task-bar button is not looked up: the task bar's edge is the target.
  if (TaskBar) Target.TaskBar = RectOf(TaskBar);
  return Target;
}

TacMinTimer::TacMinTimer(TComponent* AOwner, HWND AFormHandle, const TAnimationObserver& Observer)
    : TComponent(AOwner), FormHandle(AFormHandle), FObserver(Observer), FTimer(nullptr) {
  FTimer.SetEnabled(false);
  FTimer.SetInterval(StepInterval);
  FTimer.SetOnTimer([this](TObject*) { TimeHandler(); });
}

TacMinTimer::~TacMinTimer() {
  // The form may be going too: only our own things are freed.
  FTimer.SetEnabled(false);
  AnimForm.reset();
}

bool TacMinTimer::StartMinimize(int Time) {
  if (Enabled()) {
    // The flight back turns round where it stands at the next tick.
    if (!FMinimizing) FRestoring = false;
    FMinimizing = true;
    return true;
  }
  const TRect From = RectOf(FormHandle);
  TMinInit Init;
  Init.Time = Time;
  // The quarter start alpha is kept also on Vista and later without composition: layered
  // windows fade there as smoothly as with it.
  Init.VistaWithoutComposition = false;
  Init.FormRect = From;
  Init.Target = CurrentMinTarget();
  InitData(FData, Init, true);
  FWasZoomed = IsZoomed(FormHandle) != FALSE;
  Take(SavedImage, CaptureFormPicture(FormHandle));
  if (SavedImage) Take(AlphaBmp, TDibSection::Make(SavedImage->Width(), SavedImage->Height()));
  if (!SavedImage || !AlphaBmp || !EnsureCover()) {
    Stop();
    return false;
  }
  FCreated = true;
  FMinimizing = true;
  FRestoring = false;
  AnimForm->ShowAt(*SavedImage, {From.Left, From.Top}, FData.AlphaOrigin, nullptr);
  SetWindowAlpha(FormHandle, true, 0);
  if (FData.StepCount > 1)
    FTimer.SetEnabled(true);
  else
    Minimized();
  return true;
}

bool TacMinTimer::StartRestore() {
  if (!FCreated || FRestoring) return false;
  if (Enabled()) {
    // The minimising flight turns round where it stands at the next tick.
    FMinimizing = false;
    FRestoring = true;
    return true;
  }
  if (!FData.Minimized || !IsIconic(FormHandle) || !EnsureCover()) return false;
  FMinimizing = false;
  FRestoring = true;
  FTimer.SetEnabled(true);
  return true;
}

void TacMinTimer::Stop() {
  FTimer.SetEnabled(false);
  AnimForm.reset();
  FMinimizing = false;
  FRestoring = false;
  if (IsWindow(FormHandle)) RemoveLayeredStyle(FormHandle);
}

bool TacMinTimer::EnsureCover() {
  if (!AnimForm) AnimForm = TacGlowForm::Create(true);
  return AnimForm && SavedImage && AlphaBmp;
}

void TacMinTimer::TimeHandler() {
  if (InHandler) return;
  if (!AnimForm || !SavedImage || !AlphaBmp) {
    FTimer.SetEnabled(false);
    return;
  }
  InHandler = true;
  const TMinTick Tick = ::TimeHandler(FData, FRestoring, FMinimizing);
  if (Tick.Stop && Tick.Minimized) {
    Minimized();
  } else if (Tick.Stop && Tick.Restored) {
    Restored();
  } else {
    StretchPictureInto(*SavedImage, *AlphaBmp, Tick.Picture);
    AnimForm->ShowAt(*AlphaBmp, {Tick.CoverTopLeft.X, Tick.CoverTopLeft.Y}, static_cast<BYTE>(Tick.Alpha), nullptr);
    if (FObserver) FObserver({Tick.Alpha, Tick.ScreenRect});
  }
  InHandler = false;
}

void TacMinTimer::Minimized() {
  FTimer.SetEnabled(false);
  FMinimizing = false;
  // The form is iconic by now; shown again it is an ordinary window. The copy is not kept
  // while the form stays minimised: a restore makes a new one.
  RemoveLayeredStyle(FormHandle);
  AnimForm.reset();
  if (FObserver) FObserver({0, {}});
}

void TacMinTimer::Restored() {
  FTimer.SetEnabled(false);
  AnimForm->ShowAt(*SavedImage, {FData.RectFrom.Left, FData.RectFrom.Top}, FData.AlphaOrigin, nullptr);
  if (FObserver) FObserver({FData.AlphaOrigin, FData.RectFrom});
  ShowWindow(FormHandle, FWasZoomed ? SW_SHOWMAXIMIZED : SW_SHOWNOACTIVATE);
  RemoveLayeredStyle(FormHandle);
  FRestoring = false;
  RedrawWhole(FormHandle);
  AnimForm.reset();
  SetForegroundWindow(FormHandle);
  SetActiveWindow(FormHandle);
}
