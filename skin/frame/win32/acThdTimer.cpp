#include "skin/frame/win32/acThdTimer.h"

namespace {

constexpr unsigned StepInterval = 12;

}  // namespace

TacThreadedTimer::TacThreadedTimer(TComponent* AOwner) : TComponent(AOwner), FTimer(nullptr) {
  FTimer.SetEnabled(false);
  FTimer.SetInterval(StepInterval);
  FTimer.SetOnTimer([this](TObject*) { Tick(); });
}

TacThreadedTimer::~TacThreadedTimer() {
  Destroyed = true;
  FTimer.SetEnabled(false);
}

void TacThreadedTimer::SetEnabled(bool Value) {
  FEnabled = Value && !Destroyed;
  FTimer.SetEnabled(FEnabled && AnimProc && AnimData);
}

void TacThreadedTimer::Tick() {
  // A step may handle messages: a tick that arrives meanwhile is dropped.
  if (!FTimer.Enabled() || Executing || Destroyed || !AnimProc || !AnimData) return;
  Executing = true;
  // The step's answer is not needed here: a finished fade stops on the tick after.
  if (!AdvanceFade(Fade))
    SetEnabled(false);
  else
    AnimProc(*AnimData, Fade.Iteration);
  Executing = false;
}

void TacThreadedTimer::InitData(TsCommonData& Data, int StartIteration, bool HalfSpeed, int NewState,
                                TacAnimProc Step) {
  SetEnabled(false);
  AnimData = &Data;
  if (InitFade(Fade, StartIteration, HalfSpeed, NewState, BmpOut.has_value())) CloneBitmap(*BmpFrom, BmpOut->View());
  AnimProc = std::move(Step);
  SetEnabled(true);
}

void TacThreadedTimer::TimeHandler() {
  if (!FEnabled || !AnimProc || !AnimData || Destroyed) return;
  if (!AnimProc(*AnimData, Fade.Iteration)) {
    SetEnabled(false);
    Fade.State = -1;
  }
}
