#include "skin/frame/BorderGeometryHitTest.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Mode 0's sizing bands are never narrower than this, however thin the skin's border.
constexpr int MinSizingBand = 6;

int ClampInt(std::int64_t Value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

TRect FrameRect(const TBorderHitInput& Input) {
  const TRect& S = Input.Shadow;
  return {S.Left, S.Top, ClampInt(std::int64_t{Input.PictureWidth} - S.Right),
          ClampInt(std::int64_t{Input.PictureHeight} - S.Bottom)};
}

TRect Deflate(const TRect& R, std::int64_t L, std::int64_t T, std::int64_t Rt, std::int64_t B) {
  return {ClampInt(R.Left + L), ClampInt(R.Top + T), ClampInt(R.Right - Rt), ClampInt(R.Bottom - B)};
}

// The sizing edge under Point; hcNowhere when none.
TFrameHitCode SizingEdge(const TSizingBands& Bands, TPoint Point) {
  if (Bands.Outer.IsEmpty() || !Bands.Outer.Contains(Point.X, Point.Y)) return hcNowhere;
  const bool Left = Point.X < Bands.Inner.Left;
  const bool Right = !Left && Point.X >= Bands.Inner.Right;
  const bool Top = Point.Y < Bands.Inner.Top;
  const bool Bottom = !Top && Point.Y >= Bands.Inner.Bottom;
  return SizingEdgeCode(Left, Right, Top, Bottom);
}

}  // namespace

TSizingBands BorderSizingBands(const TBorderHitInput& Input) {
  if (!Input.Enabled || !Input.Sizeable || Input.Maximized) return {};
  const TRect Frame = FrameRect(Input);
  TSizingBands Bands;
  if (Input.ExDrawMode == 1) {
    // The visible edge is drawn inside the shadow picture: bands of the system frame's width
    // just inside the shadow, moved out by the skin's alignment offsets.
    Bands.Outer = Deflate(Frame, -std::int64_t{Input.ExShadowOffs}, -std::int64_t{Input.ExShadowOffsT},
                          -std::int64_t{Input.ExShadowOffsR}, -std::int64_t{Input.ExShadowOffsB});
    const std::int64_t Band = std::max(0, Input.SysFrameWidth);
    Bands.Inner = Deflate(Bands.Outer, Band, Band, Band, Band);
  } else {
    const std::int64_t Band = std::max(Input.ExBorderWidth, MinSizingBand);
    Bands.Outer = Deflate(Frame, -Band, -Band, -Band, -Band);
    Bands.Inner = Frame;
  }
  return Bands;
}

TFrameHitCode BorderHitCode(const TBorderHitInput& Input, TPoint Point) {
  if (!Input.Enabled) return hcTransparent;
  const TFrameHitCode Edge = SizingEdge(BorderSizingBands(Input), Point);
  const TRect Frame = FrameRect(Input);
  if (Edge == hcNowhere && !Frame.Contains(Point.X, Point.Y)) return hcTransparent;
  for (const TBorderButton& Button : Input.Buttons)
    if (Button.Rect.Contains(Point.X, Point.Y)) return Button.Code;
  if (Edge != hcNowhere) return Edge;
  const std::int64_t TitleBottom = std::int64_t{Frame.Top} + Input.CaptionHeight;
  if (Point.Y < TitleBottom) return Input.IconRect.Contains(Point.X, Point.Y) ? hcSysMenu : hcCaption;
  if (Point.Y < TitleBottom + std::max(0, Input.MenuHeight)) return hcMenu;
  if (Input.Grip.Contains(Point.X, Point.Y)) return hcBottomRight;
  return hcNoAction;
}

TFrameHitCode BorderWindowHitTest(const TBorderHitInput& Input, TPoint Point) {
  const bool OnFrame =
      FrameRect(Input).Contains(Point.X, Point.Y) || SizingEdge(BorderSizingBands(Input), Point) != hcNowhere;
  return OnFrame ? hcNoAction : hcTransparent;
}
