// TSystemFrameTakeover: the system's own frame of a form, taken while the skin draws the
// frame and given back when the skin goes. Taking it removes WS_SYSMENU (without it the
// system draws no caption buttons and no icon of its own) and keeps the window's system
// menu; giving it back restores the style and the icon, drops the region and lets the
// system lay out and draw its frame again. Win32.
#pragma once

#include <windows.h>

class TSystemFrameTakeover {
 public:
  void Take(HWND Window);
  // Nothing when the frame was not taken.
  void GiveBack(HWND Window);
  // A window made anew has the system's frame again.
  void Forget() { FTaken = false; }

  bool Taken() const { return FTaken; }
  // The window had WS_SYSMENU when its frame was taken.
  bool HadSysMenu() const { return FHadSysMenu; }
  // The window's own system menu, lent; null without one.
  HMENU SystemMenu() const { return FSystemMenu; }

 private:
  bool FTaken = false;
  bool FHadSysMenu = false;
  HMENU FSystemMenu = nullptr;
};
