// Shadows drawn from a shadow template (33 x 33 with alpha): the template as a one-state
// nine-piece border item with corners of half its size, and the picture of the popup
// shadow, which lies 9 pixels around its popup. Portable.
#pragma once

#include "gfx/Bitmap32.h"
#include "skin/store/sSkinData.h"

// How far the popup shadow reaches out of its popup on every side.
constexpr int PopupShadowSize = 9;

// Template as a border item: corners (width − 1) / 2 by (height − 1) / 2, the middle
// stretched.
TsMaskData ShadowTemplateItem(const TBitmap32& Template);

// The popup shadow's picture (straight alpha) in Picture, which has the popup's size plus
// PopupShadowSize on each side: cleared, then Template in nine pieces around the whole of
// it, the centre under the popup left clear.
void PaintPopupShadow(TBitmapView Picture, const TBitmap32& Template);
