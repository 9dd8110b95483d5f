// The internal skin "FM (internal)" as the build packs it, read back through the real
// loader: the container, the description's fixed values and the loaded records.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "skin/controls/core/ButtonCornerHit.h"
#include "skin/frame/FrameItems.h"
#include "skin/frame/GlowRect.h"
#include "skin/frame/RegionRects.h"
#include "skin/render/MaskPaint.h"
#include "skin/render/SectionPaint.h"
#include "skin/store/SkinDescription.h"
#include "skin/store/acSkinPackage.h"
#include "skin/store/sSkinStore.h"

namespace {

TBytes PackedInternalSkin() {
  // Reads the whole packed skin from the path in the QUORVANE_INTERNAL_SKIN macro.
  std::ifstream In(QUORVANE_INTERNAL_SKIN, std::ios::binary);
  return TBytes{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// Little-endian; at() throws when a read runs past the end, and the top byte is widened to 32 bits
// before its 24-bit shift so the promoted int cannot overflow.
std::uint32_t ReadU32(const TBytes& Data, std::size_t At) {
  return Data.at(At) | Data.at(At + 1) << 8 | Data.at(At + 2) << 16 | std::uint32_t{Data.at(At + 3)} << 24;
}

// Where the zlib stream starting at From ends (inflated to its end), or 0 when it is broken.
std::size_t StreamEnd(const TBytes& Data, std::size_t From) {
  z_stream Stream{};
  if (inflateInit(&Stream) != Z_OK) return 0;
  // A 64 KiB sink is reused for every call; the inflated bytes are thrown away, since only the
  // consumed input count matters.
  std::vector<std::uint8_t> Sink(1 << 16);
  Stream.next_in = const_cast<Bytef*>(Data.data() + From);
  Stream.avail_in = static_cast<uInt>(Data.size() - From);
  int Result = Z_OK;
  // Z_STREAM_END stops the loop with success; any other result, such as a data error or input that
  // runs out, ends it with 0.
  while (Result == Z_OK) {
    Stream.next_out = Sink.data();
    Stream.avail_out = static_cast<uInt>(Sink.size());
    Result = inflate(&Stream, Z_NO_FLUSH);
  }
  // total_in counts every consumed byte, trailer included, so From + total_in is the first byte
  // after the stream.
  const std::size_t End = Result == Z_STREAM_END ? From + Stream.total_in : 0;
  inflateEnd(&Stream);
  return End;
}

// The suite loads the skin once for all tests: bytes, then the unpacked package, then the
// description parsed from its Options entry, then the store loaded from both; the static members
// keep all four alive between tests.
class InternalSkin : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Data = std::make_unique<TBytes>(PackedInternalSkin());
    Package = std::make_unique<TacSkinConvertor>();
    Package->PackedData = *Data;
    ASSERT_TRUE(UnpackSkinPackage(*Package));
    ASSERT_TRUE(Package->Options.has_value());
    Description = std::make_unique<TSkinDescription>(TSkinDescription::FromBytes(*Package->Options));
    Store = std::make_unique<TsSkinStore>();
    Store->LoadSkin(Description.get(), Package.get());
  }
  // The store first: it may refer to the package, which refers to the data.
  static void TearDownTestSuite() {
    Store.reset();
    Description.reset();
    Package.reset();
    Data.reset();
  }

  // A missing key records a failure and falls back to record 0, rather than casting -1 to a huge
  // index for at().
  static const TsMaskData& Picture(const char* Section, const char* Key) {
    const int Index = Store->GetMaskIndex(Section, Key);
    EXPECT_GE(Index, 0) << Section << "." << Key;
    return Store->ma().at(static_cast<std::size_t>(Index < 0 ? 0 : Index));
  }
  // Uses the same fallback to record 0 as Picture when a section is missing.
  static const TsGeneralData& Section(const char* Name) {
    const int Index = Store->GetSkinIndex(Name);
    EXPECT_GE(Index, 0) << Name;
    return Store->gd().at(static_cast<std::size_t>(Index < 0 ? 0 : Index));
  }

  static inline std::unique_ptr<TBytes> Data;
  static inline std::unique_ptr<TacSkinConvertor> Package;
  static inline std::unique_ptr<TSkinDescription> Description;
  static inline std::unique_ptr<TsSkinStore> Store;
};

// Layout checked: "ASzf", a count, then for each entry a 32-bit name length, the name, four more
// bytes left unchecked, and a zlib stream; each stream's end is where the next entry starts.
TEST_F(InternalSkin, TenEntriesInOrderEachAFullZlibStreamEndingWithTheData) {
  const std::vector<std::string> Expected{"Options.dat",      "ButtonHuge.bmp",  "Master.bmp",
                                          "CloseBtnGlow.png", "MaxBtnGlow.png",  "MinBtnGlow.png",
                                          "NormalBtnGlow.png", "EditGlow.png",   "ExtBord.png",
                                          "Grip.png"};
  ASSERT_GE(Data->size(), 8u);
  EXPECT_EQ(std::string(Data->begin(), Data->begin() + 4), "ASzf");
  ASSERT_EQ(ReadU32(*Data, 4), Expected.size());
  std::size_t At = 8;
  for (const std::string& Name : Expected) {
    const std::uint32_t Length = ReadU32(*Data, At);
    EXPECT_EQ(std::string(Data->begin() + At + 4, Data->begin() + At + 4 + Length), Name);
    At += 4 + Length + 4;
    // 0x78 0x9C is the zlib header for default compression.
    EXPECT_EQ(Data->at(At), 0x78) << Name;
    EXPECT_EQ(Data->at(At + 1), 0x9C) << Name;
    At = StreamEnd(*Data, At);
    ASSERT_NE(At, 0u) << Name;
  }
  // The last stream must end at the last byte, leaving nothing after the ten entries.
  EXPECT_EQ(At, Data->size());
}

TEST_F(InternalSkin, GlobalValuesAsWritten) {
  const struct {
    const char* Key;
    const char* Value;
  } Cases[] = {
      {"VERSION", "8.10"},
      {"COLOR", "3355443"},
      {"MASTERBITMAP", "MASTER.BMP"},
      {"BICONCLOSE", "@0000@0000@0072@0050@3@1"},
      {"BICLOSEALONE", "@0000@0000@0072@0050@3@1"},
      {"BICONCLOSEGLOW0", "!CLOSEBTNGLOW.PNG!1!0!3!0008!0008!0009!0008!1"},
      {"BICONMAXGLOW0", "!MAXBTNGLOW.PNG!1!0!3!0008!0008!0009!0008!1"},
      {"BICONMINGLOW0", "!MINBTNGLOW.PNG!1!0!3!0008!0008!0009!0008!1"},
      {"BICONNORMGLOW0", "!NORMALBTNGLOW.PNG!1!0!3!0008!0008!0009!0008!1"},
      {"BITOP", "3"},
      {"BIRIGHT", "2"},
      {"BISPACE", "-2"},
      {"TITLEHEIGHT", "40"},
      {"BORDERWIDTH", "16"},
      {"BORDERMODE", "1"},
      {"EXBORDER", "!EXTBORD.PNG!2!0!3!0026!0049!0026!0026!1"},
      {"SHADOW1COLOR", "0"},
      {"SHADOW1BLUR", "1"},
      {"SHADOW1OFFSET", "1"},
      {"FADINGITERATIONS", "15"},
  };
  for (const auto& Case : Cases) {
    const std::string* Value = Description->Find("GLOBALINFO", Case.Key);
    ASSERT_NE(Value, nullptr) << Case.Key;
    EXPECT_EQ(*Value, Case.Value) << Case.Key;
  }
  EXPECT_NE(Description->Find("GLOBALINFO", "FADINGENABLED"), nullptr);
  EXPECT_NE(Description->Find("GLOBALINFO", "I"), nullptr);
  EXPECT_EQ(Description->Find("GLOBALINFO", "SICONCLOSE"), nullptr);
  for (const char* Glyph : {"BICLOSEALONE", "BICONCLOSE", "BICONMAX", "BICONMIN", "BICONNORM"})
    EXPECT_EQ(*Description->Find("GLOBALINFO", std::string(Glyph) + "GLOWMARGIN"), "3") << Glyph;
}

// Each key appears once per section with no PARENTCLASS key, each section name appears once, and
// every standard section except ssTransparent is present. TRANSPARENT and MAINCOLOR stay out
// because the loader appends them.
TEST_F(InternalSkin, DescriptionHasEveryStandardSectionOnceAndNoParentsNorLoaderSections) {
  std::set<std::string> Names;
  for (const TSkinSection& Written : Description->Sections()) {
    std::set<std::string> Keys;
    for (const TSkinKey& Key : Written.Keys) {
      EXPECT_TRUE(Keys.insert(Key.Name).second) << Written.Name << "." << Key.Name << " twice";
      EXPECT_NE(Key.Name, "PARENTCLASS") << Written.Name;
    }
    Names.insert(Written.Name);
  }
  EXPECT_EQ(Names.size(), Description->Sections().size()) << "a section written twice";
  EXPECT_EQ(Names.count("TRANSPARENT"), 0u);
  EXPECT_EQ(Names.count("MAINCOLOR"), 0u);
  for (int Id = 0; Id < SectionCount; ++Id)
    if (Id != ssTransparent) {
      EXPECT_EQ(Names.count(acSectionNames[static_cast<std::size_t>(Id)]), 1u) << Id;
    }
  // At least one section writes HOTGRADIENTDATA as "N/A", the text that parses to no gradient
  // points.
  bool HotGradientNone = false;
  for (const TSkinSection& Written : Description->Sections())
    for (const TSkinKey& Key : Written.Keys) HotGradientNone |= Key.Name == "HOTGRADIENTDATA" && Key.Value == "N/A";
  EXPECT_TRUE(HotGradientNone);
}

// The two loader sections are appended after the written ones, so written sections keep their
// description index, as BUTTON shows, and ConstData.Sections points to that same index.
TEST_F(InternalSkin, LoaderAddsTransparentAndMainColorLast) {
  ASSERT_GE(Store->gd().size(), 2u);
  EXPECT_EQ(Store->gd()[Store->gd().size() - 2].ClassName, "TRANSPARENT");
  EXPECT_EQ(Store->gd().back().ClassName, "MAINCOLOR");
  EXPECT_EQ(Store->GetSkinIndex("BUTTON"), Description->SectionIndex("BUTTON"));
  EXPECT_EQ(Store->ConstData().Sections[ssButton], Store->GetSkinIndex("BUTTON"));
}

// COLOR 3355443 feeds both the edit background and the main colour entries of the palette, and
// VERSION "8.10" reads as 8.1; the other values match TITLEHEIGHT, BORDERWIDTH, BORDERMODE, BITOP,
// BIRIGHT, BISPACE and the SHADOW1 keys.
TEST_F(InternalSkin, PaletteAndSkinWideValues) {
  EXPECT_EQ(Store->Palette()[pcEditBG], 3355443);
  EXPECT_EQ(Store->Palette()[pcMainColor], 3355443);
  EXPECT_DOUBLE_EQ(Store->CommonSkinData().Version, 8.1);
  EXPECT_EQ(Store->CommonSkinData().ExTitleHeight, 40);
  EXPECT_EQ(Store->CommonSkinData().ExBorderWidth, 16);
  EXPECT_EQ(Store->CommonSkinData().ExDrawMode, 1);
  EXPECT_EQ(Store->CommonSkinData().BITopMargin, 3);
  EXPECT_EQ(Store->CommonSkinData().BIRightMargin, 2);
  EXPECT_EQ(Store->CommonSkinData().BISpacing, -2);
  EXPECT_EQ(Store->CommonSkinData().Shadow1Blur, 1);
  EXPECT_EQ(Store->CommonSkinData().Shadow1Offset, 1);
  EXPECT_EQ(Store->CommonSkinData().Shadow1Color, 0);
}

// PANEL has one state and a two-point gradient running top to bottom; FORMTITLE has two states
// with different font colours, and CHECKBOX has transparency 100 in both of its states.
TEST_F(InternalSkin, SectionColours) {
  EXPECT_EQ(Section("EDIT").Props[0].Color, 3355443);
  EXPECT_EQ(Section("EDIT").Props[0].FontColor.Color, 15724527);
  const TsGeneralData& Panel = Section("PANEL");
  EXPECT_EQ(Panel.States, 1);
  EXPECT_EQ(Panel.Props[0].Color, 4210752);
  EXPECT_EQ(Panel.Props[0].FontColor.Color, 15724527);
  EXPECT_EQ(Panel.Props[0].GradientPercent, 100);
  ASSERT_EQ(Panel.Props[0].GradientArray.size(), 2u);
  EXPECT_EQ(Panel.Props[0].GradientArray[0].Mode & GradientKindMask, 0) << "top to bottom";
  EXPECT_EQ(Picture("PANEL", "BORDERSMASK").WL, 4);
  const TsGeneralData& Title = Section("FORMTITLE");
  EXPECT_EQ(Title.States, 2);
  EXPECT_EQ(Title.Props[0].FontColor.Color, 15724527);
  EXPECT_EQ(Title.Props[1].FontColor.Color, 16777215);
  EXPECT_EQ(Section("CHECKBOX").Props[0].Transparency, 100);
  EXPECT_EQ(Section("CHECKBOX").Props[1].Transparency, 100);
}

TEST_F(InternalSkin, CaptionGlyphsAndTheirGlows) {
  // TitleGlyphs hold indices into ma(); the small close glyph shares the close picture, which is
  // 24 x 25 as in the hand-written frame values.
  const int Close = Store->ConstData().TitleGlyphs[tgClose];
  ASSERT_GE(Close, 0);
  EXPECT_EQ(Store->ConstData().TitleGlyphs[tgSmallClose], Close);
  EXPECT_EQ(Store->ma()[static_cast<std::size_t>(Close)].Width, 24);
  EXPECT_EQ(Store->ma()[static_cast<std::size_t>(Close)].Height, 25);
  // Every glyph from tgCloseAlone through tgHelp must have loaded, and each glowing glyph must
  // have exactly one glow with margin 3, matching the GLOWMARGIN keys.
  for (int Glyph = tgCloseAlone; Glyph <= tgHelp; ++Glyph) EXPECT_GE(Store->ConstData().TitleGlyphs[Glyph], 0) << Glyph;
  for (int Glyph = 0; Glyph < GlowingGlyphCount; ++Glyph) {
    ASSERT_EQ(Store->ConstData().TitleGlows[Glyph].size(), 1u) << Glyph;
    EXPECT_GE(Store->ConstData().TitleGlows[Glyph][0], 0) << Glyph;
    EXPECT_EQ(Store->ConstData().GlowMargins[Glyph], 3) << Glyph;
  }
  for (int Check : Store->ConstData().CheckBox) EXPECT_GE(Check, 0);
  for (int Radio : Store->ConstData().RadioButton) EXPECT_GE(Radio, 0);
  EXPECT_GE(Store->ConstData().ExBorder, 0);
}

TEST_F(InternalSkin, SizeGripIsOpaqueOnTheScrollTrackColour) {
  // A glyph picture of its own is copied whole, alpha included; see-through pixels would
  // show black in the size box.
  const int Grip = Store->ConstData().GripRightBottom;
  ASSERT_GE(Grip, 0);
  const TsMaskData& Picture = Store->ma()[static_cast<std::size_t>(Grip)];
  ASSERT_NE(Picture.Bmp, nullptr);
  const TColor Track = Section("SCROLLBAR1H").Props[0].Color;
  // The first pixel is the track colour as a pixel, with red and blue exchanged and alpha 255; the
  // loop stops at the first see-through pixel.
  EXPECT_EQ(Picture.Bmp->Row(0)[0], 0xFF000000u | ExchangeRedBlue(Track));
  for (int Y = 0; Y < Picture.Bmp->Height(); ++Y)
    for (int X = 0; X < Picture.Bmp->Width(); ++X) ASSERT_EQ(PixelAlpha(Picture.Bmp->Row(Y)[X]), 255) << X << "," << Y;
}

// The button glow is a 30 x 30 picture with margins 8, 8, 9 and 8, and the plain button's corners
// take clicks. The huge button's border has CornerType 2, and the extended border picture is 53 x
// 76.
TEST_F(InternalSkin, ButtonGlowAndFrames) {
  const TsGeneralData& Button = Section("BUTTON");
  EXPECT_EQ(Button.GlowCount, 1);
  EXPECT_EQ(Button.GlowMargin, 3);
  const TsMaskData& Glow = Picture("BUTTON", "GLOW0");
  ASSERT_NE(Glow.Bmp, nullptr);
  EXPECT_EQ(Glow.Bmp->Width(), 30);
  EXPECT_EQ(Glow.Bmp->Height(), 30);
  EXPECT_EQ(Glow.WL, 8);
  EXPECT_EQ(Glow.WT, 8);
  EXPECT_EQ(Glow.WR, 9);
  EXPECT_EQ(Glow.WB, 8);
  EXPECT_EQ(Picture("BUTTON", "BORDERSMASK").CornerType, 0) << "its corners take clicks";
  EXPECT_FALSE(ButtonCornerLetsClickThrough(Picture("BUTTON", "BORDERSMASK"), 130, 35, {0, 0}));
  const TsMaskData& Huge = Picture("BUTTON_HUGE", "BORDERSMASK");
  ASSERT_NE(Huge.Bmp, nullptr);
  EXPECT_EQ(Huge.CornerType, 2) << "the huge button's border is given as a picture of its own";
  const int ExBorder = Store->ConstData().ExBorder;
  ASSERT_GE(ExBorder, 0);
  EXPECT_EQ(Store->ma()[static_cast<std::size_t>(ExBorder)].Width, 53);
  EXPECT_EQ(Store->ma()[static_cast<std::size_t>(ExBorder)].Height, 76);
}

// Corner type 0 together with no key-colour corner means nothing is cut from the window, which the
// region check at the end relies on.
TEST_F(InternalSkin, WindowFrameCornersHaveNoKeyColour) {
  for (const char* Name : {"FORM", "FORMTITLE"}) {
    const TsMaskData& Frame = Picture(Name, "BORDERSMASK");
    EXPECT_EQ(Frame.CornerType, 0) << Name;
    TSkinLoadBudget Budget;
    EXPECT_FALSE(TKeyColorCorners(Budget).HasKeyColorCorner(Store->MasterBitmap().View(), Frame)) << Name;
  }
}

// Each arrow glyph holds three images and has a width.
TEST_F(InternalSkin, EveryScrollArrowSectionHasAGlyph) {
  for (const char* Name : {"SCROLLBTNLEFT", "SCROLLBTNTOP", "SCROLLBTNRIGHT", "SCROLLBTNBOTTOM"}) {
    const TsMaskData& Arrow = Picture(Name, "GLYPHMASK");
    EXPECT_EQ(Arrow.ImageCount, 3) << Name;
    EXPECT_GT(Arrow.Width, 0) << Name;
  }
}

// With MaskType 1 the mask lies Frame.Height rows below the picture in the master bitmap; the
// lambda reads that row's red byte, where above 128 lets the parent show and 0 is opaque.
TEST_F(InternalSkin, ButtonFrameIsRoundedAndItsGlowSoft) {
  const TsMaskData& Frame = Picture("BUTTON", "BORDERSMASK");
  ASSERT_EQ(Frame.MaskType, 1);
  const auto MaskRed = [&](int X, int Y) {
    return (Store->MasterBitmap().Row(Frame.R.Top + Frame.Height + Y)[Frame.R.Left + X] >> 16) & 0xFF;
  };
  EXPECT_GT(MaskRed(0, 0), 128u) << "the rounded corner lets the parent show";
  EXPECT_EQ(MaskRed(Frame.Width / 2, Frame.Height / 2), 0u) << "the face is opaque";
  const TBitmap32& Glow = *Picture("BUTTON", "GLOW0").Bmp;
  // The glow's alpha is 0 at its corner, above 0 four pixels in from the edge, and highest at the
  // middle.
  EXPECT_EQ(PixelAlpha(Glow.Row(0)[0]), 0) << "the glow fades out before the picture's edge";
  const auto EdgeAlpha = PixelAlpha(Glow.Row(Glow.Height() / 2)[4]);
  EXPECT_GT(EdgeAlpha, 0);
  EXPECT_LT(EdgeAlpha, PixelAlpha(Glow.Row(Glow.Height() / 2)[Glow.Width() / 2])) << "brightest at the element";
}

// The main window's twelve buttons share one size: after the first, each takes its stretched
// border pieces from the store. Every one paints what the border painter gives without a
// cache over the same background.
TEST_F(InternalSkin, ButtonsRepaintedFromTheStretchCacheMatchThePlainBorder) {
  const int Index = Store->GetSkinIndex("BUTTON");
  ASSERT_GE(Index, 0);
  const TsGeneralData& Button = Section("BUTTON");
  // No separate corner images are set, so the whole border comes from the nine-piece mask, which
  // must be both stretched and centred.
  ASSERT_TRUE(Button.ImgTL < 0 && Button.ImgTR < 0 && Button.ImgBL < 0 && Button.ImgBR < 0);
  const TsMaskData& Frame = Picture("BUTTON", "BORDERSMASK");
  ASSERT_EQ(Frame.DrawMode & (dmStretch | dmCentre), dmStretch | dmCentre);

  // The position-dependent pattern gives each button position a different background, so a cached
  // piece taken from the wrong place would show.
  TBitmap32 Panel(324, 483);
  for (int Y = 0; Y < Panel.Height(); ++Y)
    for (int X = 0; X < Panel.Width(); ++X)
      Panel.Row(Y)[X] = 0xFF000000u | static_cast<TPixel32>(X * 0x10305 + Y * 0x70100);
  TCacheInfo Parent;
  Parent.Bmp = Panel.View();
  Parent.Ready = true;
  TsSectionLook Look;
  Look.Manager = Store.get();
  Look.SkinIndex = Index;
  // Emptied so that the first paint fills the cache and later ones read from it.
  Store->StretchCache().Clear();
  // Four positions of one 130 x 35 size, the last repeating the first.
  for (const TPoint At : {TPoint{22, 78}, TPoint{169, 73}, TPoint{22, 121}, TPoint{22, 78}}) {
    TCacheInfo Moved = Parent;
    Moved.X = At.X;
    Moved.Y = At.Y;
    TBitmap32 Plain(130, 35);
    // Plain is built from background and nine-piece border without the stretch cache, while
    // Painted goes through PaintSection; the two must match at every position.
    PaintSectionBackground(
        Look, {.Bitmap = Plain.View(), .Rect = BitmapRect(Plain.View()), .Parent = Moved, .State = 1});
    PaintNinePiece(Plain.View(), BitmapRect(Plain.View()), Moved, true, 1, Frame, Store->MasterBitmap().View());
    TBitmap32 Painted(130, 35);
    PaintSection(Look,
                 {.Bitmap = Painted.View(), .Rect = BitmapRect(Painted.View()), .Parent = Moved, .State = 1});
    EXPECT_EQ(Painted, Plain) << At.X << ", " << At.Y;
  }
  // At least one entry shows the cached path was taken.
  EXPECT_GT(Store->StretchCache().EntryCount(), 0u);
}

// The main window's title with the internal skin and a 23-pixel caption: the lone close
// glyph (24 x 25) ends BIRIGHT + 4 pixels from the right edge, centred on 12.
TEST_F(InternalSkin, CloseButtonOfTheMainWindow) {
  // The skin values loaded from the store must give the same close button and icon as the
  // hand-written values: 814 - BIRIGHT 2 - 4 = 808 on the right, and 24 wide.
  const TFrameItems Items = CalcItems({814, 512, 23, 3, 3, false, true}, FrameSkinValues(*Store));
  EXPECT_EQ(Items.ButtonRects[cbClose], (TRect{814 - 30, 0, 814 - 6, 25}));
  EXPECT_EQ(Items.FIconRect, (TRect{3, 4, 19, 20}));
}

// A hot command button of the main window (sButton9: 169, 217 in its panel, 130 x 35) gets
// a 141 x 45 glow window 5 pixels left of and above it.
TEST_F(InternalSkin, GlowOfAMainWindowButton) {
  // The glow picture's margins 8, 8, 9 and 8 less the glow margin 3 give 5, 5, 6 and 5, which fits
  // 5 + 130 + 6 = 141 and 5 + 35 + 5 = 45.
  const std::optional<TRect> R =
      GlowWindowRect(Bounds(169, 217, 130, 35), Picture("BUTTON", "GLOW0"), Section("BUTTON").GlowMargin);
  ASSERT_TRUE(R.has_value());
  EXPECT_EQ(*R, Bounds(169 - 5, 217 - 5, 141, 45));
}

// Square corners: nothing is cut from the main window, its region is its rectangle.
TEST_F(InternalSkin, MainWindowRegionIsItsRectangle) {
  const int Form = Store->GetMaskIndex("FORM", "BORDERSMASK");
  const int Title = Store->GetMaskIndex("FORMTITLE", "BORDERSMASK");
  ASSERT_GE(Form, 0);
  ASSERT_GE(Title, 0);
  // No rectangle is cut from the 814 x 512 window, so the region is one rectangle covering all of
  // it.
  const std::vector<TRect> Rects = CollectRegionRects(*Store, Form, Title, 814, 512);
  EXPECT_TRUE(Rects.empty());
  EXPECT_EQ(WindowRegionRects(814, 512, Rects), (std::vector<TRect>{{0, 0, 814, 512}}));
}

}  // namespace
