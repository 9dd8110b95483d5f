// TFormAnimator: the animations of one skinned form — shown and hidden animated, the flight
// to the task bar and back, the new skin fading in after a skin change, and the fade while
// the form is dragged by its caption — with the options that switch each on. It reaches the
// frame only through TFormAnimationHost. Win32, main thread only.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "framework/DibSection.h"
#include "framework/Message.h"
#include "framework/MessageHookChain.h"
#include "gfx/Geometry.h"
#include "skin/frame/win32/acFormAnimation.h"
#include "skin/frame/win32/acMinTimer.h"
#include "skin/frame/win32/acMoveTimer.h"

class TacBorderForm;
class TsSkinManager;

// What the animations need of the form's frame.
class TFormAnimationHost {
 public:
  virtual HWND FormHandle() const = 0;
  // The manager of the skin the form shows; null while the form is not skinned.
  virtual const TsSkinManager* AnimatingManager() const = 0;
  // The form's own switches: animations at all, and the fade while it is dragged.
  virtual bool FormAllowsAnimation() const = 0;
  virtual bool FormAllowsBlendOnMoving() const = 0;
  // The form is the application's main form (it minimises as the system does it).
  virtual bool IsMainForm() const = 0;
  // The border window while one carries the frame; null otherwise.
  virtual TacBorderForm* BorderWindow() const = 0;
  // The border window's picture of the form's new look, with the form's client area in it,
  // and where it stands on the screen; nothing when a border window is not to carry the frame.
  virtual std::optional<TDibSection> NewBorderPicture(const TDibSection& Form, POINT& Origin) = 0;
  // The new skin's region and border window, once the new look is on the screen.
  virtual void TakeNewFrame() = 0;
  // The caption buttons' overlays and the glows go before the form moves or shrinks.
  virtual void StopButtonFades() = 0;

 protected:
  ~TFormAnimationHost() = default;
};

class TFormAnimator {
 public:
  // Observer sees every step; it is referred to, not copied.
  TFormAnimator(TFormAnimationHost& Host, const TAnimationObserver& Observer)
      : FHost(Host), FObserver(Observer) {}
  TFormAnimator(const TFormAnimator&) = delete;
  TFormAnimator& operator=(const TFormAnimator&) = delete;

  // The minimise and restore animation, once the form has been minimised animated.
  const TacMinTimer* MinimizeTimer() const { return FFormTimer.get(); }
  // The fade of a caption drag while it runs.
  const TacMoveTimer* MoveTimer() const { return FMoveTimer.get(); }
  // The border window's opacity now: lowered while the form is dragged.
  BYTE BorderAlpha() const { return FMoveTimer ? FMoveTimer->Alpha() : 255; }

  // Animations may run for the form: its switches, the manager's, layered windows, top level.
  bool Allowed() const;
  // The form is being shown (Next shows it) and hidden (Next hides it).
  void Show(TMessage& Message, const TMessageHookChain::TNext& Next);
  void Hide(TMessage& Message, const TMessageHookChain::TNext& Next);
  // The minimise flight to the task bar for a form other than the application's main form;
  // false when it does not run (the form then minimises as the system does it).
  bool StartMinimize();
  // The flight back from the task bar; false when there is none to run.
  bool StartRestore();
  // WM_SYSCOMMAND's minimise and restore; true: consumed.
  bool SysCommand(TMessage& Message, const TMessageHookChain::TNext& Next);
  // The form's new look after a skin change fades in over the old one.
  void FadeInNewSkin();
  // A press on the caption: the system's drag (Next) runs inside, with the form faded
  // meanwhile when the options say so.
  void DragCaption(TMessage& Message, const TMessageHookChain::TNext& Next);
  // The minimise or restore flight stops where it is.
  void Stop();

 private:
  TFormAnimationHost& FHost;
  const TAnimationObserver& FObserver;
  std::unique_ptr<TacMinTimer> FFormTimer;
  std::unique_ptr<TacMoveTimer> FMoveTimer;
  // What the caption drag's fade lowers: the border window, or the form from this opacity.
  bool FMovingBorder = false;
  BYTE FAlphaBeforeMove = 255;
  // Gone with the object: code after a nested message loop tells by it whether it outlived it.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);

  bool ShowAnimated() const;
  bool HideAnimated() const;
  bool MinimizeAnimated() const;
  bool BlendOnMovingAllowed() const;
  void AnimShowForm();
  void StartBlendOnMoving();
  void StopBlendOnMoving();
  void ApplyMovingAlpha(BYTE Alpha);
};
