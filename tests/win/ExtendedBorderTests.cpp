// Extended borders with real windows: a skinned secondary form (800 x 600, sizeable, the
// internal skin) whose frame is carried by a layered border window of its own once the
// manager's ExtendedBorders is on. "Ours" are the thread's windows of class "TacGlowForm".
//
// The internal skin has TITLEHEIGHT=40, BORDERWIDTH=16, BORDERMODE=1 and no FORMOFFSET, so
// the shadow is the system frame width b on every side. With the system caption c:
//   picture 800 + 2 x (16 - b) + b + b = 832 wide, 600 + (40 - b - c) + (16 - b) + 2b = 656 - c high;
//   OffsetX 16 + b - b = 16, OffsetY b + 40 - b - c = 40 - c;
//   the client area starts at (16 + b, 40 + b) in the picture.
// With Wine's metrics (b = 4, c = 19): 832 x 637, offsets (16, 21), client at (20, 44), and
// the close button (BIRIGHT=2, 24 x 25 glyph, centred on 40 + 4 - 20 = 24) at
// (824 - 2 - 16 - 24 + 4, 24 - 12) = (786, 12) to (810, 37).
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "framework/Application.h"
#include "framework/DibSection.h"
#include "framework/Form.h"
#include "framework/Timer.h"
#include "skin/frame/win32/acFormAnimation.h"
#include "skin/frame/win32/acProvider.h"
#include "skin/frame/win32/sSkinProvider.h"
#include "skin/store/win32/SkinManagerStartup.h"
#include "skin/store/win32/sSkinManager.h"
#include "tests/win/SkinTestSupport.h"
#include "tests/win/WinTestSupport.h"

namespace {

using namespace std::chrono_literals;

// Ours owned by Owner.
std::vector<HWND> OwnedBy(HWND Owner) {
  std::vector<HWND> Found;
  for (const HWND Window : OurFloatingWindows())
    if (GetWindow(Window, GW_OWNER) == Owner) Found.push_back(Window);
  return Found;
}

LPARAM ScreenPoint(int X, int Y) { return MAKELPARAM(static_cast<SHORT>(X), static_cast<SHORT>(Y)); }

// The cursor in the screen's far corner, where no form lies: no hover glow comes up.
void ParkCursor() {
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
}

// The form's frame and caption as the system sizes them.
int SysFrame() { return GetSystemMetrics(SM_CXFRAME); }
int SysCaption() { return GetSystemMetrics(SM_CYCAPTION); }

class ExtendedBorder : public testing::Test {
 protected:
  TApplication App;
  std::unique_ptr<TForm1> Main;
  TForm* Other = nullptr;
  HWND Window = nullptr;

  void SetUp() override {
    ParkCursor();
    StartSkinManagerUnit({});
    Main = std::make_unique<TForm1>(nullptr);
    Manager().OnWindowActivated = SkinFormOnActivate;
    Main->Show();
    ActivateAndSettle(Main->Handle());
    ASSERT_TRUE(OurFloatingWindows().empty());
    Manager().SetExtendedBorders(true);
    Other = new TForm(&App);
    Other->SetBorderStyle(TFormBorderStyle::bsSizeable);
    Other->SetCaption(L"Extended borders");
    Other->SetBounds(200, 100, 800, 600);
    Other->Show();
    Window = Other->Handle();
    ActivateAndSettle(Window);
    ASSERT_TRUE(PumpUntil([&] { return Provider() != nullptr && Border() != nullptr; }, 5s));
    UpdateWindow(Window);
  }

  TsSkinManager& Manager() { return *Main->sSkinManager1; }

  TsSkinProvider* Provider() const { return ProviderOf(Window); }
  HWND Border() const {
    const TsSkinProvider* P = Provider();
    return P && P->BorderForm() ? P->BorderForm()->Handle() : nullptr;
  }
  // A point of the border window's picture on the screen.
  POINT At(int X, int Y) const {
    const RECT R = RectOf(Border());
    return {R.left + X, R.top + Y};
  }
};

TEST_F(ExtendedBorder, TheBorderWindowIsLayeredOwnedByTheFormAndLiesAroundIt) {
  const HWND B = Border();
  // The main window has its own now too.
  EXPECT_EQ(OurFloatingWindows().size(), 2u);
  EXPECT_EQ(OwnedBy(Window), std::vector<HWND>{B});
  EXPECT_EQ(OwnedBy(Main->Handle()).size(), 1u);
  EXPECT_TRUE(IsWindowVisible(B));
  EXPECT_EQ(GetWindowLongPtrW(B, GWL_EXSTYLE), WS_EX_LAYERED);
  EXPECT_EQ(GetWindow(B, GW_OWNER), Window);
  const int C = SysCaption();
  const RECT R = RectOf(B);
  EXPECT_EQ(R.left, 200 - 16);
  EXPECT_EQ(R.top, 100 - (40 - C));
  EXPECT_EQ(R.right - R.left, 832);
  EXPECT_EQ(R.bottom - R.top, 656 - C);
}

// The form keeps only its client area; the border window has a hole exactly there.
TEST_F(ExtendedBorder, TheFormShowsItsClientAreaThroughTheHoleOfTheBorderWindow) {
  const int Bf = SysFrame();
  const int C = SysCaption();
  RECT Box{};
  ASSERT_NE(GetWindowRgnBox(Window, &Box), ERROR);
  EXPECT_EQ(Box.left, Bf);
  EXPECT_EQ(Box.top, Bf + C);
  EXPECT_EQ(Box.right, 800 - Bf);
  EXPECT_EQ(Box.bottom, 600 - Bf);

  HRGN Region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(Border(), Region), ERROR);
  const int ClientX = 16 + Bf;
  const int ClientY = 40 + Bf;
  const struct {
    int X, Y;
    bool Inside;
  } Cases[] = {
      {0, 0, true},                                                      // the shadow's corner
      {ClientX - 1, ClientY, true},                                      // the left border
      {ClientX, ClientY, false},                                         // the client's first pixel
      {ClientX + 800 - 2 * Bf - 1, ClientY + 600 - 2 * Bf - C - 1, false},  // and its last
      {ClientX + 800 - 2 * Bf, ClientY + 10, true},                      // the right border
      {831, 656 - C - 1, true},                                          // the far corner
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(PtInRegion(Region, Case.X, Case.Y) != FALSE, Case.Inside) << Case.X << ", " << Case.Y;
  DeleteObject(Region);
}

TEST_F(ExtendedBorder, TheBorderWindowFollowsTheFormsMovesAndSizes) {
  const int C = SysCaption();
  SetWindowPos(Window, nullptr, 250, 130, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT R = RectOf(Border());
  EXPECT_EQ(R.left, 250 - 16);
  EXPECT_EQ(R.top, 130 - (40 - C));
  EXPECT_EQ(R.right - R.left, 832);

  // 700 x 500: 700 + 32 wide, 500 + 56 - c high.
  SetWindowPos(Window, nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  R = RectOf(Border());
  EXPECT_EQ(R.left, 250 - 16);
  EXPECT_EQ(R.right - R.left, 732);
  EXPECT_EQ(R.bottom - R.top, 556 - C);
}

// The picture along the middle row of the left side: the frame image's soft shadow (alpha
// rising from almost nothing at the picture's edge to the opaque outline 10 pixels in), then
// the frame opaque all the way to the client area at 16 + b, although the image's own body
// ends 16 pixels in; the client area itself is left see-through.
TEST_F(ExtendedBorder, ThePictureHasASoftShadowAndNoGapBetweenFrameAndClient) {
  const TDibSection* Picture = Provider()->BorderForm()->Picture();
  ASSERT_NE(Picture, nullptr);
  const TBitmapView View = Picture->Pixels();
  const TPixel32* Row = View.Row(View.Height / 2);
  const int ClientX = 16 + SysFrame();
  EXPECT_LT(PixelAlpha(Row[0]), 0x10);
  for (int X = 1; X < 10; ++X) EXPECT_GT(PixelAlpha(Row[X]), PixelAlpha(Row[X - 1])) << X;
  for (int X = 10; X < ClientX; ++X) EXPECT_EQ(PixelAlpha(Row[X]), 0xFF) << X;
  EXPECT_EQ(PixelAlpha(Row[ClientX]), 0) << ClientX;
  // The same below the client area, and beside it on the right.
  const int Bottom = View.Height - 1 - 16 - SysFrame();
  EXPECT_EQ(PixelAlpha(View.Row(Bottom + 1)[View.Width / 2]), 0xFF);
  EXPECT_EQ(PixelAlpha(View.Row(Bottom)[View.Width / 2]), 0);
  EXPECT_EQ(PixelAlpha(Row[View.Width - ClientX]), 0xFF);
  EXPECT_EQ(PixelAlpha(Row[View.Width - ClientX - 1]), 0);
}

// A skin without a frame image of its own gets the built-in shadow around the border window's
// picture; the frame inside it is the form's frame: the title section over the title band, the
// form's section along the sides (red and green here, premultiplied as the layered window takes
// them: 255 * 255 shr 8 = 254).
TEST_F(ExtendedBorder, WithTheBuiltInShadowTheFrameInsideItIsTheFormsAndTitlesSections) {
  Manager().InternalSkins.push_back(
      StoredSkin(L"Plain",
                 "[GLOBALINFO]\nVERSION=8.10\nTITLEHEIGHT=40\n"
                 "[FORM]\nSTATES=1\nCOLOR=255\n[FORMTITLE]\nSTATES=1\nCOLOR=65280\n"));
  Manager().SetSkinName(L"Plain");
  ActivateAndSettle(Window);
  ASSERT_TRUE(PumpUntil([&] { return Border() != nullptr; }, 5s));
  const TDibSection* Picture = Provider()->BorderForm()->Picture();
  ASSERT_NE(Picture, nullptr);
  const TBorderGeometry G = Provider()->ExBorderGeometry();
  const TRect& Frame = G.FrameRect;
  ASSERT_GT(G.ClientOrigin.X - Frame.Left, 0);
  ASSERT_GT(G.ClientOrigin.Y - Frame.Top, 2);
  const int MiddleX = (Frame.Left + Frame.Right) / 2;
  const int MiddleY = (G.ClientOrigin.Y + Frame.Bottom) / 2;
  EXPECT_EQ(ReadPixel(Picture->Pixels(), MiddleX, (Frame.Top + G.ClientOrigin.Y) / 2), 0xFF00FE00u);
  EXPECT_EQ(ReadPixel(Picture->Pixels(), (Frame.Left + G.ClientOrigin.X) / 2, MiddleY), 0xFFFE0000u);
  // Outside the frame, the shadow: softer than the frame.
  EXPECT_LT(PixelAlpha(ReadPixel(Picture->Pixels(), Frame.Left - 1, MiddleY)), 0xFF);
}

// While a form animation shows its picture in the form's place, the border window stays where
// it is; afterwards it follows the form again.
TEST_F(ExtendedBorder, DuringAFormAnimationTheBorderWindowStaysWhereItIs) {
  const RECT Before = RectOf(Border());
  {
    TFormAnimationScope Running;
    SetWindowPos(Window, nullptr, 260, 140, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpUntil([] { return false; }, 50ms);
    EXPECT_EQ(RectOf(Border()).left, Before.left);
    EXPECT_EQ(RectOf(Border()).top, Before.top);
  }
  SetWindowPos(Window, nullptr, 270, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(PumpUntil([&] { return RectOf(Border()).left == Before.left + 70; }, 2s));
  EXPECT_EQ(RectOf(Border()).top, Before.top + 50);
}

// The border window's own answer: the system does nothing of its own over the frame (19)
// and lets clicks on the shadow through.
TEST_F(ExtendedBorder, OverTheShadowTheBorderWindowIsTransparentToTheMouseAndElsewhereAnswers19) {
  const int Bf = SysFrame();
  const int H = 656 - SysCaption();
  const struct {
    int X, Y;
    LRESULT Code;
  } Cases[] = {
      {0, 300, HTTRANSPARENT},       // left shadow
      {Bf - 1, 300, HTTRANSPARENT},  // its last column
      {400, 0, HTTRANSPARENT},       // top shadow
      {831, H - 1, HTTRANSPARENT},   // bottom-right corner of the shadow
      {Bf, 300, 19},                 // the frame's first column
      {400, 20, 19},                 // the title
      {798, 24, 19},                 // the close button
      {400, H - Bf - 1, 19},         // the bottom border
  };
  for (const auto& Case : Cases) {
    const POINT P = At(Case.X, Case.Y);
    EXPECT_EQ(SendMessageW(Border(), WM_NCHITTEST, 0, ScreenPoint(P.x, P.y)), Case.Code) << Case.X << ", " << Case.Y;
  }
}

// What the form makes of a point over the border window (mode 1: sizing bands b wide just
// inside the shadow; the title 40 high below the shadow's 4).
TEST_F(ExtendedBorder, TheProviderWorksOutTheFramesCodesFromTheBorderGeometry) {
  ASSERT_EQ(SysFrame(), 4) << "the cases below are worked out for Wine's sizing frame";
  const int H = 656 - SysCaption();
  const struct {
    int X, Y;
    int Code;
  } Cases[] = {
      {2, 300, HTTRANSPARENT},     // shadow
      {4, 300, HTLEFT},            // band [4, 8)
      {8, 300, 19},                // the border inside the band
      {827, 300, HTRIGHT},         // band [824, 828)
      {400, 5, HTTOP},             // band [4, 8)
      {400, 20, HTCAPTION},        // title [4, 44)
      {28, 24, HTSYSMENU},         // the 16 x 16 icon at (20, 16)
      {36, 24, HTCAPTION},         // just right of it
      {798, 24, HTCLOSE},          // the close button (786, 12)-(810, 37)
      {400, H - 6, HTBOTTOM},      // band [H - 8, H - 4)
      {826, H - 6, HTBOTTOMRIGHT}, // both bands
      {400, 100, 19},              // the client area is not the frame's business
  };
  for (const auto& Case : Cases) {
    const POINT P = At(Case.X, Case.Y);
    EXPECT_EQ(static_cast<int>(Provider()->Ex_WMNCHitTest(P)), Case.Code) << Case.X << ", " << Case.Y;
  }
}

// The cursor over the close button of the border window: the hot look's 30 x 30 overlay
// stands at the button's top-left (786, 12) less (3, 3) in the border window, above it.
TEST_F(ExtendedBorder, TheHotCloseButtonsOverlayLiesOverTheBorderWindowsButton) {
  const POINT P = At(798, 24);
  SendMessageW(Border(), WM_NCMOUSEMOVE, 19, ScreenPoint(P.x, P.y));
  std::vector<HWND> Overlays;
  for (const HWND W : OurFloatingWindows())
    if (W != Border() && GetWindow(W, GW_OWNER) == nullptr && IsWindowVisible(W)) Overlays.push_back(W);
  ASSERT_EQ(Overlays.size(), 1u);
  const RECT R = RectOf(Overlays.front());
  const POINT Expected = At(783, 9);
  EXPECT_EQ(R.left, Expected.x);
  EXPECT_EQ(R.top, Expected.y);
  EXPECT_EQ(R.right - R.left, 30);
  EXPECT_EQ(R.bottom - R.top, 30);
}

// A press and release on the close button, as the border window passes them on.
TEST_F(ExtendedBorder, TheCloseButtonOnTheBorderWindowClosesTheForm) {
  const HWND B = Border();
  const POINT P = At(798, 24);
  SendMessageW(B, WM_NCLBUTTONDOWN, 19, ScreenPoint(P.x, P.y));
  SendMessageW(B, WM_NCLBUTTONUP, 19, ScreenPoint(P.x, P.y));
  PumpUntil([&] { return !IsWindowVisible(Window); }, 2s);
  EXPECT_FALSE(IsWindowVisible(Window));
  EXPECT_FALSE(IsWindow(B));
  EXPECT_TRUE(OwnedBy(Window).empty());
  EXPECT_EQ(OurFloatingWindows().size(), 1u);
}

TEST_F(ExtendedBorder, ANonClientClickIsNotActivatingButBringsTheFormForward) {
  ActivateAndSettle(Main->Handle());
  ASSERT_EQ(GetActiveWindow(), Main->Handle());
  EXPECT_EQ(SendMessageW(Border(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(Border()), MAKELPARAM(19, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == Window; }, 2s));
}

TEST_F(ExtendedBorder, HidingOrMinimisingTheFormFreesTheBorderWindowAndShowingMakesItAgain) {
  const HWND Before = Border();
  Other->Hide();
  EXPECT_FALSE(IsWindow(Before));
  EXPECT_TRUE(OwnedBy(Window).empty());

  Other->Show();
  PumpUntil([&] { return Border() != nullptr; }, 2s);
  ASSERT_NE(Border(), nullptr);
  EXPECT_TRUE(IsWindowVisible(Border()));

  const HWND Shown = Border();
  ShowWindow(Window, SW_MINIMIZE);
  PumpUntil([&] { return !IsWindow(Shown); }, 2s);
  EXPECT_FALSE(IsWindow(Shown));
  EXPECT_TRUE(OwnedBy(Window).empty());
}

TEST_F(ExtendedBorder, SwitchingExtendedBordersOffGivesTheFormItsOwnFrameBack) {
  const HWND Before = Border();
  Manager().SetExtendedBorders(false);
  PumpUntil([] { return false; }, 100ms);
  EXPECT_FALSE(IsWindow(Before));
  EXPECT_EQ(Provider()->BorderForm(), nullptr);
  EXPECT_TRUE(OurFloatingWindows().empty());
  // The form's region is the whole window again (the internal skin's corners are square).
  RECT Box{};
  ASSERT_NE(GetWindowRgnBox(Window, &Box), ERROR);
  EXPECT_EQ(Box.left, 0);
  EXPECT_EQ(Box.top, 0);
  EXPECT_EQ(Box.right, 800);
  EXPECT_EQ(Box.bottom, 600);
}

TEST_F(ExtendedBorder, TwentySkinOffAndOnCyclesLeaveOneBorderWindowForEachForm) {
  for (int I = 0; I < 20; ++I) {
    Manager().SetActive(false);
    PumpUntil([] { return false; }, 5ms);
    ASSERT_TRUE(OurFloatingWindows().empty()) << "cycle " << I;
    Manager().SetActive(true);
    PumpUntil([] { return false; }, 5ms);
  }
  PumpUntil([&] { return Border() != nullptr; }, 2s);
  ASSERT_NE(Border(), nullptr);
  EXPECT_EQ(OurFloatingWindows().size(), 2u);
  EXPECT_EQ(OwnedBy(Window), std::vector<HWND>{Border()});
  EXPECT_EQ(OwnedBy(Main->Handle()).size(), 1u);
}

// Maximised, a press on the title and a 3-pixel move leave the form maximised; a further move
// to 20 pixels off the press restores it (800 x 600) centred on the cursor, its top 8 pixels
// above the cursor's or, within the top 24 pixels of the work area, 8 pixels above the area;
// then the system's move follows the cursor until the release.
TEST_F(ExtendedBorder, DraggingTheMaximisedFormsTitleRestoresItUnderTheCursorAfterMoreThanFivePixels) {
  ShowWindow(Window, SW_MAXIMIZE);
  PumpUntil([&] { return Border() != nullptr && IsZoomed(Window); }, 2s);
  ASSERT_TRUE(IsZoomed(Window));
  ASSERT_NE(Border(), nullptr);
  const RECT B = RectOf(Border());
  POINT Press{(B.left + B.right) / 2, B.top};
  while (Press.y < B.bottom && Provider()->Ex_WMNCHitTest(Press) != HTCAPTION) ++Press.y;
  Press.y += 6;
  ASSERT_EQ(static_cast<int>(Provider()->Ex_WMNCHitTest(Press)), HTCAPTION);

  int Tick = 0;
  bool ZoomedAfterThree = false;
  bool Released = false;
  TTimer Driver(nullptr);
  Driver.SetInterval(40);
  Driver.SetOnTimer([&](TObject*) {
    switch (++Tick) {
      case 1:
        MouseTo({Press.x + 3, Press.y});
        break;
      case 3:
        ZoomedAfterThree = IsZoomed(Window) != FALSE;
        MouseTo({Press.x + 20, Press.y});
        break;
      case 6:
        LeftButton(false);
        Released = true;
        break;
      default:
        break;
    }
  });
  MouseTo(Press);
  LeftButton(true);
  ASSERT_TRUE(PumpUntil([&] { return Released && !Provider()->BorderForm()->MaxMoving(); }, 5s));
  PumpUntil([] { return false; }, 100ms);
  Driver.SetEnabled(false);
  EXPECT_TRUE(ZoomedAfterThree);
  EXPECT_FALSE(IsZoomed(Window));
  RECT Work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &Work, 0);
  const RECT R = RectOf(Window);
  EXPECT_EQ(R.right - R.left, 800);
  EXPECT_EQ(R.bottom - R.top, 600);
  EXPECT_EQ(R.left, Press.x + 20 - 400);
  EXPECT_EQ(R.top, Press.y - Work.top < 24 ? Work.top - 8 : Press.y - 8);
}

// The drag of the maximised form's title waits in a message loop of its own; switching the
// extended borders off meanwhile takes the border window and its object away. The drag ends
// with the release and leaves the form maximised with its own frame.
TEST_F(ExtendedBorder, SwitchingExtendedBordersOffDuringAMaximisedTitleDragEndsItCleanly) {
  ShowWindow(Window, SW_MAXIMIZE);
  PumpUntil([&] { return Border() != nullptr && IsZoomed(Window); }, 2s);
  ASSERT_NE(Border(), nullptr);
  const RECT B = RectOf(Border());
  POINT Press{(B.left + B.right) / 2, B.top};
  while (Press.y < B.bottom && Provider()->Ex_WMNCHitTest(Press) != HTCAPTION) ++Press.y;
  Press.y += 6;
  int Tick = 0;
  bool Released = false;
  TTimer Driver(nullptr);
  Driver.SetInterval(40);
  Driver.SetOnTimer([&](TObject*) {
    if (++Tick == 2) Manager().SetExtendedBorders(false);
    if (Tick == 4) {
      LeftButton(false);
      Released = true;
    }
  });
  MouseTo(Press);
  LeftButton(true);
  ASSERT_TRUE(PumpUntil([&] { return Released; }, 5s));
  PumpUntil([] { return false; }, 100ms);
  Driver.SetEnabled(false);
  EXPECT_TRUE(IsZoomed(Window));
  EXPECT_EQ(Provider()->BorderForm(), nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
}

// While the system moves the form, the border window's rows above the work area (Wine's
// starts at the screen's top) are cut away; afterwards the whole shadow is back.
TEST_F(ExtendedBorder, WhileTheFormIsMovedTheBorderWindowStopsAtTheWorkAreasTop) {
  RECT Work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &Work, 0);
  SendMessageW(Window, WM_ENTERSIZEMOVE, 0, 0);
  SetWindowPos(Window, nullptr, 200, Work.top + 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  const RECT B = RectOf(Border());
  ASSERT_LT(B.top, Work.top) << "the border window must reach above the work area";
  RECT Box{};
  ASSERT_NE(GetWindowRgnBox(Border(), &Box), ERROR);
  EXPECT_EQ(Box.top, Work.top - B.top);
  SendMessageW(Window, WM_EXITSIZEMOVE, 0, 0);
  ASSERT_NE(GetWindowRgnBox(Border(), &Box), ERROR);
  EXPECT_EQ(Box.top, 0);
}

// A skin change freezes both forms with their border windows and ends with every form drawn
// again: visible to the system, its border window in place around it.
TEST_F(ExtendedBorder, ASkinChangeLeavesNoFormFrozenAndTheBorderWindowsAroundTheForms) {
  // The new frame fades in over the whole border window's place: 8 steps and one more, the
  // alpha rising by 255 / 8 (rounded, halves to even).
  std::vector<TAnimationFrame> Frames;
  Provider()->OnAnimationFrame = [&](const TAnimationFrame& Frame) { Frames.push_back(Frame); };
  const RECT Before = RectOf(Border());
  Manager().SetSkinName(std::wstring(Manager().SkinName()));
  Provider()->OnAnimationFrame = nullptr;
  std::vector<int> Alphas;
  for (const TAnimationFrame& Frame : Frames) {
    Alphas.push_back(Frame.Alpha);
    EXPECT_EQ(Frame.OnScreen, (TRect{Before.left, Before.top, Before.right, Before.bottom}));
  }
  EXPECT_EQ(Alphas, (std::vector<int>{32, 64, 96, 128, 159, 191, 223, 255, 255}));
  EXPECT_TRUE(IsWindowVisible(Window));
  EXPECT_TRUE(IsWindowVisible(Main->Handle()));
  ASSERT_NE(Border(), nullptr);
  EXPECT_TRUE(IsWindowVisible(Border()));
  const RECT R = RectOf(Border());
  EXPECT_EQ(R.left, 200 - 16);
  EXPECT_EQ(R.right - R.left, 832);
  EXPECT_EQ(OurFloatingWindows().size(), 2u);
}

// The program's main window keeps its frame in its own window: extended borders are off.
TEST(ExtendedBorderOff, TheMainWindowNeverGetsABorderWindow) {
  TApplication App;
  StartSkinManagerUnit({});
  ParkCursor();
  auto Main = std::make_unique<TForm1>(nullptr);
  EXPECT_FALSE(Main->sSkinManager1->ExtendedBorders());
  Main->Show();
  UpdateWindow(Main->Handle());
  SetWindowPos(Main->Handle(), nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  PumpUntil([] { return false; }, 100ms);
  EXPECT_TRUE(OurFloatingWindows().empty());
  for (TacProvider* P : acProviders()) {
    if (!P->Provider()) continue;
    EXPECT_EQ(P->Provider()->BorderForm(), nullptr);
  }
}

}  // namespace

