// Where the painted frame puts its title elements (CalcItems): the vertical centre line, the
// title band, the icon, the system caption buttons (close, maximise/restore, minimise, help:
// which of them a form shows, with which glyph) and the room left for the caption text. The
// frame keeps the system's own non-client sizes, so the system gives the caption height and
// the border sizes and the skin only places the elements inside them. All values are window
// coordinates. Portable, so the layout is tested without a window.
#pragma once

#include <array>

#include "gfx/Geometry.h"
#include "skin/frame/SystemMenuRules.h"
#include "skin/store/sSkinStore.h"

// The system caption buttons in the order they are laid out, from the right edge leftwards.
enum TCaptionButtonKind : int { cbClose, cbMax, cbMin, cbHelp };
inline constexpr int CaptionButtonKindCount = 4;

// The large glyphs the system buttons show: tgCloseAlone .. tgHelp.
inline constexpr int LargeGlyphCount = tgHelp + 1;

// What the skin says about the title elements, gathered once per skin.
struct TFrameSkinValues {
  int BILeftMargin = 0;   // BILEFT
  int BITopMargin = 0;    // BITOP
  int BIRightMargin = 0;  // BIRIGHT
  int BIVAlign = 0;       // BIVALIGN: 1 puts large buttons at the top instead of centring them
  int BISpacing = 0;      // BISPACE: from one button to the next; negative overlaps them
  // One state picture's width of each large glyph, by TacTitleGlyph (21 when missing).
  std::array<int, LargeGlyphCount> GlyphWidths{21, 21, 21, 21, 21, 21};
  int ButtonHeight = 21;  // one state picture of BICONCLOSE: every caption button is this tall
  bool HasCaptionSection = false;  // a "CAPTION" section is painted behind the caption text
};

// The values of Skin; a glyph the skin lacks counts as 21 x 21 pixels.
TFrameSkinValues FrameSkinValues(const TsSkinStore& Skin);

// One system caption button as a form shows it.
struct TCaptionButtonLook {
  bool Visible = false;
  bool Enabled = false;  // it can be pressed and answers hit tests with its own code
  TacTitleGlyph Glyph = tgNone;
};
using TCaptionButtonLooks = std::array<TCaptionButtonLook, CaptionButtonKindCount>;

// The lone close button of a form whose only border icon is the system menu.
constexpr TCaptionButtonLooks LoneClose() {
  TCaptionButtonLooks Looks;
  Looks[cbClose] = {true, true, tgCloseAlone};
  Looks[cbMax].Glyph = tgMax;
  Looks[cbMin].Glyph = tgMin;
  Looks[cbHelp].Glyph = tgHelp;
  return Looks;
}

// The buttons of a form, by the system-menu rules: close, maximise and minimise where the
// menu shows them (none without the system-menu icon), help with the help icon. Close takes
// the lone glyph unless maximise or minimise stands beside it; maximise shows the restore
// glyph while the form is maximised, minimise while a form other than the main one is
// minimised. Maximise can be pressed when maximising, or restoring a maximised form, is
// allowed; help always.
TCaptionButtonLooks CaptionButtonLooks(const TSysMenuForm& Form, bool HelpIcon);

// The form as the system sizes it.
struct TFrameForm {
  int Width = 0;   // the window (CaptionWidth)
  int Height = 0;
  int CaptionHeight = 0;  // CaptionHeight(true): the system caption, 0 without one
  int BorderWidth = 0;    // BorderWidth(true): the system frame of the border style
  int BorderHeight = 0;   // BorderHeight(true)
  bool ThickFrame = false;  // a sizing frame (WS_THICKFRAME): its edges size the window
  bool ShowIcon = true;     // the title icon is shown (the window has a system menu)
  TCaptionButtonLooks Buttons = LoneClose();
  // Maximised: the title elements sit 2 pixels lower, and buttons aligned to the top
  // (BIVALIGN=1) start at AlignTop (the system's sizing frame less one) instead of 0.
  bool Maximized = false;
  int AlignTop = 0;
};

struct TFrameItems {
  int VCenter = 0;       // the line the title elements are centred on
  int FHeaderHeight = 0;  // bottom of the title band: border and caption
  TRect FIconRect;       // zero width when no icon is shown
  // Each system button's place (its cpRect), by TCaptionButtonKind; empty when not shown.
  std::array<TRect, CaptionButtonKindCount> ButtonRects;
  int CaptionButtonsWidth = 0;
  int CaptionLeft = 0;   // the caption text runs from here ...
  int CaptionRight = 0;  // ... to here (left alignment)
};

// The icon's side for an available height: 1, 8, 16, 24 or 32 pixels.
int IconSizeFor(int Height);

// The layout of a form with large caption buttons (border style single, sizeable or dialog).
TFrameItems CalcItems(const TFrameForm& Form, const TFrameSkinValues& Skin);

// The visible button of Items that contains Point; -1 for none.
int FindCaptionButton(const TFrameItems& Items, TPoint Point);
