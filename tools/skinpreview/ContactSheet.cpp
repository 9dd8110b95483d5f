/*
 * Builds one preview picture of a loaded skin. Each section except GLOBALINFO, then each glyph
 * picture, then each glow picture becomes a planned entry with a label, an item size, a state
 * count and a painter closure. RenderContactSheet first flows the entries into wrapping lines to
 * size the sheet. It then draws each label and, for every state, paints the item twice: over a
 * panel backdrop and over a checkerboard. Each tile is copied into the sheet and its item
 * rectangle is recorded. The painters hold references into the store, so they run only while the
 * store is unchanged.
 */
#include "tools/skinpreview/ContactSheet.h"

#include <algorithm>
#include <array>
#include <functional>

#include "gfx/PixelCopy.h"
#include "skin/render/CacheInfo.h"
#include "skin/render/MaskPaint.h"
#include "skin/render/PixelBlend.h"
#include "skin/render/PixelFill.h"
#include "skin/render/SectionPaint.h"
#include "tools/picgen/TinyFont.h"

namespace {

constexpr int Margin = 12;        // around the sheet
constexpr int Inset = 10;         // backdrop shown around each painted item
constexpr int TileGap = 4;        // between the tiles of one entry
constexpr int EntryGap = 16;      // between entries
constexpr int LabelGap = 4;       // between a label and its tiles
constexpr int MaxSheetWidth = 1800;

// Section items are shown at about a button's size, larger when their border picture is.
constexpr int SectionWidth = 96;
constexpr int SectionHeight = 32;
constexpr int MaxSectionWidth = 240;
constexpr int MaxSectionHeight = 120;

using TItemPainter = std::function<void(TBitmapView Tile, const TCacheInfo& Parent, const TRect& Item, int State)>;

struct TPlannedEntry {
  std::string Label;
  int ItemWidth = 0;
  int ItemHeight = 0;
  int States = 1;
  TItemPainter Paint;

  // The tile adds Inset on every side of the item, so a 96×32 item gets a 116×52 tile.
  int TileWidth() const { return ItemWidth + 2 * Inset; }
  int TileHeight() const { return ItemHeight + 2 * Inset; }
  // Each state takes two tiles, panel then checkerboard, and the label wins if it is wider. With 3
  // states and 116-pixel tiles the width is 6·116 + 5·4 = 716.
  int Width() const {
    const int Tiles = 2 * States;
    return std::max(static_cast<int>(TextWidth(Label, 1)), Tiles * TileWidth() + (Tiles - 1) * TileGap);
  }
  int Height() const { return TinyGlyphHeight + LabelGap + TileHeight(); }
};

// Bytes outside printable ASCII become '?', including bytes above 0x7F, which are negative where
// char is signed and so fall below ' '.
std::string Printable(const std::string& Text) {
  std::string Result = Text;
  for (char& Letter : Result)
    if (Letter < ' ' || Letter > '~') Letter = '?';
  return Result;
}

// DrawLabel writes without bounds checks. It relies on Width() having reserved TextWidth(Label, 1)
// and on Height() reserving TinyGlyphHeight above the tiles.
void DrawLabel(TBitmapView Sheet, TPoint At, const std::string& Text) {
  for (std::size_t Index = 0; Index < Text.size(); ++Index)
    for (int Row = 0; Row < TinyGlyphHeight; ++Row)
      for (int Column = 0; Column < TinyGlyphWidth; ++Column)
        if (TinyFontCell(Text[Index], Column, Row))
          Sheet.Row(At.Y + Row)[At.X + static_cast<int>(Index) * TinyGlyphAdvance + Column] = SheetInk;
}

// Squares of CheckerSquare pixels alternate, and the square at the origin is light.
TBitmap32 Checkerboard(int Width, int Height) {
  TBitmap32 Board(Width, Height);
  for (int Y = 0; Y < Height; ++Y)
    for (int X = 0; X < Width; ++X)
      Board.Row(Y)[X] = (X / CheckerSquare + Y / CheckerSquare) % 2 == 0 ? CheckerLight : CheckerDark;
  return Board;
}

// The PANEL section as a control of that size would show it on the skin's main colour.
TBitmap32 PanelPicture(const TsSkinStore& Store, int Width, int Height) {
  // The main colour is filled first, so any pixel the PANEL section leaves uncovered still shows
  // it. MainColor tells the painter what lies behind.
  TBitmap32 Panel(Width, Height);
  const TRect Whole = BitmapRect(Panel.View());
  FillPixels(Panel.View(), Whole, Store.Palette()[pcMainColor], 255);
  TCacheInfo MainColor;
  MainColor.FillColor = Store.Palette()[pcMainColor];
  PaintSectionByIndex(&Store, Store.GetSkinIndex("PANEL"),
                      {.Bitmap = Panel.View(), .Rect = Whole, .Parent = MainColor});
  return Panel;
}

// Index is captured by value. Store and the section record are captured by reference, so Plan must
// not outlive the store's section list.
void PlanSections(const TsSkinStore& Store, std::vector<TPlannedEntry>& Plan) {
  for (int Index = 0; Index < static_cast<int>(Store.gd().size()); ++Index) {
    const TsGeneralData& Section = Store.gd()[static_cast<std::size_t>(Index)];
    if (Section.ClassName == "GLOBALINFO") continue;
    TPlannedEntry Entry{Printable(Section.ClassName), SectionWidth, SectionHeight,
                        std::clamp(Section.States, 1, MaxShownStates), {}};
    if (const TsMaskData* Border = Store.Mask(Section.BorderIndex)) {
      // The border picture is doubled and then clamped. A 30×10 border gives 96×32 (the minimums),
      // and a 150×70 border gives 240×120 (the caps).
      Entry.ItemWidth = std::clamp(2 * Border->Width, SectionWidth, MaxSectionWidth);
      Entry.ItemHeight = std::clamp(2 * Border->Height, SectionHeight, MaxSectionHeight);
    }
    Entry.Paint = [&Store, Index, &Section](TBitmapView Tile, const TCacheInfo& Parent, const TRect& Item, int State) {
      // The overlay texture of the hot and later states is the state's own.
      const int HotTexture = Section.Props[static_cast<std::size_t>(std::clamp(State, 0, 2))].TextureIndex;
      PaintSectionByIndex(
          &Store, Index,
          {.Bitmap = Tile, .Rect = Item, .Parent = Parent, .State = State, .HotTexture = HotTexture});
    };
    Plan.push_back(std::move(Entry));
  }
}

// With Glows set, only glow pictures are taken; otherwise only glyph and PNG glyph pictures.
// Pictures with a zero or negative size are skipped.
void PlanPictures(const TsSkinStore& Store, std::vector<TPlannedEntry>& Plan, bool Glows) {
  for (const TsMaskData& Picture : Store.ma()) {
    const bool IsGlow = Picture.ImgType == itisaGlow;
    const bool IsGlyph = Picture.ImgType == itisaGlyph || Picture.ImgType == itisaPngGlyph;
    if ((Glows ? !IsGlow : !IsGlyph) || Picture.Width <= 0 || Picture.Height <= 0) continue;
    TPlannedEntry Entry{Printable(Picture.ClassName + " " + Picture.PropertyName), Picture.Width, Picture.Height,
                        std::clamp<int>(Picture.ImageCount, 1, MaxShownStates), {}};
    if (Glows) {
      // A glow surrounds a control: shown around an area as large again as its corners.
      Entry.ItemWidth *= 2;
      Entry.ItemHeight *= 2;
      // Glows are shown by layered windows: painted into a clear layer, which the screen
      // then composites over what lies behind.
      Entry.Paint = [&Picture, &Store](TBitmapView Tile, const TCacheInfo&, const TRect& Item, int State) {
        // The glow is painted into a separate layer the size of the tile and then blended onto the
        // tile, rather than painted straight onto the backdrop.
        TBitmap32 Layer(Tile.Width, Tile.Height);
        const TRect FullSides{Picture.WL, Picture.WT, Picture.WR, Picture.WB};
        PaintNinePieceAlpha(Layer.View(), Item, TCacheInfo{}, State, Picture, Store.MasterBitmap().View(), 255, FullSides);
        // The layer's Item area is blended back onto the same area of the tile.
        CompositeAlpha(Item, Item, Tile, false, TCacheInfo{}, Layer.View());
      };
    } else {
      Entry.Paint = [&Picture, &Store](TBitmapView Tile, const TCacheInfo& Parent, const TRect& Item, int State) {
        // The glyph is drawn unscaled at the item's top-left corner.
        PaintStateImage(Tile, {Item.Left, Item.Top}, State, Parent, Picture, Store.MasterBitmap().View(), 1);
      };
    }
    Plan.push_back(std::move(Entry));
  }
}

}  // namespace

TContactSheet RenderContactSheet(const TsSkinStore& Store) {
  std::vector<TPlannedEntry> Plan;
  // The plan order (sections, then glyphs, then glows) is the order entries appear on the sheet.
  PlanSections(Store, Plan);
  PlanPictures(Store, Plan, false);
  PlanPictures(Store, Plan, true);

  // Entries flow left to right in lines no wider than MaxSheetWidth (a wider entry gets a
  // line of its own).
  std::vector<TPoint> Places;
  int X = Margin, Y = Margin, LineHeight = 0, SheetWidth = 0;
  for (const TPlannedEntry& Entry : Plan) {
    // The X > Margin test keeps the first entry of a line from ever wrapping. An entry wider than
    // the limit is therefore placed alone instead of leaving an empty line before it.
    if (X > Margin && X + Entry.Width() > MaxSheetWidth - Margin) {
      X = Margin;
      Y += LineHeight + EntryGap;
      LineHeight = 0;
    }
    Places.push_back({X, Y});
    X += Entry.Width() + EntryGap;
    // The right edge of this entry plus Margin. The trailing EntryGap just added to X is taken
    // back off.
    SheetWidth = std::max(SheetWidth, X - EntryGap + Margin);
    LineHeight = std::max(LineHeight, Entry.Height());
  }

  TContactSheet Sheet;
  // With an empty plan, Y stays Margin and LineHeight stays 0, giving a 24×24 blank sheet.
  Sheet.Picture = TBitmap32(std::max(SheetWidth, 2 * Margin), Y + LineHeight + Margin);
  Sheet.Picture.Fill(SheetPaper);
  for (std::size_t Index = 0; Index < Plan.size(); ++Index) {
    const TPlannedEntry& Entry = Plan[Index];
    const TPoint At = Places[Index];
    TSheetEntry& Shown = Sheet.Entries.emplace_back(TSheetEntry{Entry.Label, At, {}});
    DrawLabel(Sheet.Picture.View(), At, Entry.Label);

    const std::array<TBitmap32, 2> Backdrops{PanelPicture(Store, Entry.TileWidth(), Entry.TileHeight()),
                                    Checkerboard(Entry.TileWidth(), Entry.TileHeight())};
    const TRect Item = Bounds(Inset, Inset, Entry.ItemWidth, Entry.ItemHeight);
    TPoint TileAt{At.X, At.Y + TinyGlyphHeight + LabelGap};
    for (int State = 0; State < Entry.States; ++State)
      for (const TBitmap32& Backdrop : Backdrops) {
        // The tile starts as a copy of the backdrop, while Parent.Bmp keeps pointing at the
        // untouched backdrop for painters that read what lies behind.
        TBitmap32 Tile = Backdrop;
        TCacheInfo Parent;
        Parent.Bmp = Backdrop.View();
        Parent.Ready = true;
        Entry.Paint(Tile.View(), Parent, Item, State);
        CopyPixelRect(Sheet.Picture.View(), TileAt, Tile.View(), BitmapRect(Tile.View()));
        // Cells are in sheet coordinates, in the order state 0 panel, state 0 checkerboard, state
        // 1 panel, and so on.
        Shown.Cells.push_back(Item.Offset(TileAt.X, TileAt.Y));
        TileAt.X += Entry.TileWidth() + TileGap;
      }
  }
  // Painters may leave alpha below 255; the backdrops already show what lies behind.
  SetPixelAlpha(Sheet.Picture.View(), BitmapRect(Sheet.Picture.View()), 255, clNone);
  return Sheet;
}
