#include "skin/frame/FrameHitCode.h"

namespace {

// The sizing edges of a thick frame.
TFrameHitCode SizingEdge(const TFrameForm& Form, TPoint Point) {
  const bool Top = Point.Y < Form.BorderHeight;
  const bool Bottom = Point.Y >= Form.Height - Form.BorderHeight;
  const bool Left = Point.X < Form.BorderWidth;
  const bool Right = Point.X >= Form.Width - Form.BorderWidth;
  return SizingEdgeCode(Left, Right, Top, Bottom);
}

}  // namespace

TFrameHitCode SizingEdgeCode(bool Left, bool Right, bool Top, bool Bottom) {
  if (Top) return Left ? hcTopLeft : Right ? hcTopRight : hcTop;
  if (Bottom) return Left ? hcBottomLeft : Right ? hcBottomRight : hcBottom;
  if (Left) return hcLeft;
  if (Right) return hcRight;
  return hcNowhere;
}

TFrameHitCode CaptionButtonCode(TCaptionButtonKind Kind, bool Enabled) {
  if (!Enabled) return hcCaption;
  switch (Kind) {
    case cbClose:
      return hcClose;
    case cbMax:
      return hcMaxButton;
    case cbMin:
      return hcMinButton;
    case cbHelp:
      return hcHelp;
  }
  return hcCaption;
}

int CaptionButtonOfCode(int Code) {
  for (int Kind = cbClose; Kind < CaptionButtonKindCount; ++Kind)
    if (CaptionButtonCode(static_cast<TCaptionButtonKind>(Kind), true) == Code) return Kind;
  return -1;
}

TFrameHitCode CalcHitCode(const TFrameForm& Form, const TFrameItems& Items, TPoint Point) {
  if (!TRect{0, 0, Form.Width, Form.Height}.Contains(Point.X, Point.Y)) return hcNowhere;
  if (const int Kind = FindCaptionButton(Items, Point); Kind >= 0)
    return CaptionButtonCode(static_cast<TCaptionButtonKind>(Kind),
                             Form.Buttons[static_cast<std::size_t>(Kind)].Enabled);
  if (Form.ThickFrame) {
    const TFrameHitCode Edge = SizingEdge(Form, Point);
    if (Edge != hcNowhere) return Edge;
  }
  if (Point.Y < Items.FHeaderHeight)
    return Items.FIconRect.Contains(Point.X, Point.Y) ? hcSysMenu : hcCaption;
  return hcClient;
}
