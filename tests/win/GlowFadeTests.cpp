// Fades and glows of the main window's command buttons, with the real window, the internal
// skin and real mouse input: the glow window a hover raises, its place and size, its fade
// out and removal, interrupted fades, and an idle window with no fade timer left running.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "app/Unit1.h"
#include "framework/Application.h"
#include "framework/Handles.h"
#include "skin/frame/win32/StateFading.h"
#include "skin/frame/win32/acProvider.h"
#include "skin/frame/win32/acGlow.h"
#include "skin/store/win32/SkinCommands.h"
#include "skin/store/win32/SkinManagerStartup.h"
#include "skin/store/win32/sSkinManager.h"
#include "tests/win/WinTestSupport.h"

namespace {

class GlowFade : public testing::Test {
 protected:
  TApplication App;
  const TsManagerUnit& Unit = StartSkinManagerUnit({});
  std::unique_ptr<TForm1> Form = std::make_unique<TForm1>(nullptr);
  TsButton* Button = nullptr;

  // Shown and activated as the program shows it, so that its frame is skinned too.
  void SetUp() override {
    MouseTo({2, 2});
    Form->sSkinManager1->OnWindowActivated = SkinFormOnActivate;
    Form->Show();
    SetForegroundWindow(Form->Handle());
    Button = Form->sButton1;
    PumpUntil([] { return false; }, 200ms);
  }
  void TearDown() override { MouseTo({2, 2}); }

  TsCommonData& Data() { return Button->SkinData(); }
  RECT ButtonOnScreen() {
    RECT R{};
    GetWindowRect(Button->Handle(), &R);
    return R;
  }
  POINT Middle() {
    const RECT R = ButtonOnScreen();
    return {(R.left + R.right) / 2, (R.top + R.bottom) / 2};
  }
  // The mouse onto the button, or away from the window, until the button has seen it
  // (Wine tells a window that the mouse left it only after a moment).
  bool Over() {
    MouseTo(Middle());
    return PumpUntil([&] { return Data().FMouseAbove; }, 1s);
  }
  bool Away() {
    MouseTo({2, 2});
    return PumpUntil([&] { return !Data().FMouseAbove; }, 1s);
  }
  // Waits until no fade of the button runs.
  bool Settled() {
    return PumpUntil([&] { return !FadeRunning(Data()); }, 2s);
  }
  // The button as the screen shows it and as its own picture has it, at a face pixel.
  COLORREF OnScreen(int X, int Y) {
    const RECT R = ButtonOnScreen();
    return ScreenPixel({R.left + X, R.top + Y});
  }
  COLORREF InPicture(int X, int Y) {
    const TPixel32 P = ReadPixel(Data().CachePicture(), X, Y);
    return RGB((P >> 16) & 0xFF, (P >> 8) & 0xFF, P & 0xFF);
  }
};

TEST_F(GlowFade, AHoveredButtonGlowsAroundItInAClickThroughWindowThatTheFadeRaisesToFull) {
  ASSERT_EQ(Button->Width(), 130);
  ASSERT_EQ(Button->Height(), 35);
  ASSERT_TRUE(Over());
  ASSERT_TRUE(Settled());

  const HWND Glow = GlowWindow(Data().GlowID);
  ASSERT_NE(Glow, nullptr);
  const RECT B = ButtonOnScreen();
  RECT G{};
  GetWindowRect(Glow, &G);
  // A 30 x 30 glow picture with borders 8, 8, 9, 8 reaching 3 pixels into the button:
  // 130 + 8 + 9 - 6 = 141 wide, 35 + 8 + 8 - 6 = 45 high, 8 - 3 = 5 out at the top left.
  EXPECT_EQ(G.left, B.left - 5);
  EXPECT_EQ(G.top, B.top - 5);
  EXPECT_EQ(G.right - G.left, 141);
  EXPECT_EQ(G.bottom - G.top, 45);
  const LONG ExStyle = GetWindowLongW(Glow, GWL_EXSTYLE);
  for (const LONG Bit : std::initializer_list<LONG>{WS_EX_LAYERED, WS_EX_TRANSPARENT, WS_EX_NOACTIVATE, WS_EX_TOOLWINDOW})
    EXPECT_EQ(ExStyle & Bit, Bit) << std::hex << Bit;
  EXPECT_EQ(SendMessageW(Glow, WM_NCHITTEST, 0, MAKELPARAM(G.left + 2, G.top + 2)), HTTRANSPARENT);
  EXPECT_TRUE(IsWindowVisible(Glow));
  EXPECT_EQ(GlowAlpha(Data().GlowID), 255);
  // The screen shows the hot look whole.
  EXPECT_EQ(OnScreen(3, 17), InPicture(3, 17));
}

// What the desktop shows of the glow, composing its window over the form: the panel beside the
// button lighter than at rest, and the button's edge under the glow's inner rim no darker than
// its hot look.
TEST_F(GlowFade, TheGlowAsTheDesktopComposesItLightsThePanelAndTheButtonsEdge) {
  const RECT B = ButtonOnScreen();
  const int Y = B.top + 17;
  std::vector<COLORREF> Panel;  // 1 to 4 pixels left of the button, at rest
  for (int D = 1; D <= 4; ++D) Panel.push_back(ScreenPixel({B.left - D, Y}));
  ASSERT_TRUE(Over());
  ASSERT_TRUE(Settled());
  const TDibSection* Picture = GlowPicture(Data().GlowID);
  ASSERT_NE(Picture, nullptr);
  const RECT G = RectOf(GlowWindow(Data().GlowID));
  const auto Glow = [&](int X) { return ReadPixel(Picture->Pixels(), X - G.left, Y - G.top); };
  for (int D = 1; D <= 4; ++D) {
    const COLORREF Rest = Panel[static_cast<std::size_t>(D - 1)];
    EXPECT_GT(Lightness(ShownOver(Glow(B.left - D), 255, Rest)), Lightness(Rest)) << D << " left of the button";
  }
  for (int X = 0; X < 3; ++X) {
    const COLORREF Hot = InPicture(X, 17);
    EXPECT_GE(Lightness(ShownOver(Glow(B.left + X), 255, Hot)), Lightness(Hot)) << X << " into the button";
  }
}

// Each frame of the hover fade, as the desktop composes it, lights the panel beside the button
// a little more than the one before, from the first frame on.
TEST_F(GlowFade, EveryFrameOfTheHoverFadeLightsThePanelBesideTheButtonMore) {
  const RECT B = ButtonOnScreen();
  const POINT Beside{B.left - 2, B.top + 17};
  const COLORREF Panel = ScreenPixel(Beside);
  MouseTo(Middle());
  std::vector<int> Frames;  // the lightness beside the button at each new glow alpha
  int Shown = 0;
  PumpUntil(
      [&] {
        const int Alpha = GlowAlpha(Data().GlowID);
        if (Alpha > Shown) {
          Shown = Alpha;
          const RECT G = RectOf(GlowWindow(Data().GlowID));
          const TPixel32 Glow = ReadPixel(GlowPicture(Data().GlowID)->Pixels(), Beside.x - G.left, Beside.y - G.top);
          Frames.push_back(Lightness(ShownOver(Glow, static_cast<BYTE>(Alpha), Panel)));
        }
        return Alpha == 255 && !FadeRunning(Data());
      },
      2s);
  ASSERT_EQ(Shown, 255);
  ASSERT_GE(Frames.size(), 2u);
  EXPECT_GE(Frames.front(), Lightness(Panel));
  EXPECT_TRUE(std::is_sorted(Frames.begin(), Frames.end()));
  EXPECT_GT(Frames.back(), Lightness(Panel));
  // What the fade's last tick sets off is served before the form goes: a form destroyed at that
  // very moment left the next test's first hover without a fade (not yet understood).
  PumpUntil([] { return false; }, 100ms);
}

TEST_F(GlowFade, LeavingFadesTheGlowOutRemovesItsWindowAndEndsAtTheNormalLook) {
  const COLORREF Normal = InPicture(3, 17);
  ASSERT_TRUE(Over());
  ASSERT_TRUE(Settled());
  const COLORREF Hot = InPicture(3, 17);
  ASSERT_NE(Hot, Normal);
  const HWND Glow = GlowWindow(Data().GlowID);
  ASSERT_NE(Glow, nullptr);

  ASSERT_TRUE(Away());
  // On its way down the glow is dimmer than full.
  PumpUntil([] { return false; }, 40ms);
  if (Data().GlowID >= 0) {
    EXPECT_LT(GlowAlpha(Data().GlowID), 255);
  }
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Data().GlowID, -1);
  EXPECT_FALSE(IsWindow(Glow));
  EXPECT_EQ(InPicture(3, 17), Normal);
  EXPECT_EQ(OnScreen(3, 17), Normal);
}

TEST_F(GlowFade, AFadeInterruptedEitherWayEndsInThePictureOfTheLastMove) {
  const COLORREF Normal = InPicture(3, 17);
  // Leave during the hover's fade: back to normal, no glow left.
  ASSERT_TRUE(Over());
  ASSERT_TRUE(Away());
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Data().GlowID, -1);
  EXPECT_EQ(OnScreen(3, 17), Normal);

  // Hover, leave, and enter again during the fade out: hot whole, glow at full.
  ASSERT_TRUE(Over());
  ASSERT_TRUE(Settled());
  const COLORREF Hot = InPicture(3, 17);
  ASSERT_TRUE(Away());
  PumpUntil([] { return false; }, 30ms);
  ASSERT_TRUE(Over());
  ASSERT_TRUE(Settled());
  EXPECT_EQ(OnScreen(3, 17), Hot);
  EXPECT_EQ(GlowAlpha(Data().GlowID), 255);
}

TEST_F(GlowFade, AfterALeaveThatDoesNotFadeTheNextHoverFadesAgain) {
  TsSkinManager& Manager = *Button->SkinData().SkinManager();
  ASSERT_TRUE(Over());
  ASSERT_TRUE(Settled());
  Manager.AnimEffects.Buttons.Events.Exclude(TacBtnEvent::beMouseLeave);
  ASSERT_TRUE(Away());
  EXPECT_FALSE(FadeRunning(Data()));
  EXPECT_EQ(Data().GlowID, -1);
  Manager.AnimEffects.Buttons.Events.Include(TacBtnEvent::beMouseLeave);
  ASSERT_TRUE(Over());
  EXPECT_EQ(FadeTarget(Data()), 1);
  EXPECT_TRUE(Settled());
  EXPECT_EQ(GlowAlpha(Data().GlowID), 255);
}

TEST_F(GlowFade, PressingLowersTheGlowUntilItIsGone) {
  ASSERT_TRUE(Over());
  ASSERT_TRUE(Settled());
  ASSERT_GE(Data().GlowID, 0);
  // Held down, the mouse is captured: the pressed fade lowers the glow and then hides it.
  LeftButton(true);
  ASSERT_TRUE(PumpUntil([&] { return Data().GlowID < 0; }, 1s));
  EXPECT_TRUE(Settled());
  // Moved off while held, and released there: no click, no glow.
  MouseTo({2, 2});
  LeftButton(false);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Data().GlowID, -1);
  EXPECT_EQ(Form->CmdThread, nullptr);
}

TEST_F(GlowFade, MovingTheWindowRemovesTheGlowAtOnce) {
  ASSERT_TRUE(Over());
  ASSERT_TRUE(Settled());
  const HWND Glow = GlowWindow(Data().GlowID);
  ASSERT_NE(Glow, nullptr);
  RECT W{};
  GetWindowRect(Form->Handle(), &W);
  SetWindowPos(Form->Handle(), nullptr, W.left + 10, W.top + 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(Data().GlowID, -1);
  EXPECT_FALSE(IsWindow(Glow));
  EXPECT_TRUE(GlowEffects.empty());
}

TEST_F(GlowFade, OnceEveryFadeHasEndedNoTimerOfOursIsLeftRunning) {
  for (TsButton* Each : {Form->sButton1, Form->sButton2, Form->sButton3}) {
    Button = Each;
    MouseTo(Middle());
    ASSERT_TRUE(PumpUntil([&] { return FadeRunning(Data()); }, 1s));
  }
  MouseTo({2, 2});
  ASSERT_TRUE(PumpUntil(
      [&] {
        return !FadeRunning(Form->sButton1->SkinData()) && !FadeRunning(Form->sButton2->SkinData()) &&
               !FadeRunning(Form->sButton3->SkinData());
      },
      2s));
  PumpUntil([] { return false; }, 200ms);
  // Nothing is left to tick: no timer message waits after a quiet spell.
  Sleep(60);
  MSG Message;
  EXPECT_FALSE(PeekMessageW(&Message, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE));
  EXPECT_TRUE(GlowEffects.empty());
}

TEST_F(GlowFade, AHundredHoversComeAndGoWithoutLeavingAGdiObjectOrAWindowBehind) {
  // The manager's hot tracking tells the button the mouse came and went; the cursor rests
  // outside, so a leave is never taken back. Fades are cut short on both ways.
  const HWND Window = Button->Handle();
  int Glowing = 0;
  const auto Cycle = [&] {
    SendSkinCommand(Window, SKC_MOUSE_ENTER, 0);
    PumpUntil([] { return false; }, 10ms);
    Glowing += FadeTarget(Data()) == 1 && GlowWindow(Data().GlowID) != nullptr ? 1 : 0;
    SendSkinCommand(Window, SKC_MOUSE_LEAVE, 0);
    PumpUntil([] { return false; }, 10ms);
  };
  Cycle();
  ASSERT_TRUE(Settled());
  const int Objects = LiveGdiObjects;
  const int Windows = WindowsOfThisThread();
  Glowing = 0;
  for (int I = 0; I < 100; ++I) Cycle();
  // Most hovers glow; the manager's hot-tracking tick, finding the cursor elsewhere, may
  // end one before it is looked at.
  EXPECT_GT(Glowing, 50);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Data().GlowID, -1);
  EXPECT_TRUE(GlowEffects.empty());
  EXPECT_EQ(LiveGdiObjects, Objects);
  EXPECT_EQ(WindowsOfThisThread(), Windows);
}

}  // namespace
