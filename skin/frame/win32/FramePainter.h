// TFramePainter: paints a skinned form's frame into pictures — the window's own picture (the
// form's section over the whole window, the title section over the title band, the icon, the
// caption text with its glow and the caption buttons) and, with extended borders, the border
// window's (the shadow template, the frame over it, the gaps beside the client area closed,
// the title elements). It keeps the caption glows between paints. What a paint shows comes in
// a TFrameLook the provider gathers. Win32 (GDI draws the icon and the text).
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "framework/DibSection.h"
#include "gfx/Bitmap32.h"
#include "skin/frame/BorderGeometry.h"
#include "skin/frame/FrameItems.h"
#include "skin/render/TextGlow.h"
#include "skin/store/sSkinStore.h"

// What the frame shows for one paint.
struct TFrameLook {
  const TsSkinStore* Store = nullptr;
  // The form's section ("FORM") and its textures, the title's and the caption's (-1: none).
  int SkinIndex = -1;
  int HotTexture = -1;
  int Texture = -1;
  int TitleIndex = -1;
  int CaptionIndex = -1;
  bool Active = true;   // the form is active
  bool Enabled = true;  // the form is enabled
  HICON Icon = nullptr;
  std::wstring Caption;
  TColor FormColor = 0;
  TColor BackColor = 0;  // behind the form's section
  TCaptionButtonLooks Buttons = LoneClose();
  // Each button's state (0 normal, 1 hot, 2 pressed), by TCaptionButtonKind.
  std::array<int, CaptionButtonKindCount> ButtonStates{};
  // The hot and pressed looks are shown by overlays: the picture keeps every button normal.
  bool ButtonOverlays = false;
};

class TFramePainter {
 public:
  // The window's picture at Items. TitleElements false leaves out the icon, the caption and
  // the buttons (a border window carries them).
  void PaintWindow(TDibSection& Target, const TFrameLook& Look, const TFrameItems& Items, bool TitleElements);
  // The border window's picture (premultiplied) for Geometry, with its title elements at
  // Items and the client area ClientWidth x ClientHeight.
  void PaintBorder(TDibSection& Target, const TFrameLook& Look, const TBorderGeometry& Geometry,
                   const TFrameItems& Items, int ClientWidth, int ClientHeight);
  // The window's caption glows go: the caption, the size or the skin changed.
  void DropGlows();
  // The title section's state: hot while the form is active, when the section has that state.
  static int TitleState(const TFrameLook& Look);
  // The frame looks different active and inactive: its section, its title or its border
  // image has a state for each.
  static bool ShowsActivity(const TsSkinStore& Store, int SkinIndex, int TitleIndex, int BorderIndex);

 private:
  // Caption-text glows, active and inactive, and the border window's.
  TGlowMask FActiveGlow;
  TGlowMask FInactiveGlow;
  TGlowMask FBorderGlow;

  void PaintTitleElements(TDibSection& Target, const TFrameLook& Look, const TFrameItems& Items,
                          TGlowMask& Glow);
  void PaintCaptionText(TBitmapView Picture, HDC DC, const TFrameLook& Look, int State,
                        const TFrameItems& Items, TGlowMask& Glow);
  void PaintCaptionButtons(TBitmapView Picture, const TFrameLook& Look, const TFrameItems& Items);
  // The border window's frame over the built-in shadow: the form's section over Frame, the
  // title's over the title band down to HeaderBottom.
  void PaintFrameOverShadow(TBitmapView Picture, const TFrameLook& Look, const TRect& Frame,
                            int HeaderBottom);
};
