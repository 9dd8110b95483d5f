#include "skin/frame/FrameItems.h"

#include <algorithm>

namespace {

// Width and height a caption button takes when its glyph is missing.
constexpr int MissingGlyphSize = 21;
// The help button stands apart from the other system buttons by this much more.
constexpr int HelpGap = 6;

const TsMaskData* GlyphOf(const TsSkinStore& Skin, TacTitleGlyph Glyph) {
  return Skin.Mask(Skin.ConstData().TitleGlyphs[Glyph]);
}

int GlyphWidth(const TFrameSkinValues& Skin, TacTitleGlyph Glyph) {
  return Glyph >= 0 && Glyph < LargeGlyphCount ? Skin.GlyphWidths[static_cast<std::size_t>(Glyph)]
                                               : MissingGlyphSize;
}

}  // namespace

TFrameSkinValues FrameSkinValues(const TsSkinStore& Skin) {
  const TsSkinData& Data = Skin.CommonSkinData();
  TFrameSkinValues Values;
  Values.BILeftMargin = Data.BILeftMargin;
  Values.BITopMargin = Data.BITopMargin;
  Values.BIRightMargin = Data.BIRightMargin;
  Values.BIVAlign = Data.BIVAlign;
  Values.BISpacing = Data.BISpacing;
  for (int Glyph = 0; Glyph < LargeGlyphCount; ++Glyph) {
    const TsMaskData* const Mask = GlyphOf(Skin, static_cast<TacTitleGlyph>(Glyph));
    Values.GlyphWidths[static_cast<std::size_t>(Glyph)] = Mask ? Mask->Width : MissingGlyphSize;
  }
  const TsMaskData* const Sizing = GlyphOf(Skin, tgClose);
  Values.ButtonHeight = Sizing ? Sizing->Height : MissingGlyphSize;
  Values.HasCaptionSection = Skin.GetSkinIndex("CAPTION") >= 0;
  return Values;
}

TCaptionButtonLooks CaptionButtonLooks(const TSysMenuForm& Form, bool HelpIcon) {
  const TSysMenuItems Menu = SystemMenuItems(Form);
  const bool Maximized = Form.WindowState == TSysMenuWindowState::Maximized;
  const bool Minimized = Form.WindowState == TSysMenuWindowState::Minimized;
  TCaptionButtonLooks Looks;
  Looks[cbMax] = {Form.SystemMenuIcon && Menu.VisibleMax,
                  Menu.EnabledMax || (Maximized && Menu.EnabledRestore), Maximized ? tgNormal : tgMax};
  Looks[cbMin] = {Form.SystemMenuIcon && Menu.VisibleMin, Menu.EnabledMin,
                  Minimized && !Form.IsMainForm ? tgNormal : tgMin};
  Looks[cbHelp] = {Form.SystemMenuIcon && HelpIcon, true, tgHelp};
  const bool Beside = Looks[cbMax].Visible || Looks[cbMin].Visible;
  Looks[cbClose] = {Menu.VisibleClose, Menu.EnabledClose, Beside ? tgClose : tgCloseAlone};
  return Looks;
}

int IconSizeFor(int Height) {
  if (Height <= 8) return 1;
  if (Height <= 16) return 8;
  if (Height <= 47) return 16;
  if (Height <= 64) return 24;
  return 32;
}

TFrameItems CalcItems(const TFrameForm& Form, const TFrameSkinValues& Skin) {
  TFrameItems Items;
  Items.VCenter = Form.CaptionHeight / 2 + Form.BorderWidth / 2 + (Form.Maximized ? 2 : 0);
  Items.FHeaderHeight = Form.BorderHeight + Form.CaptionHeight;

  const int IconLeft = Form.BorderWidth + Skin.BILeftMargin;
  if (Form.ShowIcon) {
    const int Side = IconSizeFor(Form.CaptionHeight - Skin.BITopMargin);
    Items.FIconRect = Bounds(IconLeft, Items.VCenter - Side / 2, Side, Side);
  } else {
    Items.FIconRect = Bounds(IconLeft, Items.VCenter, 0, 0);
  }

  // Buttons are laid out from the right: close, maximise, minimise, help.
  int X = Form.Width - Skin.BIRightMargin - std::max(4, Form.BorderWidth);
  const int Top = Skin.BIVAlign == 1 ? Form.AlignTop : Items.VCenter - Skin.ButtonHeight / 2;
  Items.CaptionButtonsWidth = Skin.BIRightMargin + GlyphWidth(Skin, Form.Buttons[cbClose].Glyph);
  for (int Kind = cbClose; Kind < CaptionButtonKindCount; ++Kind) {
    const TCaptionButtonLook& Look = Form.Buttons[static_cast<std::size_t>(Kind)];
    if (!Look.Visible) continue;
    if (Kind == cbHelp) X -= HelpGap;
    const int Width = GlyphWidth(Skin, Look.Glyph);
    Items.ButtonRects[static_cast<std::size_t>(Kind)] = {X - Width, Top, X, Top + Skin.ButtonHeight};
    X = X - Width - Skin.BISpacing;
    if (Kind != cbClose) Items.CaptionButtonsWidth += Skin.BISpacing + Width;
  }

  Items.CaptionLeft = Form.BorderWidth + Items.FIconRect.Width() + Skin.BILeftMargin +
                      (Skin.HasCaptionSection ? 2 : 0) + 4;
  Items.CaptionRight = Form.Width - Items.CaptionButtonsWidth - 12;
  return Items;
}

int FindCaptionButton(const TFrameItems& Items, TPoint Point) {
  for (int Kind = cbClose; Kind < CaptionButtonKindCount; ++Kind)
    if (Items.ButtonRects[static_cast<std::size_t>(Kind)].Contains(Point.X, Point.Y)) return Kind;
  return -1;
}
