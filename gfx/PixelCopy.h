// Copying a rectangle of pixels from one bitmap view into another, alpha included. Portable.
#pragma once

#include "gfx/Bitmap32.h"
#include "gfx/Geometry.h"

// The part From of Src onto Dst with From's top-left corner at At, clipped to both views:
// pixels outside either are left out. An empty or inverted From copies nothing.
void CopyPixelRect(TBitmapView Dst, TPoint At, TConstBitmapView Src, const TRect& From);
