// Sections: helpers; the window's picture; the title elements; the border window's picture.
#include "skin/frame/win32/FramePainter.h"

#include <algorithm>
#include <vector>

#include "framework/Canvas.h"
#include "framework/Font.h"
#include "framework/SystemBindings.h"
#include "gfx/Premultiply.h"
#include "skin/frame/ShadowPicture.h"
#include "skin/render/MaskPaint.h"
#include "skin/render/SectionPaint.h"
#include "skin/render/win32/SkinText.h"
#include "skin/render/win32/TextOnPicture.h"

namespace {

constexpr UINT CaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

// Font becomes the system's caption font.
void TakeCaptionFont(TFont& Font) {
  NONCLIENTMETRICSW Metrics{};
  Metrics.cbSize = sizeof(Metrics);
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(Metrics), &Metrics, 0)) return;
  const LOGFONTW& Log = Metrics.lfCaptionFont;
  Font.SetName(Log.lfFaceName);
  Font.SetHeight(Log.lfHeight);
  Font.SetCharset(Log.lfCharSet);
  TFontStyles Style;
  if (Log.lfWeight >= FW_BOLD) Style.Include(TFontStyle::fsBold);
  if (Log.lfItalic) Style.Include(TFontStyle::fsItalic);
  Font.SetStyle(Style);
}

// The alpha of a rectangle of a picture, put back after GDI has drawn there: GDI writes
// colours only and leaves alpha 0 where it drew.
class TAlphaKeeper {
 public:
  TAlphaKeeper(TBitmapView Picture, const TRect& Rect)
      : FPicture(Picture), FRect(IntersectRect(Rect, BitmapRect(Picture))) {
    if (FRect.IsEmpty()) return;
    FAlpha.reserve(static_cast<std::size_t>(FRect.Width()) * static_cast<std::size_t>(FRect.Height()));
    for (int Y = FRect.Top; Y < FRect.Bottom; ++Y)
      for (int X = FRect.Left; X < FRect.Right; ++X) FAlpha.push_back(PixelAlpha(FPicture.Row(Y)[X]));
  }
  TAlphaKeeper(const TAlphaKeeper&) = delete;
  TAlphaKeeper& operator=(const TAlphaKeeper&) = delete;
  ~TAlphaKeeper() {
    if (FRect.IsEmpty()) return;
    GdiFlush();
    std::size_t I = 0;
    for (int Y = FRect.Top; Y < FRect.Bottom; ++Y)
      for (int X = FRect.Left; X < FRect.Right; ++X) {
        TPixel32& P = FPicture.Row(Y)[X];
        P = (P & 0x00FFFFFFu) | (static_cast<TPixel32>(FAlpha[I++]) << 24);
      }
  }

 private:
  TBitmapView FPicture;
  TRect FRect;
  std::vector<std::uint8_t> FAlpha;
};

// The frame image's body may end short of the client area (its inner edge is drawn for one
// inset, the client lies where the skin's border width and the system's frame put it): the
// see-through pixels between them take the body's pixels next to them, row by row from the
// sides and column by column from below and above, so no gap shows beside the client.
void CloseFrameGaps(TBitmapView Picture, const TRect& Frame, const TRect& Client) {
  const TRect F = IntersectRect(Frame, BitmapRect(Picture));
  if (F.IsEmpty()) return;
  const auto Clear = [](TPixel32 P) { return PixelAlpha(P) == 0; };
  for (int Y = F.Top; Y < F.Bottom; ++Y) {
    TPixel32* Row = Picture.Row(Y);
    for (int X = F.Left + 1; X < std::min(Client.Left, F.Right); ++X)
      if (Clear(Row[X])) Row[X] = Row[X - 1];
    for (int X = F.Right - 2; X >= std::max(Client.Right, F.Left); --X)
      if (Clear(Row[X])) Row[X] = Row[X + 1];
  }
  for (int Y = F.Bottom - 2; Y >= std::max(Client.Bottom, F.Top); --Y)
    for (int X = F.Left; X < F.Right; ++X)
      if (Clear(Picture.Row(Y)[X])) Picture.Row(Y)[X] = Picture.Row(Y + 1)[X];
  for (int Y = F.Top + 1; Y < std::min(Client.Top, F.Bottom); ++Y)
    for (int X = F.Left; X < F.Right; ++X)
      if (Clear(Picture.Row(Y)[X])) Picture.Row(Y)[X] = Picture.Row(Y - 1)[X];
}

int StateCount(const TsSkinStore& Store, int SkinIndex) {
  const TsGeneralData* Section = Store.Section(SkinIndex);
  return Section ? Section->States : 0;
}

}  // namespace

// ---- The window's picture ----

void TFramePainter::DropGlows() {
  FActiveGlow = {};
  FInactiveGlow = {};
}

int TFramePainter::TitleState(const TFrameLook& Look) {
  const int States = StateCount(*Look.Store, Look.TitleIndex);
  return std::min(Look.Active ? 1 : 0, std::max(0, States - 1));
}

bool TFramePainter::ShowsActivity(const TsSkinStore& Store, int SkinIndex, int TitleIndex, int BorderIndex) {
  const TsMaskData* Border = Store.Mask(BorderIndex);
  return StateCount(Store, SkinIndex) > 1 || StateCount(Store, TitleIndex) > 1 ||
         (Border && Border->ImageCount > 1);
}

void TFramePainter::PaintWindow(TDibSection& Target, const TFrameLook& Look, const TFrameItems& Items,
                                bool TitleElements) {
  const TsSkinStore& Store = *Look.Store;
  const TBitmapView Picture = Target.Pixels();
  TCacheInfo Behind;
  Behind.FillColor = Look.BackColor;
  PaintSectionByIndex(&Store, Look.SkinIndex,
                      {.Bitmap = Picture,
                       .Rect = BitmapRect(Picture),
                       .Parent = Behind,
                       .State = Look.Active ? 1 : 0,
                       .HotTexture = Look.HotTexture,
                       .Texture = Look.Texture});
  if (Store.Section(Look.TitleIndex)) {
    TCacheInfo Title;
    Title.Bmp = Picture;
    Title.Ready = true;
    PaintSectionByIndex(&Store, Look.TitleIndex,
                        {.Bitmap = Picture,
                         .Rect = {0, 0, Picture.Width, std::min(Picture.Height, Items.FHeaderHeight)},
                         .Parent = Title,
                         .State = TitleState(Look)});
  }
  if (TitleElements) PaintTitleElements(Target, Look, Items, Look.Active ? FActiveGlow : FInactiveGlow);
}

// ---- The title elements ----

void TFramePainter::PaintTitleElements(TDibSection& Target, const TFrameLook& Look, const TFrameItems& Items,
                                       TGlowMask& Glow) {
  const TRect& Icon = Items.FIconRect;
  if (!Icon.IsEmpty() && Look.Icon)
    DrawIconEx(Target.DC(), Icon.Left, Icon.Top, Look.Icon, Icon.Width(), Icon.Height(), 0, nullptr,
               DI_NORMAL);
  PaintCaptionText(Target.Pixels(), Target.DC(), Look, TitleState(Look), Items, Glow);
  PaintCaptionButtons(Target.Pixels(), Look, Items);
}

void TFramePainter::PaintCaptionText(TBitmapView Picture, HDC DC, const TFrameLook& Look, int State,
                                     const TFrameItems& Items, TGlowMask& Glow) {
  const std::wstring& Text = Look.Caption;
  if (Text.empty() || Items.CaptionRight <= Items.CaptionLeft) return;
  const TsSkinStore& Store = *Look.Store;
  TFont Font;
  TakeCaptionFont(Font);
  TCanvas Canvas;
  const TCanvasPaintScope Scope(Canvas, DC, Font, Look.FormColor);
  RECT Measured{Items.CaptionLeft, 0, Items.CaptionRight, 0};
  const int Height = Canvas.DrawText(Text, Measured, CaptionFormat | DT_CALCRECT);
  const int Top = Items.VCenter - Height / 2;
  const TRect R{Items.CaptionLeft, Top, Items.CaptionRight, Top + Height};
  const int CaptionState = std::min(State, std::max(0, StateCount(Store, Look.CaptionIndex) - 1));
  if (Store.Section(Look.CaptionIndex)) {
    TCacheInfo Behind;
    Behind.Bmp = Picture;
    Behind.Ready = true;
    const TRect Area = IntersectRect({R.Left - 4, R.Top - 2, R.Right + 4, R.Bottom + 2}, BitmapRect(Picture));
    if (!Area.IsEmpty())
      PaintSectionByIndex(&Store, Look.CaptionIndex,
                          {.Bitmap = Picture, .Rect = Area, .Parent = Behind, .State = CaptionState});
  }
  // The glow comes from "CAPTION" when the skin has it, else from the title.
  const TsGeneralData* Caption = Store.Section(Look.CaptionIndex);
  if (const TsGeneralData* Section = Caption ? Caption : Store.Section(Look.TitleIndex)) {
    const TsGenState& Props = Section->Props[static_cast<std::size_t>(std::clamp(State, 0, Section->States - 1))];
    if (Props.GlowSize > 0)
      PaintTextGlow(Picture, R, Glow, Props.GlowColor, Props.GlowSize,
                    GlowMaskTextDrawer(Text, Canvas.Font().Handle(), CaptionFormat, 1 | 2 | 4 | 8));
  }
  DrawSectionText(Canvas, Text, true, &Store, State, Look.TitleIndex, CaptionFormat,
                  {R.Left, R.Top, R.Right, R.Bottom});
}

void TFramePainter::PaintCaptionButtons(TBitmapView Picture, const TFrameLook& Look,
                                        const TFrameItems& Items) {
  const TsSkinStore& Store = *Look.Store;
  TCacheInfo Behind;
  Behind.Bmp = Picture;
  Behind.Ready = true;
  for (std::size_t Kind = 0; Kind < CaptionButtonKindCount; ++Kind) {
    const TRect& Rect = Items.ButtonRects[Kind];
    const int Glyph = Store.ConstData().TitleGlyphs[static_cast<std::size_t>(Look.Buttons[Kind].Glyph)];
    const TsMaskData* Mask = Store.Mask(Glyph);
    if (Rect.IsEmpty() || !Mask) continue;
    // With an overlay for the hot and pressed looks the picture keeps the normal one.
    const int State =
        std::clamp(Look.ButtonOverlays ? 0 : Look.ButtonStates[Kind], 0, std::max(0, Mask->ImageCount - 1));
    // The normal look of a button of an inactive or disabled form, or of a disabled button, is faded.
    const bool Faded = State == 0 && (!Look.Active || !Look.Enabled || !Look.Buttons[Kind].Enabled);
    PaintStateImage(Picture, {Rect.Left, Rect.Top}, State, Behind, *Mask, Store.MasterBitmap().View(),
                    Faded ? 2 : 1);
  }
}

// ---- The border window's picture ----

void TFramePainter::PaintFrameOverShadow(TBitmapView Picture, const TFrameLook& Look, const TRect& Frame,
                                         int HeaderBottom) {
  const TsSkinStore& Store = *Look.Store;
  // The see-through pixels of the sections' border masks (rounded corners) take what lies
  // below them, the shadow, so the corners blend into it.
  TBitmap32 Below;
  CloneBitmap(Below, Picture);
  TCacheInfo Behind;
  Behind.Bmp = Below.View();
  Behind.Ready = true;
  PaintSectionByIndex(&Store, Look.SkinIndex,
                      {.Bitmap = Picture,
                       .Rect = Frame,
                       .Parent = Behind,
                       .State = Look.Active ? 1 : 0,
                       .HotTexture = Look.HotTexture,
                       .Texture = Look.Texture});
  if (!Store.Section(Look.TitleIndex)) return;
  CloneBitmap(Below, Picture);
  PaintSectionByIndex(&Store, Look.TitleIndex,
                      {.Bitmap = Picture,
                       .Rect = {Frame.Left, Frame.Top, Frame.Right, std::min(Frame.Bottom, HeaderBottom)},
                       .Parent = Behind,
                       .State = TitleState(Look)});
}

void TFramePainter::PaintBorder(TDibSection& Target, const TFrameLook& Look, const TBorderGeometry& Geometry,
                                const TFrameItems& Items, int ClientWidth, int ClientHeight) {
  const TBitmapView Picture = Target.Pixels();
  Picture.Fill(0);
  const TsSkinStore& Store = *Look.Store;
  const TBitmap32& Template = Look.Active ? Store.ShdaTemplate() : Store.ShdiTemplate();
  // In mode 1 the skin's frame image carries the frame and the title with the shadow.
  const TsMaskData* FrameImage =
      Store.CommonSkinData().ExDrawMode == 1 ? Store.Mask(Store.ConstData().ExBorder) : nullptr;
  const bool FrameInImage = FrameImage != nullptr;
  if (!Template.Empty()) {
    // The template as a one-state border item: in mode 1 with the frame image's borders
    // around the whole picture, else with corners of half the template.
    TsMaskData Shadow = ShadowTemplateItem(Template);
    if (FrameInImage) {
      Shadow.WL = FrameImage->WL;
      Shadow.WT = FrameImage->WT;
      Shadow.WR = FrameImage->WR;
      Shadow.WB = FrameImage->WB;
      Shadow.DrawMode = FrameImage->DrawMode;
    }
    TCacheInfo Behind;
    PaintNinePiece(Picture, {0, 0, Geometry.PictureWidth, Geometry.PictureHeight}, Behind, false, 0, Shadow,
                   Store.MasterBitmap().View());
  }
  if (!FrameInImage) PaintFrameOverShadow(Picture, Look, Geometry.FrameRect, Items.FHeaderHeight);
  const TPoint& C = Geometry.ClientOrigin;
  CloseFrameGaps(Picture, Geometry.FrameRect, {C.X, C.Y, C.X + ClientWidth, C.Y + ClientHeight});
  // The title elements over the frame; GDI's text and icon leave the frame's alpha as it was.
  {
    const TAlphaKeeper Keep(Picture, {0, 0, Picture.Width, Items.FHeaderHeight});
    PaintTitleElements(Target, Look, Items, FBorderGlow);
  }
  PremultiplyAlpha(Picture, DesktopCompositionEnabled());
}
