// One skinned scroll bar painted into a picture of the bar's size: the track before and
// after the thumb, the two arrow buttons composed over it, the thumb, and a disabled bar
// mixed into what lies behind it. Portable: the Win32 layer gathers the bar's state, calls
// this and blits the picture.
#pragma once

#include "gfx/Bitmap32.h"
#include "gfx/Geometry.h"
#include "skin/controls/core/ScrollBarGeometry.h"
#include "skin/render/CacheInfo.h"

class TsSkinStore;

// What one bar shows.
struct TScrollBarPaintState {
  bool Vertical = false;
  TScrollState Scroll;  // the window's range, page and position
  bool Enabled = true;
  int ArrowLength = 0;  // one arrow button along the bar
  TThumb Thumb;         // from the bar's start
  // Part codes (sbp...): the part shown hot (only an arrow or the thumb of an enabled bar
  // shows it) and the part shown pressed.
  int HotPart = sbpNone;
  int PressedPart = sbpNone;
  int ArrowSize = 5;     // the vector arrow's rows, drawn on a button without a glyph mask
  int ShiftOnPress = 0;  // how far a pressed button's vector arrow moves right and down
};

// What lies behind the bar: the parent's picture or colour, and where the bar's origin lies
// in the parent's picture.
struct TScrollBarBackground {
  TCacheInfo Parent;
  TPoint Offset;
};

// Whether Store paints a bar Width x Height at all: it needs the first track section of its
// direction and a bar longer than one pixel.
bool CanPaintScrollBar(const TsSkinStore& Store, bool Vertical, int Width, int Height);

// Paints the bar over the whole of Bitmap; nothing where CanPaintScrollBar says no.
void PaintScrollBar(TBitmapView Bitmap, const TsSkinStore& Store, const TScrollBarBackground& Background,
                    const TScrollBarPaintState& State);
