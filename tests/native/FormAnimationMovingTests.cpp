// Blend on moving: the opacities a dragged form shows tick by tick.
#include <gtest/gtest.h>

#include <vector>

#include "skin/frame/FormAnimationMoving.h"

namespace {

std::vector<int> Ticks(TMoveBlend Blend, int Count) {
  std::vector<int> Shown;
  for (int I = 0; I < Count; ++I) Shown.push_back(MoveBlendTick(Blend));
  return Shown;
}

// 120 ms towards 170: steps of 85 / 10 = 8.5, so every other value is a half, rounded to
// even; the value stops at 170 and stays.
TEST(MoveBlend, StepsOfAFractionRoundHalvesToEvenAndStopAtTheBlendValue) {
  EXPECT_EQ(Ticks(StartMoveBlend(255, 170, 120), 13),
            (std::vector<int>{255, 246, 238, 230, 221, 212, 204, 196, 187, 178, 170, 170, 170}));
  TMoveBlend Blend = StartMoveBlend(255, 170, 120);
  for (int I = 0; I < 10; ++I) {
    EXPECT_FALSE(MoveBlendArrived(Blend)) << I;
    MoveBlendTick(Blend);
  }
  EXPECT_TRUE(MoveBlendArrived(Blend));
}

// The defaults, 1000 ms towards 170: steps of 85 / 83.33 = 1.02. After 84 steps the value is
// 255 − 85.68 = 169.32, shown as 169, and it goes no lower.
TEST(MoveBlend, TheDefaultsTakeEightyFourStepsAndEndJustBelowTheBlendValue) {
  const std::vector<int> Shown = Ticks(StartMoveBlend(255, 170, 1000), 90);
  EXPECT_EQ(Shown[0], 255);
  EXPECT_EQ(Shown[1], 254);   // 253.98
  EXPECT_EQ(Shown[50], 204);  // 255 − 51
  EXPECT_EQ(Shown[83], 170);  // 170.34
  for (std::size_t I = 84; I < Shown.size(); ++I) EXPECT_EQ(Shown[I], 169) << I;
}

TEST(MoveBlend, BelowThirteenMillisecondsTheWholeDifferenceGoesInOneStep) {
  for (const int Time : {0, 12, -5})
    EXPECT_EQ(Ticks(StartMoveBlend(255, 100, Time), 3), (std::vector<int>{255, 100, 100})) << Time;
}

// A form that is already translucent starts from its own opacity; one at or below the
// blend value keeps it.
TEST(MoveBlend, StartsFromTheFormsOwnOpacity) {
  EXPECT_EQ(Ticks(StartMoveBlend(200, 170, 120), 5), (std::vector<int>{200, 192, 183, 174, 166}));
  EXPECT_EQ(Ticks(StartMoveBlend(150, 170, 120), 3), (std::vector<int>{150, 150, 150}));
}

}  // namespace
