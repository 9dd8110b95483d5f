#include "skin/frame/BorderFrameLayout.h"

#include "skin/frame/FrameHitCode.h"

TBorderGeometryInput BorderGeometryInputOf(const TFrameMetrics& Metrics, const TsSkinStore& Skin) {
  const TsSkinData& Data = Skin.CommonSkinData();
  TBorderGeometryInput Input;
  Input.FormWidth = Metrics.Window.Width();
  Input.FormHeight = Metrics.Window.Height();
  Input.SysFrameWidth = Metrics.BorderWidth;
  Input.SysCaptionHeight = Metrics.CaptionHeight;
  Input.HasCaption = Input.SysCaptionHeight > 0;
  Input.Maximized = Metrics.Maximized;
  Input.ExBorderWidth = Data.ExBorderWidth;
  Input.ExTitleHeight = Data.ExTitleHeight;
  Input.ExMaxHeight = Data.ExMaxHeight;
  Input.ExCenterOffs = Data.ExCenterOffs;
  Input.BITopMargin = FrameSkinValues(Skin).BITopMargin;
  Input.Shadow = Skin.FormShadowSize();
  return Input;
}

TFrameItems BorderTitleItems(const TFrameForm& Form, const TBorderGeometry& Geometry,
                             const TFrameSkinValues& Skin) {
  TFrameForm Frame = Form;
  Frame.Width = Geometry.FrameRect.Width();
  Frame.Height = Geometry.FrameRect.Height();
  Frame.CaptionHeight = Geometry.CaptionHeight;
  Frame.BorderWidth = Geometry.BorderWidth;
  Frame.BorderHeight = 0;
  TFrameItems Items = CalcItems(Frame, Skin);
  const int DX = Geometry.FrameRect.Left;
  const int DY = Geometry.VCenter - Items.VCenter;
  Items.VCenter = Geometry.VCenter;
  Items.FHeaderHeight += Geometry.FrameRect.Top;
  Items.FIconRect = Items.FIconRect.Offset(DX, DY);
  for (TRect& R : Items.ButtonRects)
    if (!R.IsEmpty()) R = R.Offset(DX, DY);
  Items.CaptionLeft += DX;
  Items.CaptionRight += DX;
  return Items;
}

TBorderHitInput BorderHitInputOf(const TBorderGeometry& Geometry, const TFrameMetrics& Metrics,
                                 const TsSkinStore& Skin, const TFrameItems& Items,
                                 const TCaptionButtonLooks& Looks, TBorderButtons& Buttons) {
  const TsSkinData& Data = Skin.CommonSkinData();
  TBorderHitInput Input;
  Input.PictureWidth = Geometry.PictureWidth;
  Input.PictureHeight = Geometry.PictureHeight;
  Input.Shadow = Skin.FormShadowSize();
  Input.ExDrawMode = Data.ExDrawMode;
  Input.SysFrameWidth = Metrics.BorderWidth;
  Input.ExBorderWidth = Data.ExBorderWidth;
  Input.ExShadowOffs = Data.ExShadowOffs;
  Input.ExShadowOffsR = Data.ExShadowOffsR;
  Input.ExShadowOffsT = Data.ExShadowOffsT;
  Input.ExShadowOffsB = Data.ExShadowOffsB;
  Input.CaptionHeight = Geometry.CaptionHeight;
  Input.IconRect = Items.FIconRect;
  std::size_t Shown = 0;
  for (std::size_t Kind = 0; Kind < CaptionButtonKindCount; ++Kind)
    if (!Items.ButtonRects[Kind].IsEmpty())
      Buttons[Shown++] = {Items.ButtonRects[Kind],
                          CaptionButtonCode(static_cast<TCaptionButtonKind>(Kind), Looks[Kind].Enabled)};
  Input.Buttons = std::span<const TBorderButton>(Buttons.data(), Shown);
  Input.Sizeable = Metrics.ThickFrame;
  Input.Maximized = Metrics.Maximized;
  Input.Enabled = Metrics.Enabled;
  return Input;
}
