// Sections: the options; show and hide; minimise and restore; the skin change; the caption drag.
#include "skin/frame/win32/FormAnimator.h"

#include "framework/Application.h"
#include "framework/SystemBindings.h"
#include "skin/frame/FormAnimation.h"
#include "skin/frame/win32/acBorderForm.h"
#include "skin/frame/win32/acGlow.h"
#include "skin/frame/win32/acGlowForm.h"
#include "skin/frame/win32/acHideTimer.h"
#include "skin/store/win32/sSkinManager.h"

namespace {

bool IsChild(HWND Window) { return (GetWindowLongPtrW(Window, GWL_STYLE) & WS_CHILD) != 0; }

}  // namespace

// ---- The options ----

bool TFormAnimator::Allowed() const {
  const TsSkinManager* Manager = FHost.AnimatingManager();
  return FHost.FormAllowsAnimation() && Manager && Manager->Effects.AllowAnimation &&
         LayeredWindowsSupported() && !IsChild(FHost.FormHandle());
}

bool TFormAnimator::ShowAnimated() const {
  // Without steps too: the finished picture stands in while the window and its controls
  // paint themselves for the first time, so none of them shows unpainted.
  return Allowed() && FHost.AnimatingManager()->AnimEffects.FormShow.Active;
}

bool TFormAnimator::HideAnimated() const {
  if (!Allowed()) return false;
  const auto& Hide = FHost.AnimatingManager()->AnimEffects.FormHide;
  return Hide.Active && FormAnimSteps(Hide.Time) > 0;
}

bool TFormAnimator::MinimizeAnimated() const {
  return Allowed() && FHost.AnimatingManager()->AnimEffects.Minimizing.Active;
}

bool TFormAnimator::BlendOnMovingAllowed() const {
  const TsSkinManager* Manager = FHost.AnimatingManager();
  if (!Manager || !LayeredWindowsSupported() || !FHost.FormAllowsBlendOnMoving() ||
      IsChild(FHost.FormHandle()))
    return false;
  const auto& Moving = Manager->AnimEffects.BlendOnMoving;
  return Moving.Active && Moving.BlendValue != 255;
}

// ---- Show and hide ----

void TFormAnimator::Show(TMessage& Message, const TMessageHookChain::TNext& Next) {
  const HWND Window = FHost.FormHandle();
  Stop();
  if (!ShowAnimated() || IsIconic(Window)) return Next(Message);
  DisableWindowTransitions(Window);
  // The window system shows the window, but fully transparent: the animation shows it.
  SetWindowAlpha(Window, true, 0);
  Next(Message);
  AnimShowForm();
}

void TFormAnimator::AnimShowForm() {
  const HWND Window = FHost.FormHandle();
  const auto& Show = FHost.AnimatingManager()->AnimEffects.FormShow;
  if (std::optional<TDibSection> Picture = CaptureFormPicture(Window)) {
    RunShowAnimation(Window, *Picture, Show.Time, 255, Show.Mode, FObserver);
  } else {
    RemoveLayeredStyle(Window);
    RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

void TFormAnimator::Hide(TMessage& Message, const TMessageHookChain::TNext& Next) {
  const HWND Window = FHost.FormHandle();
  if (!HideAnimated() || !IsWindowVisible(Window) || IsIconic(Window)) return Next(Message);
  ClearGlows();
  // The copy stands in the form's place before the form goes, so nothing flickers between.
  std::optional<TDibSection> Picture = CaptureFormPicture(Window);
  std::unique_ptr<TacGlowForm> Cover = Picture ? MakeWindowCopy(Window, *Picture) : nullptr;
  const TFormAnimationScope Running;
  Next(Message);
  const auto& Hide = FHost.AnimatingManager()->AnimEffects.FormHide;
  RunHideAnimation(std::move(Cover), std::move(Picture), Hide.Time, Window, Hide.Mode, 255);
}

// ---- Minimise and restore ----

void TFormAnimator::Stop() {
  if (FFormTimer) FFormTimer->Stop();
}

bool TFormAnimator::StartMinimize() {
  if (FHost.IsMainForm() || !MinimizeAnimated()) return false;
  const HWND Window = FHost.FormHandle();
  if (IsIconic(Window) && !(FFormTimer && FFormTimer->Enabled())) return false;
  FHost.StopButtonFades();
  if (!FFormTimer) FFormTimer = std::make_unique<TacMinTimer>(nullptr, Window, FObserver);
  return FFormTimer->StartMinimize(FHost.AnimatingManager()->AnimEffects.Minimizing.Time);
}

bool TFormAnimator::StartRestore() { return FFormTimer && MinimizeAnimated() && FFormTimer->StartRestore(); }

bool TFormAnimator::SysCommand(TMessage& Message, const TMessageHookChain::TNext& Next) {
  switch (Message.WParam & 0xFFF0) {
    case SC_MINIMIZE:
      if (!StartMinimize()) return false;
      // The system minimises the now invisible form while its copy flies.
      Next(Message);
      return true;
    case SC_RESTORE:
      if (!IsIconic(FHost.FormHandle()) || !StartRestore()) return false;
      // The form is shown again when its copy has landed.
      Message.Result = 0;
      return true;
    default:
      return false;
  }
}

// ---- The skin change ----

void TFormAnimator::FadeInNewSkin() {
  const HWND Window = FHost.FormHandle();
  const auto& Change = FHost.AnimatingManager()->AnimEffects.SkinChanging;
  std::optional<TDibSection> Picture = CaptureFormPicture(Window);
  RECT R{};
  GetWindowRect(Window, &R);
  POINT Origin{R.left, R.top};
  // An old border window keeps its look meanwhile and fades out at the end.
  TOldLook Old;
  if (const TacBorderForm* Border = FHost.BorderWindow(); Border && Border->Handle())
    Old = {Border->Handle(), Border->Picture()};
  if (Picture) {
    if (std::optional<TDibSection> Whole = FHost.NewBorderPicture(*Picture, Origin)) {
      Picture.reset();
      Picture.emplace(std::move(*Whole));
    }
  }
  if (Picture) {
    RunSkinChangeFade(
        Window, *Picture, Origin, Change.Time, 255, Change.Mode == TacAnimType::atAero, Old,
        [this] { FHost.TakeNewFrame(); }, FObserver);
  } else {
    RedrawWhole(Window);
    FHost.TakeNewFrame();
  }
}

// ---- The caption drag ----

void TFormAnimator::DragCaption(TMessage& Message, const TMessageHookChain::TNext& Next) {
  if (!BlendOnMovingAllowed() || IsZoomed(FHost.FormHandle())) return Next(Message);
  StartBlendOnMoving();
  // The system's move loop runs inside until the drag ends; the messages it serves may
  // close the form.
  const std::weak_ptr<bool> Alive = FAlive;
  Next(Message);
  if (!Alive.expired()) StopBlendOnMoving();
}

void TFormAnimator::StartBlendOnMoving() {
  if (FMoveTimer) return;
  const HWND Window = FHost.FormHandle();
  // What fades is decided once: the border window, or the form at its own opacity.
  const TacBorderForm* Border = FHost.BorderWindow();
  FMovingBorder = Border && Border->Handle();
  FAlphaBeforeMove = 255;
  BYTE Alpha = 255;
  DWORD Flags = 0;
  if (!FMovingBorder && (GetWindowLongPtrW(Window, GWL_EXSTYLE) & WS_EX_LAYERED) &&
      GetLayeredWindowAttributes(Window, nullptr, &Alpha, &Flags) && (Flags & LWA_ALPHA))
    FAlphaBeforeMove = Alpha;
  const auto& Moving = FHost.AnimatingManager()->AnimEffects.BlendOnMoving;
  FMoveTimer = std::make_unique<TacMoveTimer>(FAlphaBeforeMove, Moving.BlendValue, Moving.Time,
                                              [this](BYTE Shown) { ApplyMovingAlpha(Shown); });
}

void TFormAnimator::ApplyMovingAlpha(BYTE Alpha) {
  const HWND Window = FHost.FormHandle();
  if (FMovingBorder) {
    const TacBorderForm* Border = FHost.BorderWindow();
    if (const TDibSection* Picture = Border && Border->Handle() ? Border->Picture() : nullptr)
      UpdateLayeredPicture(Border->Handle(), *Picture, Alpha);
  } else {
    SetWindowAlpha(Window, true, Alpha);
  }
  RECT R{};
  GetWindowRect(Window, &R);
  if (FObserver) FObserver({Alpha, {R.left, R.top, R.right, R.bottom}});
}

void TFormAnimator::StopBlendOnMoving() {
  if (!FMoveTimer) return;
  FMoveTimer.reset();
  const HWND Window = FHost.FormHandle();
  if (FMovingBorder) {
    if (TacBorderForm* Border = FHost.BorderWindow()) Border->UpdateExBordersPos(false, 255);
    return;
  }
  if ((GetWindowLongPtrW(Window, GWL_EXSTYLE) & WS_EX_LAYERED) == 0) return;
  // A form with an opacity of its own gets it back.
  if (FAlphaBeforeMove < 255) {
    SetWindowAlpha(Window, true, FAlphaBeforeMove);
    return;
  }
  // An opaque copy stands over the form while it becomes an ordinary window again, so the
  // change shows no flash.
  const std::optional<TDibSection> Picture = CaptureFormPicture(Window);
  const std::unique_ptr<TacGlowForm> Cover = Picture ? MakeWindowCopy(Window, *Picture) : nullptr;
  RemoveLayeredStyle(Window);
  RedrawWhole(Window);
}
