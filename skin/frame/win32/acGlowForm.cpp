#include "skin/frame/win32/acGlowForm.h"

#include "framework/Handles.h"
#include "framework/SystemBindings.h"

namespace {

constexpr wchar_t GlowClassName[] = L"TacGlowForm";

bool RegisterGlowClass(HINSTANCE Instance, WNDPROC Procedure) {
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof(Class);
  if (GetClassInfoExW(Instance, GlowClassName, &Class)) return true;
  // No CS_DROPSHADOW: the picture brings its own edges.
  Class.lpfnWndProc = Procedure;
  Class.hInstance = Instance;
  Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  Class.lpszClassName = GlowClassName;
  return RegisterClassExW(&Class) != 0;
}

TacGlowForm* FormOf(HWND Window) { return reinterpret_cast<TacGlowForm*>(GetWindowLongPtrW(Window, GWLP_USERDATA)); }

bool IsTopmost(HWND Window) { return Window && (GetWindowLongW(Window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// The window just above which a floating picture of Anchor's goes.
HWND InsertAfterFor(HWND Anchor) {
  // Above the anchor; a first window in z-order gets the top place, which is the same.
  const HWND Before = GetWindow(Anchor, GW_HWNDPREV);
  return Before ? Before : HWND_TOP;
}

// Picture (premultiplied) on the layered Window at constant alpha Alpha; at Position on the
// screen, or where the window is when none.
bool PutPicture(HWND Window, POINT* Position, const TDibSection& Picture, BYTE Alpha) {
  SIZE Size{Picture.Width(), Picture.Height()};
  POINT Source{0, 0};
  BLENDFUNCTION Blend{AC_SRC_OVER, 0, Alpha, AC_SRC_ALPHA};
  const TWindowDC Screen(nullptr);
  return CallUpdateLayeredWindow(Window, Screen.Get(), Position, &Size, Picture.DC(), &Source, 0, &Blend,
                                 ULW_ALPHA) != FALSE;
}

}  // namespace

std::unique_ptr<TacGlowForm> TacGlowForm::Create(bool Topmost) {
  const HINSTANCE Instance = GetModuleHandleW(nullptr);
  if (!LayeredWindowsSupported() || !RegisterGlowClass(Instance, WindowProcedure)) return nullptr;
  // No owner and no task-bar button; it never takes the focus or the mouse.
  const DWORD ExStyle = WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW |
                        (Topmost ? WS_EX_TOPMOST : 0);
  const HWND Window =
      CreateWindowExW(ExStyle, GlowClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, Instance, nullptr);
  if (!Window) return nullptr;
  std::unique_ptr<TacGlowForm> Form(new TacGlowForm(Window));
  SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Form.get()));
  return Form;
}

TacGlowForm::~TacGlowForm() {
  SetWindowLongPtrW(FWindow, GWLP_USERDATA, 0);
  if (FInOwnMessage > 0)
    PostMessageW(FWindow, WM_CLOSE, 0, 0);
  else
    DestroyWindow(FWindow);
}

LRESULT CALLBACK TacGlowForm::WindowProcedure(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
  TacGlowForm* Form = FormOf(Window);
  switch (Msg) {
    case WM_NCHITTEST:
      if (!Form || Form->TransparentMouse) return HTTRANSPARENT;
      break;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_CLOSE:
      // A window whose object is gone closes for good; otherwise the object decides.
      if (!Form) DestroyWindow(Window);
      return 0;
    default:
      break;
  }
  if (!Form) return DefWindowProcW(Window, Msg, WParam, LParam);
  ++Form->FInOwnMessage;
  const LRESULT Result = DefWindowProcW(Window, Msg, WParam, LParam);
  // The object may have gone inside the message: it is not touched then.
  if (FormOf(Window) == Form) --Form->FInOwnMessage;
  return Result;
}

bool TacGlowForm::ShowAt(const TDibSection& Picture, POINT Position, BYTE Alpha, HWND Anchor) {
  if (!PutPicture(FWindow, &Position, Picture, Alpha)) return false;
  UINT Flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_SHOWWINDOW;
  HWND After = HWND_TOPMOST;
  if (!IsTopmost(Anchor) && Anchor) {
    After = InsertAfterFor(Anchor);
    if (After == FWindow) Flags |= SWP_NOZORDER;
  }
  return SetWindowPos(FWindow, After, 0, 0, 0, 0, Flags) != FALSE;
}

bool UpdateLayeredPicture(HWND Window, const TDibSection& Picture, BYTE Alpha) {
  return PutPicture(Window, nullptr, Picture, Alpha);
}
