// The border window's title elements and inputs for a form, worked by hand from Wine's
// single-bordered form (814 x 508, caption 19, dialog frame 3) and the internal skin's title
// values (BITOP=3, BIRIGHT=2, BISPACE=-2, caption glyphs 24 x 25).
#include <gtest/gtest.h>

#include "skin/frame/BorderFrameLayout.h"
#include "skin/frame/FrameHitCode.h"

namespace {

constexpr TFrameSkinValues InternalValues{0, 3, 2, 0, -2, {24, 24, 24, 24, 24, 24}, 25, false};

TEST(BorderTitleItems, TheFramesTitleMovedIntoThePictureAndOntoTheGeometrysLine) {
  TFrameForm Form{900, 600, 23, 4, 4, false, true};
  TBorderGeometry G;
  G.FrameRect = {12, 8, 826, 516};  // 814 x 508 inside the picture
  G.CaptionHeight = 19;
  G.BorderWidth = 3;
  G.VCenter = 29;
  const TFrameItems Items = BorderTitleItems(Form, G, InternalValues);
  // Laid out alone the frame centres on 19 div 2 = 9 (no border above its title): 20 lower,
  // 12 to the right.
  EXPECT_EQ(Items.VCenter, 29);
  // The 25-pixel close button centred on 9 would start at 9 - 12 = -3, 30 px from the right.
  EXPECT_EQ(Items.ButtonRects[cbClose], (TRect{814 - 30 + 12, -3 + 20, 814 - 6 + 12, 22 + 20}));
  EXPECT_TRUE(Items.ButtonRects[cbMax].IsEmpty());
  EXPECT_EQ(Items.CaptionLeft - 12, CalcItems({814, 508, 19, 3, 0, false, true}, InternalValues).CaptionLeft);
}

TEST(BorderHitInputOf, TheShownButtonsWithTheirCodesAndTheFormsState) {
  TsSkinStore Skin;
  TBorderGeometry G;
  G.PictureWidth = 840;
  G.PictureHeight = 530;
  G.CaptionHeight = 30;
  TFrameMetrics M;
  M.BorderWidth = 4;
  M.ThickFrame = true;
  M.Maximized = false;
  M.Enabled = false;
  TFrameItems Items;
  Items.FIconRect = {14, 20, 30, 36};
  Items.ButtonRects[cbClose] = {800, 10, 824, 35};
  Items.ButtonRects[cbMin] = {750, 10, 774, 35};
  TCaptionButtonLooks Looks{};
  Looks[cbClose] = {true, true, tgClose};
  Looks[cbMin] = {true, false, tgMin};  // shown, but cannot be pressed
  TBorderButtons Buttons;
  const TBorderHitInput Input = BorderHitInputOf(G, M, Skin, Items, Looks, Buttons);
  EXPECT_EQ(Input.PictureWidth, 840);
  EXPECT_EQ(Input.PictureHeight, 530);
  EXPECT_EQ(Input.CaptionHeight, 30);
  EXPECT_EQ(Input.SysFrameWidth, 4);
  EXPECT_EQ(Input.IconRect, Items.FIconRect);
  ASSERT_EQ(Input.Buttons.size(), 2u);
  EXPECT_EQ(Input.Buttons[0].Rect, Items.ButtonRects[cbClose]);
  EXPECT_EQ(Input.Buttons[0].Code, hcClose);
  // A button that cannot be pressed answers as caption.
  EXPECT_EQ(Input.Buttons[1].Rect, Items.ButtonRects[cbMin]);
  EXPECT_EQ(Input.Buttons[1].Code, hcCaption);
  EXPECT_TRUE(Input.Sizeable);
  EXPECT_FALSE(Input.Maximized);
  EXPECT_FALSE(Input.Enabled);
}

}  // namespace
