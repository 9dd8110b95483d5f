/*
 * Tests the skin preview tool end to end. Each fixture test writes the packed fixture skin into a
 * scratch folder of its own, loads it with LoadPreviewSkin and renders a contact sheet once in
 * SetUp. The test then checks the sheet's entries (label, label position, cells) and its pixels
 * against the store's sections and pictures, some of them painted again directly. Entries are
 * found by label, and each shown state or image gets two cells: an even one over the panel and the
 * odd one after it over the checkerboard. Further tests load the skin from a folder of loose files
 * and check that unusable paths throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include "SkinFixture.h"
#include "skin/render/MaskPaint.h"
#include "skin/render/SectionPaint.h"
#include "gfx/codec/ImageDecode.h"
#include "tools/picgen/TinyFont.h"
#include "tools/skinpreview/ContactSheet.h"
#include "tools/skinpreview/PngFile.h"
#include "tools/skinpreview/PreviewSkin.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder of this test's own, removed afterwards.
class TScratch {
 public:
  // The folder is named after the running test, so tests that run one after another never share
  // files.
  TScratch()
      : FPath(fs::temp_directory_path() /
              ("qv_skinpreview_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    // Clears what an earlier run that stopped early may have left, so each test starts from an
    // empty folder.
    fs::remove_all(FPath);
    fs::create_directories(FPath);
  }
  // Removes the folder and everything written into it, including the sheet PNG and the skin files.
  ~TScratch() { fs::remove_all(FPath); }
  TScratch(const TScratch&) = delete;
  TScratch& operator=(const TScratch&) = delete;
  const fs::path& Path() const { return FPath; }

 private:
  fs::path FPath;
};

// Writes the bytes unchanged (binary mode); an existing file is overwritten.
void WriteFile(const fs::path& Path, std::span<const std::uint8_t> Bytes) {
  std::ofstream Out(Path, std::ios::binary);
  Out.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
}

// Reads the whole file as bytes through stream iterators, stopping at end of file.
TBytes ReadFile(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  return TBytes(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>{});
}

// The fixture skin, loaded the way the tool loads a container file.
class SkinPreview : public testing::Test {
 protected:
  // The order matters: the container must exist on disk before LoadPreviewSkin reads it, and the
  // sheet is rendered from the loaded store, so every test sees one sheet made from one load.
  void SetUp() override {
    const fs::path File = Scratch.Path() / "fixture.asz";
    WriteFile(File, InternalShapedSkin());
    LoadPreviewSkin(File, Store);
    Sheet = RenderContactSheet(Store);
  }

  // Linear search for the first entry whose label matches exactly; returns null when no entry has
  // that label, and several tests dereference the result without checking.
  const TSheetEntry* Find(const std::string& Label) const {
    const auto Found = std::find_if(Sheet.Entries.begin(), Sheet.Entries.end(),
                                    [&](const TSheetEntry& Entry) { return Entry.Label == Label; });
    return Found == Sheet.Entries.end() ? nullptr : &*Found;
  }

  // Declared first, so it is built before SetUp writes into it and destroyed after Store and
  // Sheet.
  TScratch Scratch;
  TsSkinStore Store;
  TContactSheet Sheet;
};

// The sheet's pixels in Rect, colour bytes only.
std::vector<TPixel32> ColoursIn(const TBitmap32& Picture, const TRect& Rect) {
  // Walks Rect row by row, left to right, so two results compare pixel by pixel; the mask drops
  // the alpha byte so only colours are compared.
  std::vector<TPixel32> Colours;
  for (int Y = Rect.Top; Y < Rect.Bottom; ++Y)
    for (int X = Rect.Left; X < Rect.Right; ++X) Colours.push_back(Picture.Row(Y)[X] & 0xFFFFFFu);
  return Colours;
}

// Every section except GLOBALINFO must have an entry labelled with its class name, holding two
// cells per state, capped at MaxShownStates. For example, the 3-state BUTTON gets 6 cells and the
// 1-state TRANSPARENT gets 2.
TEST_F(SkinPreview, EverySectionIsLabelledAndShownInEachStateTwice) {
  ASSERT_GT(Store.gd().size(), static_cast<std::size_t>(SectionCount));
  for (const TsGeneralData& Section : Store.gd()) {
    const TSheetEntry* const Entry = Find(Section.ClassName);
    if (Section.ClassName == "GLOBALINFO") {
      EXPECT_EQ(Entry, nullptr);
      continue;
    }
    ASSERT_NE(Entry, nullptr) << Section.ClassName;
    EXPECT_EQ(Entry->Cells.size(), 2u * static_cast<std::size_t>(std::min(Section.States, MaxShownStates)))
        << Section.ClassName;
  }
  EXPECT_EQ(Find("BUTTON")->Cells.size(), 6u);
  EXPECT_EQ(Find("TRANSPARENT")->Cells.size(), 2u);
}

// Checks every pixel of every label's glyph boxes as whole 32-bit values: ink where the tiny font
// sets a cell, paper elsewhere.
TEST_F(SkinPreview, LabelsAreDrawnInTheTinyFont) {
  for (const TSheetEntry& Entry : Sheet.Entries) {
    ASSERT_FALSE(Entry.Label.empty());
    for (std::size_t Index = 0; Index < Entry.Label.size(); ++Index)
      for (int Row = 0; Row < TinyGlyphHeight; ++Row)
        for (int Column = 0; Column < TinyGlyphWidth; ++Column) {
          // Letter Index starts TinyGlyphAdvance pixels after the one before it, measured from the
          // entry's LabelAt.
          const int X = Entry.LabelAt.X + static_cast<int>(Index) * TinyGlyphAdvance + Column;
          const TPixel32 Expected = TinyFontCell(Entry.Label[Index], Column, Row) ? SheetInk : SheetPaper;
          ASSERT_EQ(Sheet.Picture.Row(Entry.LabelAt.Y + Row)[X], Expected)
              << Entry.Label << " letter " << Index << " cell " << Column << "," << Row;
        }
  }
}

// For states 0 to 2, paints BUTTON alone into a bitmap the size of its checkerboard cell, with a
// black parent colour and that state's texture. It then expects the sheet's cell to hold the same
// colours.
TEST_F(SkinPreview, SectionCellsHoldTheSectionAsPaintedInThatState) {
  const int Button = Store.GetSkinIndex("BUTTON");
  const TSheetEntry& Entry = *Find("BUTTON");
  for (int State = 0; State < 3; ++State) {
    // The checkerboard cell of a state is the odd one: state 2 uses Cells[5], and its panel twin
    // is Cells[4].
    const TRect Cell = Entry.Cells[static_cast<std::size_t>(2 * State + 1)];
    // The fixture's button is opaque: painted on its own it gives the same pixels.
    TBitmap32 Alone(Cell.Width(), Cell.Height());
    TCacheInfo Black;
    Black.FillColor = clBlack;
    PaintSectionByIndex(
        &Store, Button,
        {.Bitmap = Alone.View(),
         .Rect = BitmapRect(Alone.View()),
         .Parent = Black,
         .State = State,
         .HotTexture = Store.gd()[static_cast<std::size_t>(Button)].Props[State].TextureIndex});
    EXPECT_EQ(ColoursIn(Sheet.Picture, Cell), ColoursIn(Alone, BitmapRect(Alone.View()))) << "state " << State;
    // The same on the panel picture.
    EXPECT_EQ(ColoursIn(Sheet.Picture, Entry.Cells[static_cast<std::size_t>(2 * State)]),
              ColoursIn(Sheet.Picture, Cell));
  }
  // States 0 and 1 must look different, so the comparisons above cannot pass by every state
  // painting alike.
  EXPECT_NE(ColoursIn(Sheet.Picture, Entry.Cells[1]), ColoursIn(Sheet.Picture, Entry.Cells[3]));
}

// TRANSPARENT paints nothing of its own. Over the checkerboard its cell holds only the two checker
// colours, and over the panel it holds no light checker colour and differs from the checkerboard
// cell.
TEST_F(SkinPreview, SeeThroughSectionShowsTheCheckerboardAndThePanel) {
  const TSheetEntry& Entry = *Find("TRANSPARENT");
  const std::vector<TPixel32> OnChecker = ColoursIn(Sheet.Picture, Entry.Cells[1]);
  EXPECT_EQ(std::set<TPixel32>(OnChecker.begin(), OnChecker.end()),
            (std::set<TPixel32>{CheckerLight & 0xFFFFFFu, CheckerDark & 0xFFFFFFu}));
  // On the panel it shows the panel's inside, which is no checkerboard.
  const std::vector<TPixel32> OnPanel = ColoursIn(Sheet.Picture, Entry.Cells[0]);
  EXPECT_EQ(std::count(OnPanel.begin(), OnPanel.end(), CheckerLight & 0xFFFFFFu), 0);
  EXPECT_NE(OnPanel, OnChecker);
}

// Every glyph, PNG glyph and glow picture of the store gets an entry labelled "CLASS PROPERTY"
// with two cells per image. In the first checkerboard cell, at least one pixel must differ from
// both checker colours.
TEST_F(SkinPreview, EveryGlyphStateAndEveryGlowIsShown) {
  int Glyphs = 0, Glows = 0;
  for (const TsMaskData& Picture : Store.ma()) {
    const bool IsGlow = Picture.ImgType == itisaGlow;
    // Pictures of any other kind (borders, textures) are not counted and need no entry.
    if (!IsGlow && Picture.ImgType != itisaGlyph && Picture.ImgType != itisaPngGlyph) continue;
    (IsGlow ? Glows : Glyphs) += 1;
    const TSheetEntry* const Entry = Find(Picture.ClassName + " " + Picture.PropertyName);
    ASSERT_NE(Entry, nullptr) << Picture.ClassName << " " << Picture.PropertyName;
    ASSERT_EQ(Entry->Cells.size(), 2u * static_cast<std::size_t>(Picture.ImageCount));
    // Something of the picture covers the checkerboard.
    const std::vector<TPixel32> OnChecker = ColoursIn(Sheet.Picture, Entry->Cells[1]);
    EXPECT_TRUE(std::any_of(OnChecker.begin(), OnChecker.end(), [](TPixel32 Colour) {
      return Colour != (CheckerLight & 0xFFFFFFu) && Colour != (CheckerDark & 0xFFFFFFu);
    })) << Entry->Label;
  }
  EXPECT_GT(Glyphs, 0);
  EXPECT_EQ(Glows, 6);  // four caption glows, the extended border and the button's
}

// Repaints BUTTON's GLOW0 alone at full opacity with its own margins, then checks the sheet blends
// that layer over the checkerboard. Each colour byte shown must be within 1 of D + (S - D) * Alpha
// / 256. For example, S 200, D 100 and Alpha 128 give (100 * 128 + 100 * 256) >> 8 = 150.
TEST_F(SkinPreview, GlowsAreCompositedOverTheBackdropAsALayeredWindowShowsThem) {
  const auto Glow = std::find_if(Store.ma().begin(), Store.ma().end(), [](const TsMaskData& Picture) {
    return Picture.ClassName == "BUTTON" && Picture.PropertyName == "GLOW0";
  });
  ASSERT_NE(Glow, Store.ma().end());
  const TRect Cell = Find("BUTTON GLOW0")->Cells[1];
  TBitmap32 Layer(Cell.Width(), Cell.Height());
  PaintNinePieceAlpha(Layer.View(), BitmapRect(Layer.View()), TCacheInfo{}, 0, *Glow, Store.MasterBitmap().View(), 255,
                      {Glow->WL, Glow->WT, Glow->WR, Glow->WB});
  int SeeThrough = 0;
  for (int Y = 0; Y < Cell.Height(); ++Y)
    for (int X = 0; X < Cell.Width(); ++X) {
      const TPixel32 Shown = Sheet.Picture.Row(Cell.Top + Y)[Cell.Left + X];
      const TPixel32 Painted = Layer.Row(Y)[X];
      const int Alpha = PixelAlpha(Painted);
      // The checkerboard square under this pixel (the item lies Inset = 10 pixels into its tile).
      const bool Light = ((X + 10) / CheckerSquare + (Y + 10) / CheckerSquare) % 2 == 0;
      const TPixel32 Behind = Light ? CheckerLight : CheckerDark;
      // Counts pixels that are not fully opaque, so the test fails if the glow had nothing to
      // blend.
      SeeThrough += Alpha < 255;
      for (int Shift = 0; Shift < 24; Shift += 8) {
        const int S = Painted >> Shift & 0xFF, D = Behind >> Shift & 0xFF;
        ASSERT_NEAR(Shown >> Shift & 0xFF, ((S - D) * Alpha + D * 256) >> 8, 1) << X << "," << Y;
      }
    }
  EXPECT_GT(SeeThrough, 0);
}

// The sheet must survive a PNG round trip unchanged, every pixel must be fully opaque, and every
// cell rectangle must lie within the picture.
TEST_F(SkinPreview, SheetIsOpaqueAndWrittenAsPng) {
  ASSERT_FALSE(Sheet.Picture.Empty());
  const fs::path Png = Scratch.Path() / "sheet.png";
  WritePngFile(Png, Sheet.Picture);
  // Decoded with the same PNG decoder the skin store uses, so the equality also covers how the
  // writer stores alpha.
  const std::optional<TDecodedImage> Read = DecodeSkinImage(ReadFile(Png), TSkinImageKind::Png);
  ASSERT_TRUE(Read.has_value());
  EXPECT_EQ(Read->Pixels, Sheet.Picture);
  for (int Y = 0; Y < Sheet.Picture.Height(); ++Y)
    for (int X = 0; X < Sheet.Picture.Width(); ++X) ASSERT_EQ(PixelAlpha(Sheet.Picture.Row(Y)[X]), 255);
  // Every item lies inside the sheet.
  for (const TSheetEntry& Entry : Sheet.Entries)
    for (const TRect& Cell : Entry.Cells) {
      EXPECT_GE(Cell.Left, 0);
      EXPECT_GE(Cell.Top, 0);
      EXPECT_LE(Cell.Right, Sheet.Picture.Width());
      EXPECT_LE(Cell.Bottom, Sheet.Picture.Height());
    }
}

// Unpacks the container and writes its description as OPTIONS.DAT and each file under a
// lower-cased name. Loading that folder must give the same master bitmap, picture count and
// rendered sheet as loading the container, so file names are matched without regard to case.
TEST(SkinPreviewLoad, FolderNamesMatchWithoutCase) {
  TScratch Scratch;
  TacSkinConvertor Package;
  const TBytes Container = InternalShapedSkin();
  Package.PackedData = Container;
  ASSERT_TRUE(UnpackSkinPackage(Package));
  WriteFile(Scratch.Path() / "OPTIONS.DAT", *Package.Options);
  for (const TacImageItem& File : Package.Files) {
    std::string Lower = File.FileName;
    std::transform(Lower.begin(), Lower.end(), Lower.begin(), [](unsigned char C) { return std::tolower(C); });
    WriteFile(Scratch.Path() / Lower, File.FileStream);
  }
  // The empty subfolder exists during the folder load, so a folder holding a subdirectory must
  // still load.
  fs::create_directories(Scratch.Path() / "sub");

  TsSkinStore FromFolder, FromContainer;
  LoadPreviewSkin(Scratch.Path(), FromFolder);
  // The container goes into the subfolder and is written only after the folder load, so it was not
  // among the folder's files.
  const fs::path File = Scratch.Path() / "sub" / "skin.asz";
  WriteFile(File, Container);
  LoadPreviewSkin(File, FromContainer);
  EXPECT_FALSE(FromFolder.MasterBitmap().Empty());
  EXPECT_EQ(FromFolder.MasterBitmap(), FromContainer.MasterBitmap());
  EXPECT_EQ(FromFolder.ma().size(), FromContainer.ma().size());
  EXPECT_EQ(RenderContactSheet(FromFolder).Picture, RenderContactSheet(FromContainer).Picture);
}

// A missing file, a file that is not a container, and a folder with no skin files must each make
// LoadPreviewSkin throw std::runtime_error.
TEST(SkinPreviewLoad, NoSkinIsAnError) {
  TScratch Scratch;
  const fs::path NotAContainer = Scratch.Path() / "plain.asz";
  WriteFile(NotAContainer, TBytes{'n', 'o', 't', ' ', 'a', ' ', 's', 'k', 'i', 'n'});
  const fs::path EmptyFolder = Scratch.Path() / "empty";
  fs::create_directories(EmptyFolder);
  for (const fs::path& Path : {Scratch.Path() / "missing.asz", NotAContainer, EmptyFolder}) {
    TsSkinStore Store;
    EXPECT_THROW(LoadPreviewSkin(Path, Store), std::runtime_error) << Path;
  }
}

}  // namespace
