/*
 * Draws control text in the skin's font colours. DrawSkinText works from a control's skin data,
 * falling back to the canvas font colour when the control is unskinned or has a custom font. It
 * may underline web buttons outside the normal state and picks the section whose colours apply,
 * which can be the parent's under a see-through control (through SKC_QUERY_STATE_SECTION). It then
 * paints a glow into the control's cached picture and draws contours and text with colour effects.
 * DrawSectionText does the same from a bare section index, with a faded colour when disabled and
 * no effects. Both draw in transparent mode inside a saved DC state.
 */
#include "skin/render/win32/SkinText.h"

#include <algorithm>
#include <optional>

#include "framework/Canvas.h"
#include "framework/Colors.h"
#include "framework/Control.h"
#include "framework/Handles.h"
#include "framework/WinControl.h"
#include "gfx/ColorOps.h"
#include "skin/render/DisabledLook.h"
#include "skin/render/SectionPaint.h"
#include "skin/render/TextGlow.h"
#include "skin/render/win32/ControlLook.h"
#include "skin/render/win32/TextOnPicture.h"
#include "skin/render/win32/sCommonData.h"
#include "skin/store/sSkinStore.h"
#include "skin/store/win32/SkinCommands.h"
#include "skin/store/win32/sSkinManager.h"

namespace {

void DrawIn(HDC DC, TColor Color, std::wstring_view Text, RECT Rect, UINT Format) {
  // The colour goes through ColorToRGB so system colour values become real colours before
  // SetTextColor.
  SetTextColor(DC, ColorToRGB(Color));
  DrawTextKeepingAlpha(DC, Text, Rect, Format);
}

const TsGenState& StateProps(const TsGeneralData& Section, int State) {
  // The state is capped by the section's state count and kept within 0..2; a section with States 1
  // always reads Props[0].
  return Section.Props[static_cast<std::size_t>(std::clamp(std::min(State, Section.States - 1), 0, 2))];
}

// The four contours, then the text itself (never clipped to Rect), each colour through Paint.
template <class TPaintColor>
void DrawWithContours(HDC DC, const TsFontColor& Colors, std::wstring_view Text, RECT Rect, UINT Format,
                      TPaintColor&& Paint) {
  // Each contour is the text drawn one pixel off in its direction (left, up, right, down), under
  // the main text, which is drawn last.
  const struct {
    TColor Color;
    int DX, DY;
  } Contours[] = {{Colors.Left, -1, 0}, {Colors.Top, 0, -1}, {Colors.Right, 1, 0}, {Colors.Bottom, 0, 1}};
  for (const auto& C : Contours) {
    if (C.Color == -1) continue;
    RECT Moved = Rect;
    OffsetRect(&Moved, C.DX, C.DY);
    DrawIn(DC, Paint(C.Color), Text, Moved, Format);
  }
  DrawIn(DC, Paint(Colors.Color), Text, Rect, Format | DT_NOCLIP);
}

bool IsWebButton(const TsSkinStore& Store, int SkinIndex) {
  // The index is compared with the store's standard-section table entry for web buttons; a
  // negative index never matches.
  return SkinIndex >= 0 && Store.ConstData().Sections[ssWebBtn] == SkinIndex;
}

// Web buttons are underlined in their hot and pressed states.
std::optional<TUniqueFont> UnderlinedFont(HDC DC) {
  LOGFONTW Log{};
  // The DC's current font is copied with underline switched on, and nullopt is returned if the
  // font cannot be read. The caller owns the new font through TUniqueFont.
  if (!GetObjectW(GetCurrentObject(DC, OBJ_FONT), sizeof(Log), &Log)) return std::nullopt;
  Log.lfUnderline = TRUE;
  return TUniqueFont(CreateFontIndirectW(&Log));
}

// The section whose colours the text takes: the one under the control in State for the
// first nine standard sections (they are often see-through); -1 for none.
int TextSection(TsCommonData& SkinData, const TsSkinStore& Store, int State) {
  const int Own = SkinData.SkinIndex;
  TControl* Control = SkinData.FOwnerControl;
  // A control with no parent always keeps its own section.
  if (!Control->Parent()) return Own;
  const auto& Standard = Store.ConstData().Sections;
  // std::find searches the first nine entries only; reaching begin()+9 means Own is not among
  // them.
  if (std::find(Standard.begin(), Standard.begin() + 9, Own) == Standard.begin() + 9) return Own;
  const TsGeneralData* Section = Store.Section(Own);
  // Non-normal states with transparency 39 or less keep their own colours. The normal state always
  // goes on to the query.
  if (!Section || (State != 0 && StateProps(*Section, State).Transparency <= 39)) return Own;
  TacStateSectionQuery Query;
  Query.State = State;
  // The query covers the whole control in its own coordinates. A see-through control moves it into
  // its parent's coordinates before passing it on (QueryStateSection).
  Query.R = {0, 0, Control->Width(), Control->Height()};
  const LRESULT Reply = PerformSkinCommand(Control, SKC_QUERY_STATE_SECTION, PackStateSectionQuery(Query));
  // A reply of -1 keeps the own section and 0 means no section. Any other reply takes the
  // answerer's index from Query.SkinIndex.
  if (Reply == -1) return Own;
  if (Reply == 0) return -1;
  return Query.SkinIndex;
}

// A sub-view of Picture clipped to Rect, and Rect's origin in it.
TBitmapView ClippedTo(TBitmapView Picture, const RECT& Rect, TPoint& Origin) {
  // Rect {-5,10,50,200} on a 40x100 picture gives Left 0, Top 10, Right 40 and Bottom 100: a 40x90
  // view with Origin (0,10).
  const int Left = std::clamp(static_cast<int>(Rect.left), 0, Picture.Width);
  const int Top = std::clamp(static_cast<int>(Rect.top), 0, Picture.Height);
  const int Right = std::clamp(static_cast<int>(Rect.right), Left, Picture.Width);
  const int Bottom = std::clamp(static_cast<int>(Rect.bottom), Top, Picture.Height);
  Origin = {Left, Top};
  if (Right == Left || Bottom == Top) return {};
  // At 4 bytes per pixel, the view starts Top rows of Stride bytes plus Left pixels in. Its stride
  // stays the full picture's.
  return {Picture.Row0 + Top * Picture.Stride + Left * 4, Right - Left, Bottom - Top, Picture.Stride};
}

void PaintGlow(TsCommonData& SkinData, HDC DC, const TsGenState& Props, std::wstring_view Text, RECT Rect,
               UINT Format) {
  // A glow needs a picture to paint into and a non-zero glow size.
  if (!SkinData.FCacheBmp || Props.GlowSize == 0) return;
  TPoint Origin;
  const TBitmapView Clipped = ClippedTo(SkinData.CachePicture(), Rect, Origin);
  if (Clipped.Empty()) return;
  TGlowMask Mask;
  // Rect is made relative to the clipped view. With Origin (0,10), top 10 becomes 0, and a
  // clipped-off left of -5 stays -5.
  const TRect At{Rect.left - Origin.X, Rect.top - Origin.Y, Rect.right - Origin.X, Rect.bottom - Origin.Y};
  const auto Font = static_cast<HFONT>(GetCurrentObject(DC, OBJ_FONT));
  PaintTextGlow(Clipped, At, Mask, EffectColor(Props.GlowColor, SectionLookOf(SkinData)), Props.GlowSize,
                GlowMaskTextDrawer(Text, Font, Format, 1 | 2 | 4 | 8));
}

}  // namespace

void DrawSkinText(TCanvas& Canvas, std::wstring_view Text, bool Enabled, int State, TsCommonData& SkinData,
                  UINT Format, RECT Rect) {
  if (Text.empty()) return;
  // A clear brush keeps the canvas from filling behind the text.
  Canvas.Brush().SetStyle(TBrushStyle::bsClear);
  const HDC DC = Canvas.Handle();
  if (!DC) return;
  // TSavedDCState restores the DC when it goes out of scope, which covers every early return
  // below.
  const TSavedDCState Saved(DC);
  SetBkMode(DC, TRANSPARENT);
  if (!SkinData.Skinned() || SkinData.FCustomFont)
    return DrawIn(DC, Canvas.Font().Color(), Text, Rect, Format);
  const TsSkinStore& Store = SkinData.SkinManager()->Store();
  std::optional<TUniqueFont> Underlined;
  // Underlining is tried only outside the normal state.
  if (State != 0 && IsWebButton(Store, SkinData.SkinIndex)) Underlined = UnderlinedFont(DC);
  std::optional<TSelectObjectGuard> UnderlinedSelection;
  // The guard selects the underlined font. It is declared after the font, so it is destroyed first
  // and deselects the font before the font is deleted.
  if (Underlined && Underlined->Get()) UnderlinedSelection.emplace(DC, Underlined->Get());

  const TsGeneralData* Section = Store.Section(TextSection(SkinData, Store, State));
  // TextSection gives -1 only after its parent check, so Parent() is set here; the parent's font
  // colour is used.
  if (!Section) return DrawIn(DC, SkinData.FOwnerControl->Parent()->Font().Color(), Text, Rect, Format);
  const TsGenState& Props = StateProps(*Section, State);
  // The glow goes into the picture before any text, so the text lies on top of it.
  PaintGlow(SkinData, DC, Props, Text, Rect, Format);
  const TsSectionLook Look = SectionLookOf(SkinData);
  // Disabled text uses the state's main font colour with effects and no contours.
  if (!Enabled) return DrawIn(DC, EffectColor(Props.FontColor.Color, Look), Text, Rect, Format);
  DrawWithContours(DC, Props.FontColor, Text, Rect, Format, [&Look](TColor C) { return EffectColor(C, Look); });
}

void DrawSectionText(TCanvas& Canvas, std::wstring_view Text, bool Enabled, const TsSkinStore* Manager, int State,
                     int SkinIndex, UINT Format, RECT Rect) {
  if (Text.empty()) return;
  const HDC DC = Canvas.Handle();
  if (!DC) return;
  const TSavedDCState Saved(DC);
  SetBkMode(DC, TRANSPARENT);
  // Without a manager or a matching section, the canvas font's colour is used.
  const TsGeneralData* Section = Manager ? Manager->Section(SkinIndex) : nullptr;
  if (!Section) return DrawIn(DC, Canvas.Font().Color(), Text, Rect, Format);
  if (!Enabled) {
    const TsGenState& Normal = Section->Props[0];
    // Disabled text takes the normal state's font colour blended toward that state's background
    // colour by DisabledFadeWeight, with no contours.
    const auto Faded = static_cast<TColor>(BlendTwoColors(static_cast<std::uint32_t>(Normal.FontColor.Color),
                                                          static_cast<std::uint32_t>(Normal.Color),
                                                          DisabledFadeWeight));
    return DrawIn(DC, Faded, Text, Rect, Format);
  }
  // The identity lambda leaves out colour effects, since no control look is available here.
  DrawWithContours(DC, StateProps(*Section, State).FontColor, Text, Rect, Format, [](TColor C) { return C; });
}
