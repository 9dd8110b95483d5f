/*
 * Copies rectangles of one cached, window-sized picture onto device contexts with BitBlt: the
 * frame strips, the client part, a WM_PRINT rendering with the form's children, and a background
 * lent to a child. Every copy takes its coordinates from TFrameMetrics, and ClientOffset places
 * the client area inside the picture.
 */
#include "skin/frame/win32/FramePictureCopies.h"

#include <algorithm>
#include <vector>

#include "framework/Handles.h"
#include "framework/WinControl.h"
#include "skin/render/win32/GraphicChildren.h"
#include "skin/render/win32/PictureToDC.h"

void CopyFrameStrips(HDC DC, const TDibSection& Picture, const TFrameMetrics& Metrics) {
  const int W = Picture.Width();
  const int H = Picture.Height();
  // Header and border are clamped to the picture, and BH leaves out the header's rows; a 30-pixel
  // header on a 20-pixel-high picture gives Header 20 and BH 0.
  const int Header = std::min(HeaderHeight(Metrics), H);
  const int BW = std::min(Metrics.BorderWidth, W);
  const int BH = std::min(Metrics.BorderWidth, H - Header);
  const HDC Source = Picture.DC();
  // Source and target use the same coordinates, so DC must be in the picture's window coordinates;
  // an empty strip copies nothing.
  const auto Strip = [&](int X, int Y, int Width, int Height) {
    if (Width > 0 && Height > 0) BitBlt(DC, X, Y, Width, Height, Source, X, Y, SRCCOPY);
  };
  // The four strips do not overlap: the header spans the full width, the left edge takes the rest
  // of the height, the bottom starts right of the left edge, and the right edge lies between the
  // header and the bottom.
  Strip(0, 0, W, Header);
  Strip(0, Header, BW, H - Header);
  Strip(BW, H - BH, W - BW, BH);
  Strip(W - BW, Header, BW, H - Header - BH);
}

void CopyClientPart(HDC DC, const TDibSection& Picture, const TFrameMetrics& Metrics) {
  const TPoint Offset = ClientOffset(Metrics);
  // The target is at 0,0 and the source starts at the client offset, which puts the client part in
  // client coordinates.
  BitBlt(DC, 0, 0, Metrics.ClientWidth, Metrics.ClientHeight, Picture.DC(), Offset.X, Offset.Y, SRCCOPY);
}

void PrintWindowPicture(HDC DC, LPARAM Flags, const TDibSection& Picture, const TFrameMetrics& Metrics,
                        TWinControl& Form) {
  if (Flags & PRF_NONCLIENT) CopyFrameStrips(DC, Picture, Metrics);
  if (!(Flags & PRF_CLIENT)) return;
  const auto [X, Y] = ClientOffset(Metrics);
  // Unlike CopyClientPart, this keeps window coordinates, which WM_PRINT's DC uses.
  BitBlt(DC, X, Y, Metrics.ClientWidth, Metrics.ClientHeight, Picture.DC(), X, Y, SRCCOPY);
  if (!(Flags & PRF_CHILDREN)) return;
  // A copy: a child may add or remove children of the form while it prints.
  for (TControl* Control : std::vector<TControl*>(Form.Controls())) {
    auto* Child = dynamic_cast<TWinControl*>(Control);
    if (!Child || !Child->HandleAllocated() || !IsWindowVisible(Child->Handle())) continue;
    RECT At{};
    GetWindowRect(Child->Handle(), &At);
    const TSavedDCState Saved(DC);
    // Moves the origin to the child's top left relative to the window, so the child prints in its
    // own coordinates; Saved restores the DC after each child.
    OffsetViewportOrgEx(DC, At.left - Metrics.Window.Left, At.top - Metrics.Window.Top, nullptr);
    // PRF_CHECKVISIBLE is dropped because the child's visibility was just tested.
    SendMessageW(Child->Handle(), WM_PRINT, reinterpret_cast<WPARAM>(DC), Flags & ~PRF_CHECKVISIBLE);
  }
  // Graphic children are painted last, over the windowed ones, offset by the client origin.
  PaintGraphicChildren(DC, &Form, true, {X, Y});
}

void LendBackground(BackgroundInfo& Info, const TDibSection& Picture, const TFrameMetrics& Metrics) {
  const TPoint Client = ClientOffset(Metrics);
  Info.Kind = bkPicture;
  if (Info.PaintNow) {
    // The asker's offset inside the client area is shifted by the client's place in the window
    // picture: a client at (8,30), Offset (10,5) and a 50x20 Area give the source 18,35 to 68,55.
    const TRect Source{Client.X + Info.Offset.X, Client.Y + Info.Offset.Y,
                       Client.X + Info.Offset.X + Info.Area.Width(),
                       Client.Y + Info.Offset.Y + Info.Area.Height()};
    CopyPictureToDC(Info.TargetDC, Info.Area.Left, Info.Area.Top, Picture.Pixels(), Source);
    return;
  }
  // The children's origin is the client area's, which lies inside the window's picture.
  Info.Picture = Picture.Pixels();
  Info.Offset = Client;
}
