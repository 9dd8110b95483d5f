// TFrameMetrics: a skinned form's window as the system sizes and styles it, read once for
// each message the frame handles; everything the frame lays out or hit-tests is worked out
// from it. Portable: the Win32 side only fills it in (FrameMetricsOf).
#pragma once

#include "gfx/Geometry.h"
#include "skin/frame/FrameItems.h"

struct TFrameMetrics {
  TRect Window;         // the window's rectangle, screen coordinates
  int ClientWidth = 0;  // the client area's size
  int ClientHeight = 0;
  int BorderWidth = 0;      // the system frame of the border style (sizing or dialog frame), 0 without
  int CaptionHeight = 0;    // the system caption (small for a tool window), 0 without one
  int SizingFrame = 0;      // the system's sizing frame, whatever the style
  bool Border = false;      // WS_BORDER
  bool ThickFrame = false;  // WS_THICKFRAME: the edges size the window
  bool Child = false;       // WS_CHILD
  bool Maximized = false;
  bool Enabled = true;
};

// The title band's height: what lies above the client area less the bottom border's share.
int HeaderHeight(const TFrameMetrics& Metrics);
// Where the client area lies in the window's picture (the provider's OffsetX, OffsetY).
TPoint ClientOffset(const TFrameMetrics& Metrics);
// A point of the screen in window coordinates.
TPoint WindowPoint(const TFrameMetrics& Metrics, TPoint Screen);
// The form as CalcItems lays it out.
TFrameForm FrameFormOf(const TFrameMetrics& Metrics, bool ShowIcon, const TCaptionButtonLooks& Buttons);
