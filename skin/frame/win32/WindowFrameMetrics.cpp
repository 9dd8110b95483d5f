/*
 * Fills TFrameMetrics from the window's current rectangles, style bits and system metrics.
 */
#include "skin/frame/win32/WindowFrameMetrics.h"

TFrameMetrics FrameMetricsOf(HWND Window) {
  TFrameMetrics M;
  RECT W{};
  RECT C{};
  // Any failure returns default-constructed metrics.
  if (!Window || !GetWindowRect(Window, &W) || !GetClientRect(Window, &C)) return M;
  const LONG_PTR Style = GetWindowLongPtrW(Window, GWL_STYLE);
  M.Window = {W.left, W.top, W.right, W.bottom};
  // GetClientRect's origin is 0,0, so its right and bottom are the client size.
  M.ClientWidth = C.right;
  M.ClientHeight = C.bottom;
  M.Border = (Style & WS_BORDER) != 0;
  M.ThickFrame = (Style & WS_THICKFRAME) != 0;
  M.Child = (Style & WS_CHILD) != 0;
  M.SizingFrame = GetSystemMetrics(SM_CXFRAME);
  // A sizing frame uses SM_CXFRAME, a plain border the dialog frame width, and no border gives 0.
  M.BorderWidth = M.ThickFrame ? M.SizingFrame : M.Border ? GetSystemMetrics(SM_CXDLGFRAME) : 0;
  // WS_CAPTION is two bits and both must be set; otherwise CaptionHeight keeps its default.
  if ((Style & WS_CAPTION) == WS_CAPTION) {
    const bool Tool = (GetWindowLongPtrW(Window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
    M.CaptionHeight = GetSystemMetrics(Tool ? SM_CYSMCAPTION : SM_CYCAPTION);
  }
  M.Maximized = IsZoomed(Window) != FALSE;
  M.Enabled = IsWindowEnabled(Window) != FALSE;
  return M;
}
