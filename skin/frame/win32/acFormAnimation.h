// The pieces every form animation shares, and the show animation itself: the global
// FormAnimationRunning flag, SetWindowAlpha, the picture of a form with its controls as a
// layered window takes it, and AnimShowForm's steps, which fade and zoom a layered copy of
// that picture in over the still invisible form before the form itself appears. Win32.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "framework/DibSection.h"
#include "gfx/Geometry.h"
#include "skin/frame/win32/acGlowForm.h"
#include "skin/store/ManagerOptions.h"

// Set while a show, hide or skin-change animation runs: painting code leaves the screen
// alone then, so that nothing paints over the animation.
inline bool FormAnimationRunning = false;

// FormAnimationRunning set for the scope's life, or until Release: the form's own redraw
// after an animation comes after the release, so that its controls paint.
class TFormAnimationScope {
 public:
  TFormAnimationScope() { FormAnimationRunning = true; }
  ~TFormAnimationScope() { Release(); }
  TFormAnimationScope(const TFormAnimationScope&) = delete;
  TFormAnimationScope& operator=(const TFormAnimationScope&) = delete;
  void Release() { FormAnimationRunning = false; }
};

// What an animation step handed the window system: the cover's constant alpha and where the
// form's picture then lies on the screen. (GetLayeredWindowAttributes cannot tell this for a
// window drawn with UpdateLayeredWindow, not even on Windows.)
struct TAnimationFrame {
  int Alpha = 0;
  TRect OnScreen;
};
using TAnimationObserver = std::function<void(const TAnimationFrame&)>;

// Layered false (or no layered windows): Window loses WS_VISIBLE and WS_EX_LAYERED from its
// styles. Otherwise Window becomes layered when it is not and gets the constant alpha Alpha.
// True when the layered style was added.
bool SetWindowAlpha(HWND Window, bool Layered, BYTE Alpha);
// Window is drawn as an ordinary window again (its layered style removed).
void RemoveLayeredStyle(HWND Window);

// Window's whole picture, frame and controls, as the window prints itself, opaque inside its
// region and transparent outside it, premultiplied for UpdateLayeredWindow. Nothing when the
// window has no size or no picture can be made.
std::optional<TDibSection> CaptureFormPicture(HWND Window);

// The whole form drawn again at once: frame, background, every child.
void RedrawWhole(HWND Form);

// A layered copy of Picture (from CaptureFormPicture) shown opaque over Form at its place,
// topmost when Form is, without activation; null when no window could be made.
std::unique_ptr<TacGlowForm> MakeWindowCopy(HWND Form, const TDibSection& Picture);

// Dst cleared, then Src stretched (nearest pixel) into Rect of it.
void StretchPictureInto(const TDibSection& Src, const TDibSection& Dst, const TRect& Rect);

// AnimShowForm's steps for Form, which is shown but fully transparent: a layered cover over
// the form shows Picture (from CaptureFormPicture) in FormAnimSteps(Time) steps 12 ms
// apart with the alpha rising to Alpha, grown as Mode says (fading, aero zoom, drop
// down); then the form takes the cover's place, opaque, and the cover goes. The thread
// handles no messages meanwhile. Observer, when set, sees every step.
void RunShowAnimation(HWND Form, const TDibSection& Picture, int Time, int Alpha, TacAnimType Mode,
                      const TAnimationObserver& Observer);

// The window with the old look during a skin-change fade, when it is not the form itself
// (a border window, which keeps its old picture until the fade ends).
struct TOldLook {
  HWND Window = nullptr;
  const TDibSection* Picture = nullptr;
};

// The fade of a skin change for Form, frozen with its old look on the screen: a layered
// cover at Origin (screen) shows Picture (the new look, premultiplied) in
// SkinChangeSteps(Time) steps 12 ms apart with the alpha rising to Alpha (zoomed in like
// atAero when Zoom); Old, when given, stays opaque until the new look is within 85 of its
// final alpha and then vanishes. Then the form draws itself under the cover, UnderCover
// (may be empty) runs, and the cover goes. The thread handles no messages meanwhile.
// Observer, when set, sees every step.
void RunSkinChangeFade(HWND Form, const TDibSection& Picture, POINT Origin, int Time, int Alpha, bool Zoom,
                       const TOldLook& Old, const std::function<void()>& UnderCover,
                       const TAnimationObserver& Observer);
