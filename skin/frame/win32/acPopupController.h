// TacShadowForm: the soft shadow of a popup form. A layered window PopupShadowSize pixels
// larger than the popup on every side, drawn from the built-in inactive shadow template,
// lies directly below the popup in z-order; it follows the popup's moves and sizes through
// the popup's message hook and hides when the popup hides or closes. Win32.
#pragma once

#include <windows.h>

#include <memory>

#include "framework/MessageHookChain.h"
#include "gfx/Bitmap32.h"
#include "skin/frame/win32/acGlowForm.h"

class TWinControl;

class TacShadowForm {
 public:
  // The shadow of Popup (a top-level form) from (a copy of) Template; shown at once when the
  // popup is.
  TacShadowForm(TWinControl& Popup, const TBitmap32& Template);
  ~TacShadowForm() { KillShadow(); }
  TacShadowForm(const TacShadowForm&) = delete;
  TacShadowForm& operator=(const TacShadowForm&) = delete;

  // The shadow window; null while none is made.
  HWND Handle() const { return FWindow ? FWindow->Handle() : nullptr; }
  // Shows the shadow for a popup at (Left, Top) of Width x Height with opacity BlendValue.
  void SetNewPos(int Left, int Top, BYTE BlendValue, int Height, int Width);
  // Follows the popup where it is now (hidden when it is not visible).
  void UpdateShadowPos();
  void HideWnd();
  // Unhooks the popup and lets the window go.
  void KillShadow();

 private:
  HWND FPopup;
  const TBitmap32 FTemplate;
  TMessageHook FHook;
  std::unique_ptr<TacGlowForm> FWindow;
};
