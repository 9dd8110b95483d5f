/*
 * Paints skin sections where the window side takes part. One path paints a panel's section over
 * the answer its parent gives to the background question; the other paints a section into a
 * scratch DIB and copies it onto any DC.
 */
#include "skin/render/win32/SectionPaintWin.h"

#include <optional>

#include "framework/DibSection.h"
#include "skin/render/SectionPaint.h"
#include "skin/render/win32/BackgroundExchange.h"
#include "skin/render/win32/ControlLook.h"
#include "skin/store/win32/sSkinManager.h"

bool PaintSectionOverParent(const TsCommonData& SkinData, TWinControl* ParentControl, TSectionPaint Paint) {
  BackgroundInfo Info;
  // PaintNow is false, so the parent answers with a picture or a colour instead of drawing.
  AskParentBackground(Info, ParentControl, false);
  if (Info.Kind == bkNotReady) return false;
  // The panel applies its colour effects to its finished picture itself.
  TsSectionLook Look = SectionLookOf(SkinData);
  Look.ColorTone = clNone;
  Look.HueOffset = 0;
  Look.Saturation = 0;
  Paint.Parent = BackgroundToCacheInfo(Info);
  PaintSection(Look, Paint);
  return true;
}

void PaintSectionToDC(int SkinIndex, const TCacheInfo& Parent, int State, const TsSkinStore* Manager, HDC DC,
                      TPoint Offset, const TRect& Rect, int BorderIndex) {
  if (!Manager) {
    const TsSkinManager* Default = TsSkinManager::DefaultManager();
    if (!Default) return;
    Manager = &Default->Store();
  }
  // Painting goes to a scratch DIB first, then one BitBlt. A size for which Make fails paints
  // nothing.
  const std::optional<TDibSection> Scratch = TDibSection::Make(Rect.Width(), Rect.Height());
  if (!Scratch) return;
  // This is where the scratch picture's origin lies in the parent's picture: Offset (5,5) and Rect
  // at (10,20) give (15,25).
  const TPoint Moved{Offset.X + Rect.Left, Offset.Y + Rect.Top};
  PaintSectionByIndex(Manager, SkinIndex,
                      {.Bitmap = Scratch->Pixels(),
                       .Rect = {0, 0, Rect.Width(), Rect.Height()},
                       .Parent = Parent,
                       .Offset = Moved,
                       .State = State,
                       .BorderIndex = BorderIndex});
  // Saving the DC's state keeps the BitBlt from leaving changes in the caller's DC.
  const int Saved = SaveDC(DC);
  BitBlt(DC, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), Scratch->DC(), 0, 0, SRCCOPY);
  RestoreDC(DC, Saved);
}
