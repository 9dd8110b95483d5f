// The border window of a form with extended borders, worked by hand: the shadow's widths
// from the skin, the picture's size and place, the client area and title elements inside
// it, with the internal skin as the full example; and the restore of a maximised form by a
// caption drag.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <string>

#include "SkinFixture.h"
#include "gfx/codec/PngEncode.h"
#include "skin/frame/BorderGeometry.h"
#include "skin/frame/BorderGeometryDrag.h"
#include "skin/store/FormShadowSize.h"
#include "skin/store/SkinDescription.h"
#include "skin/store/acSkinPackage.h"
#include "skin/store/sSkinStore.h"

namespace {

TsBuiltInShadows BuiltInShadows() { return {PatternPicture(33, 33, 200), PatternPicture(33, 33, 100)}; }

void LoadInto(TsSkinStore& Store, const TBytes& Data) {
  TacSkinConvertor Package;
  Package.PackedData = Data;
  ASSERT_TRUE(UnpackSkinPackage(Package));
  ASSERT_TRUE(Package.Options.has_value());
  const TSkinDescription Description = TSkinDescription::FromBytes(*Package.Options);
  Store.LoadSkin(&Description, &Package);
}

TsMaskData FrameImage(int WL, int WT, int WR, int WB) {
  TsMaskData Image;
  Image.WL = static_cast<std::int16_t>(WL);
  Image.WT = static_cast<std::int16_t>(WT);
  Image.WR = static_cast<std::int16_t>(WR);
  Image.WB = static_cast<std::int16_t>(WB);
  return Image;
}

// The internal skin's frame image has borders 26, 49, 26, 26.
TEST(FormShadowSize, FromTheFrameImageAndMode) {
  const TsMaskData Image = FrameImage(26, 49, 26, 26);
  const struct {
    bool Extended;
    bool HasImage;
    int Offs, Mode;
    TRect Size;
  } Cases[] = {
      {false, true, 4, 1, {0, 0, 0, 0}},                               // extended borders off
      {true, false, 4, 0, {9, 9, 9, 9}},                               // the built-in templates
      {true, true, 4, 1, {4, 4, 4, 4}},                                // mode 1: FORMOFFSET all round
      {true, true, 4, 0, {22, 45, 22, 22}},                            // 26 − 4, 49 − 4
      {true, true, 30, 0, {0, 19, 0, 0}},                              // 26 − 30 is no shadow, not −4
      {true, true, -3, 1, {0, 0, 0, 0}},                               // nor a negative inset
      {true, true, INT_MIN, 0, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}},  // 26 + 2^31 does not wrap
  };
  for (const auto& C : Cases)
    EXPECT_EQ(FormShadowSizeOf(C.Extended, C.HasImage ? &Image : nullptr, C.Offs, C.Mode), C.Size)
        << C.Offs << " mode " << C.Mode;
}

// Through the loader: a form inset 30 pixels into a frame image whose sides are 26 wide.
TEST(FormShadowSize, TheStoreNeverGivesANegativeSide) {
  const TBytes Png = EncodePng(PatternPicture(106, 76, 255));
  TsSkinStore Store;
  Store.SetExtendedBorders(true, BuiltInShadows());
  LoadInto(Store, PackSkin("[GLOBALINFO]\nVERSION=8.10\nFORMOFFSET=30\nBORDERMODE=0\n"
                           "EXBORDER=!EXTBORD.PNG!2!0!3!0026!0049!0026!0026!1\n",
                           {{"EXTBORD.PNG", Png}}));
  EXPECT_EQ(Store.FormShadowSize(), (TRect{0, 19, 0, 0}));
}

// The internal skin (TITLEHEIGHT=40, BORDERWIDTH=16, BORDERMODE=1, no FORMOFFSET, so the
// system frame width 4) on an 800 x 600 sizeable form with b = 4, c = 23 at (100, 50):
//   shadow (4, 4, 4, 4) (mode 1: FORMOFFSET on every side);
//   picture 800 + 2 × (16 − 4) + 4 + 4 = 832 by 600 + (40 − 4 − 23) + (16 − 4) + 4 + 4 = 633
//     (client 792 x 569: 4 + 16 + 792 + 16 + 4 and 4 + 40 + 569 + 16 + 4);
//   OffsetX 16 + 4 − 4 = 16, OffsetY 4 + 40 − 4 − 23 = 17: the window at (84, 33);
//   client at (16 + 4, 40 + 4) = (20, 44) = form's (4, 27) + offsets;
//   buttons' top margin 4 + BITOP 3 = 7 (4 + 4 = 8 maximised); VCenter 40 + 4 − 20 = 24.
TEST(BorderGeometry, InternalSkinWorkedExample) {
  std::ifstream In(QUORVANE_INTERNAL_SKIN, std::ios::binary);
  const TBytes Data{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
  TsSkinStore Store;
  Store.SetExtendedBorders(true, BuiltInShadows());
  LoadInto(Store, Data);
  const TsSkinData& Skin = Store.CommonSkinData();
  ASSERT_GE(Store.ConstData().ExBorder, 0);
  const TsMaskData& Frame = Store.ma().at(static_cast<std::size_t>(Store.ConstData().ExBorder));
  EXPECT_EQ((TRect{Frame.WL, Frame.WT, Frame.WR, Frame.WB}), (TRect{26, 49, 26, 26}));
  EXPECT_EQ(Frame.Width, 53);
  EXPECT_EQ(Frame.Height, 76);
  EXPECT_EQ(Store.FormShadowSize(), (TRect{4, 4, 4, 4}));
  // Had the skin said BORDERMODE=0, the image's borders less the inset.
  EXPECT_EQ(FormShadowSizeOf(true, &Frame, Skin.ExContentOffs, 0), (TRect{22, 45, 22, 22}));

  TBorderGeometryInput Input;
  Input.FormWidth = 800;
  Input.FormHeight = 600;
  Input.SysFrameWidth = 4;
  Input.SysCaptionHeight = 23;
  Input.ExBorderWidth = Skin.ExBorderWidth;
  Input.ExTitleHeight = Skin.ExTitleHeight;
  Input.ExMaxHeight = Skin.ExMaxHeight;
  Input.ExCenterOffs = Skin.ExCenterOffs;
  Input.BITopMargin = Skin.BITopMargin;
  Input.Shadow = Store.FormShadowSize();
  const TBorderGeometry G = CalcBorderGeometry(Input);
  EXPECT_EQ(G.BorderWidth, 16);
  EXPECT_EQ(G.BorderHeight, 0);
  EXPECT_EQ(G.CaptionHeight, 40);
  EXPECT_EQ(G.PictureWidth, 832);
  EXPECT_EQ(G.PictureHeight, 633);
  EXPECT_EQ(G.OffsetX, 16);
  EXPECT_EQ(G.OffsetY, 17);
  EXPECT_EQ(G.ClientOrigin, (TPoint{20, 44}));
  EXPECT_EQ(G.FrameRect, (TRect{4, 4, 828, 629}));
  EXPECT_EQ(G.ButtonsTopMargin, 7);
  EXPECT_EQ(G.VCenter, 24);
  EXPECT_EQ(G.IconShift, 0);
  EXPECT_EQ(BorderWindowPos(G, {100, 50}), (TPoint{84, 33}));

  Input.Maximized = true;
  const TBorderGeometry M = CalcBorderGeometry(Input);
  EXPECT_EQ(M.ButtonsTopMargin, 8);
  EXPECT_EQ(M.CaptionHeight, 40);  // no MAXHEIGHT: the title's height
  EXPECT_EQ(M.PictureHeight, 633);
}

TBorderGeometryInput Form(int W, int H, int B, int C, int BorderWidth, int Title, TRect Shadow) {
  TBorderGeometryInput Input;
  Input.FormWidth = W;
  Input.FormHeight = H;
  Input.SysFrameWidth = B;
  Input.SysCaptionHeight = C;
  Input.ExBorderWidth = BorderWidth;
  Input.ExTitleHeight = Title;
  Input.Shadow = Shadow;
  return Input;
}

TEST(BorderGeometry, OtherForms) {
  struct TCase {
    const char* Name;
    TBorderGeometryInput Input;
    int PictureWidth, PictureHeight, OffsetX, OffsetY;
    TPoint Client;
    int VCenter;
  };
  TBorderGeometryInput NoTitle = Form(814, 508, 3, 19, 4, 0, {9, 9, 9, 9});
  TBorderGeometryInput Centred = NoTitle;
  Centred.ExCenterOffs = -2;
  TBorderGeometryInput MaxLower = Form(800, 600, 4, 23, 16, 40, {4, 4, 4, 4});
  MaxLower.Maximized = true;
  MaxLower.ExMaxHeight = 30;
  TBorderGeometryInput NoCaption = Form(300, 200, 4, 23, 16, 40, {4, 4, 4, 4});
  NoCaption.HasCaption = false;
  const TCase Cases[] = {
      // TITLEHEIGHT 0 means 30; the single-bordered 814 x 508 window with b = 3, c = 19 and the
      // built-in shadow: 814 + 2 + 18 = 834 by 508 + (30 − 22) + 1 + 18 = 535 (9 + 4 + 808 +
      // 4 + 9 and 9 + 30 + 483 + 4 + 9); offsets 4 + 9 − 3 = 10 and 9 + 30 − 22 = 17;
      // VCenter 30 + 9 − 15 = 24.
      {"title 0", NoTitle, 834, 535, 10, 17, {13, 39}, 24},
      {"centre offset", Centred, 834, 535, 10, 17, {13, 39}, 22},
      // Maximised with MAXHEIGHT 30: 600 + (30 − 27) + 12 + 8 = 623; 4 + 30 − 27 = 7;
      // VCenter 30 + 4 − 15 = 19.
      {"maximised", MaxLower, 832, 623, 16, 7, {20, 34}, 19},
      // No caption: the title part drops out: 200 + (0 − 4) + 12 + 8 = 216, OffsetY 4 − 4.
      {"no caption", NoCaption, 332, 216, 16, 0, {20, 4}, 4},
  };
  for (const TCase& C : Cases) {
    const TBorderGeometry G = CalcBorderGeometry(C.Input);
    EXPECT_EQ(G.PictureWidth, C.PictureWidth) << C.Name;
    EXPECT_EQ(G.PictureHeight, C.PictureHeight) << C.Name;
    EXPECT_EQ(G.OffsetX, C.OffsetX) << C.Name;
    EXPECT_EQ(G.OffsetY, C.OffsetY) << C.Name;
    EXPECT_EQ(G.ClientOrigin, C.Client) << C.Name;
    EXPECT_EQ(G.VCenter, C.VCenter) << C.Name;
  }
  // Maximised with titles 40 and 30: the icon moves down by (40 − 30) / 2 − 2.
  EXPECT_EQ(CalcBorderGeometry(MaxLower).IconShift, 3);
  EXPECT_EQ(CalcBorderGeometry(MaxLower).ButtonsTopMargin, 8);
}

TEST(BorderGeometry, SizesStayInRange) {
  // A form smaller than its own frame: 0 + 2 × (0 − 4) and 0 + (30 − 27) + (0 − 4) are no
  // picture at all, not −8 by −1.
  const TBorderGeometry Small = CalcBorderGeometry(Form(0, 0, 4, 23, 0, 30, {}));
  EXPECT_EQ(Small.PictureWidth, 0);
  EXPECT_EQ(Small.PictureHeight, 0);
  // A border width no int can add to: the sums are clamped, not wrapped.
  const TBorderGeometry Huge = CalcBorderGeometry(Form(800, 600, 4, 23, INT_MAX, 40, {4, 4, 4, 4}));
  EXPECT_EQ(Huge.PictureWidth, INT_MAX);
  EXPECT_EQ(Huge.PictureHeight, INT_MAX);
  EXPECT_EQ(Huge.ClientOrigin.X, INT_MAX);
  EXPECT_EQ(BorderWindowPos(Huge, {-100, 0}).X, INT_MIN);
}

TEST(DragRestore, OnlyAfterMoreThanFivePixels) {
  const TPoint Pressed{500, 10};
  const struct {
    TPoint Cursor;
    bool Starts;
  } Cases[] = {
      {{505, 10}, false}, {{506, 10}, true}, {{494, 10}, true}, {{495, 10}, false},
      {{500, 15}, false}, {{500, 16}, true}, {{500, 4}, true},  {{505, 15}, false},  // 5 and 5
  };
  for (const auto& C : Cases)
    EXPECT_EQ(DragRestoreStarts(Pressed, C.Cursor), C.Starts) << C.Cursor.X << "," << C.Cursor.Y;
}

// A 400-wide restored form: left = cursor x − 200; top = cursor y − 8, or the area's top − 8
// while the cursor is in the area's top 24 pixels.
TEST(DragRestore, UnderTheCursorEightPixelsAboveIt) {
  const struct {
    TPoint Cursor;
    int Width, AreaTop;
    TPoint TopLeft;
  } Cases[] = {
      {{500, 300}, 400, 0, {300, 292}},
      {{500, 23}, 400, 0, {300, -8}},  // within the top 24 pixels
      {{500, 24}, 400, 0, {300, 16}},
      {{500, 300}, 401, 0, {300, 292}},  // 401 div 2 = 200
      {{50, 300}, 400, 0, {-150, 292}},
      // A screen above the primary one (work area from y = −1080): its own top counts, so
      // the form stays on the screen the cursor is on.
      {{500, -1070}, 400, -1080, {300, -1088}},
      {{500, -500}, 400, -1080, {300, -508}},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(DragRestoreTopLeft(C.Cursor, C.Width, C.AreaTop), C.TopLeft) << C.Cursor.X << "," << C.Cursor.Y;
}

// The rows above the work area: none while the window lies below its top.
TEST(MinTopCoord, RowsAboveTheWorkAreaAreCut) {
  const struct {
    int AreaTop, WindowTop, Cut;
  } Cases[] = {
      {0, -16, 16},   // 16 rows above the screen
      {40, 30, 10},   // a task bar of 40 at the top: 10 rows over it
      {0, 0, 0},      {0, 25, 0},
      {40, 2147483647, 0},
      {2147483647, -2147483647 - 1, 2147483647},  // clamped, not overflowed
  };
  for (const auto& C : Cases) EXPECT_EQ(MinTopCoord(C.AreaTop, C.WindowTop), C.Cut) << C.AreaTop << ", " << C.WindowTop;
}

}  // namespace
