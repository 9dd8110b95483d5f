// Hit codes of the painted frame, point by point at the edges of every band.
#include <gtest/gtest.h>

#include "skin/frame/FrameHitCode.h"

namespace {

// The internal skin's title values: BITOP=3, BIRIGHT=2, BISPACE=-2, every glyph 24 x 25.
constexpr TFrameSkinValues InternalValues{0, 3, 2, 0, -2, {24, 24, 24, 24, 24, 24}, 25, false};

struct Case {
  int X, Y;
  TFrameHitCode Code;
};

void ExpectCodes(const TFrameForm& Form, std::initializer_list<Case> Cases) {
  const TFrameItems Items = CalcItems(Form, InternalValues);
  for (const Case& C : Cases)
    EXPECT_EQ(CalcHitCode(Form, Items, {C.X, C.Y}), C.Code) << "(" << C.X << ", " << C.Y << ")";
}

// The main window with a 23-pixel caption: icon (3, 4)-(19, 20), close (784, 0)-(808, 25),
// title band down to 26.
TEST(CalcHitCode, SingleBorderedMainWindow) {
  ExpectCodes({814, 512, 23, 3, 3, false, true},
              {{784, 0, hcClose},     {807, 24, hcClose},   {808, 10, hcCaption},  {783, 10, hcCaption},
               {790, 25, hcCaption},  {3, 4, hcSysMenu},    {18, 19, hcSysMenu},   {19, 10, hcCaption},
               {10, 20, hcCaption},   {2, 10, hcCaption},   {400, 25, hcCaption},  {400, 26, hcClient},
               {0, 300, hcClient},    {813, 511, hcClient}, {-1, 10, hcNowhere},   {814, 10, hcNowhere},
               {400, 512, hcNowhere}, {400, -1, hcNowhere}});
}

// A sizeable form: 4-pixel bands on every side, corners where two meet. Its close button
// (770, 1)-(794, 26) is found before the top band.
TEST(CalcHitCode, SizingFrameBandsAndCorners) {
  ExpectCodes({800, 600, 23, 4, 4, true, true},
              {{0, 0, hcTopLeft},      {3, 3, hcTopLeft},      {4, 0, hcTop},          {795, 3, hcTop},
               {796, 0, hcTopRight},   {799, 3, hcTopRight},   {0, 4, hcLeft},         {3, 300, hcLeft},
               {4, 300, hcClient},     {795, 300, hcClient},   {796, 300, hcRight},    {0, 596, hcBottomLeft},
               {3, 599, hcBottomLeft}, {4, 596, hcBottom},     {400, 595, hcClient},   {796, 596, hcBottomRight},
               {799, 599, hcBottomRight}, {780, 1, hcClose},  {780, 0, hcTop},        {400, 26, hcCaption},
               {400, 27, hcClient}});
}

TEST(CalcHitCode, DisabledCloseIsCaption) {
  TFrameForm Form{814, 512, 23, 3, 3, false, true};
  EXPECT_EQ(CalcHitCode(Form, CalcItems(Form, InternalValues), {790, 10}), hcClose);
  Form.Buttons[cbClose].Enabled = false;
  EXPECT_EQ(CalcHitCode(Form, CalcItems(Form, InternalValues), {790, 10}), hcCaption);
}

// Close, maximise, minimise and help, all of them enabled: a sizeable form with every icon.
TCaptionButtonLooks AllButtons() { return CaptionButtonLooks(TSysMenuForm{}, true); }

// A sizeable form 800 wide with every button: close (770, 1)-(794, 26), maximise from 748,
// minimise from 726 (each overlapping the one before by 2), help (698, 1)-(722, 26).
TEST(CalcHitCode, EverySystemButtonAnswersWithItsOwnCode) {
  const TFrameForm Form{800, 600, 23, 4, 4, true, true, AllButtons()};
  ExpectCodes(Form, {{780, 10, hcClose},
                     {770, 10, hcClose},
                     {769, 10, hcMaxButton},
                     {748, 25, hcMaxButton},
                     {747, 10, hcMinButton},
                     {726, 1, hcMinButton},
                     {725, 10, hcCaption},
                     {721, 10, hcHelp},
                     {698, 25, hcHelp},
                     {697, 10, hcCaption},
                     {760, 0, hcTop},
                     {760, 26, hcCaption}});
}

// A button the form cannot use answers as caption, so the system moves the window from it;
// help can always be pressed.
TEST(CalcHitCode, ButtonsThatCannotBePressedAreCaption) {
  for (const int Kind : {cbClose, cbMax, cbMin}) {
    TFrameForm Form{800, 600, 23, 4, 4, true, true, AllButtons()};
    Form.Buttons[static_cast<std::size_t>(Kind)].Enabled = false;
    const TFrameItems Items = CalcItems(Form, InternalValues);
    const TRect& R = Items.ButtonRects[static_cast<std::size_t>(Kind)];
    EXPECT_EQ(CalcHitCode(Form, Items, {R.Left + 4, 10}), hcCaption) << Kind;
  }
}

TEST(CaptionButtonCode, EachKindHasItsSystemCodeAndBack) {
  const struct {
    TCaptionButtonKind Kind;
    TFrameHitCode Code;
  } Cases[] = {{cbClose, hcClose}, {cbMax, hcMaxButton}, {cbMin, hcMinButton}, {cbHelp, hcHelp}};
  for (const auto& Case : Cases) {
    EXPECT_EQ(CaptionButtonCode(Case.Kind, true), Case.Code);
    EXPECT_EQ(CaptionButtonCode(Case.Kind, false), hcCaption);
    EXPECT_EQ(CaptionButtonOfCode(Case.Code), Case.Kind);
  }
  // The system's values: HTMINBUTTON 8, HTMAXBUTTON 9, HTCLOSE 20, HTHELP 21.
  EXPECT_EQ(static_cast<int>(hcMinButton), 8);
  EXPECT_EQ(static_cast<int>(hcMaxButton), 9);
  EXPECT_EQ(static_cast<int>(hcHelp), 21);
  for (const int Other : {0, 1, 2, 3, 12, 1000}) EXPECT_EQ(CaptionButtonOfCode(Other), -1) << Other;
}

TEST(CalcHitCode, WithoutIconTheCornerIsCaption) {
  const TFrameForm Form{814, 512, 23, 3, 3, false, false};
  EXPECT_EQ(CalcHitCode(Form, CalcItems(Form, InternalValues), {3, 4}), hcCaption);
}

}  // namespace
