#include "skin/frame/BorderGeometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr int DefaultTitleHeight = 30;
// Maximised, the buttons keep this much room above them.
constexpr int MaximizedButtonsMargin = 4;

int ClampInt(std::int64_t Value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
int ClampSize(std::int64_t Value) {
  return static_cast<int>(std::clamp<std::int64_t>(Value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

TBorderGeometry CalcBorderGeometry(const TBorderGeometryInput& Input) {
  using I64 = std::int64_t;
  const I64 TitleHeight = Input.ExTitleHeight <= 0 ? DefaultTitleHeight : Input.ExTitleHeight;
  const I64 MaxHeight = Input.ExMaxHeight <= 0 ? TitleHeight : Input.ExMaxHeight;
  // Without a caption the skin's title and the system's caption both drop out.
  const I64 Title = !Input.HasCaption ? 0 : Input.Maximized ? MaxHeight : TitleHeight;
  const I64 Caption = Input.HasCaption ? Input.SysCaptionHeight : 0;
  const I64 B = Input.SysFrameWidth;
  const I64 Border = Input.ExBorderWidth;
  const TRect& S = Input.Shadow;

  TBorderGeometry G;
  G.BorderWidth = Input.ExBorderWidth;
  G.BorderHeight = 0;
  G.CaptionHeight = ClampInt(Title);
  // Left and right: the skin's borders replace the system's frame on both sides.
  G.PictureWidth = ClampSize(I64{Input.FormWidth} + 2 * (Border - B) + S.Left + S.Right);
  // Top: the title replaces frame and caption; bottom: the skin's border replaces the frame.
  G.PictureHeight =
      ClampSize(I64{Input.FormHeight} + (Title - B - Caption) + (Border - B) + S.Top + S.Bottom);
  G.OffsetX = ClampInt(Border + S.Left - B);
  G.OffsetY = ClampInt(I64{S.Top} + Title - B - Caption);
  G.ClientOrigin = {ClampInt(Border + S.Left), ClampInt(Title + S.Top)};
  G.FrameRect = {S.Left, S.Top, ClampInt(I64{G.PictureWidth} - S.Right),
                 ClampInt(I64{G.PictureHeight} - S.Bottom)};
  G.ButtonsTopMargin = ClampInt(I64{S.Top} + (Input.Maximized ? MaximizedButtonsMargin : Input.BITopMargin));
  G.VCenter = ClampInt(Title + S.Top - Title / 2 + Input.ExCenterOffs);
  if (Input.Maximized && Input.HasCaption && TitleHeight != MaxHeight)
    G.IconShift = ClampInt((TitleHeight - MaxHeight) / 2 - 2);
  return G;
}

TPoint BorderWindowPos(const TBorderGeometry& Geometry, TPoint FormTopLeft) {
  return {ClampInt(std::int64_t{FormTopLeft.X} - Geometry.OffsetX),
          ClampInt(std::int64_t{FormTopLeft.Y} - Geometry.OffsetY)};
}
