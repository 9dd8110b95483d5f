// Form animations with real windows: a skinned secondary form (240 x 160, the internal skin)
// minimised to the task bar and restored through a layered copy of its picture, shown and
// hidden with the default options (at once) and with a 240 ms aero show and a 120 ms hide,
// closed or destroyed while an animation runs, and faded into a new skin. "Ours" are the
// thread's windows of class "TacGlowForm"; the steps are read from the provider's
// OnAnimationFrame, which sees what each step hands UpdateLayeredWindow.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "framework/Application.h"
#include "framework/DibSection.h"
#include "framework/Form.h"
#include "framework/Timer.h"
#include "skin/controls/sButton.h"
#include "skin/frame/win32/acHideTimer.h"
#include "skin/frame/win32/acProvider.h"
#include "skin/frame/win32/sSkinProvider.h"
#include "skin/store/win32/SkinManagerStartup.h"
#include "skin/store/win32/sSkinManager.h"
#include "tests/win/WinTestSupport.h"

namespace {

using namespace std::chrono_literals;

bool Layered(HWND Window) { return (GetWindowLongPtrW(Window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }

class FormAnimation : public testing::Test {
 protected:
  TApplication App;
  std::unique_ptr<TForm1> Main;
  TForm* Other = nullptr;
  HWND Window = nullptr;
  std::vector<TAnimationFrame> Frames;

  void SetUp() override {
    StartSkinManagerUnit({});
    Main = std::make_unique<TForm1>(nullptr);
    Manager().OnWindowActivated = SkinFormOnActivate;
    Main->Show();
    ActivateAndSettle(Main->Handle());
    Other = new TForm(&App);
    Other->SetBorderStyle(TFormBorderStyle::bsSizeable);
    Other->SetBounds(300, 200, 240, 160);
    Other->Show();
    Window = Other->Handle();
    ActivateAndSettle(Window);
    ASSERT_TRUE(PumpUntil([&] { return Provider() != nullptr; }, 5s));
    Provider()->OnAnimationFrame = [this](const TAnimationFrame& Frame) { Frames.push_back(Frame); };
    UpdateWindow(Window);
    const RECT R = RectOf(Window);
    ASSERT_EQ(R.right - R.left, 240);
    ASSERT_EQ(R.bottom - R.top, 160);
  }

  TsSkinManager& Manager() { return *Main->sSkinManager1; }

  TsSkinProvider* Provider() const { return ProviderOf(Window); }
  bool Flying() const { return Provider()->FormTimer() && Provider()->FormTimer()->Enabled(); }

  std::vector<int> Alphas() const {
    std::vector<int> Result;
    for (const TAnimationFrame& Frame : Frames) Result.push_back(Frame.Alpha);
    return Result;
  }

  void Minimise() {
    SendMessageW(Window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(PumpUntil([&] { return !Flying(); }, 3s));
  }
};

// With the defaults (120 ms: 10 steps, start alpha 255 / 4 = 63, falling by 63 / 9 = 7 a
// tick) the copy shrinks by 2 x 240 / 20 = 24 and 2 x 160 / 20 = 16 a tick whatever point of
// the task bar it heads for; the ninth tick reaches 0 and ends the flight.
TEST_F(FormAnimation, MinimisingFliesAFadingShrinkingCopyToTheTaskBarAndLeavesTheFormIconic) {
  SendMessageW(Window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(Window));
  EXPECT_TRUE(Layered(Window));
  EXPECT_TRUE(Flying());
  ASSERT_EQ(OurFloatingWindows().size(), 1u);
  EXPECT_TRUE(IsWindowVisible(OurFloatingWindows().front()));

  ASSERT_TRUE(PumpUntil([&] { return !Flying(); }, 3s));
  EXPECT_EQ(Alphas(), (std::vector<int>{56, 49, 42, 35, 28, 21, 14, 7, 0}));
  for (std::size_t I = 0; I + 1 < Frames.size(); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Frames[I].OnScreen.Width(), 240 - 24 * static_cast<int>(I + 1));
    EXPECT_EQ(Frames[I].OnScreen.Height(), 160 - 16 * static_cast<int>(I + 1));
  }
  EXPECT_TRUE(IsIconic(Window));
  EXPECT_FALSE(Layered(Window));
  EXPECT_TRUE(OurFloatingWindows().empty());
}

// Back from 0 in steps of 7 to the start alpha 63, growing by 24 x 16 a tick from the
// 24 x 16 the flight ended at; the last step shows the whole picture where the form was.
TEST_F(FormAnimation, RestoringFliesTheCopyBackAndThenShowsTheFormOpaqueWhereItWas) {
  const RECT Before = RectOf(Window);
  Minimise();
  Frames.clear();
  SendMessageW(Window, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(IsIconic(Window));
  EXPECT_TRUE(Flying());

  ASSERT_TRUE(PumpUntil([&] { return !Flying(); }, 3s));
  EXPECT_EQ(Alphas(), (std::vector<int>{7, 14, 21, 28, 35, 42, 49, 56, 63}));
  ASSERT_EQ(Frames.size(), 9u);
  for (std::size_t I = 0; I < Frames.size(); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Frames[I].OnScreen.Width(), 48 + 24 * static_cast<int>(I));
    EXPECT_EQ(Frames[I].OnScreen.Height(), 32 + 16 * static_cast<int>(I));
  }
  EXPECT_EQ(Frames.back().OnScreen, (TRect{Before.left, Before.top, Before.right, Before.bottom}));
  EXPECT_FALSE(IsIconic(Window));
  EXPECT_TRUE(IsWindowVisible(Window));
  EXPECT_FALSE(Layered(Window));
  EXPECT_TRUE(OurFloatingWindows().empty());
  const RECT After = RectOf(Window);
  EXPECT_EQ(After.left, Before.left);
  EXPECT_EQ(After.top, Before.top);
}

TEST_F(FormAnimation, WithAnySwitchOffTheFormMinimisesAtOnce) {
  const struct {
    const char* Name;
    bool Minimizing, ManagerAnimation, ProviderAnimation;
  } Cases[] = {
      {"Minimizing.Active off", false, true, true},
      {"Effects.AllowAnimation off", true, false, true},
      {"the provider's AllowAnimation off", true, true, false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Manager().AnimEffects.Minimizing.Active = Case.Minimizing;
    Manager().Effects.AllowAnimation = Case.ManagerAnimation;
    Provider()->AllowAnimation = Case.ProviderAnimation;
    Frames.clear();
    SendMessageW(Window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(Window));
    EXPECT_FALSE(Layered(Window));
    EXPECT_FALSE(Flying());
    EXPECT_TRUE(OurFloatingWindows().empty());
    SendMessageW(Window, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(Window));
    PumpUntil([] { return false; }, 100ms);
    EXPECT_TRUE(Frames.empty());
  }
}

// The defaults: show and hide take 0 ms, so no step, no partial opacity, no copy.
TEST_F(FormAnimation, WithTheDefaultsShowingAndHidingHappenAtOnceAndLeaveNothingBehind) {
  ASSERT_EQ(Manager().AnimEffects.FormShow.Time, 0);
  ASSERT_EQ(Manager().AnimEffects.FormHide.Time, 0);
  Other->Hide();
  EXPECT_FALSE(IsWindowVisible(Window));
  EXPECT_TRUE(OurFloatingWindows().empty());
  Other->Show();
  EXPECT_TRUE(IsWindowVisible(Window));
  EXPECT_FALSE(Layered(Window));
  EXPECT_TRUE(OurFloatingWindows().empty());
  PumpUntil([] { return false; }, 100ms);
  EXPECT_TRUE(Frames.empty());
  EXPECT_TRUE(OurFloatingWindows().empty());
  EXPECT_TRUE(HideTimer() == nullptr || !HideTimer()->Enabled());
}

// A skinned button of a form that fades into a new skin: the form draws itself under the
// cover with the animation over, so the button's paints are not left out (a paint during an
// animation leaves the screen alone); the button then shows its face on the screen as it
// paints it into a capture.
TEST_F(FormAnimation, AfterASkinChangeTheFormsButtonsArePaintedOnTheScreen) {
  auto* Button = new TsButton(Other);
  Button->BeginLoading();
  Button->SetParent(Other);
  Button->SetBounds(20, 20, 130, 35);
  Button->SetCaption(L"Button");
  Button->Loaded();
  PumpUntil([] { return false; }, 100ms);
  std::vector<bool> PaintedDuringAnimation;
  const TMessageHook Spy = Button->AddMessageHook([&](TMessage& Message, const TMessageHookChain::TNext& Next) {
    if (Message.Msg == WM_PAINT && Message.WParam == 0) PaintedDuringAnimation.push_back(FormAnimationRunning);
    Next(Message);
  });
  Manager().SetSkinName(std::wstring(Manager().SkinName()));
  PumpUntil([] { return false; }, 100ms);
  ASSERT_FALSE(PaintedDuringAnimation.empty());
  for (std::size_t I = 0; I < PaintedDuringAnimation.size(); ++I) EXPECT_FALSE(PaintedDuringAnimation[I]) << I;
  const std::optional<TDibSection> Capture = TDibSection::Make(130, 35);
  ASSERT_TRUE(Capture);
  SendMessageW(Button->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(Capture->DC()), PRF_CLIENT);
  for (const POINT Inside : {POINT{3, 17}, POINT{65, 4}, POINT{120, 30}}) {
    POINT OnScreen = Inside;
    ClientToScreen(Button->Handle(), &OnScreen);
    EXPECT_EQ(ScreenPixel(OnScreen), GetPixel(Capture->DC(), Inside.x, Inside.y)) << Inside.x << ", " << Inside.y;
  }
}

// 240 ms: 20 steps, and the step after the twentieth. The alpha is 255 x (i + 1) / 20
// rounded (halves to even) up to 255; the picture grows from an inset of 240 / 32 = 7.5 → 8
// and 160 / 32 = 5 pixels to the whole window.
TEST_F(FormAnimation, AnAeroShowOf240MsRaisesTheCopysOpacityLinearlyWhileItGrowsToFullSize) {
  Manager().AnimEffects.FormShow.Time = 240;
  Manager().AnimEffects.FormShow.Mode = TacAnimType::atAero;
  Other->Hide();
  const RECT R = RectOf(Window);
  const auto Start = std::chrono::steady_clock::now();
  Other->Show();
  const auto Took = std::chrono::steady_clock::now() - Start;

  EXPECT_EQ(Alphas(), (std::vector<int>{13, 26, 38, 51, 64, 76, 89, 102, 115, 128, 140, 153, 166, 178, 191, 204,
                                        217, 230, 242, 255, 255}));
  ASSERT_EQ(Frames.size(), 21u);
  EXPECT_EQ(Frames.front().OnScreen, (TRect{R.left + 8, R.top + 5, R.right - 8, R.bottom - 5}));
  EXPECT_EQ(Frames[10].OnScreen, (TRect{R.left + 4, R.top + 2, R.right - 4, R.bottom - 2}));
  EXPECT_EQ(Frames.back().OnScreen, (TRect{R.left, R.top, R.right, R.bottom}));
  EXPECT_GE(Took, 240ms);
  EXPECT_TRUE(IsWindowVisible(Window));
  EXPECT_FALSE(Layered(Window));
  EXPECT_TRUE(OurFloatingWindows().empty());
}

// 120 ms: a copy fades out on the hide timer's ticks; afterwards the timer is parked.
TEST_F(FormAnimation, AHideOf120MsFadesACopyOutOnTicksAndThenParksItsTimer) {
  Manager().AnimEffects.FormHide.Time = 120;
  Other->Hide();
  EXPECT_FALSE(IsWindowVisible(Window));
  ASSERT_NE(HideTimer(), nullptr);
  EXPECT_TRUE(HideTimer()->Enabled());
  ASSERT_EQ(OurFloatingWindows().size(), 1u);
  EXPECT_EQ(OurFloatingWindows().front(), HideTimer()->CoverWindow());
  EXPECT_TRUE(IsWindowVisible(OurFloatingWindows().front()));
  EXPECT_TRUE(PumpUntil([] { return !HideTimer()->Enabled(); }, 3s));
  EXPECT_TRUE(OurFloatingWindows().empty());
  EXPECT_EQ(HideTimer()->CoverWindow(), nullptr);
}

TEST_F(FormAnimation, ClosingOrDestroyingTheFormWhileItsCopyFliesEndsEverything) {
  for (const bool Destroy : {false, true}) {
    SCOPED_TRACE(Destroy);
    if (IsIconic(Window)) SendMessageW(Window, WM_SYSCOMMAND, SC_RESTORE, 0);
    PumpUntil([&] { return !Flying(); }, 3s);
    Other->Show();
    SendMessageW(Window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(Flying());
    if (Destroy) {
      delete Other;
      Other = nullptr;
    } else {
      Other->Close();
      EXPECT_FALSE(Flying());
      EXPECT_FALSE(Layered(Window));
    }
    EXPECT_TRUE(OurFloatingWindows().empty());
    PumpUntil([] { return false; }, 200ms);
    EXPECT_TRUE(OurFloatingWindows().empty());
  }
  EXPECT_FALSE(IsWindow(Window));
}

TEST_F(FormAnimation, DestroyingTheFormWhileItsHideRunsLetsTheCopyFinishAlone) {
  Manager().AnimEffects.FormHide.Time = 120;
  Other->Hide();
  ASSERT_TRUE(HideTimer()->Enabled());
  delete Other;
  Other = nullptr;
  EXPECT_TRUE(PumpUntil([] { return !HideTimer()->Enabled(); }, 3s));
  EXPECT_TRUE(OurFloatingWindows().empty());
}

// The same skin set again: the visible forms keep their old look until the new one has faded
// in over them in 100 ms, 8 steps and the step after the eighth, the alpha rising by
// 255 / 8 = 31.875 a step (rounded, halves to even) over the whole window. Then every form is
// visible to the system again (a frozen one is not), opaque, and no cover is left.
TEST_F(FormAnimation, ASkinChangeFadesTheNewLookInOverEachFormAndLeavesNoFormFrozen) {
  const RECT R = RectOf(Window);
  const auto Start = std::chrono::steady_clock::now();
  Manager().SetSkinName(std::wstring(Manager().SkinName()));
  EXPECT_GE(std::chrono::steady_clock::now() - Start, 96ms);
  EXPECT_EQ(Alphas(), (std::vector<int>{32, 64, 96, 128, 159, 191, 223, 255, 255}));
  for (const TAnimationFrame& Frame : Frames)
    EXPECT_EQ(Frame.OnScreen, (TRect{R.left, R.top, R.right, R.bottom}));
  for (const HWND Form : {Window, Main->Handle()}) {
    EXPECT_TRUE(IsWindowVisible(Form));
    EXPECT_FALSE(Layered(Form));
  }
  EXPECT_TRUE(OurFloatingWindows().empty());
}

// A colour option reloads the skin: the forms fade into it once, not twice.
TEST_F(FormAnimation, AColourOptionChangeFadesEachFormOnce) {
  Manager().SetHueOffset(30);
  EXPECT_EQ(Alphas(), (std::vector<int>{32, 64, 96, 128, 159, 191, 223, 255, 255}));
  EXPECT_TRUE(IsWindowVisible(Window));
  EXPECT_TRUE(OurFloatingWindows().empty());
}

TEST_F(FormAnimation, WithoutTheChangeAnimationTheFormsTakeTheNewSkinAtOnce) {
  const struct {
    const char* Name;
    bool Active, ManagerAnimation;
    bool ThroughUpdate;  // BeginUpdate, the name, EndUpdate without animation
  } Cases[] = {
      {"SkinChanging.Active off", false, true, false},
      {"Effects.AllowAnimation off", true, false, false},
      {"EndUpdate without animation", true, true, true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Manager().AnimEffects.SkinChanging.Active = Case.Active;
    Manager().Effects.AllowAnimation = Case.ManagerAnimation;
    Frames.clear();
    if (Case.ThroughUpdate) {
      Manager().BeginUpdate();
      Manager().SetSkinName(std::wstring(Manager().SkinName()));
      EXPECT_TRUE(IsWindowVisible(Window));
      Manager().EndUpdate(true, false);
    } else {
      Manager().SetSkinName(std::wstring(Manager().SkinName()));
    }
    EXPECT_TRUE(Frames.empty());
    EXPECT_TRUE(IsWindowVisible(Window));
    EXPECT_TRUE(IsWindowVisible(Main->Handle()));
    EXPECT_TRUE(OurFloatingWindows().empty());
  }
}

TEST_F(FormAnimation, ASkinChangeLeavesHiddenAndMinimisedFormsAsTheyWere) {
  Manager().AnimEffects.Minimizing.Active = false;
  for (const bool Minimised : {false, true}) {
    SCOPED_TRACE(Minimised);
    Other->Show();
    if (Minimised)
      SendMessageW(Window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    else
      Other->Hide();
    Frames.clear();
    Manager().SetSkinName(std::wstring(Manager().SkinName()));
    EXPECT_TRUE(Frames.empty());
    EXPECT_EQ(IsIconic(Window) != FALSE, Minimised);
    EXPECT_EQ(IsWindowVisible(Window) != FALSE, Minimised);
    if (Minimised) SendMessageW(Window, WM_SYSCOMMAND, SC_RESTORE, 0);
  }
}

// Blend on moving with 120 ms towards 170: steps of 85 / 10 = 8.5 (halves to even) while the
// system's move loop runs; a timer dispatched inside the loop drags the form 30 x 20 further
// and lets go once the fade has arrived. Afterwards the form is opaque and where it was
// dropped, and nothing ticks any more.
TEST_F(FormAnimation, DraggingTheCaptionFadesTheFormUntilTheRelease) {
  EXPECT_FALSE(Manager().AnimEffects.BlendOnMoving.Active);  // the program's own default
  Manager().AnimEffects.BlendOnMoving.Active = true;
  Manager().AnimEffects.BlendOnMoving.Time = 120;
  const RECT Before = RectOf(Window);
  const POINT Caption{Before.left + 60, Before.top + GetSystemMetrics(SM_CYFRAME) + 6};
  ASSERT_EQ(SendMessageW(Window, WM_NCHITTEST, 0, MAKELPARAM(Caption.x, Caption.y)), HTCAPTION);
  bool Released = false;
  bool LoopRan = false;
  TTimer Dragger(nullptr);
  Dragger.SetInterval(15);
  Dragger.SetOnTimer([&](TObject*) {
    if (Released) return;
    LoopRan = LoopRan || Provider()->MoveTimer() != nullptr;
    MouseTo({Caption.x + 30, Caption.y + 20});
    if (Frames.size() >= 11) {
      LeftButton(false);
      Released = true;
    }
  });
  MouseTo(Caption);
  LeftButton(true);
  ASSERT_TRUE(PumpUntil([&] { return Released && Provider()->MoveTimer() == nullptr; }, 5s));
  Dragger.SetEnabled(false);
  EXPECT_TRUE(LoopRan);
  EXPECT_EQ(Alphas(), (std::vector<int>{255, 246, 238, 230, 221, 212, 204, 196, 187, 178, 170}));
  EXPECT_FALSE(Layered(Window));
  const RECT After = RectOf(Window);
  EXPECT_EQ(After.left - Before.left, 30);
  EXPECT_EQ(After.top - Before.top, 20);
  EXPECT_TRUE(OurFloatingWindows().empty());
}

}  // namespace
