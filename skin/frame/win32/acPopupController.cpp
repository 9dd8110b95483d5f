#include "skin/frame/win32/acPopupController.h"

#include <optional>

#include "framework/DibSection.h"
#include "framework/SystemBindings.h"
#include "framework/WinControl.h"
#include "gfx/Premultiply.h"
#include "skin/frame/ShadowPicture.h"

TacShadowForm::TacShadowForm(TWinControl& Popup, const TBitmap32& Template)
    : FPopup(Popup.Handle()), FTemplate(Template) {
  FHook = Popup.AddMessageHook([this](TMessage& Message, const TMessageHookChain::TNext& Next) {
    Next(Message);
    switch (Message.Msg) {
      case WM_WINDOWPOSCHANGED:
      case WM_CLOSE:  // which the popup may refuse
        UpdateShadowPos();
        break;
      case WM_NCDESTROY:
        HideWnd();
        break;
      default:
        break;
    }
  });
  UpdateShadowPos();
}

void TacShadowForm::SetNewPos(int Left, int Top, BYTE BlendValue, int Height, int Width) {
  std::optional<TDibSection> Picture =
      FTemplate.Empty() || Width <= 0 || Height <= 0
          ? std::nullopt
          : TDibSection::Make(Width + 2 * PopupShadowSize, Height + 2 * PopupShadowSize);
  if (!Picture) return HideWnd();
  PaintPopupShadow(Picture->Pixels(), FTemplate);
  PremultiplyAlpha(Picture->Pixels(), DesktopCompositionEnabled());
  if (!FWindow) FWindow = TacGlowForm::Create();
  if (!FWindow) return;
  const POINT At{Left - PopupShadowSize, Top - PopupShadowSize};
  if (!FWindow->ShowAt(*Picture, At, BlendValue, FPopup)) return;
  // Directly below the popup: the popup's own window lies over the shadow's middle.
  SetWindowPos(FWindow->Handle(), FPopup, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TacShadowForm::UpdateShadowPos() {
  RECT R{};
  if (!IsWindow(FPopup) || !IsWindowVisible(FPopup) || IsIconic(FPopup) || !GetWindowRect(FPopup, &R))
    return HideWnd();
  BYTE Alpha = 255;
  DWORD Flags = 0;
  if ((GetWindowLongPtrW(FPopup, GWL_EXSTYLE) & WS_EX_LAYERED) &&
      GetLayeredWindowAttributes(FPopup, nullptr, &Alpha, &Flags) && (Flags & LWA_ALPHA) == 0)
    Alpha = 255;
  SetNewPos(R.left, R.top, Alpha, R.bottom - R.top, R.right - R.left);
}

void TacShadowForm::HideWnd() {
  if (HWND Window = Handle())
    SetWindowPos(Window, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TacShadowForm::KillShadow() {
  FHook.Reset();
  FWindow.reset();
}
