// The show, hide and skin-change animations of a form worked by hand: steps from the
// duration, the cover's alpha per step, and where the picture is drawn in each mode.
#include <gtest/gtest.h>

#include <vector>

#include "skin/frame/FormAnimation.h"
#include "skin/frame/FormAnimationSkinChange.h"

namespace {

TEST(FormAnimSteps, DurationDividedIntoTwelveMillisecondSteps) {
  const struct {
    int Time, Steps;
  } Cases[] = {
      {0, 0},                          // the defaults for show and hide: no steps at all
      {11, 0},                         // below one period
      {12, 1},   {100, 8},             // 100 div 12
      {120, 10}, {240, 20}, {-12, 0},  // a negative duration is no duration
  };
  for (const auto& C : Cases) EXPECT_EQ(FormAnimSteps(C.Time), C.Steps) << C.Time;
}

TEST(ShowAnimation, WithoutStepsThePictureIsThereAtOnce) {
  // Time 0: the cover gets the whole picture at the form's alpha before anything else.
  EXPECT_EQ(ShowStartAlpha(255, FormAnimSteps(0)), 255);
  EXPECT_EQ(ShowStartAlpha(200, 0), 200);
  EXPECT_EQ(ShowStartAlpha(255, 20), 0);
  // Asked for a step anyway, the answer is the final look (no division by 0 steps).
  const TShowStep Step = ShowAnimationStep(300, 200, 255, TacAnimType::atAero, 0, 0);
  EXPECT_EQ(Step.Alpha, 255);
  EXPECT_EQ(Step.Rect, (TRect{0, 0, 300, 200}));
}

// 240 ms, TacAnimType::atAero, a 640 x 1280 picture at 255: 20 steps of 255 / 20 = 12.75 alpha; the inset
// starts at 640/32 = 20 and 1280/32 = 40 and loses 1 and 2 per step: 600 x 1200 is 15/16.
TEST(ShowAnimation, AeroRisesLinearlyAndGrowsFromFifteenSixteenths) {
  const int Steps = FormAnimSteps(240);
  ASSERT_EQ(Steps, 20);
  const struct {
    int Index, Alpha;
    TRect Rect;
  } Cases[] = {
      {0, 13, {20, 40, 620, 1240}},   // 12.75
      {1, 26, {19, 38, 621, 1242}},   // 25.5, halves to even
      {2, 38, {18, 36, 622, 1244}},   // 38.25
      {9, 128, {11, 22, 629, 1258}},  // 127.5
      {18, 242, {2, 4, 638, 1276}},   // 242.25
      {19, 255, {1, 2, 639, 1278}},   // 20 x 12.75
      {20, 255, {0, 0, 640, 1280}},   // capped at Alpha, full size
  };
  for (const auto& C : Cases) {
    const TShowStep Step = ShowAnimationStep(640, 1280, 255, TacAnimType::atAero, Steps, C.Index);
    EXPECT_EQ(Step.Alpha, C.Alpha) << C.Index;
    EXPECT_EQ(Step.Rect, C.Rect) << C.Index;
  }
}

// 100 ms, TacAnimType::atFading, alpha 200: 8 steps of 25, the whole picture every time.
TEST(ShowAnimation, FadingDrawsTheWholePicture) {
  const struct { int Index, Alpha; } Cases[] = {{0, 25}, {3, 100}, {7, 200}, {8, 200}};
  for (const auto& C : Cases) {
    const TShowStep Step = ShowAnimationStep(300, 200, 200, TacAnimType::atFading, 8, C.Index);
    EXPECT_EQ(Step.Alpha, C.Alpha) << C.Index;
    EXPECT_EQ(Step.Rect, (TRect{0, 0, 300, 200})) << C.Index;
  }
}

// 48 ms, TacAnimType::atDropDown, 400 x 200 at 255: 4 steps of 63.75; empty first, then right and bottom
// at 400 − 200, − 100, − 50, − 25 and 200 − 100, − 50, − 25, − 12.5 (187.5 to even 188).
TEST(ShowAnimation, DropDownGrowsFromTheTopLeftHalvingTheRest) {
  const struct {
    int Index, Alpha;
    TRect Rect;
  } Cases[] = {
      {0, 64, {0, 0, 0, 0}},       // 63.75
      {1, 128, {0, 0, 200, 100}},  // 127.5
      {2, 191, {0, 0, 300, 150}},  // 191.25
      {3, 255, {0, 0, 350, 175}}, {4, 255, {0, 0, 375, 188}},
  };
  for (const auto& C : Cases) {
    const TShowStep Step = ShowAnimationStep(400, 200, 255, TacAnimType::atDropDown, 4, C.Index);
    EXPECT_EQ(Step.Alpha, C.Alpha) << C.Index;
    EXPECT_EQ(Step.Rect, C.Rect) << C.Index;
  }
}

// The alphas and rectangles of every tick until the hide timer finishes.
struct THideRun {
  std::vector<int> Alphas;
  std::vector<TRect> Rects;
  int TicksToFinish = 0;
};
THideRun RunHide(TacHideTimerData Data) {
  THideRun Run;
  for (int Tick = 1; Tick < 1000; ++Tick) {
    const THideTick Step = Anim_DoNext(Data);
    if (Step.Finished) {
      Run.TicksToFinish = Tick;
      break;
    }
    Run.Alphas.push_back(Step.Alpha);
    Run.Rects.push_back(Step.Rect);
  }
  return Run;
}

// 240 ms, TacAnimType::atAero, 640 x 1280 at 255: p = 12.75, dx = −640/(32 × 20) = −1, dy = −2. Tick k
// (from 0) shows 255 − 12.75 (k + 1) at (k, 2k, 640 − k, 1280 − 2k); ticks 0 .. 20, then done.
TEST(HideAnimation, AeroFadesOutAndShrinksBySteps) {
  const TacHideTimerData Data = Anim_Init(640, 1280, 255, TacAnimType::atAero, FormAnimSteps(240));
  EXPECT_DOUBLE_EQ(Data.p, 12.75);
  EXPECT_DOUBLE_EQ(Data.dx, -1);
  EXPECT_DOUBLE_EQ(Data.dy, -2);
  EXPECT_DOUBLE_EQ(Data.Trans, 255);
  const THideRun Run = RunHide(Data);
  ASSERT_EQ(Run.Alphas.size(), 21u);
  EXPECT_EQ(Run.TicksToFinish, 22);
  const struct {
    int Tick, Alpha;
    TRect Rect;
  } Cases[] = {
      {0, 242, {0, 0, 640, 1280}},    // 242.25
      {1, 230, {1, 2, 639, 1278}},    // 229.5, halves to even
      {18, 13, {18, 36, 622, 1244}},  // 12.75
      {19, 0, {19, 38, 621, 1242}},   // 0
      {20, 0, {20, 40, 620, 1240}},   // not below 0; 15/16 of the size
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Run.Alphas[static_cast<std::size_t>(C.Tick)], C.Alpha) << C.Tick;
    EXPECT_EQ(Run.Rects[static_cast<std::size_t>(C.Tick)], C.Rect) << C.Tick;
  }
}

// 100 ms, TacAnimType::atFading, alpha 200: p = 25, the whole picture: 175, 150, ..., 0, 0.
TEST(HideAnimation, FadingKeepsThePictureWhole) {
  const THideRun Run = RunHide(Anim_Init(300, 200, 200, TacAnimType::atFading, FormAnimSteps(100)));
  EXPECT_EQ(Run.Alphas, (std::vector<int>{175, 150, 125, 100, 75, 50, 25, 0, 0}));
  for (const TRect& Rect : Run.Rects) EXPECT_EQ(Rect, (TRect{0, 0, 300, 200}));
}

TEST(HideAnimation, WithoutStepsTheCoverGoesAtOnce) {
  const THideRun Run = RunHide(Anim_Init(300, 200, 255, TacAnimType::atAero, FormAnimSteps(0)));
  EXPECT_TRUE(Run.Alphas.empty());
  EXPECT_EQ(Run.TicksToFinish, 1);
}

// 100 ms at 255: 8 steps of 31.875; the old window gets min(255, 3 × (255 − new)), so it is
// opaque until the new alpha passes 170.
TEST(SkinChangeFade, OldPictureVanishesOverTheLastThird) {
  const int Steps = SkinChangeSteps(100);
  ASSERT_EQ(Steps, 8);
  const struct {
    int Index, New, Old;
  } Cases[] = {
      {0, 32, 255},   // 31.875; 3 × 223 = 669
      {3, 128, 255},  // 127.5 to even; 3 × 127 = 381
      {4, 159, 255},  // 159.375; 3 × 96 = 288
      {5, 191, 192},  // 191.25; 3 × 64
      {6, 223, 96},   // 223.125; 3 × 32
      {7, 255, 0},   {8, 255, 0},
  };
  for (const auto& C : Cases) {
    const TSkinChangeStep Step = SkinChangeStep(300, 200, 255, false, Steps, C.Index);
    EXPECT_EQ(Step.NewAlpha, C.New) << C.Index;
    EXPECT_EQ(Step.OldAlpha, C.Old) << C.Index;
    EXPECT_EQ(Step.Rect, (TRect{0, 0, 300, 200})) << C.Index;
  }
}

// Zoomed, 640 x 1280 over 8 steps: the inset 20, 40 shrinks by 2.5, 5 per step.
TEST(SkinChangeFade, ZoomLikeAero) {
  const struct {
    int Index;
    TRect Rect;
  } Cases[] = {{0, {20, 40, 620, 1240}}, {4, {10, 20, 630, 1260}}, {8, {0, 0, 640, 1280}}};
  for (const auto& C : Cases)
    EXPECT_EQ(SkinChangeStep(640, 1280, 255, true, 8, C.Index).Rect, C.Rect) << C.Index;
}

// A form that paints no frame of its own fades with duration 0: no steps. The new picture is
// simply shown (not a division of Alpha by 0 steps), the old one gone.
TEST(SkinChangeFade, ZeroDurationShowsTheNewPictureAtOnce) {
  for (const int Time : {0, 11}) {
    const int Steps = SkinChangeSteps(Time);
    EXPECT_EQ(Steps, 0) << Time;
    const TSkinChangeStep Step = SkinChangeStep(300, 200, 200, true, Steps, 0);
    EXPECT_EQ(Step.NewAlpha, 200) << Time;
    EXPECT_EQ(Step.OldAlpha, 0) << Time;
    EXPECT_EQ(Step.Rect, (TRect{0, 0, 300, 200})) << Time;
  }
}

}  // namespace
