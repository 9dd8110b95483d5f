#include "skin/frame/FrameMetrics.h"

#include <algorithm>

int HeaderHeight(const TFrameMetrics& Metrics) {
  return std::max(0, Metrics.Window.Height() - Metrics.ClientHeight - Metrics.BorderWidth);
}

TPoint ClientOffset(const TFrameMetrics& Metrics) {
  const int Below = Metrics.Border ? Metrics.BorderWidth : 0;
  return {(Metrics.Window.Width() - Metrics.ClientWidth) / 2,
          Metrics.Window.Height() - Metrics.ClientHeight - Below};
}

TPoint WindowPoint(const TFrameMetrics& Metrics, TPoint Screen) {
  return {Screen.X - Metrics.Window.Left, Screen.Y - Metrics.Window.Top};
}

TFrameForm FrameFormOf(const TFrameMetrics& Metrics, bool ShowIcon, const TCaptionButtonLooks& Buttons) {
  TFrameForm Form;
  Form.Width = Metrics.Window.Width();
  Form.Height = Metrics.Window.Height();
  Form.CaptionHeight = Metrics.CaptionHeight;
  Form.BorderWidth = Metrics.BorderWidth;
  Form.BorderHeight = Metrics.BorderWidth;
  Form.ThickFrame = Metrics.ThickFrame;
  Form.ShowIcon = ShowIcon;
  Form.Buttons = Buttons;
  Form.Maximized = Metrics.Maximized;
  Form.AlignTop = Metrics.Maximized ? Metrics.SizingFrame - 1 : 0;
  return Form;
}
