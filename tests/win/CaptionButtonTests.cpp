// The caption buttons' looks with real windows and real mouse input: the main window with the
// internal skin shows the hot close button with its glow on a small layered window over the
// button, fades it in and out, shows the pressed look at once, and closes only on a
// release over the pressed button. A form with every border icon shows close, maximise
// (restore while maximised), minimise and help, each sending its command on a release over
// it. Geometry comes from the live system metrics (Wine's caption is 19 pixels tall).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/Unit1.h"
#include "framework/Application.h"
#include "framework/DibSection.h"
#include "framework/Form.h"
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
  const TacSBAnimation* Animation() const {
    return Provider()->CaptionButtons().Button(cbClose).cpTimer.get();
  }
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
    Provider()->CaptionButtons().Button(cbClose).cpTimer.reset();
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

// ---- A form with every border icon

// The four buttons in window coordinates, from the system's metrics and the skin's values:
// every glyph 24 x 25, BIRIGHT=2, BISPACE=-2 (each button overlaps the one before by 2),
// help 6 pixels further apart; centred on VCenter = caption / 2 + frame / 2.
struct TExpectedButtons {
  RECT Close, Max, Min, Help;
};
TExpectedButtons ExpectedButtons(int Width) {
  const int Frame = GetSystemMetrics(SM_CXFRAME);
  const int Top = GetSystemMetrics(SM_CYCAPTION) / 2 + Frame / 2 - 12;
  const int Right = Width - 2 - std::max(4, Frame);
  const auto At = [Top](int R) { return RECT{R - 24, Top, R, Top + 25}; };
  return {At(Right), At(Right - 22), At(Right - 44), At(Right - 72)};
}

class EveryBorderIcon : public testing::Test {
 protected:
  TApplication App;
  std::unique_ptr<TForm1> Main;  // holds the skin manager
  TCommandForm* Form = nullptr;
  const POINT Away{1100, 700};

  void SetUp() override {
    MouseTo(Away);
    StartSkinManagerUnit({});
    Main = std::make_unique<TForm1>(nullptr);
    Main->sSkinManager1->OnWindowActivated = SkinFormOnActivate;
    // The commands are counted, not carried out: nothing flies to the task bar either.
    Main->sSkinManager1->AnimEffects.Minimizing.Active = false;
    Form = new TCommandForm(&App);
    Form->SetBorderStyle(TFormBorderStyle::bsSizeable);
    Form->SetBorderIcons(
        {TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize, TBorderIcon::biHelp});
    Form->SetCaption(L"Every border icon");
    Form->SetBounds(200, 150, 420, 260);
    Form->Show();
    ActivateAndSettle(Form->Handle());
    ASSERT_TRUE(PumpUntil([&] { return ProviderOf(Form->Handle()) != nullptr; }, 5s));
    UpdateWindow(Form->Handle());
    PumpUntil([] { return false; }, 50ms);
  }

  void TearDown() override { MouseTo(Away); }

  HWND Window() const { return Form->Handle(); }
  TExpectedButtons Buttons() const {
    const RECT W = RectOf(Window());
    return ExpectedButtons(W.right - W.left);
  }
  // A point of R (window coordinates) on the screen, Dx, Dy from its centre.
  POINT OnScreen(const RECT& R, int Dx = 0, int Dy = 0) const {
    const RECT W = RectOf(Window());
    return {W.left + (R.left + R.right) / 2 + Dx, W.top + (R.top + R.bottom) / 2 + Dy};
  }
  POINT OnCaption() const {
    const RECT W = RectOf(Window());
    return {W.left + 60, W.top + (Buttons().Close.top + Buttons().Close.bottom) / 2};
  }
  LRESULT HitTest(POINT Screen) const {
    return SendMessageW(Window(), WM_NCHITTEST, 0, MAKELPARAM(Screen.x, Screen.y));
  }

  // The whole window as it prints itself.
  TDibSection Printed() const {
    const RECT W = RectOf(Window());
    TDibSection Dib = NewDib(W.right - W.left, W.bottom - W.top, 0);
    PrintWindow(Window(), Dib.DC(), 0);
    return Dib;
  }
  // Pixels of R (window coordinates, clipped to the picture) at least as light as 0xA0 in
  // every channel: a glyph's mark, never the dark title behind it.
  static int LightPixels(const TDibSection& Dib, const RECT& R) {
    int Count = 0;
    for (int Y = std::max<int>(R.top, 0); Y < std::min<int>(R.bottom, Dib.Height()); ++Y)
      for (int X = std::max<int>(R.left, 0); X < std::min<int>(R.right, Dib.Width()); ++X) {
        const TPixel32 P = ReadPixel(Dib.Pixels(), X, Y);
        if ((P & 0xFF) >= 0xA0 && ((P >> 8) & 0xFF) >= 0xA0 && ((P >> 16) & 0xFF) >= 0xA0) ++Count;
      }
    return Count;
  }
};

TEST_F(EveryBorderIcon, EachButtonAnswersHitTestsWithItsOwnCode) {
  const TExpectedButtons B = Buttons();
  const struct {
    POINT At;
    LRESULT Code;
  } Cases[] = {
      {OnScreen(B.Close), HTCLOSE},
      {OnScreen(B.Max), HTMAXBUTTON},
      {OnScreen(B.Min), HTMINBUTTON},
      {OnScreen(B.Help), HTHELP},
      // Between minimise and help lies the caption.
      {OnScreen(RECT{B.Help.right, B.Min.top, B.Min.left, B.Min.bottom}), HTCAPTION},
      {OnCaption(), HTCAPTION},
  };
  for (const auto& Case : Cases) EXPECT_EQ(HitTest(Case.At), Case.Code) << Case.At.x << ", " << Case.At.y;
}

// Pressed and released over a button: its command, once; released elsewhere: none.
TEST_F(EveryBorderIcon, EachButtonSendsItsCommandOnlyWhenReleasedOverIt) {
  const TExpectedButtons B = Buttons();
  const struct {
    const char* Name;
    RECT Button;
    WPARAM Command;
  } Cases[] = {{"close", B.Close, SC_CLOSE},
               {"maximise", B.Max, SC_MAXIMIZE},
               {"minimise", B.Min, SC_MINIMIZE},
               {"help", B.Help, SC_CONTEXTHELP}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Form->Commands.clear();
    MouseTo(OnScreen(Case.Button));
    PumpUntil([] { return false; }, 100ms);
    LeftButton(true);
    PumpUntil([] { return false; }, 100ms);
    MouseTo(OnCaption());
    PumpUntil([] { return false; }, 100ms);
    LeftButton(false);
    PumpUntil([] { return false; }, 200ms);
    EXPECT_TRUE(Form->Commands.empty());

    MouseTo(OnScreen(Case.Button));
    PumpUntil([] { return false; }, 100ms);
    LeftButton(true);
    PumpUntil([] { return false; }, 100ms);
    LeftButton(false);
    EXPECT_TRUE(PumpUntil([&] { return !Form->Commands.empty(); }, 2s));
    PumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(Form->Commands, std::vector<WPARAM>{Case.Command});
    MouseTo(Away);
    PumpUntil([] { return false; }, 200ms);
  }
}

// A press on one button released over another runs neither button's command.
TEST_F(EveryBorderIcon, APressReleasedOverAnotherButtonRunsNoCommand) {
  const TExpectedButtons B = Buttons();
  const struct {
    const char* Name;
    RECT Pressed;
    RECT Released;
  } Cases[] = {{"close, then minimise", B.Close, B.Min}, {"minimise, then maximise", B.Min, B.Max}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Form->Commands.clear();
    MouseTo(OnScreen(Case.Pressed));
    PumpUntil([] { return false; }, 100ms);
    LeftButton(true);
    PumpUntil([] { return false; }, 100ms);
    MouseTo(OnScreen(Case.Released));
    PumpUntil([] { return false; }, 100ms);
    LeftButton(false);
    PumpUntil([] { return false; }, 300ms);
    EXPECT_TRUE(Form->Commands.empty());
    MouseTo(Away);
    PumpUntil([] { return false; }, 200ms);
  }
}

// Maximised, the maximise button shows the restore glyph and restores.
TEST_F(EveryBorderIcon, MaximisedTheMaximiseButtonRestores) {
  ShowWindow(Window(), SW_MAXIMIZE);
  PumpUntil([] { return false; }, 200ms);
  ASSERT_TRUE(IsZoomed(Window()));
  // Maximised the title elements sit 2 pixels lower.
  RECT Max = Buttons().Max;
  OffsetRect(&Max, 0, 2);
  EXPECT_EQ(HitTest(OnScreen(Max)), HTMAXBUTTON);
  SendMessageW(Window(), WM_NCLBUTTONDOWN, HTMAXBUTTON, MAKELPARAM(OnScreen(Max).x, OnScreen(Max).y));
  SendMessageW(Window(), WM_NCLBUTTONUP, HTMAXBUTTON, MAKELPARAM(OnScreen(Max).x, OnScreen(Max).y));
  EXPECT_EQ(Form->Commands, std::vector<WPARAM>{SC_RESTORE});
}

// The frame draws every button's glyph, light marks on the dark title; the maximise glyph's
// thick top edge runs across the glyph's left part at its row 9, where the restore glyph
// (two small boxes, the back one starting at column 10) leaves the title clear.
TEST_F(EveryBorderIcon, TheFrameShowsEveryGlyphAndRestoreWhileMaximised) {
  Main->sSkinManager1->Effects.AllowGlowing = false;
  const TExpectedButtons B = Buttons();
  const TDibSection Normal = Printed();
  for (const RECT& R : {B.Close, B.Max, B.Min, B.Help}) EXPECT_GT(LightPixels(Normal, R), 8) << R.left;
  // Nothing else of the title right of the caption text is as light.
  EXPECT_EQ(LightPixels(Normal, RECT{B.Help.left - 60, B.Close.top, B.Help.left, B.Close.bottom}), 0);
  const RECT MaxTopEdge{B.Max.left + 8, B.Max.top + 9, B.Max.left + 9, B.Max.top + 10};
  EXPECT_EQ(LightPixels(Normal, MaxTopEdge), 1);

  ShowWindow(Window(), SW_MAXIMIZE);
  PumpUntil([] { return false; }, 200ms);
  ASSERT_TRUE(IsZoomed(Window()));
  const TExpectedButtons Wide = Buttons();
  RECT Restore = Wide.Max;
  OffsetRect(&Restore, 0, 2);
  const TDibSection Maximized = Printed();
  EXPECT_GT(LightPixels(Maximized, Restore), 8);
  EXPECT_EQ(
      LightPixels(Maximized, RECT{Restore.left + 8, Restore.top + 9, Restore.left + 9, Restore.top + 10}), 0);
}

// With glowing on, a hot minimise or maximise button glows (its 30 x 30 glow picture, 3
// pixels out from the button); help has no glow: its hot look covers the button exactly.
TEST_F(EveryBorderIcon, HoveredButtonsShowTheirHotLooksMinimiseAndMaximiseWithTheirGlows) {
  const TExpectedButtons B = Buttons();
  const RECT W = RectOf(Window());
  const struct {
    const char* Name;
    RECT Button;
    bool Glows;
  } Cases[] = {{"maximise", B.Max, true}, {"minimise", B.Min, true}, {"help", B.Help, false}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    MouseTo(OnScreen(Case.Button));
    ASSERT_TRUE(PumpUntil([&] { return Overlays().size() == 1; }, 5s));
    RECT Expected = Case.Button;
    OffsetRect(&Expected, W.left, W.top);
    if (Case.Glows)
      Expected = {Expected.left - 3, Expected.top - 3, Expected.left - 3 + 30, Expected.top - 3 + 30};
    const HWND Overlay = Overlays().front();
    const RECT At = RectOf(Overlay);
    EXPECT_TRUE(EqualRect(&At, &Expected))
        << At.left << ", " << At.top << " - " << At.right << ", " << At.bottom;
    EXPECT_TRUE(Above(Overlay, Window()));
    MouseTo(Away);
    EXPECT_TRUE(PumpUntil([&] { return Overlays().empty(); }, 5s));
  }
}

}  // namespace
