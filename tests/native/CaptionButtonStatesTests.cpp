// The looks of a frame's caption buttons under the mouse, step by step: hot under the
// cursor, pressed by the left button, the command only for a release over the pressed
// button, and no part for a button the form does not show.
#include <gtest/gtest.h>

#include "skin/frame/CaptionButtonStates.h"
#include "skin/frame/FrameHitCode.h"

namespace {

// Close, maximise and minimise shown; help not.
TCaptionButtonStates ThreeButtons() {
  TCaptionButtonStates States;
  States.SetShown({true, true, true, false});
  return States;
}

TCaptionButtonChanges Only(TCaptionButtonKind Kind) { return {static_cast<std::uint8_t>(1u << Kind)}; }

TEST(CaptionButtonStates, TheButtonUnderTheMouseIsHotUntilTheMouseMovesOn) {
  TCaptionButtonStates S = ThreeButtons();
  EXPECT_EQ(S.Hover(hcClose), Only(cbClose));
  EXPECT_EQ(S.State(cbClose), 1);
  EXPECT_EQ(S.Hover(hcClose), TCaptionButtonChanges{});  // still there: nothing to show again
  // Onto the next button: close back to normal, maximise hot.
  EXPECT_EQ(S.Hover(hcMaxButton).Kinds, Only(cbClose).Kinds | Only(cbMax).Kinds);
  EXPECT_EQ(S.State(cbClose), 0);
  EXPECT_EQ(S.State(cbMax), 1);
  EXPECT_EQ(S.Hover(hcCaption), Only(cbMax));
  EXPECT_EQ(S.State(cbMax), 0);
}

TEST(CaptionButtonStates, AButtonTheFormDoesNotShowNeverChanges) {
  TCaptionButtonStates S = ThreeButtons();
  EXPECT_EQ(S.Hover(hcHelp), TCaptionButtonChanges{});
  EXPECT_EQ(S.State(cbHelp), 0);
  EXPECT_EQ(S.Press(hcHelp, true), TCaptionButtonChanges{});
  EXPECT_FALSE(S.Pressed());
  EXPECT_EQ(S.Release(hcHelp).Released, -1);
}

TEST(CaptionButtonStates, OnlyAReleaseOverThePressedButtonRunsItsCommand) {
  const struct {
    const char* Name;
    int ReleasedOver;
    int Released;
  } Cases[] = {{"over it", hcClose, cbClose},
               {"over another button", hcMinButton, -1},
               {"over the caption", hcCaption, -1}};
  for (const auto& C : Cases) {
    TCaptionButtonStates S = ThreeButtons();
    S.Hover(hcClose);
    EXPECT_EQ(S.Press(hcClose, true), Only(cbClose)) << C.Name;
    EXPECT_EQ(S.State(cbClose), 2) << C.Name;
    EXPECT_TRUE(S.Pressed()) << C.Name;
    S.Hover(C.ReleasedOver);
    const TCaptionButtonStates::TRelease R = S.Release(C.ReleasedOver);
    EXPECT_EQ(R.Released, C.Released) << C.Name;
    EXPECT_FALSE(S.Pressed()) << C.Name;
    for (const TCaptionButtonKind Kind : {cbClose, cbMax, cbMin}) EXPECT_EQ(S.State(Kind), 0) << C.Name;
  }
}

TEST(CaptionButtonStates, WhileOneButtonIsPressedNoOtherTurnsHot) {
  TCaptionButtonStates S = ThreeButtons();
  S.Press(hcMaxButton, true);
  // Off the pressed button it looks normal; the others stay normal under the mouse.
  EXPECT_EQ(S.Hover(hcClose), Only(cbMax));
  EXPECT_EQ(S.State(cbMax), 0);
  EXPECT_EQ(S.State(cbClose), 0);
  EXPECT_EQ(S.Hover(hcMinButton), TCaptionButtonChanges{});
  EXPECT_EQ(S.State(cbMin), 0);
  // Back over it and released there: its command runs after all.
  S.Hover(hcMaxButton);
  EXPECT_EQ(S.Release(hcMaxButton).Released, cbMax);
  // Once released, the buttons turn hot again.
  EXPECT_EQ(S.Hover(hcMinButton), Only(cbMin));
}

TEST(CaptionButtonStates, AButtonThatCannotBePressedStaysAsItIs) {
  TCaptionButtonStates S = ThreeButtons();
  S.Hover(hcClose);
  // Pressing the disabled maximise button takes the hot look off close and presses nothing.
  EXPECT_EQ(S.Press(hcMaxButton, false), Only(cbClose));
  EXPECT_FALSE(S.Pressed());
  EXPECT_EQ(S.State(cbMax), 0);
  EXPECT_EQ(S.Current(), hcNowhere);
  EXPECT_EQ(S.Release(hcMaxButton).Released, -1);
}

TEST(CaptionButtonStates, TheMouseLeavingTheFrameEndsAPress) {
  TCaptionButtonStates S = ThreeButtons();
  S.Press(hcClose, true);
  EXPECT_EQ(S.Leave(), Only(cbClose));
  EXPECT_EQ(S.State(cbClose), 0);
  EXPECT_FALSE(S.Pressed());
  EXPECT_EQ(S.Current(), -1);
  EXPECT_EQ(S.Release(hcClose).Released, -1);
}

TEST(CaptionButtonStates, ResetLeavesNothingHotOrPressed) {
  TCaptionButtonStates S = ThreeButtons();
  S.Press(hcClose, true);
  S.Reset();
  EXPECT_EQ(S.State(cbClose), 0);
  EXPECT_FALSE(S.Pressed());
  EXPECT_EQ(S.Current(), hcNowhere);
  EXPECT_EQ(S.Release(hcClose).Released, -1);
}

}  // namespace
