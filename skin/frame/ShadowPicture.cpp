#include "skin/frame/ShadowPicture.h"

#include <memory>

#include "skin/render/MaskPaint.h"

TsMaskData ShadowTemplateItem(const TBitmap32& Template) {
  TsMaskData Item;
  Item.Bmp = std::make_shared<const TBitmap32>(Template);
  Item.R = {0, 0, Template.Width(), Template.Height()};
  Item.ImageCount = 1;
  Item.Width = Template.Width();
  Item.Height = Template.Height();
  Item.DrawMode = dmStretch;
  Item.WL = Item.WR = static_cast<std::int16_t>((Template.Width() - 1) / 2);
  Item.WT = Item.WB = static_cast<std::int16_t>((Template.Height() - 1) / 2);
  return Item;
}

void PaintPopupShadow(TBitmapView Picture, const TBitmap32& Template) {
  Picture.Fill(0);
  if (Template.Empty()) return;
  PaintNinePiece(Picture, BitmapRect(Picture), TCacheInfo{}, false, 0, ShadowTemplateItem(Template), {});
}
