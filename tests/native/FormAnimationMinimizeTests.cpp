// The minimise and restore flight worked by hand: the task bar's side and target point, the
// start alpha, and the rectangle and alpha of each tick, also when a request turns it round.
#include <gtest/gtest.h>

#include <vector>

#include "skin/frame/FormAnimationMinimize.h"

namespace {

constexpr TRect BottomBar{0, 1040, 1920, 1080};

TEST(TaskBarPosition, SideFromTheBarsRectangle) {
  const struct {
    TRect Bar;
    TTaskBarSide Side;
  } Cases[] = {
      {BottomBar, tbBottom},
      {{-2, 1040, 1922, 1082}, tbBottom},  // frame sticking out on the left
      {{-4, 1040, 1924, 1084}, tbBottom},
      {{-5, 1040, 1925, 1085}, tbRight},  // beyond the 4-pixel allowance
      {{1, 1040, 1920, 1080}, tbRight},
      {{1858, 10, 1920, 1080}, tbRight},  // not at the top of the screen, left not 0
      {{1858, 0, 1920, 1080}, tbRight},   // at the top, left not 0
      {{0, 0, 1920, 40}, tbTop},          // at the top, wider than tall
      {{0, 0, 62, 1080}, tbLeft},         // taller than wide
      {{0, 0, 100, 100}, tbLeft},         // square is not wider
  };
  for (const auto& C : Cases)
    EXPECT_EQ(TaskBarPosition(C.Bar), C.Side) << C.Bar.Left << "," << C.Bar.Top << "," << C.Bar.Right;
}

// A form centred at (300, 250); the target is the point on the bar's inner edge across from it.
TEST(GetRectTo, TargetFromTheTaskBar) {
  const TRect Button{100, 1040, 160, 1080};
  const struct {
    TMinTarget Target;
    TRect Rect;
    std::uint32_t Side;
  } Cases[] = {
      {{false, false, Button, BottomBar}, {}, tbNone},                             // no task bar
      {{true, false, Button, BottomBar}, Button, tbNone},                          // the button
      {{true, false, {}, BottomBar}, {300, 1040, 300, 1040}, tbBottom},            // button unknown
      {{true, true, Button, BottomBar}, {300, 1040, 300, 1040}, tbBottom},         // composition
      {{true, true, {}, {0, 0, 62, 1080}}, {62, 250, 62, 250}, tbLeft},            // its right edge
      {{true, true, {}, {0, 0, 1920, 40}}, {300, 40, 300, 40}, tbTop},             // its bottom
      {{true, true, {}, {1858, 0, 1920, 1080}}, {1858, 250, 1858, 250}, tbRight},  // its left
  };
  for (const auto& C : Cases) {
    const TRectTo To = GetRectTo(C.Target, 300, 250);
    EXPECT_EQ(To.Rect, C.Rect) << C.Side;
    EXPECT_EQ(To.TBPosition, C.Side) << C.Side;
  }
}

TEST(AlphaFrom, AQuarterOfTheFormsAlphaForARealAnimation) {
  const struct {
    int FormAlpha, Time;
    bool VistaWithoutComposition;
    int Alpha;
  } Cases[] = {
      {-1, 120, false, 63},                                                // no alpha of its own: 255 div 4
      {255, 120, false, 63}, {200, 120, false, 50}, {255, 13, false, 63},  // longer than one period
      {255, 12, false, 255},                                               // one period is not
      {255, 120, true, 255},                         // Vista or later without composition
      {3, 120, false, 0},    {300, 120, false, 63},  // no more than opaque
  };
  for (const auto& C : Cases)
    EXPECT_EQ(AlphaFrom(C.FormAlpha, C.Time, C.VistaWithoutComposition), C.Alpha)
        << C.FormAlpha << " " << C.Time;
}

// The defaults: 120 ms, no alpha of its own, composition on, a 400 x 300 form at (100, 100)
// and the task bar at the bottom. Centre (300, 250), target (300, 1040): StepCount 10, start
// alpha 63, BlendStep 63 / 9 = 7, DeltaX 0, DeltaY 790 / 10 = 79, DeltaW 400 / 20 = 20,
// DeltaH 300 / 20 = 15.
TMinInit DefaultInit() {
  TMinInit Init;
  Init.FormRect = {100, 100, 500, 400};
  Init.Target = {true, true, {}, BottomBar};
  return Init;
}

TacMinTimerData Started() {
  TacMinTimerData Data;
  InitData(Data, DefaultInit(), true);
  return Data;
}

TEST(MinTimer, InitDataSetsUpTheFlight) {
  const TacMinTimerData Data = Started();
  EXPECT_EQ(Data.StepCount, 10);
  EXPECT_EQ(Data.AlphaOrigin, 63);
  EXPECT_DOUBLE_EQ(Data.CurrentAlpha, 63);
  EXPECT_DOUBLE_EQ(Data.BlendStep, 7);
  EXPECT_EQ(Data.XFrom, 300);
  EXPECT_EQ(Data.YFrom, 250);
  EXPECT_EQ(Data.XTo, 300);
  EXPECT_EQ(Data.YTo, 1040);
  EXPECT_DOUBLE_EQ(Data.DeltaX, 0);
  EXPECT_DOUBLE_EQ(Data.DeltaY, 79);
  EXPECT_DOUBLE_EQ(Data.DeltaW, 20);
  EXPECT_DOUBLE_EQ(Data.DeltaH, 15);
  EXPECT_EQ(Data.TBPosition, tbBottom);
  EXPECT_EQ(Data.RectTo, (TRect{300, 1040, 300, 1040}));
  EXPECT_FALSE(Data.Minimized);
}

// Tick k (1 .. 8): alpha 63 − 7k; left 100 + 20k, right 500 − 20k, top 100 + 94k,
// bottom 400 + 64k. The picture sits centred in the 400 x 300 AlphaBmp, the cover placed so
// that it lands there. Tick 9 reaches alpha 0: minimised.
TEST(MinTimer, MinimiseShrinksTowardsTheTaskBarAndFadesToNothing) {
  TacMinTimerData Data = Started();
  const struct {
    int Tick, Alpha;
    TRect Screen, Picture;
    TPoint Cover;
  } Cases[] = {
      // 360 x 270: picture at (20, 15), cover at (120 − 20, 194 − 15).
      {1, 56, {120, 194, 480, 464}, {20, 15, 380, 285}, {100, 179}},
      {2, 49, {140, 288, 460, 528}, {40, 30, 360, 270}, {100, 258}},
      // 80 x 60: picture at (160, 120).
      {8, 7, {260, 852, 340, 912}, {160, 120, 240, 180}, {100, 732}},
  };
  std::vector<TMinTick> Ticks;
  for (int Tick = 1; Tick <= 8; ++Tick) Ticks.push_back(TimeHandler(Data, false, true));
  for (const auto& C : Cases) {
    const TMinTick& Tick = Ticks[static_cast<std::size_t>(C.Tick - 1)];
    EXPECT_FALSE(Tick.Stop) << C.Tick;
    EXPECT_EQ(Tick.Alpha, C.Alpha) << C.Tick;
    EXPECT_EQ(Tick.ScreenRect, C.Screen) << C.Tick;
    EXPECT_EQ(Tick.Picture, C.Picture) << C.Tick;
    EXPECT_EQ(Tick.CoverTopLeft, C.Cover) << C.Tick;
  }
  const TMinTick Last = TimeHandler(Data, false, true);
  EXPECT_TRUE(Last.Stop);
  EXPECT_TRUE(Last.Minimized);
  EXPECT_FALSE(Last.Restored);
  EXPECT_TRUE(Data.Minimized);
  EXPECT_DOUBLE_EQ(Data.CurrentAlpha, 0);
}

// Restoring from there runs the same ticks backwards: alpha 7 at tick 8's rectangle, ... and
// ends at the start alpha with the picture whole at the form's place.
TEST(MinTimer, RestoreRunsTheStepsBackwards) {
  TacMinTimerData Data = Started();
  for (int Tick = 1; Tick <= 9; ++Tick) TimeHandler(Data, false, true);
  ASSERT_TRUE(Data.Minimized);
  const TMinTick First = TimeHandler(Data, true, false);
  EXPECT_EQ(First.Alpha, 7);
  EXPECT_EQ(First.ScreenRect, (TRect{260, 852, 340, 912}));
  std::vector<int> Alphas{First.Alpha};
  TMinTick Tick;
  for (int I = 0; I < 20 && !(Tick = TimeHandler(Data, true, false)).Stop; ++I) Alphas.push_back(Tick.Alpha);
  EXPECT_EQ(Alphas, (std::vector<int>{7, 14, 21, 28, 35, 42, 49, 56}));
  EXPECT_TRUE(Tick.Restored);
  EXPECT_EQ(Tick.Alpha, 63);
  EXPECT_EQ(Tick.ScreenRect, (TRect{100, 100, 500, 400}));
  EXPECT_EQ(Tick.Picture, (TRect{0, 0, 400, 300}));
  EXPECT_EQ(Tick.CoverTopLeft, (TPoint{100, 100}));
}

// Three ticks of minimising (56, 49, 42), then a restore request: back through 49 and 56
// from where it stood, ending at 63; a minimise request while restoring turns it again.
TEST(MinTimer, ARequestMidWayReversesFromTheCurrentValues) {
  TacMinTimerData Data = Started();
  for (int Tick = 1; Tick <= 3; ++Tick) TimeHandler(Data, false, true);
  TMinTick Tick = TimeHandler(Data, true, false);
  EXPECT_TRUE(Data.Minimized);
  EXPECT_EQ(Tick.Alpha, 49);
  EXPECT_EQ(Tick.ScreenRect, (TRect{140, 288, 460, 528}));
  Tick = TimeHandler(Data, true, false);
  EXPECT_EQ(Tick.Alpha, 56);
  EXPECT_EQ(Tick.ScreenRect, (TRect{120, 194, 480, 464}));
  // Turned once more: minimising again from 56 at tick 1's rectangle.
  Tick = TimeHandler(Data, false, true);
  EXPECT_FALSE(Data.Minimized);
  EXPECT_EQ(Tick.Alpha, 49);
  EXPECT_EQ(Tick.ScreenRect, (TRect{140, 288, 460, 528}));
  Tick = TimeHandler(Data, true, false);
  EXPECT_EQ(Tick.Alpha, 56);
  Tick = TimeHandler(Data, true, false);
  EXPECT_TRUE(Tick.Restored);
}

// Fractional steps end after StepCount − 1 ticks both ways, though sums of ninths miss 0 and
// the start alpha by rounding dust in binary.
// Without the quarter (Vista, no composition) 255 falls by 255 / 9 = 28.33 a tick: 226.67,
// 198.33, 170, 141.67, 113.33, 85, 56.67, 28.33, then 0 on the 9th tick.
// Alpha 160 gives the start 40 and steps of 40 / 9 = 4.44: 35.56, 31.11, 26.67, 22.22, 17.78,
// 13.33, 8.89, 4.44, then 0 (where nine subtractions leave a trace above 0).
TEST(MinTimer, FractionalStepsEndOnTheNinthTick) {
  const struct {
    int FormAlpha;
    bool VistaWithoutComposition;
    int Start;
    std::vector<int> Down;
  } Cases[] = {
      {255, true, 255, {227, 198, 170, 142, 113, 85, 57, 28}},
      {160, false, 40, {36, 31, 27, 22, 18, 13, 9, 4}},
  };
  for (const auto& C : Cases) {
    TMinInit Init = DefaultInit();
    Init.FormAlpha = C.FormAlpha;
    Init.VistaWithoutComposition = C.VistaWithoutComposition;
    TacMinTimerData Data;
    InitData(Data, Init, true);
    EXPECT_EQ(Data.AlphaOrigin, C.Start);
    std::vector<int> Down;
    TMinTick Tick;
    for (int I = 0; I < 20 && !(Tick = TimeHandler(Data, false, true)).Stop; ++I) Down.push_back(Tick.Alpha);
    EXPECT_EQ(Down, C.Down) << C.Start;
    EXPECT_TRUE(Tick.Minimized) << C.Start;
    std::vector<int> Up;
    for (int I = 0; I < 20 && !(Tick = TimeHandler(Data, true, false)).Stop; ++I) Up.push_back(Tick.Alpha);
    EXPECT_EQ(Up, std::vector<int>(C.Down.rbegin(), C.Down.rend())) << C.Start;
    EXPECT_TRUE(Tick.Restored) << C.Start;
    EXPECT_EQ(Tick.Alpha, C.Start) << C.Start;
  }
}

// One period or less: StepCount 1, the start alpha 255 (not quartered), BlendStep 255 / 1:
// the first tick ends it.
TEST(MinTimer, ShortDurationsTakeOneStep) {
  for (const int Time : {12, 0, -24}) {
    TMinInit Init = DefaultInit();
    Init.Time = Time;
    TacMinTimerData Data;
    InitData(Data, Init, true);
    EXPECT_EQ(Data.StepCount, 1) << Time;
    EXPECT_DOUBLE_EQ(Data.BlendStep, 255) << Time;
    EXPECT_TRUE(TimeHandler(Data, false, true).Minimized) << Time;
  }
}

// Re-initialised while minimised at alpha 0, the flight is kept (the form's rectangle then
// is not where the copy comes back to).
TEST(MinTimer, ReinitWhileMinimisedKeepsTheFlight) {
  TacMinTimerData Data = Started();
  for (int Tick = 1; Tick <= 9; ++Tick) TimeHandler(Data, false, true);
  TMinInit Init = DefaultInit();
  Init.FormRect = {0, 0, 10, 10};
  InitData(Data, Init, false);
  EXPECT_EQ(Data.RectFrom, (TRect{100, 100, 500, 400}));
  EXPECT_DOUBLE_EQ(Data.DeltaY, 79);
}

// A re-initialisation to a start alpha of 0 leaves BlendStep 0; a copy still at 56 must
// still end (at once) rather than step by 0 for ever.
TEST(MinTimer, AZeroStepStillEnds) {
  TacMinTimerData Data = Started();
  TimeHandler(Data, false, true);
  TMinInit Init = DefaultInit();
  Init.FormAlpha = 3;  // 3 div 4 = 0
  InitData(Data, Init, false);
  EXPECT_DOUBLE_EQ(Data.BlendStep, 0);
  EXPECT_DOUBLE_EQ(Data.CurrentAlpha, 56);
  EXPECT_TRUE(TimeHandler(Data, false, true).Minimized);
}

// A target wider than the form (a large task-bar button) makes the copy grow; the picture
// still fits the bitmap it is drawn into.
TEST(MinTimer, APictureNeverOutgrowsItsBitmap) {
  TMinInit Init = DefaultInit();
  Init.FormRect = {100, 100, 140, 130};  // 40 x 30, centre (120, 115)
  Init.Target = {true, false, {0, 1000, 400, 1080}, BottomBar};
  TacMinTimerData Data;
  InitData(Data, Init, true);
  // DeltaW = (40 − 400) / 20 = −18: tick 1 is 76 wide, kept at 40.
  const TMinTick Tick = TimeHandler(Data, false, true);
  EXPECT_EQ(Tick.Picture, (TRect{0, 0, 40, 30}));
}

}  // namespace
