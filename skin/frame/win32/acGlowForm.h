// TacGlowForm: the layered, non-activating, click-through top-level window that carries the
// skin engine's floating pictures (glows, caption-button looks). It never paints itself:
// its content is a premultiplied picture handed to UpdateLayeredWindow with a constant
// alpha. Its window is destroyed with the object, or, when that happens inside one of the
// window's own messages, right after that message (a window is never freed while its own
// message is handled). Win32.
#pragma once

#include <windows.h>

#include <memory>

#include "framework/DibSection.h"

class TacGlowForm {
 public:
  // A hidden window; Topmost: above every window that is not topmost. Null when no window
  // could be made or layered windows are not available.
  static std::unique_ptr<TacGlowForm> Create(bool Topmost = false);
  ~TacGlowForm();
  TacGlowForm(const TacGlowForm&) = delete;
  TacGlowForm& operator=(const TacGlowForm&) = delete;

  HWND Handle() const { return FWindow; }
  // The mouse goes through the window (WM_NCHITTEST answers HTTRANSPARENT).
  bool TransparentMouse = true;

  // Shows Picture (premultiplied) at Position on the screen, at constant alpha Alpha, just
  // above Anchor in z-order (topmost with a topmost Anchor or none), without activating it.
  bool ShowAt(const TDibSection& Picture, POINT Position, BYTE Alpha, HWND Anchor);

 private:
  explicit TacGlowForm(HWND Window) : FWindow(Window) {}

  HWND FWindow;
  int FInOwnMessage = 0;

  static LRESULT CALLBACK WindowProcedure(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);
};

// Redraws Window, one of ours, with Picture (premultiplied) at constant alpha Alpha, keeping
// its place.
bool UpdateLayeredPicture(HWND Window, const TDibSection& Picture, BYTE Alpha);

