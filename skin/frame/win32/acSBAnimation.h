// TacSBAnimation: fades a caption button's hot and pressed looks in and out on a small
// layered window (a TacGlowForm) over the button, every 12 ms while a fade runs. The frame
// underneath keeps the button's normal look. Once faded in, it watches the cursor and tells
// the form when the cursor has left the button (WM_MOUSELEAVE), instead of non-client
// mouse tracking. The overlay window and its picture exist only while a look other than
// the normal one is shown or fading. Win32, main thread only.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "framework/DibSection.h"
#include "framework/Timer.h"
#include "gfx/Geometry.h"
#include "skin/frame/CaptionButtonFade.h"
#include "skin/frame/win32/acGlowForm.h"

class TsCommonData;
struct TsCaptionButton;

class TacSBAnimation : public TTimer {
 public:
  // The animation of Button of the form FormHandle, whose skin state is SkinData; disabled.
  TacSBAnimation(const TsCommonData& SkinData, HWND FormHandle, TsCaptionButton& Button, int Iterations);

  // Shows the look of NewState at its first step and runs the fade; nothing when the
  // overlay shows NewState already.
  void StartAnimation(int NewState, bool ToUp);
  // Turns a running or finished animation to the button's state: fading in shows the full
  // look on the next tick, fading out starts from the top.
  void Restart(int Iterations, bool Up);

  // The look the overlay shows (0, 1, 2), -1 once faded out.
  int CurrentState() const { return FFade.CurrentState; }
  // The overlay's constant alpha as last shown; 0 without an overlay.
  int Blend() const { return AForm ? FBlend : 0; }
  // The overlay's picture (premultiplied); null before the first.
  const TDibSection* Picture() const { return ABmp ? &*ABmp : nullptr; }

 private:
  const TsCommonData& SkinData;
  const HWND FormHandle;
  TsCaptionButton& PBtnData;
  TCaptionButtonFade FFade;
  std::optional<TDibSection> ABmp;
  int FPictureState = -1;  // the look ABmp shows
  std::unique_ptr<TacGlowForm> AForm;
  int FBlend = 0;

  void UpdateForm(int Blend);
  bool MakeImg();
  // The first glow image of the button's glyph while it is hot and glowing is on; -1 none.
  int GlowMask() const;
  TRect GetFormBounds() const;
  void OnAnimTimer();
  void CheckMouseLeave();
  void FreeOverlay();
  void FollowFade() { SetEnabled(FFade.Enabled); }
};
