// The title layout, worked by hand for the two system captions the program meets (Windows
// 10's 23 pixels and Wine's 19): a single-bordered form with the lone close button, and
// forms with every system caption button; which buttons a form shows, with which glyph.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "skin/frame/FrameItems.h"

namespace {

// The internal skin's title values: BITOP=3, BIRIGHT=2, BISPACE=-2, no BILEFT, every caption
// glyph 24 x 25.
constexpr TFrameSkinValues InternalValues{0, 3, 2, 0, -2, {24, 24, 24, 24, 24, 24}, 25, false};

constexpr TFrameForm SingleBorder(int Width, int Height, int Caption) {
  return {Width, Height, Caption, 3, 3, false, true};
}

TEST(IconSizeFor, StepsAtEachBound) {
  const struct {
    int Height, Side;
  } Cases[] = {{-5, 1}, {8, 1}, {9, 8}, {16, 8}, {17, 16}, {47, 16}, {48, 24}, {64, 24}, {65, 32}};
  for (const auto& C : Cases) EXPECT_EQ(IconSizeFor(C.Height), C.Side) << C.Height;
}

TEST(CalcItems, WindowsTenCaption) {
  const TFrameItems Items = CalcItems(SingleBorder(814, 512, 23), InternalValues);
  EXPECT_EQ(Items.VCenter, 12);  // 23 div 2 + 3 div 2
  EXPECT_EQ(Items.FHeaderHeight, 26);
  EXPECT_EQ(Items.FIconRect, (TRect{3, 4, 19, 20}));  // 16 x 16 for 23 - 3, centred on 12
  EXPECT_EQ(Items.ButtonRects[cbClose], (TRect{814 - 30, 0, 814 - 6, 25}));
  EXPECT_EQ(Items.CaptionButtonsWidth, 26);
  EXPECT_EQ(Items.CaptionLeft, 3 + 16 + 4);
  EXPECT_EQ(Items.CaptionRight, 814 - 26 - 12);
}

TEST(CalcItems, WineCaption) {
  const TFrameItems Items = CalcItems(SingleBorder(814, 508, 19), InternalValues);
  EXPECT_EQ(Items.VCenter, 10);  // 19 div 2 + 3 div 2
  EXPECT_EQ(Items.FHeaderHeight, 22);
  EXPECT_EQ(Items.FIconRect, (TRect{3, 6, 11, 14}));  // 19 - 3 leaves room for 8 x 8 only
  // The 25-pixel button centred on 10 reaches 2 pixels above the window.
  EXPECT_EQ(Items.ButtonRects[cbClose], (TRect{814 - 30, -2, 814 - 6, 23}));
  EXPECT_EQ(Items.CaptionLeft, 3 + 8 + 4);
}

TEST(CalcItems, SkinMarginsAndAlignment) {
  TFrameSkinValues Skin = InternalValues;
  Skin.BILeftMargin = 5;
  Skin.BIVAlign = 1;
  Skin.HasCaptionSection = true;
  const TFrameItems Items = CalcItems(SingleBorder(400, 300, 23), Skin);
  EXPECT_EQ(Items.FIconRect, (TRect{8, 4, 24, 20}));
  EXPECT_EQ(Items.ButtonRects[cbClose], (TRect{400 - 30, 0, 400 - 6, 25}));  // at the top, not centred
  EXPECT_EQ(Items.CaptionLeft, 3 + 16 + 5 + 2 + 4);
}

TEST(CalcItems, RightEdgeKeepsFourPixelsFromAThinBorderAndTheBorderFromAWideOne) {
  TFrameForm Thin = SingleBorder(400, 300, 23);
  Thin.BorderWidth = 1;
  EXPECT_EQ(CalcItems(Thin, InternalValues).ButtonRects[cbClose].Right, 400 - 2 - 4);
  TFrameForm Wide = SingleBorder(400, 300, 23);
  Wide.BorderWidth = 8;
  EXPECT_EQ(CalcItems(Wide, InternalValues).ButtonRects[cbClose].Right, 400 - 2 - 8);
}

TEST(CalcItems, NoIconGivesAnEmptyIconRectAndMoreRoomForTheCaption) {
  TFrameForm Form = SingleBorder(400, 300, 23);
  Form.ShowIcon = false;
  const TFrameItems Items = CalcItems(Form, InternalValues);
  EXPECT_EQ(Items.FIconRect.Width(), 0);
  EXPECT_EQ(Items.CaptionLeft, 3 + 4);
}

TEST(FrameSkinValues, GlyphSizesFromTheSkinElse21) {
  TsSkin Skin;
  Skin.CommonSkinData.BITopMargin = 3;
  Skin.CommonSkinData.BIRightMargin = 2;
  Skin.CommonSkinData.BILeftMargin = 1;
  Skin.CommonSkinData.BIVAlign = 1;
  Skin.CommonSkinData.BISpacing = -2;
  // Extended-border values do not reach the frame of a form without extended borders.
  Skin.CommonSkinData.ExTitleHeight = 40;
  Skin.CommonSkinData.ExBorderWidth = 16;
  const TsSkinStore Bare{TsSkin(Skin)};
  const TFrameSkinValues Missing = FrameSkinValues(Bare);
  EXPECT_EQ(Missing.GlyphWidths, (std::array<int, LargeGlyphCount>{21, 21, 21, 21, 21, 21}));
  EXPECT_EQ(Missing.ButtonHeight, 21);
  EXPECT_FALSE(Missing.HasCaptionSection);
  EXPECT_EQ(Missing.BITopMargin, 3);
  EXPECT_EQ(Missing.BIRightMargin, 2);
  EXPECT_EQ(Missing.BILeftMargin, 1);
  EXPECT_EQ(Missing.BIVAlign, 1);
  EXPECT_EQ(Missing.BISpacing, -2);

  TsMaskData Alone;
  Alone.Width = 24;
  Alone.Height = 25;
  TsMaskData Close;
  Close.Width = 30;
  Close.Height = 27;
  TsMaskData Help;
  Help.Width = 17;
  Help.Height = 19;
  Skin.ma = {Alone, Close, Help};
  Skin.ConstData.TitleGlyphs[tgCloseAlone] = 0;
  Skin.ConstData.TitleGlyphs[tgClose] = 1;
  Skin.ConstData.TitleGlyphs[tgHelp] = 2;
  Skin.gd.resize(1);
  Skin.gd[0].ClassName = "CAPTION";
  const TFrameSkinValues Given = FrameSkinValues(TsSkinStore(std::move(Skin)));
  // Each glyph's own width; every button as tall as BICONCLOSE.
  EXPECT_EQ(Given.GlyphWidths, (std::array<int, LargeGlyphCount>{24, 30, 21, 21, 21, 17}));
  EXPECT_EQ(Given.ButtonHeight, 27);
  EXPECT_TRUE(Given.HasCaptionSection);
}

TEST(FrameSkinValues, AGlyphIndexOutOfRangeCountsAsMissing) {
  TsSkin Skin;
  Skin.ConstData.TitleGlyphs[tgCloseAlone] = 7;
  Skin.ConstData.TitleGlyphs[tgClose] = -3;
  const TFrameSkinValues Values = FrameSkinValues(TsSkinStore(std::move(Skin)));
  EXPECT_EQ(Values.GlyphWidths[tgCloseAlone], 21);
  EXPECT_EQ(Values.ButtonHeight, 21);
}

// Looks as four letters, close to help: the glyph shown (A lone close, C close, X maximise,
// N minimise, R restore, H help), lower case when it cannot be pressed, a dot when hidden.
std::string Looks(const TCaptionButtonLooks& Buttons) {
  std::string Text;
  for (const TCaptionButtonLook& Look : Buttons) {
    const char Letter = "ACXNRH"[std::clamp(static_cast<int>(Look.Glyph), 0, 5)];
    Text += !Look.Visible ? '.' : Look.Enabled ? Letter : static_cast<char>(Letter - 'A' + 'a');
  }
  return Text;
}

TSysMenuForm MenuForm(TSysMenuBorder Style, bool Min, bool Max,
                      TSysMenuWindowState State = TSysMenuWindowState::Normal) {
  TSysMenuForm Form;
  Form.BorderStyle = Style;
  Form.MinimizeIcon = Min;
  Form.MaximizeIcon = Max;
  Form.WindowState = State;
  return Form;
}

TEST(CaptionButtonLooks, FollowTheBorderIconsStyleAndWindowState) {
  using B = TSysMenuBorder;
  using W = TSysMenuWindowState;
  TSysMenuForm MainWindow = MenuForm(B::Single, false, false);
  MainWindow.IsMainForm = true;
  TSysMenuForm NoSystemMenu = MenuForm(B::Sizeable, true, true, W::Minimized);
  NoSystemMenu.SystemMenuIcon = false;
  TSysMenuForm GreyedClose = MenuForm(B::Single, true, false);
  GreyedClose.CloseGreyed = true;
  TSysMenuForm MinimizedMain = MenuForm(B::Sizeable, true, true, W::Minimized);
  MinimizedMain.IsMainForm = true;
  const struct {
    const char* Name;
    TSysMenuForm Form;
    bool Help;
    const char* Looks;
  } Cases[] = {
      {"the main window: the lone close button", MainWindow, false, "A..."},
      {"a minimise icon puts the close glyph beside it", MenuForm(B::Single, true, false), false, "C.N."},
      {"a maximise icon alone", MenuForm(B::Single, false, true), false, "CX.."},
      {"every border icon", MenuForm(B::Sizeable, true, true), true, "CXNH"},
      {"help beside the lone close button", MenuForm(B::Single, false, false), true, "A..H"},
      {"a dialog has neither minimise nor maximise", MenuForm(B::Dialog, true, true), true, "A..H"},
      {"maximised: restore", MenuForm(B::Sizeable, true, true, W::Maximized), false, "CRN."},
      // A minimised form other than the main one shows restore where minimise was; the rules
      // let it minimise no further.
      {"minimised: restore in the minimise button's place", MenuForm(B::Sizeable, true, true, W::Minimized),
       false, "CXr."},
      {"the minimised main form keeps its minimise glyph", MinimizedMain, false, "CXN."},
      {"no system button without the system menu", NoSystemMenu, true, "...."},
      {"a greyed close item", GreyedClose, false, "c.N."},
      {"minimised without a maximise icon: maximise shown but not pressed",
       MenuForm(B::Single, true, false, W::Minimized), false, "Cxr."},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(Looks(CaptionButtonLooks(Case.Form, Case.Help)), Case.Looks) << Case.Name;
}

// Close, maximise, minimise and help, all of them enabled: a sizeable form with every icon.
TCaptionButtonLooks AllButtons() { return CaptionButtonLooks(TSysMenuForm{}, true); }

// A sizeable form (4-pixel frame) 800 wide with a 23-pixel caption: VCenter 11 + 2 = 13, the
// 25-pixel buttons from 13 - 12 = 1; the right edge at 800 - 2 - 4 = 794. Each button is as
// wide as its own glyph, the next one starts BISPACE (-2) further right, so they overlap by
// 2; help keeps 6 more pixels apart.
TEST(CalcItems, EveryButtonFromTheRightEachAsWideAsItsGlyph) {
  TFrameSkinValues Skin = InternalValues;
  Skin.GlyphWidths = {24, 26, 22, 20, 23, 18};
  TFrameForm Form{800, 600, 23, 4, 4, true, true, AllButtons()};
  const TFrameItems Items = CalcItems(Form, Skin);
  EXPECT_EQ(Items.ButtonRects[cbClose], (TRect{794 - 26, 1, 794, 26}));  // BICONCLOSE, not the lone glyph
  EXPECT_EQ(Items.ButtonRects[cbMax], (TRect{770 - 22, 1, 770, 26}));
  EXPECT_EQ(Items.ButtonRects[cbMin], (TRect{750 - 20, 1, 750, 26}));
  EXPECT_EQ(Items.ButtonRects[cbHelp], (TRect{732 - 6 - 18, 1, 732 - 6, 26}));
  // BIRIGHT + close + (spacing + width) for maximise, minimise and help.
  EXPECT_EQ(Items.CaptionButtonsWidth, 2 + 26 + (-2 + 22) + (-2 + 20) + (-2 + 18));
  EXPECT_EQ(Items.CaptionRight, 800 - 82 - 12);

  // Maximised: maximise shows the restore glyph (23 wide), everything 2 pixels lower.
  Form.Maximized = true;
  Form.Buttons[cbMax].Glyph = tgNormal;
  const TFrameItems Maximized = CalcItems(Form, Skin);
  EXPECT_EQ(Maximized.VCenter, 15);
  EXPECT_EQ(Maximized.ButtonRects[cbMax], (TRect{770 - 23, 3, 770, 28}));
  EXPECT_EQ(Maximized.ButtonRects[cbMin], (TRect{749 - 20, 3, 749, 28}));
  // Aligned to the top, a maximised form's buttons start at its sizing frame less one.
  Skin.BIVAlign = 1;
  Form.AlignTop = 3;
  EXPECT_EQ(CalcItems(Form, Skin).ButtonRects[cbClose], (TRect{794 - 26, 3, 794, 28}));
}

TEST(CalcItems, HiddenButtonsTakeNoPlaceAndHaveNoRectangle) {
  TCaptionButtonLooks Buttons = AllButtons();
  Buttons[cbMax].Visible = false;
  const TFrameItems Items = CalcItems({800, 600, 23, 4, 4, true, true, Buttons}, InternalValues);
  EXPECT_TRUE(Items.ButtonRects[cbMax].IsEmpty());
  EXPECT_EQ(Items.ButtonRects[cbMin], (TRect{772 - 24, 1, 772, 26}));
  EXPECT_EQ(Items.CaptionButtonsWidth, 2 + 24 + 2 * 22);
  // Without the system menu nothing is shown at all.
  const TFrameItems None =
      CalcItems({800, 600, 23, 4, 4, true, false, TCaptionButtonLooks{}}, InternalValues);
  for (const TRect& R : None.ButtonRects) EXPECT_TRUE(R.IsEmpty());
  EXPECT_EQ(FindCaptionButton(None, {780, 10}), -1);
}

TEST(FindCaptionButton, TheFirstInLayoutOrderWhereTwoOverlap) {
  const TFrameItems Items = CalcItems({800, 600, 23, 4, 4, true, true, AllButtons()}, InternalValues);
  // Close (770..794), maximise (748..772), minimise (726..750), help (698..722).
  const struct {
    int X;
    int Kind;
  } Cases[] = {{793, cbClose}, {794, -1},     {771, cbClose}, {770, cbClose}, {769, cbMax},
               {749, cbMax},   {747, cbMin},  {726, cbMin},   {725, -1},      {722, -1},
               {721, cbHelp},  {698, cbHelp}, {697, -1}};
  for (const auto& Case : Cases) EXPECT_EQ(FindCaptionButton(Items, {Case.X, 10}), Case.Kind) << Case.X;
  EXPECT_EQ(FindCaptionButton(Items, {780, 0}), -1);
  EXPECT_EQ(FindCaptionButton(Items, {780, 26}), -1);
}

}  // namespace
