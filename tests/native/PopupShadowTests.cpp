// The popup shadow's picture: a 33 x 33 template drawn in nine pieces 9 pixels around its
// popup.
#include <gtest/gtest.h>

#include "skin/frame/ShadowPicture.h"

namespace {

// Every template pixel tells where it came from: x in green, y in blue, opaque.
TBitmap32 MarkedTemplate() {
  TBitmap32 Template(33, 33);
  for (int Y = 0; Y < 33; ++Y)
    for (int X = 0; X < 33; ++X)
      Template.Row(Y)[X] = 0xFF000000u | static_cast<TPixel32>(X) << 8 | static_cast<TPixel32>(Y);
  return Template;
}

TPixel32 From(int X, int Y) { return 0xFF000000u | static_cast<TPixel32>(X) << 8 | static_cast<TPixel32>(Y); }

// A 40 x 30 popup: a 58 x 48 picture with corners of 16 x 16 and the template's middle row
// and column (16) stretched between them; the centre, under the popup, stays clear.
TEST(PopupShadow, TheTemplateLiesInNinePiecesAroundThePopup) {
  TBitmap32 Picture(58, 48);
  PaintPopupShadow(Picture.View(), MarkedTemplate());
  const struct {
    int X, Y;
    TPixel32 Expected;
  } Cases[] = {
      {0, 0, From(0, 0)},   {15, 15, From(15, 15)}, {57, 0, From(32, 0)}, {42, 5, From(17, 5)},
      {0, 47, From(0, 32)}, {57, 47, From(32, 32)}, {16, 0, From(16, 0)}, {41, 3, From(16, 3)},
      {0, 16, From(0, 16)}, {57, 31, From(32, 16)}, {29, 24, 0},          {20, 40, From(16, 25)},
  };
  for (const auto& C : Cases) EXPECT_EQ(Picture.Row(C.Y)[C.X], C.Expected) << C.X << ", " << C.Y;
}

TEST(PopupShadow, WithoutATemplateThePictureIsClear) {
  TBitmap32 Picture(20, 20);
  Picture.Fill(0xFF123456u);
  PaintPopupShadow(Picture.View(), TBitmap32());
  for (int Y = 0; Y < 20; ++Y)
    for (int X = 0; X < 20; ++X) ASSERT_EQ(Picture.Row(Y)[X], 0u) << X << ", " << Y;
}

}  // namespace
