// The arithmetic of the minimise and restore animation (TacMinTimer): where the form's copy
// flies (towards the task bar), how fast it shrinks and fades, and what each 12 ms tick
// shows. A request during the animation reverses it from where it stands. The Win32 side
// finds the task bar, captures the picture, keeps a TacMinTimerData in its timer, and
// stretches, moves and fades the cover as each tick says. Portable.
#pragma once

#include <cstdint>

#include "gfx/Geometry.h"

// The task bar's side (TBPosition).
enum TTaskBarSide : std::uint32_t {
  tbNone = 0,
  tbLeft = 1,
  tbTop = 2,
  tbRight = 4,
  tbBottom = 8,
};

// The side of a task bar with window rectangle TaskBar: not at the top of the screen, it is
// at the bottom when its left lies within −4..0 (a frame may stick out), else at the right;
// at the top of the screen it is at the right when its left is not 0, else at the top when
// wider than tall, else at the left.
TTaskBarSide TaskBarPosition(const TRect& TaskBar);

// What GetRectTo knows of the desktop.
struct TMinTarget {
  bool HasTaskBar = false;   // a window of class "Shell_TrayWnd" exists
  bool Composition = false;  // desktop composition is on
  TRect ButtonRect;          // the application's own task-bar button (screen), empty when unknown
  TRect TaskBar;             // the task bar's window rectangle (screen)
};

struct TRectTo {
  TRect Rect;                         // where the copy goes (screen); a point is an empty rectangle
  std::uint32_t TBPosition = tbNone;  // set when the task bar's rectangle was used
};

// GetRectTo for a form whose centre is (XFrom, YFrom): no task bar → the empty rectangle;
// without composition the task-bar button when known; else the point on the task bar's inner
// edge straight across from the form's centre.
TRectTo GetRectTo(const TMinTarget& Target, int XFrom, int YFrom);

// AlphaFrom: the start alpha, the form's alpha-blend value (FormAlpha, or 255 when the form
// has none: −1), a quarter of it (rounded down: 255 gives 63) when the animation is longer
// than one period, except on Windows Vista or later without desktop composition.
int AlphaFrom(int FormAlpha, int Time, bool VistaWithoutComposition);

// The stepping fields of TacMinTimer.
struct TacMinTimerData {
  double CurrentAlpha = 0;
  double BlendStep = 0;
  double CurRight = 0, CurLeft = 0, CurTop = 0, CurBottom = 0;
  int StepCount = 1;
  int XFrom = 0, YFrom = 0, XTo = 0, YTo = 0;
  double DeltaX = 0, DeltaY = 0, DeltaW = 0, DeltaH = 0;
  std::uint8_t AlphaOrigin = 0;  // the start alpha
  std::uint8_t AlphaTo = 0;
  TRect RectFrom, RectTo;
  std::uint32_t TBPosition = tbNone;
  bool Minimized = false;  // the form is (being) minimised: ticks run the restore
};

// What InitData is given.
struct TMinInit {
  int Time = 120;      // Minimizing.Time, in milliseconds
  int FormAlpha = -1;  // the form's alpha-blend value; −1: none
  bool VistaWithoutComposition = false;
  TRect FormRect;     // the form's (or its border window's) screen rectangle
  TMinTarget Target;  // for GetRectTo
};

// InitData on a new timer (Created) or one being re-initialised. StepCount := max(1, Time
// div 12); the start alpha AlphaFrom; unless the form is already minimised at alpha 0, the
// flight from the form's rectangle to GetRectTo's is set up afresh (current rectangle := the
// form's). A new timer starts at the start alpha; a re-initialised one keeps its current
// alpha and rectangle otherwise, so a reversal continues from where it stands.
void InitData(TacMinTimerData& Data, const TMinInit& Init, bool Created);

// What a tick asks.
struct TMinTick {
  bool Stop = false;       // the animation has ended: the timer stops
  bool Minimized = false;  // ... with the form minimised (the cover is hidden, nothing shown)
  bool Restored = false;   // ... with the form restored: show the picture at RectFrom, then the form
  int Alpha = 0;           // the cover's alpha
  TRect Picture;           // where the saved picture is stretched inside AlphaBmp (RectFrom's size)
  TPoint CoverTopLeft;     // where the cover (AlphaBmp) goes on the screen
  TRect ScreenRect;        // where the picture then is on the screen
};

// One tick (TimeHandler without the windows). RestorePending, MinimizePending: the
// provider's restoring (0x400) and minimising (0x100) states, which turn the direction
// round. Minimising moves the rectangle by (DeltaX, DeltaY), shrinks it by 2 DeltaW and
// 2 DeltaH and lowers the alpha by BlendStep, ending at alpha 0; restoring runs the same
// steps backwards and ends when the alpha reaches the start alpha.
TMinTick TimeHandler(TacMinTimerData& Data, bool RestorePending, bool MinimizePending);
