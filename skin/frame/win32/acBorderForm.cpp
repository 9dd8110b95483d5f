#include "skin/frame/win32/acBorderForm.h"

#include <windowsx.h>

#include <algorithm>

#include "framework/Handles.h"
#include "skin/frame/BorderGeometryDrag.h"
#include "skin/frame/win32/acFormAnimation.h"

namespace {

// The window's object, kept apart from GWLP_USERDATA, which the glow window uses itself.
constexpr wchar_t BorderFormProp[] = L"QuorvaneBorderForm";

TacBorderForm* BorderFormOf(HWND Window) { return static_cast<TacBorderForm*>(GetPropW(Window, BorderFormProp)); }

LPCWSTR SizingCursorFor(LRESULT Code) {
  switch (Code) {
    case HTLEFT:
    case HTRIGHT:
      return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
      return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
      return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      return IDC_SIZENESW;
    default:
      return IDC_ARROW;
  }
}

}  // namespace

TacBorderForm::~TacBorderForm() { FreeWindow(); }

bool TacBorderForm::CreateNewForm() {
  const HWND Owner = FHost.FormHandle();
  if (!Owner) return false;
  AForm = TacGlowForm::Create(false);
  if (!AForm) return false;
  AForm->TransparentMouse = false;
  const HWND Window = AForm->Handle();
  // Exactly layered: it takes the mouse, and being owned by the form keeps it above the form
  // and off the task bar without the tool-window style.
  SetWindowLongPtrW(Window, GWL_EXSTYLE, WS_EX_LAYERED);
  SetWindowLongPtrW(Window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(Owner));
  SetPropW(Window, BorderFormProp, this);
  OldBorderProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TacBorderForm::BorderProc)));
  return true;
}

void TacBorderForm::FreeWindow() {
  if (!AForm) return;
  const HWND Window = AForm->Handle();
  // The window's messages go to the glow window's own procedure from here on.
  if (OldBorderProc) SetWindowLongPtrW(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OldBorderProc));
  RemovePropW(Window, BorderFormProp);
  OldBorderProc = nullptr;
  AForm.reset();
  FPicture.reset();
}

void TacBorderForm::UpdateExBordersPos(bool Redraw, BYTE Blend) {
  const HWND Owner = FHost.FormHandle();
  // A form animation owns the screen where the form and its border window stand.
  if (ExBorderShowing || !Owner || FormAnimationRunning) return;
  RECT Form{};
  if (!GetWindowRect(Owner, &Form)) return;
  if (!IsWindowVisible(Owner) || IsIconic(Owner)) {
    FreeWindow();
    return;
  }
  ExBorderShowing = true;
  if (AForm || CreateNewForm()) {
    FGeometry = FHost.BorderGeometry();
    const int W = FGeometry.PictureWidth;
    const int H = FGeometry.PictureHeight;
    if (!FPicture || FPicture->Width() != W || FPicture->Height() != H) {
      FPicture.reset();
      if (std::optional<TDibSection> Made = TDibSection::Make(W, H)) FPicture.emplace(std::move(*Made));
      Redraw = true;
    }
    if (FPicture) {
      if (Redraw) FHost.PaintBorderPicture(*FPicture, FGeometry);
      const TPoint At = BorderWindowPos(FGeometry, {Form.left, Form.top});
      AForm->ShowAt(*FPicture, POINT{At.X, At.Y}, Blend, Owner);
      MakeRgn();
    }
  }
  ExBorderShowing = false;
}

void TacBorderForm::DragMaximized(POINT Pressed) {
  const HWND Owner = FHost.FormHandle();
  if (!Owner || FMaxMoving) return;
  FMaxMoving = true;
  const std::weak_ptr<bool> Alive = FAlive;
  SetCapture(Owner);
  bool Restore = false;
  MSG Msg{};
  while (!Restore && GetCapture() == Owner) {
    const BOOL Got = GetMessageW(&Msg, nullptr, 0, 0);
    if (Got == -1) break;
    if (Got == 0) {
      // The quit is the application's, not ours: it stays in the queue.
      PostQuitMessage(static_cast<int>(Msg.wParam));
      break;
    }
    if (Msg.message == WM_LBUTTONUP || Msg.message == WM_NCLBUTTONUP) break;
    if (Msg.message == WM_MOUSEMOVE || Msg.message == WM_NCMOUSEMOVE) {
      POINT Cursor{};
      GetCursorPos(&Cursor);
      Restore = DragRestoreStarts({Pressed.x, Pressed.y}, {Cursor.x, Cursor.y});
      continue;
    }
    TranslateMessage(&Msg);
    DispatchMessageW(&Msg);
  }
  if (GetCapture() == Owner) ReleaseCapture();
  // The messages served meanwhile may have closed the form or taken its border window away.
  if (Alive.expired()) return;
  FMaxMoving = false;
  if (!Restore || !IsWindow(Owner) || !IsZoomed(Owner)) return;
  POINT Cursor{};
  GetCursorPos(&Cursor);
  RestoreUnderCursor(Cursor);
}

void TacBorderForm::RestoreUnderCursor(POINT Cursor) {
  const HWND Owner = FHost.FormHandle();
  WINDOWPLACEMENT Placement{};
  Placement.length = sizeof(Placement);
  MONITORINFO Monitor{};
  Monitor.cbSize = sizeof(Monitor);
  if (!GetWindowPlacement(Owner, &Placement) ||
      !GetMonitorInfoW(MonitorFromPoint(Cursor, MONITOR_DEFAULTTONEAREST), &Monitor))
    return;
  const RECT Normal = Placement.rcNormalPosition;
  const int Width = Normal.right - Normal.left;
  const int Height = Normal.bottom - Normal.top;
  const TPoint TopLeft = DragRestoreTopLeft({Cursor.x, Cursor.y}, Width, Monitor.rcWork.top);
  // The normal placement is kept in workspace coordinates: off the screen's by the room the
  // task bar takes at the monitor's top left (none for a tool window).
  const bool Tool = (GetWindowLongPtrW(Owner, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
  const int Left = TopLeft.X - (Tool ? 0 : Monitor.rcWork.left - Monitor.rcMonitor.left);
  const int Top = TopLeft.Y - (Tool ? 0 : Monitor.rcWork.top - Monitor.rcMonitor.top);
  Placement.rcNormalPosition = {Left, Top, Left + Width, Top + Height};
  Placement.showCmd = SW_SHOWNORMAL;
  Placement.flags = 0;
  SetWindowPlacement(Owner, &Placement);
  SendMessageW(Owner, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, MAKELPARAM(Cursor.x, Cursor.y));
}

void TacBorderForm::SetMoving(bool Value) {
  if (Value == FMoving) return;
  FMoving = Value;
  if (Handle()) MakeRgn();
}

void TacBorderForm::MakeRgn() {
  const HWND Owner = FHost.FormHandle();
  RECT Client{};
  GetClientRect(Owner, &Client);
  const TBorderGeometry& G = FGeometry;
  TRect Outer{0, 0, G.PictureWidth, G.PictureHeight};
  // Maximised, the shadow lies off the work area: only the frame is kept.
  if (IsZoomed(Owner)) Outer = {G.FrameRect.Left, G.FrameRect.Top + 4, G.FrameRect.Right, G.FrameRect.Bottom};
  RECT Window{};
  MONITORINFO Monitor{};
  Monitor.cbSize = sizeof(Monitor);
  if (FMoving && GetWindowRect(Handle(), &Window) &&
      GetMonitorInfoW(MonitorFromWindow(Owner, MONITOR_DEFAULTTONEAREST), &Monitor))
    Outer.Top = std::max(Outer.Top, MinTopCoord(Monitor.rcWork.top, Window.top));
  TUniqueRegion Region(CreateRectRgn(Outer.Left, Outer.Top, Outer.Right, Outer.Bottom));
  const TUniqueRegion Hole(CreateRectRgn(G.ClientOrigin.X, G.ClientOrigin.Y, G.ClientOrigin.X + Client.right,
                                         G.ClientOrigin.Y + Client.bottom));
  CombineRgn(Region.Get(), Region.Get(), Hole.Get(), RGN_DIFF);
  // The system owns the region once it has taken it.
  if (SetWindowRgn(Handle(), Region.Get(), FALSE)) Region.Release();
}

LRESULT CALLBACK TacBorderForm::BorderProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (TacBorderForm* Form = BorderFormOf(Window)) return Form->HandleMessage(Window, Msg, WParam, LParam);
  return CallWindowProcW(reinterpret_cast<WNDPROC>(GetClassLongPtrW(Window, GCLP_WNDPROC)), Window, Msg, WParam,
                         LParam);
}

LRESULT TacBorderForm::HandleMessage(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
  const HWND Owner = FHost.FormHandle();
  switch (Msg) {
    case WM_NCHITTEST: {
      const TFrameHitCode Code = FHost.BorderWindowHitTest({GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)});
      if (Code == hcTransparent) FHost.MouseLeftFrameElements();
      return Code;
    }
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCRBUTTONDBLCLK: {
      // The form gets the message of its own frame element there. The form may close in
      // there, and this object with it: nothing of it is touched afterwards.
      const TFrameHitCode Code = FHost.BorderHitCode({GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)});
      SendMessageW(Owner, Msg, Code == hcTransparent ? HTNOWHERE : static_cast<WPARAM>(Code), LParam);
      return 0;
    }
    case WM_NCMOUSELEAVE:
    case WM_MOUSELEAVE:
      SendMessageW(Owner, Msg, 0, 0);
      return 0;
    case WM_MOUSEACTIVATE:
      SetForegroundWindow(Owner);
      return MA_NOACTIVATE;
    case WM_SETFOCUS:
      SetFocus(Owner);
      return 0;
    case WM_SETCURSOR: {
      POINT Cursor{};
      GetCursorPos(&Cursor);
      SetCursor(LoadCursorW(nullptr, SizingCursorFor(FHost.BorderHitCode(Cursor))));
      return TRUE;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_NCPAINT:
      return 0;
    default:
      return CallWindowProcW(OldBorderProc, Window, Msg, WParam, LParam);
  }
}
