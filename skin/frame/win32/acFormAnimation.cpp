#include "skin/frame/win32/acFormAnimation.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "framework/Handles.h"
#include "framework/SystemBindings.h"
#include "gfx/Resample.h"
#include "skin/frame/FormAnimation.h"
#include "skin/frame/FormAnimationSkinChange.h"
#include "skin/frame/win32/acGlowForm.h"

namespace {

constexpr TPixel32 AlphaMask = 0xFF000000u;

LONG_PTR ExStyleOf(HWND Window) { return GetWindowLongPtrW(Window, GWL_EXSTYLE); }

// Every pixel opaque, or, for a window with a region, opaque inside it and 0 outside.
void MakeRegionOpaque(HWND Window, TBitmapView Pixels) {
  const TUniqueRegion Region(CreateRectRgn(0, 0, 0, 0));
  const int Kind = GetWindowRgn(Window, Region.Get());
  if (Kind == ERROR || Kind == NULLREGION) {
    for (int Y = 0; Y < Pixels.Height; ++Y) {
      TPixel32* Row = Pixels.Row(Y);
      for (int X = 0; X < Pixels.Width; ++X) Row[X] |= AlphaMask;
    }
    return;
  }
  const DWORD Size = GetRegionData(Region.Get(), 0, nullptr);
  std::vector<std::byte> Buffer(Size);
  auto* Data = reinterpret_cast<RGNDATA*>(Buffer.data());
  if (Size == 0 || GetRegionData(Region.Get(), Size, Data) != Size) return;
  std::vector<std::uint8_t> Inside(static_cast<std::size_t>(Pixels.Width) * static_cast<std::size_t>(Pixels.Height));
  const auto* Rects = reinterpret_cast<const RECT*>(Data->Buffer);
  for (DWORD I = 0; I < Data->rdh.nCount; ++I) {
    const TRect R = IntersectRect({Rects[I].left, Rects[I].top, Rects[I].right, Rects[I].bottom},
                                  BitmapRect(Pixels));
    for (int Y = R.Top; Y < R.Bottom; ++Y)
      std::fill_n(Inside.begin() + static_cast<std::ptrdiff_t>(Y) * Pixels.Width + R.Left, R.Width(), 1);
  }
  for (int Y = 0; Y < Pixels.Height; ++Y) {
    TPixel32* Row = Pixels.Row(Y);
    const std::uint8_t* In = Inside.data() + static_cast<std::ptrdiff_t>(Y) * Pixels.Width;
    // Opaque pixels need no premultiplying; transparent ones become 0.
    for (int X = 0; X < Pixels.Width; ++X) Row[X] = In[X] ? Row[X] | AlphaMask : 0;
  }
}

void WaitUntil(std::chrono::steady_clock::time_point Until) {
  // Busy: the show blocks the thread and handles no messages until it ends.
  while (std::chrono::steady_clock::now() < Until) Sleep(0);
}

}  // namespace

bool SetWindowAlpha(HWND Window, bool Layered, BYTE Alpha) {
  if (!Window) return false;
  const LONG_PTR ExStyle = ExStyleOf(Window);
  if (!Layered || !LayeredWindowsSupported()) {
    SetWindowLongPtrW(Window, GWL_STYLE, GetWindowLongPtrW(Window, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_VISIBLE));
    SetWindowLongPtrW(Window, GWL_EXSTYLE, ExStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
    return false;
  }
  const bool Added = (ExStyle & WS_EX_LAYERED) == 0;
  if (Added) SetWindowLongPtrW(Window, GWL_EXSTYLE, ExStyle | WS_EX_LAYERED);
  CallSetLayeredWindowAttributes(Window, 0, Alpha, LWA_ALPHA);
  return Added;
}

void RemoveLayeredStyle(HWND Window) {
  const LONG_PTR ExStyle = ExStyleOf(Window);
  if (Window && (ExStyle & WS_EX_LAYERED))
    SetWindowLongPtrW(Window, GWL_EXSTYLE, ExStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
}

std::optional<TDibSection> CaptureFormPicture(HWND Window) {
  RECT R{};
  if (!Window || !GetWindowRect(Window, &R)) return std::nullopt;
  std::optional<TDibSection> Picture = TDibSection::Make(R.right - R.left, R.bottom - R.top);
  if (!Picture) return std::nullopt;
  SendMessageW(Window, WM_PRINT, reinterpret_cast<WPARAM>(Picture->DC()),
               PRF_NONCLIENT | PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND);
  MakeRegionOpaque(Window, Picture->Pixels());
  return Picture;
}

void StretchPictureInto(const TDibSection& Src, const TDibSection& Dst, const TRect& Rect) {
  const TBitmapView Target = Dst.Pixels();
  Target.Fill(0);
  const TRect Clipped = IntersectRect(Rect, BitmapRect(Target));
  if (Clipped.IsEmpty() || Rect.IsEmpty()) return;
  TBitmap32 Stretched;
  StretchNearest(Src.Pixels(), Stretched, Rect.Width(), Rect.Height());
  if (Stretched.Empty()) return;
  for (int Y = Clipped.Top; Y < Clipped.Bottom; ++Y)
    std::copy_n(Stretched.Row(Y - Rect.Top) + (Clipped.Left - Rect.Left), Clipped.Width(),
                Target.Row(Y) + Clipped.Left);
}

namespace {

// Picture on Cover at Origin in StepCount + 1 steps 12 ms apart, each as StepAt says, then
// whole at FinalAlpha.
void RunCoverSteps(const TacGlowForm& Cover, const TDibSection& Picture, POINT Origin, int StepCount,
                   int FinalAlpha, const std::function<TShowStep(int)>& StepAt, const TAnimationObserver& Observer) {
  const std::optional<TDibSection> Work = TDibSection::Make(Picture.Width(), Picture.Height());
  for (int I = 0; Work && StepCount > 0 && I <= StepCount; ++I) {
    const auto Until = std::chrono::steady_clock::now() + std::chrono::milliseconds(FormAnimInterval);
    const TShowStep Step = StepAt(I);
    StretchPictureInto(Picture, *Work, Step.Rect);
    UpdateLayeredPicture(Cover.Handle(), *Work, static_cast<BYTE>(Step.Alpha));
    if (Observer) Observer({Step.Alpha, Step.Rect.Offset(Origin.x, Origin.y)});
    WaitUntil(Until);
  }
  UpdateLayeredPicture(Cover.Handle(), Picture, static_cast<BYTE>(std::clamp(FinalAlpha, 0, 255)));
}

}  // namespace

void RedrawWhole(HWND Form) {
  RedrawWindow(Form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

std::unique_ptr<TacGlowForm> MakeWindowCopy(HWND Form, const TDibSection& Picture) {
  RECT R{};
  GetWindowRect(Form, &R);
  std::unique_ptr<TacGlowForm> Cover = TacGlowForm::Create((ExStyleOf(Form) & WS_EX_TOPMOST) != 0);
  if (Cover) Cover->ShowAt(Picture, {R.left, R.top}, 255, Form);
  return Cover;
}

void RunShowAnimation(HWND Form, const TDibSection& Picture, int Time, int Alpha, TacAnimType Mode,
                      const TAnimationObserver& Observer) {
  RECT R{};
  GetWindowRect(Form, &R);
  const int Steps = FormAnimSteps(Time);
  TFormAnimationScope Running;
  std::unique_ptr<TacGlowForm> Cover = TacGlowForm::Create((ExStyleOf(Form) & WS_EX_TOPMOST) != 0);
  if (Cover && Cover->ShowAt(Picture, {R.left, R.top}, static_cast<BYTE>(ShowStartAlpha(Alpha, Steps)), Form)) {
    RunCoverSteps(*Cover, Picture, {R.left, R.top}, Steps, Alpha,
                  [&](int I) { return ShowAnimationStep(Picture.Width(), Picture.Height(), Alpha, Mode, Steps, I); },
                  Observer);
    SetWindowPos(Form, Cover->Handle(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  Running.Release();
  RemoveLayeredStyle(Form);
  RedrawWhole(Form);
}

void RunSkinChangeFade(HWND Form, const TDibSection& Picture, POINT Origin, int Time, int Alpha, bool Zoom,
                       const TOldLook& Old, const std::function<void()>& UnderCover,
                       const TAnimationObserver& Observer) {
  const int Steps = SkinChangeSteps(Time);
  TFormAnimationScope Running;
  std::unique_ptr<TacGlowForm> Cover = TacGlowForm::Create((ExStyleOf(Form) & WS_EX_TOPMOST) != 0);
  const HWND Anchor = Old.Window ? Old.Window : Form;
  if (Cover && Cover->ShowAt(Picture, Origin, static_cast<BYTE>(Steps < 1 ? Alpha : 0), Anchor))
    RunCoverSteps(*Cover, Picture, Origin, Steps, Alpha,
                  [&](int I) {
                    const TSkinChangeStep Step =
                        SkinChangeStep(Picture.Width(), Picture.Height(), Alpha, Zoom, Steps, I);
                    if (Old.Window && Old.Picture)
                      UpdateLayeredPicture(Old.Window, *Old.Picture, static_cast<BYTE>(Step.OldAlpha));
                    return TShowStep{Step.NewAlpha, Step.Rect};
                  },
                  Observer);
  // The form draws its new look under the cover, which then goes.
  Running.Release();
  RedrawWhole(Form);
  if (UnderCover) UnderCover();
}
