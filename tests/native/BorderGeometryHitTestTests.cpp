// Hit codes over a form's border window, point by point at the edges of every band, in both
// draw modes.
#include <gtest/gtest.h>

#include <initializer_list>

#include "skin/frame/BorderGeometryHitTest.h"

namespace {

TEST(BorderHitCode, NamedCodesHaveTheSystemsValues) {
  EXPECT_EQ(hcTransparent, -1);
  EXPECT_EQ(hcCaption, 2);
  EXPECT_EQ(hcSysMenu, 3);
  EXPECT_EQ(hcMenu, 5);
  EXPECT_EQ(hcLeft, 10);
  EXPECT_EQ(hcBottomRight, 17);
  EXPECT_EQ(hcNoAction, 19);
}

struct TCase {
  int X, Y;
  TFrameHitCode Code;
};

void ExpectCodes(const TBorderHitInput& Input, std::initializer_list<TCase> Cases) {
  for (const TCase& C : Cases)
    EXPECT_EQ(BorderHitCode(Input, {C.X, C.Y}), C.Code) << "(" << C.X << ", " << C.Y << ")";
}

constexpr TBorderButton InternalClose[] = {{{780, 7, 820, 32}, hcClose}};

// The internal skin's 800 x 600 sizeable form (see BorderGeometryTests): picture 832 x 633,
// shadow 4 on every side, so the frame is (4, 4)-(828, 629); mode 1 with a system frame of 4:
// sizing bands x 4..7 and 824..827, y 4..7 and 625..628; title down to 4 + 40 = 44; a 16 x 16
// icon at (20, 16) and the close button at (780, 7)-(820, 32).
TBorderHitInput InternalSkinForm() {
  TBorderHitInput Input;
  Input.PictureWidth = 832;
  Input.PictureHeight = 633;
  Input.Shadow = {4, 4, 4, 4};
  Input.ExDrawMode = 1;
  Input.SysFrameWidth = 4;
  Input.ExBorderWidth = 16;
  Input.CaptionHeight = 40;
  Input.IconRect = {20, 16, 36, 32};
  Input.Buttons = InternalClose;
  Input.Sizeable = true;
  return Input;
}

TEST(BorderHitCode, ModeOneBandsJustInsideTheShadow) {
  ExpectCodes(InternalSkinForm(), {{3, 300, hcTransparent}, {4, 300, hcLeft},
                                   {7, 300, hcLeft},        {8, 300, hcNoAction},
                                   {823, 300, hcNoAction},  {824, 300, hcRight},
                                   {827, 300, hcRight},     {828, 300, hcTransparent},
                                   {4, 4, hcTopLeft},       {7, 7, hcTopLeft},
                                   {8, 4, hcTop},           {827, 4, hcTopRight},
                                   {4, 628, hcBottomLeft},  {827, 628, hcBottomRight},
                                   {400, 625, hcBottom},    {400, 628, hcBottom},
                                   {400, 624, hcNoAction},  {400, 629, hcTransparent},
                                   {400, 3, hcTransparent}, {400, 8, hcCaption},
                                   {400, 43, hcCaption},    {400, 44, hcNoAction},
                                   {20, 16, hcSysMenu},     {35, 31, hcSysMenu},
                                   {36, 20, hcCaption},     {20, 32, hcCaption},
                                   {780, 7, hcClose},       {819, 31, hcClose},
                                   {800, 6, hcTop},         {820, 20, hcCaption},
                                   {-1, -1, hcTransparent}, {832, 633, hcTransparent}});
}

// ALIGNOFFSET 2 (all sides): the bands move out to x 2..5 and 826..829, y 2..5 and 627..630.
// ALIGNOFFSETR 3 alone moves only the right band: 827..830.
TEST(BorderHitCode, ModeOneAlignOffsetsMoveTheBandsIntoTheShadow) {
  TBorderHitInput All = InternalSkinForm();
  All.ExShadowOffs = All.ExShadowOffsR = All.ExShadowOffsT = All.ExShadowOffsB = 2;
  ExpectCodes(All, {{1, 300, hcTransparent},
                    {2, 300, hcLeft},
                    {5, 300, hcLeft},
                    {6, 300, hcNoAction},
                    {829, 300, hcRight},
                    {830, 300, hcTransparent},
                    {400, 2, hcTop},
                    {400, 6, hcCaption},
                    {400, 630, hcBottom},
                    {2, 2, hcTopLeft},
                    {829, 630, hcBottomRight}});
  TBorderHitInput Right = InternalSkinForm();
  Right.ExShadowOffsR = 3;
  ExpectCodes(Right, {{826, 300, hcNoAction},
                      {827, 300, hcRight},
                      {830, 300, hcRight},
                      {831, 300, hcTransparent},
                      {4, 300, hcLeft},
                      {3, 300, hcTransparent}});
}

// A 300 x 200 picture with shadow (10, 20, 10, 10): the frame is (10, 20)-(290, 190). Mode 0
// with BORDERWIDTH 4: bands of max(4, 6) = 6 just outside it, x 4..9 and 290..295, y 14..19
// and 190..195; title 30 down to 50, a 20-pixel menu line to 70, a grip at (270, 170).
TBorderHitInput ModeZeroForm() {
  TBorderHitInput Input;
  Input.PictureWidth = 300;
  Input.PictureHeight = 200;
  Input.Shadow = {10, 20, 10, 10};
  Input.ExDrawMode = 0;
  Input.SysFrameWidth = 4;
  Input.ExBorderWidth = 4;
  Input.CaptionHeight = 30;
  Input.MenuHeight = 20;
  Input.Grip = {270, 170, 290, 190};
  Input.Sizeable = true;
  return Input;
}

TEST(BorderHitCode, ModeZeroBandsJustOutsideTheFrame) {
  ExpectCodes(ModeZeroForm(), {{3, 100, hcTransparent},   {4, 100, hcLeft},       {9, 100, hcLeft},
                               {10, 100, hcNoAction},     {290, 100, hcRight},    {295, 100, hcRight},
                               {296, 100, hcTransparent}, {4, 14, hcTopLeft},     {295, 195, hcBottomRight},
                               {295, 14, hcTopRight},     {4, 195, hcBottomLeft}, {150, 13, hcTransparent},
                               {150, 14, hcTop},          {150, 19, hcTop},       {150, 20, hcCaption},
                               {150, 49, hcCaption},      {150, 50, hcMenu},      {150, 69, hcMenu},
                               {150, 70, hcNoAction},     {150, 195, hcBottom},   {150, 196, hcTransparent},
                               {280, 180, hcBottomRight}, {269, 180, hcNoAction}});
  // A wider border widens the bands: 8 pixels, from x = 2.
  TBorderHitInput Wide = ModeZeroForm();
  Wide.ExBorderWidth = 8;
  ExpectCodes(Wide, {{1, 100, hcTransparent}, {2, 100, hcLeft}});
}

// Only a sizeable form that is not maximised has sizing bands; where they were, mode 0 has
// shadow and mode 1 frame. A disabled form answers −1 everywhere.
TEST(BorderHitCode, NoBandsWhenTheFormCannotBeSized) {
  for (const bool Maximized : {false, true}) {
    TBorderHitInput ModeOne = InternalSkinForm();
    TBorderHitInput ModeZero = ModeZeroForm();
    ModeOne.Sizeable = ModeZero.Sizeable = Maximized;
    ModeOne.Maximized = ModeZero.Maximized = Maximized;
    ExpectCodes(ModeOne, {{4, 300, hcNoAction}, {400, 4, hcCaption}, {827, 628, hcNoAction}});
    ExpectCodes(ModeZero, {{4, 100, hcTransparent}, {150, 14, hcTransparent}, {10, 100, hcNoAction}});
  }
  TBorderHitInput Disabled = InternalSkinForm();
  Disabled.Enabled = false;
  ExpectCodes(Disabled, {{400, 20, hcTransparent}, {4, 300, hcTransparent}, {780, 7, hcTransparent}});
}

// The border window itself: clicks on the shadow fall through to the windows beneath; on
// the frame the system does nothing of its own. Mode 0's sizing bands lie in the shadow and
// must still reach the form, or those edges could never be dragged.
TEST(BorderWindowHitTest, TransparentOnlyWhereTheFrameHasNothing) {
  const TBorderHitInput ModeZero = ModeZeroForm();
  const struct {
    int X, Y;
    TFrameHitCode Code;
  } Cases[] = {{3, 100, hcTransparent}, {4, 100, hcNoAction},  {150, 14, hcNoAction},
               {150, 100, hcNoAction},  {150, 35, hcNoAction}, {296, 100, hcTransparent}};
  for (const auto& C : Cases)
    EXPECT_EQ(BorderWindowHitTest(ModeZero, {C.X, C.Y}), C.Code) << "(" << C.X << ", " << C.Y << ")";
  TBorderHitInput Fixed = ModeZeroForm();
  Fixed.Sizeable = false;
  EXPECT_EQ(BorderWindowHitTest(Fixed, {4, 100}), hcTransparent);
  EXPECT_EQ(BorderWindowHitTest(InternalSkinForm(), {3, 300}), hcTransparent);
  EXPECT_EQ(BorderWindowHitTest(InternalSkinForm(), {4, 300}), hcNoAction);
}

}  // namespace
