// The close button's looks with real windows and real mouse input: the main window with the
// internal skin shows the hot button with its glow on a small layered window over the
// button, fades it in and out, shows the pressed look at once, and closes only on a
// release over the pressed button. Geometry comes from the live system metrics (Wine's
// caption is 19 pixels tall).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/Unit1.h"
#include "framework/Application.h"
#include "framework/DibSection.h"
#include "skin/frame/win32/acProvider.h"
#include "skin/frame/win32/sSkinProvider.h"
#include "skin/store/win32/SkinManagerStartup.h"
#include "skin/store/win32/sSkinManager.h"
#include "tests/win/WinTestSupport.h"

namespace {

using namespace std::chrono_literals;

// The main window, counting the close commands it gets (and staying open).
class TCountingForm : public TForm1 {
 public:
  using TForm1::TForm1;
  int CloseCommands = 0;

 protected:
  void WndProc(TMessage& Message) override {
    if (Message.Msg == WM_SYSCOMMAND && (Message.WParam & 0xFFF0) == SC_CLOSE) ++CloseCommands;
    if (Message.Msg == WM_CLOSE) return;
    TForm1::WndProc(Message);
  }
};

// The close button in window coordinates, from the system's metrics and the skin's values
// (BIRIGHT=2, a 24 x 25 glyph, the border max(4, dialog frame) wide, centred on the caption).
RECT ExpectedClose(int Width) {
  const int Caption = GetSystemMetrics(SM_CYCAPTION);
  const int Border = GetSystemMetrics(SM_CXDLGFRAME);
  const int VCenter = Caption / 2 + Border / 2;
  const int Right = Width - 2 - std::max(4, Border);
  return {Right - 24, VCenter - 12, Right, VCenter - 12 + 25};
}

// Our visible floating windows.
std::vector<HWND> Overlays() {
  std::vector<HWND> Shown = OurFloatingWindows();
  std::erase_if(Shown, [](HWND Window) { return !IsWindowVisible(Window); });
  return Shown;
}

// Window lies above Other in z-order.
bool Above(HWND Window, HWND Other) {
  for (HWND Next = GetWindow(Window, GW_HWNDNEXT); Next; Next = GetWindow(Next, GW_HWNDNEXT))
    if (Next == Other) return true;
  return false;
}

class CaptionButton : public testing::Test {
 protected:
  TApplication App;
  std::unique_ptr<TCountingForm> Main;
  // Far from the window: the cursor rests there between the steps of a test.
  const POINT Away{1100, 700};

  void SetUp() override {
    MouseTo(Away);
    StartSkinManagerUnit({});
    Main = std::make_unique<TCountingForm>(nullptr);
    Main->sSkinManager1->OnWindowActivated = SkinFormOnActivate;
    Main->SetBounds(20, 20, Main->Width(), Main->Height());
    Main->Show();
    SetForegroundWindow(Main->Handle());
    SetActiveWindow(Main->Handle());
    ASSERT_TRUE(PumpUntil([&] { return Provider() != nullptr; }, 5s));
    UpdateWindow(Main->Handle());
    PumpUntil([] { return false; }, 50ms);
  }

  void TearDown() override { MouseTo(Away); }

  TsSkinProvider* Provider() const { return ProviderOf(Main->Handle()); }
  const TacSBAnimation* Animation() const { return Provider()->ButtonClose.cpTimer.get(); }
  int Blend() const { return Animation() ? Animation()->Blend() : 0; }

  // The close button on the screen.
  RECT Close() const {
    const RECT W = RectOf(Main->Handle());
    RECT R = ExpectedClose(W.right - W.left);
    OffsetRect(&R, W.left, W.top);
    return R;
  }
  POINT Centre() const {
    const RECT R = Close();
    return {(R.left + R.right) / 2, (R.top + R.bottom) / 2};
  }
  POINT OnCaption() const {
    const RECT W = RectOf(Main->Handle());
    return {(W.left + W.right) / 2, (Close().top + Close().bottom) / 2};
  }

  // Hovers the close button until its hot look is fully shown; the overlay window.
  HWND HoverUntilShown() {
    MouseTo(Centre());
    EXPECT_TRUE(PumpUntil([&] { return Overlays().size() == 1 && Blend() == 255; }, 5s));
    const std::vector<HWND> Shown = Overlays();
    return Shown.empty() ? nullptr : Shown.front();
  }

  bool FadedOut(HWND Overlay) const {
    return !IsWindow(Overlay) && Overlays().empty() && Animation() && !Animation()->Enabled();
  }
};

TEST_F(CaptionButton, HoveringShowsTheHotButtonWithItsGlowAboveTheFrameAndClickThrough) {
  const HWND Overlay = HoverUntilShown();
  ASSERT_NE(Overlay, nullptr);
  // The 30 x 30 glow picture, its glow margin (3) out from the button's top-left corner.
  const RECT Button = Close();
  const RECT At = RectOf(Overlay);
  EXPECT_EQ(At.left, Button.left - 3);
  EXPECT_EQ(At.top, Button.top - 3);
  EXPECT_EQ(At.right - At.left, 30);
  EXPECT_EQ(At.bottom - At.top, 30);
  const LONG_PTR ExStyle = GetWindowLongPtrW(Overlay, GWL_EXSTYLE);
  EXPECT_NE(ExStyle & WS_EX_LAYERED, 0);
  EXPECT_NE(ExStyle & WS_EX_TRANSPARENT, 0);
  EXPECT_NE(ExStyle & WS_EX_NOACTIVATE, 0);
  EXPECT_EQ(SendMessageW(Overlay, WM_NCHITTEST, 0, MAKELPARAM(Centre().x, Centre().y)), HTTRANSPARENT);
  EXPECT_TRUE(Above(Overlay, Main->Handle()));
  // The form stays active and still answers for the button under the overlay.
  EXPECT_EQ(GetActiveWindow(), Main->Handle());
  EXPECT_EQ(SendMessageW(Main->Handle(), WM_NCHITTEST, 0, MAKELPARAM(Centre().x, Centre().y)), HTCLOSE);
  // Once shown, the hot look stays while the cursor rests on the button.
  PumpUntil([] { return false; }, 300ms);
  EXPECT_TRUE(IsWindow(Overlay));
  EXPECT_EQ(Blend(), 255);
}

// The glow reaches above the title bar with these metrics; what lies outside the window stays
// clear, so the desktop above is not lit.
TEST_F(CaptionButton, TheGlowStaysOnTheWindow) {
  const HWND Overlay = HoverUntilShown();
  ASSERT_NE(Overlay, nullptr);
  const RECT At = RectOf(Overlay);
  const RECT W = RectOf(Main->Handle());
  ASSERT_LT(At.top, W.top) << "the case needs a glow that reaches above the window";
  const TDibSection* Picture = Animation()->Picture();
  ASSERT_NE(Picture, nullptr);
  int Lit = 0;
  for (int Y = 0; Y < Picture->Height(); ++Y)
    for (int X = 0; X < Picture->Width(); ++X) {
      const TPixel32 P = ReadPixel(Picture->Pixels(), X, Y);
      if (At.top + Y < W.top) {
        ASSERT_EQ(P, 0u) << X << ", " << Y;
      } else {
        Lit += P != 0 ? 1 : 0;
      }
    }
  EXPECT_GT(Lit, 400);  // the button (20 x 20) and its glow
}

// What the desktop shows of the hot close button's glow, composing its window over the title
// bar: lighter than the bar at rest, at the button's left edge and a pixel either side.
TEST_F(CaptionButton, TheGlowAsTheDesktopComposesItLightsTheTitleBarAtTheButtonsEdge) {
  const RECT Button = Close();
  const int Y = (Button.top + Button.bottom) / 2;
  std::vector<COLORREF> Title;
  for (int D = -1; D <= 1; ++D) Title.push_back(ScreenPixel({Button.left + D, Y}));
  const HWND Overlay = HoverUntilShown();
  ASSERT_NE(Overlay, nullptr);
  const TDibSection* Picture = Animation()->Picture();
  ASSERT_NE(Picture, nullptr);
  const RECT At = RectOf(Overlay);
  for (int D = -1; D <= 1; ++D) {
    const COLORREF Rest = Title[static_cast<std::size_t>(D + 1)];
    const TPixel32 Glow = ReadPixel(Picture->Pixels(), Button.left + D - At.left, Y - At.top);
    EXPECT_GT(Lightness(ShownOver(Glow, 255, Rest)), Lightness(Rest)) << D;
  }
}

TEST_F(CaptionButton, LeavingTheButtonFadesTheOverlayOutRemovesItAndStopsTheTimer) {
  struct TCase {
    const char* Name;
    bool OntoCaption;  // else off the window
  };
  for (const TCase& Case : {TCase{"onto the caption", true}, TCase{"off the window", false}}) {
    SCOPED_TRACE(Case.Name);
    const HWND Overlay = HoverUntilShown();
    ASSERT_NE(Overlay, nullptr);
    MouseTo(Case.OntoCaption ? OnCaption() : Away);
    // Lower alphas first, then nothing at all.
    EXPECT_TRUE(PumpUntil([&] { return IsWindow(Overlay) && Blend() > 0 && Blend() < 255; }, 2s));
    EXPECT_TRUE(PumpUntil([&] { return FadedOut(Overlay); }, 5s));
    EXPECT_EQ(Animation()->CurrentState(), -1);
  }
}

TEST_F(CaptionButton, PressingShowsThePressedLookAtOnceOnTheButtonItself) {
  HoverUntilShown();
  LeftButton(true);
  // Without a glow the overlay covers the button exactly.
  const RECT Button = Close();
  EXPECT_TRUE(PumpUntil(
      [&] {
        const std::vector<HWND> Shown = Overlays();
        if (Shown.size() != 1) return false;
        const RECT At = RectOf(Shown.front());
        return EqualRect(&Button, &At) != FALSE;
      },
      2s));
  EXPECT_EQ(Animation()->CurrentState(), 2);
  EXPECT_EQ(Blend(), 255);
  LeftButton(false);
  EXPECT_TRUE(PumpUntil([&] { return Main->CloseCommands > 0; }, 2s));
}

TEST_F(CaptionButton, OnlyAReleaseOverThePressedButtonClosesTheWindow) {
  // Pressed, then released over the caption: nothing.
  HoverUntilShown();
  LeftButton(true);
  PumpUntil([] { return false; }, 100ms);
  MouseTo(OnCaption());
  PumpUntil([] { return false; }, 100ms);
  LeftButton(false);
  PumpUntil([] { return false; }, 300ms);
  EXPECT_EQ(Main->CloseCommands, 0);
  EXPECT_TRUE(IsWindowVisible(Main->Handle()));

  // Pressed and released over it: one close command; the looks fade and the timer stops.
  const HWND Overlay = HoverUntilShown();
  LeftButton(true);
  PumpUntil([] { return false; }, 100ms);
  LeftButton(false);
  EXPECT_TRUE(PumpUntil([&] { return Main->CloseCommands > 0; }, 2s));
  EXPECT_EQ(Main->CloseCommands, 1);
  EXPECT_TRUE(PumpUntil([&] { return FadedOut(Overlay); }, 5s));
}

TEST_F(CaptionButton, TheHotLooksFirstStepFollowsTheManagersAnimationOption) {
  struct TCase {
    bool AllowAnimation;
    int FirstAlpha;  // 255 div 10 steps, or the one step at full strength
  };
  for (const TCase& Case : {TCase{true, 25}, TCase{false, 255}}) {
    SCOPED_TRACE(Case.AllowAnimation);
    Provider()->ButtonClose.cpTimer.reset();
    Main->sSkinManager1->Effects.AllowAnimation = Case.AllowAnimation;
    const RECT W = RectOf(Main->Handle());
    const POINT At{Centre().x - W.left, Centre().y - W.top};
    // The cursor stays away: only this message makes the button hot.
    SendMessageW(Main->Handle(), WM_NCMOUSEMOVE, HTCLOSE, MAKELPARAM(W.left + At.x, W.top + At.y));
    ASSERT_EQ(Overlays().size(), 1u);
    EXPECT_EQ(Blend(), Case.FirstAlpha);
    SendMessageW(Main->Handle(), WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(OnCaption().x, OnCaption().y));
  }
}

TEST_F(CaptionButton, MovingTheWindowRemovesTheOverlay) {
  const HWND Overlay = HoverUntilShown();
  ASSERT_NE(Overlay, nullptr);
  SetWindowPos(Main->Handle(), nullptr, 60, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_FALSE(IsWindow(Overlay));
  EXPECT_TRUE(Overlays().empty());
}

}  // namespace
