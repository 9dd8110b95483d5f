/*
 * Builds window regions and hands them to SetWindowRgn: the skinned frame's shape from the skin's
 * border masks, or only the client rectangle.
 */
#include "skin/frame/win32/FrameRegion.h"

#include <vector>

#include "framework/Handles.h"
#include "skin/frame/RegionRects.h"

namespace {

TUniqueRegion RegionOf(const std::vector<TRect>& Rects) {
  // Starts empty and ORs each rectangle in, so an empty list gives an empty region.
  TUniqueRegion Region(CreateRectRgn(0, 0, 0, 0));
  for (const TRect& R : Rects) {
    const TUniqueRegion Part(CreateRectRgn(R.Left, R.Top, R.Right, R.Bottom));
    CombineRgn(Region.Get(), Region.Get(), Part.Get(), RGN_OR);
  }
  return Region;
}

// The system owns the region once it has taken it.
void GiveRegion(HWND Window, TUniqueRegion Region) {
  // Ownership leaves Region only when the system accepts the region.
  if (SetWindowRgn(Window, Region.Get(), FALSE)) Region.Release();
}

}  // namespace

void SetFrameRegion(HWND Window, const TFrameMetrics& Metrics, const TsSkinStore& Skin, int FormBorderIndex,
                    int TitleSkinIndex) {
  const TsGeneralData* Title = Skin.Section(TitleSkinIndex);
  // A missing title section gives -1 as its border index.
  const int TitleBorder = Title ? Title->BorderIndex : -1;
  const int W = Metrics.Window.Width();
  const int H = Metrics.Window.Height();
  GiveRegion(Window,
             RegionOf(WindowRegionRects(W, H, CollectRegionRects(Skin, FormBorderIndex, TitleBorder, W, H))));
}

void SetClientRegion(HWND Window, const TFrameMetrics& Metrics) {
  POINT Origin{0, 0};
  ClientToScreen(Window, &Origin);
  // ClientToScreen gives the client origin on screen, and WindowPoint turns it into the window
  // coordinates that SetWindowRgn expects.
  const TPoint At = WindowPoint(Metrics, {Origin.x, Origin.y});
  GiveRegion(Window, TUniqueRegion(
                         CreateRectRgn(At.X, At.Y, At.X + Metrics.ClientWidth, At.Y + Metrics.ClientHeight)));
}
