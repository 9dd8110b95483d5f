#include "skin/frame/win32/acHideTimer.h"

#include <algorithm>

#include "framework/Application.h"
#include "skin/frame/FormAnimation.h"
#include "skin/frame/win32/acFormAnimation.h"

struct TacHideTimer::TState {
  TacHideTimerData Data;
};

namespace {

TacHideTimer* TheHideTimer = nullptr;

// A DIB section moves but cannot be assigned: the old one goes first.
void Take(std::optional<TDibSection>& To, std::optional<TDibSection>&& From) {
  To.reset();
  if (From) To.emplace(std::move(*From));
}

}  // namespace

TacHideTimer* HideTimer() { return TheHideTimer; }

TacHideTimer::TacHideTimer(TComponent* AOwner)
    : TComponent(AOwner), FTimer(nullptr), FState(std::make_unique<TState>()) {
  FTimer.SetEnabled(false);
  FTimer.SetInterval(FormAnimInterval);
  // The handler stays for good: a parked timer is simply not enabled, so no tick comes.
  FTimer.SetOnTimer([this](TObject*) { OnTimerProc(); });
  TheHideTimer = this;
}

TacHideTimer::~TacHideTimer() {
  FTimer.SetEnabled(false);
  if (TheHideTimer == this) TheHideTimer = nullptr;
}

void TacHideTimer::Park() {
  FTimer.SetEnabled(false);
  FCover.reset();
  FSrcBmp.reset();
  FDstBmp.reset();
}

void TacHideTimer::OnTimerProc() {
  if (InHandler || !FCover || !FSrcBmp || !FDstBmp) return Park();
  InHandler = true;
  const THideTick Tick = Anim_DoNext(FState->Data);
  if (Tick.Finished) {
    Park();
  } else {
    StretchPictureInto(*FSrcBmp, *FDstBmp, Tick.Rect);
    UpdateLayeredPicture(FCover->Handle(), *FDstBmp, static_cast<BYTE>(std::clamp(Tick.Alpha, 0, 255)));
  }
  InHandler = false;
}

void RunHideAnimation(std::unique_ptr<TacGlowForm> Cover, std::optional<TDibSection> Picture, int Time,
                      HWND FormWindow, TacAnimType Mode, int Alpha) {
  if (TacHideTimer* Previous = HideTimer()) Previous->Park();
  const int Steps = FormAnimSteps(Time);
  // Without steps the cover and the picture simply go (here, as the arguments die).
  if (Steps < 1 || !Cover || !Picture || !Application) return;
  TacHideTimer* Timer = HideTimer() ? HideTimer() : new TacHideTimer(Application);
  const int W = Picture->Width();
  const int H = Picture->Height();
  Take(Timer->FDstBmp, TDibSection::Make(W, H));
  if (!Timer->FDstBmp) return;
  Timer->FCover = std::move(Cover);
  Take(Timer->FSrcBmp, std::move(Picture));
  RECT R{};
  GetWindowRect(FormWindow, &R);
  const BYTE Start = static_cast<BYTE>(std::clamp(Alpha, 0, 255));
  Timer->FCover->ShowAt(*Timer->FSrcBmp, {R.left, R.top}, Start, nullptr);
  Timer->FState->Data = Anim_Init(W, H, Start, Mode, Steps);
  if (Application->Terminated()) {
    // No message loop will tick any more: the steps run here.
    while (Timer->FCover) {
      Timer->OnTimerProc();
      Sleep(FormAnimInterval);
    }
    return;
  }
  Timer->FTimer.SetEnabled(true);
}
