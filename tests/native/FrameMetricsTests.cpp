// Where the title band ends and the client area lies in a skinned form's picture, worked by
// hand for the windows the program meets under Wine: an 808 x 483 client with a single
// border (dialog frame 3, caption 19) makes an 814 x 508 window; with a sizing frame (4) an
// 816 x 510 one; a window without frame or caption has none of either.
#include <gtest/gtest.h>

#include "skin/frame/FrameMetrics.h"

namespace {

TFrameMetrics Window(TRect At, int BorderWidth, int CaptionHeight, bool Border, bool Thick) {
  TFrameMetrics M;
  M.Window = At;
  M.ClientWidth = 808;
  M.ClientHeight = 483;
  M.BorderWidth = BorderWidth;
  M.CaptionHeight = CaptionHeight;
  M.SizingFrame = 4;
  M.Border = Border;
  M.ThickFrame = Thick;
  return M;
}

TEST(FrameMetrics, TitleBandAndClientOffsetOfEachBorderStyle) {
  const struct {
    const char* Name;
    TFrameMetrics Metrics;
    int Header;
    TPoint Client;
  } Cases[] = {
      // 508 - 483 = 25 above and below the client, of which 3 is the bottom border.
      {"single", Window({100, 50, 914, 558}, 3, 19, true, false), 22, {3, 22}},
      // 510 - 483 = 27, of which 4 is the bottom border.
      {"sizeable", Window({0, 0, 816, 510}, 4, 19, true, true), 23, {4, 23}},
      // Frameless: the client is the window.
      {"none", Window({10, 10, 818, 493}, 0, 0, false, false), 0, {0, 0}},
      // A dialog frame without WS_BORDER: its bottom border counts to the client's offset.
      {"dialog frame only", Window({0, 0, 814, 508}, 3, 19, false, false), 22, {3, 25}},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(HeaderHeight(C.Metrics), C.Header) << C.Name;
    EXPECT_EQ(ClientOffset(C.Metrics), C.Client) << C.Name;
  }
}

TEST(FrameMetrics, AWindowSmallerThanItsClientHasNoTitleBand) {
  EXPECT_EQ(HeaderHeight(Window({0, 0, 808, 480}, 3, 19, true, false)), 0);
}

TEST(FrameMetrics, ScreenPointsInWindowCoordinates) {
  EXPECT_EQ(WindowPoint(Window({100, 50, 914, 558}, 3, 19, true, false), {110, 60}), (TPoint{10, 10}));
}

TEST(FrameMetrics, TheFormCalcItemsLaysOut) {
  TFrameMetrics M = Window({100, 50, 916, 560}, 4, 19, true, true);
  TCaptionButtonLooks Buttons{};
  Buttons[cbClose] = {true, true, tgClose};
  const TFrameForm Form = FrameFormOf(M, true, Buttons);
  EXPECT_EQ(Form.Width, 816);
  EXPECT_EQ(Form.Height, 510);
  EXPECT_EQ(Form.CaptionHeight, 19);
  EXPECT_EQ(Form.BorderWidth, 4);
  EXPECT_EQ(Form.BorderHeight, 4);
  EXPECT_TRUE(Form.ThickFrame);
  EXPECT_TRUE(Form.ShowIcon);
  EXPECT_EQ(Form.Buttons[cbClose].Glyph, tgClose);
  EXPECT_FALSE(Form.Maximized);
  EXPECT_EQ(Form.AlignTop, 0);
  // Maximised, top-aligned buttons start at the sizing frame less one.
  M.Maximized = true;
  EXPECT_EQ(FrameFormOf(M, false, Buttons).AlignTop, 3);
  EXPECT_FALSE(FrameFormOf(M, false, Buttons).ShowIcon);
}

}  // namespace
