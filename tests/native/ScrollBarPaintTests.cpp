// One skinned scroll bar painted from a skin of plain colours, worked by hand: each section
// has a colour of its own per state and no pictures, so the arrows are vector chevrons in
// the button's font colour. The usual bar is 5 x 20 (vertical) with 5-pixel arrows and the
// thumb at 8, 4 long: buttons at rows 0-4 and 15-19, the track before the thumb to its
// middle (row 10) and after it from there, the thumb over rows 8-11.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gfx/ColorOps.h"
#include "skin/controls/core/ScrollBarPaint.h"
#include "skin/store/sSkinStore.h"
#include "tests/native/PaintFixture.h"
#include "tests/native/PixelTestSupport.h"

namespace {

constexpr TPixel32 Opaque(TColor C) { return ExchangeRedBlue(static_cast<TPixel32>(C)) | 0xFF000000u; }

// Section colours by state: normal, hot, pressed.
constexpr TColor BeforeColors[3] = {0x0000FF, 0x0000C0, 0x000080};  // two states only
constexpr TColor AfterColors[3] = {0x00FF00, 0x00C000, 0x008000};
constexpr TColor FirstColors[3] = {0xFF0000, 0xC00000, 0x800000};
constexpr TColor SecondColors[3] = {0xFF00FF, 0xC000C0, 0x800080};
constexpr TColor ThumbColors[3] = {0x00FFFF, 0x00C0C0, 0x008080};
// The arrows' font colours by state, the same for both buttons.
constexpr TColor ArrowColors[3] = {0x101010, 0x202020, 0x303030};

struct ScrollBarPaint : ::testing::Test {
  TsSkin Skin;
  std::unique_ptr<TsSkinStore> Built;
  TScrollBarBackground Background;
  TScrollBarPaintState State;

  ScrollBarPaint() {
    const int Before = Section(BeforeColors, 2);
    const int After = Section(AfterColors);
    const int First = Section(FirstColors);
    const int Second = Section(SecondColors);
    const int Thumb = Section(ThumbColors);
    // The same sections serve both directions.
    Skin.ConstData.Scrolls = {Element(Before), Element(Before), Element(After), Element(After)};
    Skin.ConstData.ScrollBtns[sdTop] = Skin.ConstData.ScrollBtns[sdLeft] = Element(First);
    Skin.ConstData.ScrollBtns[sdBottom] = Skin.ConstData.ScrollBtns[sdRight] = Element(Second);
    Skin.ConstData.Sliders = {Element(Thumb), Element(Thumb)};
    Background.Parent.FillColor = 0x808080;
    State.Vertical = true;
    State.Scroll = {0, 99, 10, 40};
    State.ArrowLength = 5;
    State.Thumb = {8, 4};
    State.ArrowSize = 3;
  }

  int Section(const TColor (&Colors)[3], int States = 3) {
    TsGeneralData S;
    S.States = States;
    for (std::size_t I = 0; I < 3; ++I) {
      S.Props[I].Color = Colors[I];
      S.Props[I].FontColor.Color = ArrowColors[I];
    }
    Skin.gd.push_back(S);
    return static_cast<int>(Skin.gd.size()) - 1;
  }
  static TacConstElementData Element(int SkinIndex) {
    TacConstElementData E;
    E.SkinIndex = SkinIndex;
    return E;
  }
  // The bar over Parent's picture, whose child starts at (1, 1), at Offset from there.
  void BehindThePicture(const TBitmap32& Parent, TPoint Offset) {
    Background.Parent = {};
    Background.Parent.Bmp = Parent.View();
    Background.Parent.X = 1;
    Background.Parent.Y = 1;
    Background.Parent.Ready = true;
    Background.Offset = Offset;
  }
  const TsSkinStore& Store() {
    Built = std::make_unique<TsSkinStore>(Skin);
    return *Built;
  }
  TBitmap32 Paint(int Width, int Height) {
    TBitmap32 Bitmap = Filled(Width, Height, Guard);
    PaintScrollBar(Bitmap.View(), Store(), Background, State);
    return Bitmap;
  }
};

// A picture from rows of letters, each letter a pixel.
TBitmap32 Picture(std::initializer_list<const char*> Rows, const std::map<char, TPixel32>& Legend) {
  const std::vector<std::string> Lines(Rows.begin(), Rows.end());
  TBitmap32 Bitmap(static_cast<int>(Lines[0].size()), static_cast<int>(Lines.size()));
  for (int Y = 0; Y < Bitmap.Height(); ++Y)
    for (int X = 0; X < Bitmap.Width(); ++X)
      Bitmap.Row(Y)[X] = Legend.at(Lines[static_cast<std::size_t>(Y)][static_cast<std::size_t>(X)]);
  return Bitmap;
}

void ExpectPixels(const TBitmap32& Actual, const TBitmap32& Expected) {
  ASSERT_EQ(Actual.Width(), Expected.Width());
  ASSERT_EQ(Actual.Height(), Expected.Height());
  for (int Y = 0; Y < Actual.Height(); ++Y)
    for (int X = 0; X < Actual.Width(); ++X)
      EXPECT_EQ(Actual.Row(Y)[X], Expected.Row(Y)[X]) << "at " << X << "," << Y;
}

const std::map<char, TPixel32> AtRest{{'U', Opaque(FirstColors[0])},  {'D', Opaque(SecondColors[0])},
                                      {'b', Opaque(BeforeColors[0])}, {'c', Opaque(AfterColors[0])},
                                      {'t', Opaque(ThumbColors[0])},  {'a', Opaque(ArrowColors[0])}};

TEST_F(ScrollBarPaint, AVerticalBarAtRest) {
  // The chevrons: 3 rows about the button's centre (2, 2), the up one's tip on row 1.
  ExpectPixels(Paint(5, 20), Picture({"UUUUU", "UUaUU", "UaUaU", "aUUUa", "UUUUU",  //
                                      "bbbbb", "bbbbb", "bbbbb",                    //
                                      "ttttt", "ttttt", "ttttt", "ttttt",           //
                                      "ccccc", "ccccc", "ccccc",                    //
                                      "DDDDD", "aDDDa", "DaDaD", "DDaDD", "DDDDD"},
                                     AtRest));
}

TEST_F(ScrollBarPaint, AHorizontalBarAtRest) {
  State.Vertical = false;
  ExpectPixels(Paint(20, 5), Picture({"UUUaUbbbttttcccDaDDD",  //
                                      "UUaUUbbbttttcccDDaDD",  //
                                      "UaUUUbbbttttcccDDDaD",  //
                                      "UUaUUbbbttttcccDDaDD",  //
                                      "UUUaUbbbttttcccDaDDD"},
                                     AtRest));
}

// A pixel of each part: the first button, its arrow's tip, the track before the thumb, the
// thumb, the track after it, the second button and its arrow's tip.
struct TParts {
  TPixel32 First, FirstArrow, Before, Thumb, After, Second, SecondArrow;
};
TParts PartsOf(const TBitmap32& Bar) {
  return {Bar.Row(0)[0],  Bar.Row(1)[2],  Bar.Row(6)[0], Bar.Row(9)[0],
          Bar.Row(13)[0], Bar.Row(19)[0], Bar.Row(18)[2]};
}

TEST_F(ScrollBarPaint, HotAndPressedParts) {
  struct TCase {
    const char* What;
    int Hot, Pressed;
    int First, Before, Thumb, After, Second;  // the state each part shows
  };
  const TCase Cases[] = {
      {"the first arrow hot", sbpLineUp, sbpNone, 1, 0, 0, 0, 0},
      {"the thumb hot", sbpThumbTrack, sbpNone, 0, 0, 1, 0, 0},
      {"the track has no hot look", sbpPageUp, sbpNone, 0, 0, 0, 0, 0},
      {"the second arrow pressed", sbpNone, sbpLineDown, 0, 0, 0, 0, 2},
      // A section of two states shows its second for the pressed one.
      {"the track before the thumb pressed", sbpNone, sbpPageUp, 0, 1, 0, 0, 0},
      {"the track after the thumb pressed", sbpNone, sbpPageDown, 0, 0, 0, 2, 0},
      {"pressed over hot", sbpThumbTrack, sbpThumbTrack, 0, 0, 2, 0, 0},
      {"one hot, another pressed", sbpLineUp, sbpThumbTrack, 1, 0, 2, 0, 0},
  };
  for (const TCase& C : Cases) {
    State.HotPart = C.Hot;
    State.PressedPart = C.Pressed;
    const TParts Parts = PartsOf(Paint(5, 20));
    EXPECT_EQ(Parts.First, Opaque(FirstColors[C.First])) << C.What;
    EXPECT_EQ(Parts.FirstArrow, Opaque(ArrowColors[C.First])) << C.What;
    EXPECT_EQ(Parts.Before, Opaque(BeforeColors[C.Before])) << C.What;
    EXPECT_EQ(Parts.Thumb, Opaque(ThumbColors[C.Thumb])) << C.What;
    EXPECT_EQ(Parts.After, Opaque(AfterColors[C.After])) << C.What;
    EXPECT_EQ(Parts.Second, Opaque(SecondColors[C.Second])) << C.What;
    EXPECT_EQ(Parts.SecondArrow, Opaque(ArrowColors[C.Second])) << C.What;
  }
}

TEST_F(ScrollBarPaint, APressedButtonsArrowMovesByTheShift) {
  State.PressedPart = sbpLineUp;
  State.ShiftOnPress = 1;
  // Centred on (3, 3) now; the tip's right end falls outside the button.
  const std::map<char, TPixel32> Pressed{{'U', Opaque(FirstColors[2])}, {'a', Opaque(ArrowColors[2])}};
  const TBitmap32 Bar = Paint(5, 20);
  const TBitmap32 Expected = Picture({"UUUUU", "UUUUU", "UUUaU", "UUaUa", "UaUUU"}, Pressed);
  for (int Y = 0; Y < 5; ++Y)
    for (int X = 0; X < 5; ++X) EXPECT_EQ(Bar.Row(Y)[X], Expected.Row(Y)[X]) << X << "," << Y;
  // The hot look does not move the arrow.
  State.PressedPart = sbpNone;
  State.HotPart = sbpLineUp;
  EXPECT_EQ(Paint(5, 20).Row(1)[2], Opaque(ArrowColors[1]));
}

TEST_F(ScrollBarPaint, TheThumbIsLeftOutWhenThereIsNoneToShow) {
  struct TCase {
    const char* What;
    TScrollState Scroll;
    TThumb Thumb;
  };
  const TCase Cases[] = {
      {"the page covers the range", {0, 9, 11, 0}, {8, 4}},
      {"a thumb of no length", {0, 99, 10, 40}, {10, 0}},
      // The window's page is unsigned: 0x80000000 is larger than any range.
      {"a page past what an int holds", {0, 99, static_cast<int>(0x80000000u), 0}, {8, 4}},
  };
  for (const TCase& C : Cases) {
    State.Scroll = C.Scroll;
    State.Thumb = C.Thumb;
    const TBitmap32 Bar = Paint(5, 20);
    // The track's halves meet at the thumb's middle, row 10.
    for (int Y = 5; Y < 10; ++Y) EXPECT_EQ(Bar.Row(Y)[2], Opaque(BeforeColors[0])) << C.What << ", row " << Y;
    for (int Y = 10; Y < 15; ++Y) EXPECT_EQ(Bar.Row(Y)[2], Opaque(AfterColors[0])) << C.What << ", row " << Y;
  }
}

TEST_F(ScrollBarPaint, ABarTooShortForBothArrowsGivesEachHalf) {
  // 8 long with 5-pixel arrows: 4 each, no track and no thumb; each chevron centred on row 2
  // of its 4-row button, pressed or not the track would not show.
  State.PressedPart = sbpPageUp;
  ExpectPixels(Paint(5, 8), Picture({"UUUUU", "UUaUU", "UaUaU", "aUUUa",  //
                                     "DDDDD", "aDDDa", "DaDaD", "DDaDD"},
                                    AtRest));
}

TEST_F(ScrollBarPaint, ADisabledBarIsMixedIntoTheParentsColour) {
  State.Enabled = false;
  State.HotPart = sbpLineUp;  // no hot look while disabled
  const TParts Parts = PartsOf(Paint(5, 20));
  // Each colour byte (c x 60 + 128 x 195) >> 8: 255 -> 157, 0 -> 97.
  EXPECT_EQ(Parts.First, MakePixel32(97, 97, 157, 255));
  EXPECT_EQ(Parts.Before, MakePixel32(157, 97, 97, 255));
  // No thumb: the track's first half reaches row 10.
  EXPECT_EQ(Parts.Thumb, MakePixel32(157, 97, 97, 255));
  EXPECT_EQ(Parts.After, MakePixel32(97, 157, 97, 255));
  // The arrow's 0x10 bytes: (16 x 60 + 128 x 195) >> 8 = 101.
  EXPECT_EQ(Parts.FirstArrow, MakePixel32(101, 101, 101, 255));
}

TEST_F(ScrollBarPaint, ADisabledBarIsMixedIntoTheParentsPictureWhereTheBarLies) {
  State.Enabled = false;
  // A white parent, grey 100 only where the bar lies: its origin at (1, 1) + (3, 4).
  TBitmap32 Parent = Filled(12, 30, 0xFFFFFFFFu);
  for (int Y = 5; Y < 25; ++Y)
    for (int X = 4; X < 9; ++X) Parent.Row(Y)[X] = 0xFF646464u;
  BehindThePicture(Parent, {3, 4});
  const TBitmap32 Bar = Paint(5, 20);
  // The bar keeps weight 100, the parent 155: (255 x 100 + 100 x 155) >> 8 = 160, and
  // (0 x 100 + 100 x 155) >> 8 = 60.
  EXPECT_EQ(Bar.Row(6)[0], MakePixel32(160, 60, 60, 255));
  EXPECT_EQ(Bar.Row(13)[4], MakePixel32(60, 160, 60, 255));
  EXPECT_EQ(Bar.Row(19)[4], MakePixel32(160, 60, 160, 255));
}

TEST_F(ScrollBarPaint, SeeThroughSectionsShowTheParentAndTheButtonsTheTrack) {
  // The track after the thumb and the second button fully transparent: the button shows the
  // track, which shows the parent's picture (its origin at (1, 1) + (5, 2)).
  Skin.gd[1].Props[0].Transparency = 100;
  Skin.gd[3].Props[0].Transparency = 100;
  const TBitmap32 Parent = NamedPixels(20, 40, 33);
  BehindThePicture(Parent, {5, 2});
  const TBitmap32 Bar = Paint(5, 20);
  EXPECT_EQ(Bar.Row(13)[0], At(6, 16, 33));
  EXPECT_EQ(Bar.Row(13)[4], At(10, 16, 33));
  EXPECT_EQ(Bar.Row(19)[0], At(6, 22, 33));
  EXPECT_EQ(Bar.Row(15)[3], At(9, 18, 33));
  // The arrow is still drawn.
  EXPECT_EQ(Bar.Row(18)[2], Opaque(ArrowColors[0]));
  EXPECT_EQ(Bar.Row(6)[0], Opaque(BeforeColors[0]));
}

TEST_F(ScrollBarPaint, ABottomUpTargetGetsTheSamePixels) {
  const TBitmap32 TopDown = Paint(5, 20);
  TStridedMemory BottomUp(5, 20, 7, true);
  PaintScrollBar(BottomUp.View, Store(), Background, State);
  for (int Y = 0; Y < 20; ++Y)
    for (int X = 0; X < 5; ++X) EXPECT_EQ(BottomUp.View.Row(Y)[X], TopDown.Row(Y)[X]) << X << "," << Y;
  EXPECT_EQ(BottomUp.GuardsLeft(), BottomUp.PaddingPixels());
}

TEST_F(ScrollBarPaint, NothingIsPaintedWithoutSizeOrTrackSection) {
  TStridedMemory Memory(5, 20, 6, false);
  const TBitmapView Whole = Memory.View;
  struct TCase {
    const char* What;
    TBitmapView Target;
    bool Vertical;
  };
  const TCase Cases[] = {
      {"zero size", TBitmapView(Whole.Row0, 0, 0, Whole.Stride), true},
      {"no width", TBitmapView(Whole.Row0, 0, 20, Whole.Stride), true},
      {"no height", TBitmapView(Whole.Row0, 5, 0, Whole.Stride), false},
      {"a vertical bar one pixel long", TBitmapView(Whole.Row0, 5, 1, Whole.Stride), true},
      {"a horizontal bar one pixel long", TBitmapView(Whole.Row0, 1, 20, Whole.Stride), false},
  };
  const TsSkinStore& Skinned = Store();
  for (const TCase& C : Cases) {
    State.Vertical = C.Vertical;
    EXPECT_FALSE(CanPaintScrollBar(Skinned, C.Vertical, C.Target.Width, C.Target.Height)) << C.What;
    PaintScrollBar(C.Target, Skinned, Background, State);
    EXPECT_EQ(Memory.Guards(), 6 * 20) << C.What;
  }
  // A skin without the first track section of the bar's direction.
  Skin.ConstData.Scrolls[1].SkinIndex = -1;
  const TsSkinStore& Untracked = Store();
  State.Vertical = true;
  EXPECT_FALSE(CanPaintScrollBar(Untracked, true, 5, 20));
  EXPECT_TRUE(CanPaintScrollBar(Untracked, false, 20, 5));
  PaintScrollBar(Whole, Untracked, Background, State);
  EXPECT_EQ(Memory.Guards(), 6 * 20);
}

}  // namespace
