/*
 * Drives the fade of a skinned control between its old and new cached pictures, and the fade of
 * its glow, on the control's TacThreadedTimer. StartStateFade chooses between fading and
 * repainting at once. PrepareStateFade copies the old cache into BmpFrom, has the cache rebuilt,
 * copies the result into BmpTo and runs the first step. Each step asks StateFade.h's arithmetic
 * for its actions, blends both pictures into BmpOut, draws it on the window, sets the glow's alpha
 * and stops the fade when told to. StopFade disables the timer and frees the three pictures, but
 * the timer itself stays.
 */
#include "skin/frame/win32/StateFading.h"

#include <algorithm>

#include "framework/Application.h"
#include "framework/Handles.h"
#include "framework/WinControl.h"
#include "skin/frame/win32/acGlow.h"
#include "skin/render/PixelBlend.h"
#include "skin/render/win32/PictureToDC.h"
#include "skin/render/win32/sCommonData.h"
#include "skin/store/win32/SkinCommands.h"
#include "skin/store/win32/sSkinManager.h"

namespace {

TacThreadedTimer* TimerOf(const TsCommonData& Data) { return Data.AnimTimer.get(); }

HWND WindowOf(const TsCommonData& Data) {
  // Only a windowed control whose handle exists has a window; any other owner gives null, and
  // callers then paint nothing.
  auto* Control = dynamic_cast<TWinControl*>(Data.FOwnerControl);
  return Control && Control->HandleAllocated() ? Control->Handle() : nullptr;
}

void CopyPicture(std::optional<TBitmap32>& Dst, TConstBitmapView Src) {
  // Makes the bitmap on first use; later copies reuse it.
  if (!Dst) Dst.emplace();
  CloneBitmap(*Dst, Src);
}

// The control's glow around the visible part of its window, above its form, at Alpha.
void ShowOwnGlow(TsCommonData& Data, BYTE Alpha) {
  const TsSkinManager* Manager = Data.SkinManager();
  const HWND Window = WindowOf(Data);
  // No glow without a window or a manager, with glowing disallowed, with hover effects off, or
  // while any window holds the mouse capture.
  if (!Window || !Manager || !Manager->Effects.AllowGlowing || Manager->Options.NoMouseHover || GetCapture())
    return;
  const TsGeneralData* Section = Manager->Store().Section(Data.SkinIndex);
  if (!Section || Section->GlowCount < 1) return;
  RECT Bounds{};
  GetWindowRect(Window, &Bounds);
  RECT Visible{};
  {
    const TWindowDC DC(Window, TWindowDC::TArea::Window);
    // A window that is clipped away entirely gets no glow; the DC is released before the glow is
    // shown.
    if (GetClipBox(DC.Get(), &Visible) == NULLREGION) return;
  }
  // The clip box is in window coordinates: moved to the screen and cut to the window's bounds, it
  // gives the visible rectangle that the glow surrounds.
  OffsetRect(&Visible, Bounds.left, Bounds.top);
  IntersectRect(&Visible, &Visible, &Bounds);
  // The glow goes on the root window; GlowID is kept for later alpha changes and the release.
  Data.GlowID = ShowGlow({Visible.left, Visible.top, Visible.right, Visible.bottom}, Data.SkinIndex, "GLOW",
                         Data, GetAncestor(Window, GA_ROOT), Alpha, Section->GlowMargin);
}

// Fades the glow alone towards NewState (1 up, 0 down), its first step at once; nothing
// when that fade is on its way already.
void StartGlowFade(TsCommonData& Data, int NewState) {
  const int StartIteration = NeedAnimTimer(Data, true);
  TacThreadedTimer& Timer = *TimerOf(Data);
  // A running fade to the same target is left as it is, so repeated calls don't restart it.
  if (Timer.Enabled() && Timer.Fade.State == NewState) return;
  // ThreadType 1 marks a glow-only fade; HideGlow tests for it.
  Timer.ThreadType = 1;
  Timer.InitData(Data, StartIteration, false, NewState,
                 [](TsCommonData& Faded, int Iteration) { return GlowFadeStep(Faded, Iteration); });
  Timer.TimeHandler();
}

void PrepareStateFade(TsCommonData& Data, int NewState, TacAnimProc Step, bool HalfSpeed) {
  // KeepGlow is true for every NewState except 0.
  const int StartIteration = NeedAnimTimer(Data, NewState != 0);
  TacThreadedTimer& Timer = *TimerOf(Data);
  // The same fade is already on its way.
  if (Timer.Enabled() && Timer.Fade.State == NewState) return;
  const TBitmapView Cache = Data.CachePicture();
  // A BmpOut whose size differs from the cache's is dropped; CopyPicture makes it anew on the next
  // painted step.
  if (Timer.BmpOut && (Timer.BmpOut->Width() != Cache.Width || Timer.BmpOut->Height() != Cache.Height))
    Timer.BmpOut.reset();
  // The cache still holds the old look here, even though StartStateFade has marked it stale, so it
  // becomes the fade's start.
  CopyPicture(Timer.BmpFrom, Cache);
  // If the owner answers SKC_PREPARE_CACHE with nonzero, the timer is disabled and the fade does
  // not start.
  if (Data.CacheStale() && SendSkinCommandTo(Data.FOwnerControl, SKC_PREPARE_CACHE, 0) != 0) {
    Timer.SetEnabled(false);
    return;
  }
  CopyPicture(Timer.BmpTo, Data.CachePicture());
  Timer.InitData(Data, StartIteration, HalfSpeed, NewState, std::move(Step));
  Timer.TimeHandler();
}

}  // namespace

int NeedAnimTimer(TsCommonData& Data, bool KeepGlow) {
  if (const TacThreadedTimer* Timer = TimerOf(Data)) return FadeStartIteration(Timer->Fade);
  // Made without an owner and deleted through the given deleter.
  Data.AnimTimer = {new TacThreadedTimer(nullptr), {[](TacThreadedTimer* Timer) { delete Timer; }}};
  Data.AnimTimer->Fade = NewFade(KeepGlow);
  return 0;
}

bool FadeRunning(const TsCommonData& Data) {
  const TacThreadedTimer* Timer = TimerOf(Data);
  return Timer && Timer->Enabled();
}

// Also -1 for a timer that exists but is disabled.
int FadeTarget(const TsCommonData& Data) { return FadeRunning(Data) ? TimerOf(Data)->Fade.State : -1; }

const TBitmap32* FadePicture(const TsCommonData& Data) {
  const TacThreadedTimer* Timer = TimerOf(Data);
  // Also null before a painted step has made BmpOut.
  return Timer && Timer->Enabled() && Timer->BmpOut ? &*Timer->BmpOut : nullptr;
}

void StartStateFade(TsCommonData& Data, int NewState, TacAnimProc Step, bool ShowGlow, bool HalfSpeed, bool Allowed) {
  const HWND Window = WindowOf(Data);
  if (!Data.Skinned()) {
    if (Window) InvalidateRect(Window, nullptr, FALSE);
    return;
  }
  const TsSkinManager* Manager = Data.SkinManager();
  const bool Terminating = Application && Application->Terminated();
  // A fade needs a window, a cache picture that is up to date (the old look), animation enabled,
  // and an application that is not terminating.
  if (Allowed && !Terminating && Window && Data.FCacheBmp && !Data.CacheStale() &&
      Manager->Effects.AllowAnimation) {
    // Only for NewState below 100: the glow is shown at alpha 0 so the fade's steps can raise it.
    if (ShowGlow && NewState < 100 && Data.GlowID < 0) ShowOwnGlow(Data, 0);
    // Marking the cache stale makes PrepareStateFade build the new look after it has copied the
    // old one.
    Data.InvalidateCache();
    PrepareStateFade(Data, NewState, std::move(Step), HalfSpeed);
    return;
  }
  // At once: a fade still running would paint its steps over the new look.
  if (FadeRunning(Data)) StopFade(Data);
  Data.InvalidateCache();
  if (Window) InvalidateRect(Window, nullptr, FALSE);
  // With the mouse gone the glow is released without animation; with the mouse over the control a
  // missing glow is shown at full alpha.
  if (!Data.FMouseAbove)
    HideGlow(Data, false);
  else if (ShowGlow && NewState < 100 && Data.GlowID < 0)
    ShowOwnGlow(Data, 255);
}

bool StateFadeStep(TsCommonData& Data, int /*Iteration*/) {
  TacThreadedTimer* Timer = TimerOf(Data);
  const HWND Window = WindowOf(Data);
  if (!Timer || !Window || !Timer->BmpFrom || !Timer->BmpTo) return false;
  const TFadeStepActions Actions = ::StateFadeStep(Timer->Fade);
  if (Actions.Paint) {
    CopyPicture(Timer->BmpOut, Timer->BmpFrom->View());
    // BmpOut starts as a copy of BmpFrom, and BmpTo is blended into it at weight K over BmpTo's
    // whole rectangle.
    BlendBitmaps(Timer->BmpOut->View(), Timer->BmpTo->View(), Actions.K, {0, 0}, BitmapRect(Timer->BmpTo->View()));
    const TWindowDC DC(Window, TWindowDC::TArea::Window);
    // Drawn at 0,0 on the window DC, so the picture covers the window, frame included.
    CopyPictureToDC(DC.Get(), 0, 0, Timer->BmpOut->View(), BitmapRect(Timer->BmpOut->View()));
  }
  if (Actions.GlowAlpha >= 0) SetGlowAlpha(Data.GlowID, static_cast<BYTE>(Actions.GlowAlpha));
  // Only the glow goes: the fade still ends at its last picture.
  if (Actions.HideGlow) ReleaseGlow(Data.GlowID);
  if (Actions.StopFade) StopFade(Data);
  // RunAgain takes another step at once, recursively, from the fade's current iteration.
  if (Actions.RunAgain) return StateFadeStep(Data, Timer->Fade.Iteration);
  if (!Actions.Continue && Data.CacheStale()) {
    // The look changed while the fade ran (the focus came, say): the fade has shown the look
    // it was started for, and the new one follows now instead of its idle last tick.
    Timer->SetEnabled(false);
    InvalidateRect(Window, nullptr, FALSE);
  }
  return Actions.Continue;
}

bool GlowFadeStep(TsCommonData& Data, int /*Iteration*/) {
  TacThreadedTimer* Timer = TimerOf(Data);
  // Stops once the owner is being destroyed.
  if (!Timer || Data.FOwnerControl->Destroying()) return false;
  // A negative GlowAlpha is read as no glow, and the arithmetic is told whether one exists.
  const TFadeStepActions Actions = ::GlowFadeStep(Timer->Fade, GlowAlpha(Data.GlowID) >= 0);
  if (Actions.GlowAlpha >= 0) SetGlowAlpha(Data.GlowID, static_cast<BYTE>(Actions.GlowAlpha));
  if (Actions.HideGlow) ReleaseGlow(Data.GlowID);
  if (Actions.StopFade) StopFade(Data);
  return Actions.Continue;
}

void StepFadeNow(TsCommonData& Data) {
  // Only an enabled timer takes a tick.
  if (TacThreadedTimer* Timer = TimerOf(Data); Timer && Timer->Enabled()) Timer->Tick();
}

void StopFade(TsCommonData& Data) {
  TacThreadedTimer* Timer = TimerOf(Data);
  if (!Timer) return;
  Timer->SetEnabled(false);
  // -1 is the value FadeTarget reports when no fade runs.
  Timer->Fade.State = -1;
  Timer->BmpTo.reset();
  Timer->BmpFrom.reset();
  Timer->BmpOut.reset();
}

void ShowControlGlow(TsCommonData& Data, bool Animate) {
  const TsSkinManager* Manager = Data.SkinManager();
  if (!Manager) return;
  if (!Data.FMouseAbove) {
    HideGlow(Data, Animate);
    return;
  }
  Animate = Animate && Manager->Effects.AllowAnimation;
  // When animated, the glow is made at alpha 0 and faded up; otherwise it is made at full alpha.
  if (Data.GlowID < 0) ShowOwnGlow(Data, Animate ? 0 : 255);
  // Only if a glow exists, since ShowOwnGlow may have refused to make one.
  if (Animate && Data.GlowID >= 0) StartGlowFade(Data, 1);
}

void HideGlow(TsCommonData& Data, bool Animated) {
  const TsSkinManager* Manager = Data.SkinManager();
  const TacThreadedTimer* Timer = TimerOf(Data);
  const bool Terminating = Application && Application->Terminated();
  // A fade of the control's look takes its glow down with it.
  if (Animated && GlowAlpha(Data.GlowID) >= 0 && Manager && Manager->Effects.AllowAnimation && !Terminating &&
      (!Timer || Timer->ThreadType == 1)) {
    StartGlowFade(Data, 0);
    return;
  }
  // Otherwise at once: the glow is released and any fade is stopped.
  ReleaseGlow(Data.GlowID);
  StopFade(Data);
}

const TControlEffects ControlEffects{ShowControlGlow, HideGlow, StopFade, FadeRunning};
