/*
 * Takes and gives back the system's frame of a window through its WS_SYSMENU style bit; FTaken
 * keeps GiveBack from acting twice.
 */
#include "skin/frame/win32/SystemFrameTakeover.h"

void TSystemFrameTakeover::Take(HWND Window) {
  const LONG_PTR Style = GetWindowLongPtrW(Window, GWL_STYLE);
  if (Style & WS_SYSMENU) {
    FHadSysMenu = true;
    // The menu handle is read while the window still has WS_SYSMENU.
    FSystemMenu = GetSystemMenu(Window, FALSE);
    SetWindowLongPtrW(Window, GWL_STYLE, Style & ~static_cast<LONG_PTR>(WS_SYSMENU));
  }
  FTaken = true;
}

void TSystemFrameTakeover::GiveBack(HWND Window) {
  if (!FTaken || !Window) return;
  FTaken = false;
  // WS_SYSMENU comes back only if the window had it when taken.
  if (FHadSysMenu) SetWindowLongPtrW(Window, GWL_STYLE, GetWindowLongPtrW(Window, GWL_STYLE) | WS_SYSMENU);
  // The system takes the icon again for its own caption.
  if (const auto Small = reinterpret_cast<HICON>(SendMessageW(Window, WM_GETICON, ICON_SMALL, 0)))
    SendMessageW(Window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Small));
  SetWindowRgn(Window, nullptr, FALSE);
  // SWP_FRAMECHANGED makes the system recompute the non-client area; the redraw then repaints the
  // frame and all children.
  SetWindowPos(Window, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
