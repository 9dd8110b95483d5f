/*
 * Draws skinned scroll bars in a window's non-client area in place of the system's bars, and
 * handles their mouse input. One TacScrollWnd is attached per window handle through a window
 * property and a message hook. Hooked routes each message to HandleMessage, which takes over frame
 * calculation, non-client painting, hit testing, presses, drags and timers, and then to
 * AfterMessage, which paints the bars again after messages the system answered itself. CalcSize
 * derives the edges and which bars are visible, BarRects and PartAt turn them into rectangles and
 * parts, and DrawBar paints from the scroll state read back from the system. Freeing always passes
 * Release and is deferred while a message is still being handled.
 */
#include "skin/controls/acSBUtils.h"

#include <algorithm>

#include "framework/SystemBindings.h"
#include "framework/WinControl.h"
#include "gfx/ColorOps.h"
#include "gfx/PixelCopy.h"
#include "skin/controls/core/ScrollBarPaint.h"
#include "skin/render/ControlKinds.h"
#include "skin/render/DisabledLook.h"
#include "skin/render/MaskPaint.h"
#include "skin/render/PixelFill.h"
#include "skin/render/win32/PictureToDC.h"
#include "skin/render/win32/sCtrlSkinData.h"
#include "skin/store/win32/SkinCommands.h"
#include "skin/store/win32/sSkinManager.h"

namespace {

// Hover polling runs every 20 ms while a bar is hot.
constexpr UINT_PTR HoverTimer = 0xFFF2;
constexpr UINT HoverInterval = 20;
// A held arrow or page part repeats first after 300 ms, then every 55 ms.
constexpr UINT_PTR FirstRepeatTimer = 0xFFFD;
constexpr UINT FirstRepeatInterval = 300;
constexpr UINT_PTR RepeatTimer = 0xFFFE;
constexpr UINT RepeatInterval = 55;
// Set in fScrollFlags for a bar whose scroll style bit is on.
constexpr WORD HasBarFlag = 8;

// Holds a flag raised while it lives.
class TRaised {
 public:
  explicit TRaised(bool& Flag) : FFlag(Flag) { FFlag = true; }
  TRaised(const TRaised&) = delete;
  TRaised& operator=(const TRaised&) = delete;
  // Sets the flag to false rather than restoring its earlier value.
  ~TRaised() { FFlag = false; }

 private:
  bool& FFlag;
};

TRect ToRect(const RECT& R) { return {R.left, R.top, R.right, R.bottom}; }
RECT ToRECT(const TRect& R) { return {R.Left, R.Top, R.Right, R.Bottom}; }

bool LeftButtonDown() {
  // With swapped mouse buttons the physical primary button reports as VK_RBUTTON. The high bit of
  // GetAsyncKeyState means the button is held now.
  const int Key = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  return (GetAsyncKeyState(Key) & 0x8000) != 0;
}

POINT ClientToScreenPoint(HWND Window, LPARAM LParam) {
  // Casting through short keeps positions left of or above the origin negative, e.g. 0xFFFB
  // becomes -5.
  POINT Point{static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))};
  ClientToScreen(Window, &Point);
  return Point;
}

// Non-client mouse messages already carry screen coordinates, so only the sign is restored.
POINT ScreenPoint(LPARAM LParam) {
  return {static_cast<short>(LOWORD(LParam)), static_cast<short>(HIWORD(LParam))};
}

}  // namespace

// ---- Attaching ----

TacScrollWnd* SkinnedScrollBarsOf(HWND Window) {
  // Reads the pointer the constructor stored as a window property; a null window gives null.
  return Window ? static_cast<TacScrollWnd*>(GetPropW(Window, SkinSubclassProperty)) : nullptr;
}

TacScrollWnd* AttachSkinnedScrollBars(TWinControl& Control, TsScrollWndData* SkinData) {
  // A second attach returns the existing object and ignores the new SkinData.
  if (TacScrollWnd* Existing = SkinnedScrollBarsOf(Control.Handle())) return Existing;
  auto* Bars = new TacScrollWnd(Control, SkinData);
  // A frame calculation now, so the bars take their room at once.
  SetWindowPos(Bars->CtrlHandle(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return Bars;
}

void DetachSkinnedScrollBars(TWinControl& Control) {
  if (!Control.HandleAllocated()) return;
  if (TacScrollWnd* Bars = SkinnedScrollBarsOf(Control.Handle())) {
    const HWND Window = Bars->CtrlHandle();
    Bars->Release();
    // Inside a hooked message, Release has set FFreePending and Hooked deletes the object once the
    // depth returns to zero.
    if (Bars->FMessageDepth == 0) delete Bars;
    // Uses the handle saved earlier because Bars may already be deleted; the frame recalculation
    // lets the window lay out its frame without the skinned bars.
    SetWindowPos(Window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

TacScrollWnd::TacScrollWnd(TWinControl& Control, TsScrollWndData* SkinData)
    : FControl(Control), FHandle(Control.Handle()) {
  // Without shared skin data the object owns its own, set to the EDIT section.
  if (!SkinData) {
    FOwnSkinData = std::make_unique<TsScrollWndData>(&Control, cocMemo);
    FOwnSkinData->SetSkinSection("EDIT");
    FOwnSkinData->Loaded(false);
    SkinData = FOwnSkinData.get();
  }
  FSkinData = SkinData;
  FScrollData = SkinData;
  ReadScrollInfo(sBarHorz);
  ReadScrollInfo(sBarVert);
  const LONG_PTR ExStyle = GetWindowLongPtrW(FHandle, GWL_EXSTYLE);
  fLeftScrollbar = (ExStyle & WS_EX_LEFTSCROLLBAR) != 0;
  // Lets later attaches and SkinnedScrollBarsOf find this object through the handle.
  SetPropW(FHandle, SkinSubclassProperty, this);
  const LONG_PTR Style = GetWindowLongPtrW(FHandle, GWL_STYLE);
  // These flags follow the window style until CalcSize refreshes them.
  sBarHorz.fScrollFlags = (Style & WS_HSCROLL) ? HasBarFlag : 0;
  sBarVert.fScrollFlags = (Style & WS_VSCROLL) ? HasBarFlag : 0;
  // The hook handle is kept so that Release can remove the hook.
  FHook = Control.AddMessageHook(
      [this](TMessage& Message, const TMessageHookChain::TNext& Next) { Hooked(Message, Next); });
}

// Every way to free the object passes Release first.
TacScrollWnd::~TacScrollWnd() = default;

void TacScrollWnd::Release() {
  // Guarded, so the body runs only once even when both WM_NCDESTROY and a detach reach it.
  if (Destroyed) return;
  Destroyed = true;
  FHook.Reset();
  // Read before the tracking state is cleared, so capture is released only if a press may hold it.
  const bool Pressed = FTracking.PressedPart != sbpNone;
  FHoverTimer.reset();
  FRepeatTimer.reset();
  FTracking = TTracking{};
  if (Pressed && GetCapture() == FHandle) ReleaseCapture();
  // Removed only while the property still points to this object.
  if (GetPropW(FHandle, SkinSubclassProperty) == this) RemovePropW(FHandle, SkinSubclassProperty);
  FFreePending = true;
}

TsSkinManager* TacScrollWnd::Manager() const { return FSkinData->SkinManager(); }

// If the query fails, the state is reset to zeros with only cbSize and SIF_ALL set.
void TacScrollWnd::ReadScrollInfo(TacScrollBar& Bar) {
  Bar.ScrollInfo = SCROLLINFO{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  if (!GetScrollInfo(FHandle, Bar.Kind(), &Bar.ScrollInfo))
    Bar.ScrollInfo = SCROLLINFO{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
}

// ---- Metrics and rectangles ----

int TacScrollWnd::BarMetric(const TacScrollBar& Bar, int Which) const {
  const TsSkinManager* M = Manager();
  const int System = GetSystemMetrics(SM_CXVSCROLL);
  const int ManagerSize = M && M->ScrollsOptions.ScrollSize >= 0 ? M->ScrollsOptions.ScrollSize : System;
  const TacScrollData& Own = Bar.Vertical() ? FScrollData->VertScrollData() : FScrollData->HorzScrollData();
  if (Which == 1) return Own.ScrollWidth() >= 0 ? Own.ScrollWidth() : ManagerSize;
  if (Own.ButtonsSize() >= 0) return Own.ButtonsSize();
  if (M && M->ScrollsOptions.ButtonsSize >= 0) return M->ScrollsOptions.ButtonsSize;
  if (Bar.nArrowLength >= 0) return Bar.nArrowLength;
  return ManagerSize;
}

const TScrollFrame TacScrollWnd::Frame() const {
  TScrollFrame F;
  // Negative edges, as before the first CalcSize, count as zero.
  F.LeftEdge = std::max(cxLeftEdge, 0);
  F.RightEdge = std::max(cxRightEdge, 0);
  F.TopEdge = std::max(cyTopEdge, 0);
  F.BottomEdge = std::max(cyBottomEdge, 0);
  F.HorzVisible = sBarHorz.fScrollVisible;
  F.VertVisible = sBarVert.fScrollVisible;
  return F;
}

TScrollBarRects TacScrollWnd::BarRects() const {
  RECT Window{};
  GetWindowRect(FHandle, &Window);
  const TRect Local{0, 0, Window.right - Window.left, Window.bottom - Window.top};
  // The rectangles are relative to the window's top-left corner, matching a window DC.
  return ScrollBarRects(Local, Frame(), BarMetric(sBarHorz, 1), BarMetric(sBarVert, 1), fLeftScrollbar);
}

RECT TacScrollWnd::VertBarRect() const {
  RECT Window{};
  GetWindowRect(FHandle, &Window);
  const TRect R = BarRects().Vert;
  // Converted to screen coordinates for hit and hover tests. An empty bar rectangle gives an
  // all-zero RECT.
  return R.IsEmpty() ? RECT{} : ToRECT(R.Offset(Window.left, Window.top));
}

RECT TacScrollWnd::HorzBarRect() const {
  RECT Window{};
  GetWindowRect(FHandle, &Window);
  const TRect R = BarRects().Horz;
  return R.IsEmpty() ? RECT{} : ToRECT(R.Offset(Window.left, Window.top));
}

TThumb TacScrollWnd::ThumbPosSize(const TacScrollBar& Bar, int BarLength) const {
  // The thumb's place and length along BarLength pixels, given the arrow length and the bar's
  // minimum thumb size.
  return ::ThumbPosSize(Bar.State(), 0, BarLength, BarMetric(Bar, 0), Bar.nMinThumbSize);
}

bool TacScrollWnd::BarEnabled(const TacScrollBar& Bar) const {
  SCROLLBARINFO Info{};
  const std::optional<bool> Answered =
      CallGetScrollBarInfo(FHandle, Bar.Vertical() ? OBJID_VSCROLL : OBJID_HSCROLL, Info);
  // When GetScrollBarInfo can't be called, the bar counts as enabled if its style bit is set.
  // Otherwise a failed call means disabled, and a successful one means enabled unless the first
  // state entry, the bar as a whole, is unavailable.
  if (!Answered) return (GetWindowLongPtrW(FHandle, GWL_STYLE) & (Bar.Vertical() ? WS_VSCROLL : WS_HSCROLL)) != 0;
  return *Answered && (Info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) == 0;
}

bool TacScrollWnd::DrawnEnabled(const TacScrollBar& Bar) const {
  // The bar is also drawn disabled when the window itself is disabled.
  return BarEnabled(Bar) && IsWindowEnabled(FHandle);
}

int TacScrollWnd::PartAt(const TacScrollBar& Bar, POINT Screen, bool Shift) const {
  const RECT R = Bar.Vertical() ? VertBarRect() : HorzBarRect();
  const int Length = Bar.Vertical() ? R.bottom - R.top : R.right - R.left;
  const int Thickness = Bar.Vertical() ? R.right - R.left : R.bottom - R.top;
  // Along is the offset from the bar's start in its long direction, Across the offset in its short
  // one. For example, on a vertical bar whose top is 100, a cursor at y 130 is 30 along.
  const int Along = Bar.Vertical() ? Screen.y - R.top : Screen.x - R.left;
  const int Across = Bar.Vertical() ? Screen.x - R.left : Screen.y - R.top;
  return ScrollBarPart(Along, Across, Length, Thickness, BarMetric(Bar, 0), ThumbPosSize(Bar, Length), Shift);
}

// ---- Messages ----

void TacScrollWnd::Hooked(TMessage& Message, const TMessageHookChain::TNext& Next) {
  // The depth counter keeps the object alive while any call is still inside it. A release during
  // the message only sets FFreePending, and the outermost call deletes the object.
  ++FMessageDepth;
  if (!HandleMessage(Message, Next)) {
    // Messages not taken here reach the native handling first, then AfterMessage paints over
    // whatever the system drew.
    Next(Message);
    if (!Destroyed) AfterMessage(Message);
  }
  if (--FMessageDepth == 0 && FFreePending) delete this;
}

bool TacScrollWnd::HandleMessage(TMessage& Message, const TMessageHookChain::TNext& Next) {
  // After Release every message passes through untouched.
  if (Destroyed) return false;
  switch (Message.Msg) {
    case WM_NCCALCSIZE:
      CalcSize(Message, Next);
      return true;
    case WM_NCPAINT:
      NcPaint(Message, Next);
      return true;
    case WM_NCHITTEST:
      return HitTest(Message);
    case WM_NCMOUSEMOVE:
      // Only moves over one of the bars are taken; other non-client moves go to the native
      // handling.
      if (Message.WParam != HTHSCROLL && Message.WParam != HTVSCROLL) return false;
      {
        const bool NewHotBar = Hover(static_cast<int>(Message.WParam));
        // The native handling may track the system's bar and paint it over ours: ours are
        // painted after it.
        Next(Message);
        if (Destroyed) return true;
        // Entering a new bar repaints both bars so the old one loses its hot look. Staying on the
        // same bar repaints only that bar.
        if (NewHotBar)
          RepaintBars();
        else
          RepaintBar(Message.WParam == HTVSCROLL ? sBarVert : sBarHorz);
        return true;
      }
    case WM_NCMOUSELEAVE:
      Next(Message);
      if (!Destroyed) SyncScrollBars(true);
      return true;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      return Press(Message);
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_NCMBUTTONDBLCLK:
      // Right and middle button messages over a bar are consumed without native handling;
      // elsewhere they pass on.
      return Message.WParam == HTHSCROLL || Message.WParam == HTVSCROLL;
    case WM_SYSCOMMAND:
      // The system's own bar tracking commands are consumed, because Press handles the clicks.
      return Message.WParam == (SC_VSCROLL | HTVSCROLL) || Message.WParam == (SC_HSCROLL | HTHSCROLL);
    case WM_MOUSEMOVE:
      // Only a press that Press started takes client mouse moves and the button release, which
      // arrive here through the capture.
      if (FTracking.PressedPart == sbpNone) return false;
      MouseMovePressed(ClientToScreenPoint(FHandle, Message.LParam));
      return true;
    case WM_LBUTTONUP:
      if (FTracking.PressedPart == sbpNone) return false;
      ReleasePress();
      return true;
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
      // Returns false so the native handling still sees the capture being lost.
      if (FTracking.PressedPart != sbpNone) ReleasePress();
      return false;
    case WM_TIMER:
      if (Message.WParam == HoverTimer) {
        HoverTick();
        return true;
      }
      if (Message.WParam == FirstRepeatTimer || Message.WParam == RepeatTimer) {
        RepeatTick(Message.WParam == FirstRepeatTimer);
        return true;
      }
      return false;
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
      // While CalcSize strips the bar styles, the style messages this causes are answered with 0
      // and not passed on.
      if (bPreventStyleChange) {
        Message.Result = 0;
        return true;
      }
      return false;
    case WM_NCDESTROY:
      // The native handling runs first and Release after it. The nonzero depth leaves the delete
      // to Hooked.
      Next(Message);
      Release();
      return true;
    default:
      return false;
  }
}

void TacScrollWnd::AfterMessage(const TMessage& Message) {
  switch (Message.Msg) {
    case WM_TIMER:
      // Timer ticks from the control's own handling resync the bars, except during a thumb drag or
      // while a scroll message is being sent.
      if (!DontRepaint && !fThumbTracking) SyncScrollBars(true);
      break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      SyncScrollBars(true);
      break;
    case WM_SIZE:
    case WM_HSCROLL:
    case WM_VSCROLL:
    // New text can show the system's bar again after a frame change inside the message has
    // painted ours with the final state already.
    case WM_SETTEXT:
      if (!DontRepaint) SyncScrollBars(true);
      break;
    case WM_PAINT:
      // The system's edit control paints its own bar again while it paints its text, even
      // when nothing about the bar changed: ours goes back over it.
      if (!DontRepaint && !fThumbTracking) SyncScrollBars(true);
      break;
    case WM_STYLECHANGED:
      // Only an extended style change can move the vertical bar to the left side.
      if (Message.WParam == static_cast<WPARAM>(GWL_EXSTYLE))
        fLeftScrollbar = (GetWindowLongPtrW(FHandle, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
      break;
    case WM_ENABLE:
    case CM_ENABLEDCHANGED:
      // Enabling or disabling repaints the whole frame so that the bars take the new look.
      if (IsWindowVisible(FHandle)) RedrawWindow(FHandle, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
      break;
    case WM_SKINCOMMAND:
      // A repaint command drops the cached skin so the next drawing rebuilds it.
      if (SkinCommandCode(Message.WParam) == SKC_REPAINT) FSkinData->InvalidateCache();
      // The manager keeps one hot control: another one taking the mouse, or the mouse
      // leaving this window, ends the hot look of these bars too.
      if (SkinCommandCode(Message.WParam) == SKC_MOUSE_LEAVE && IsOwnSkinCommand(FHandle, Message))
        LeaveHotBar();
      break;
    default:
      // Typing, appends and caret moves change the state through the system, which then
      // paints its own bar: ours goes over it, once, and only when the state changed.
      RepaintChangedBars();
      break;
  }
}

void TacScrollWnd::RepaintChangedBars() {
  // Reached from the default branch. It is skipped while a bar is being drawn, during a drag,
  // while a scroll message is being sent, and before the first CalcSize.
  if (FPainting || fThumbTracking || DontRepaint || !ScrollsInitialized) return;
  for (TacScrollBar* Bar : {&sBarHorz, &sBarVert}) {
    if (!Bar->fScrollVisible || !Bar->Painted) continue;
    SCROLLINFO Now{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    if (!GetScrollInfo(FHandle, Bar->Kind(), &Now)) continue;
    const TScrollState State{Now.nMin, Now.nMax, static_cast<int>(Now.nPage), Now.nPos};
    // A bar is repainted only if its state or enabled look differs from what it was last drawn
    // with. For example, nPos 10 painted and 11 now repaints that bar alone.
    if (State != Bar->Painted->State || DrawnEnabled(*Bar) != Bar->Painted->Enabled) RepaintBar(*Bar);
  }
}

// ---- Frame ----

void TacScrollWnd::CalcSize(TMessage& Message, const TMessageHookChain::TNext& Next) {
  RECT* Proposed = reinterpret_cast<RECT*>(Message.LParam);  // both forms start with the window rectangle
  if (!Proposed) {
    Next(Message);
    return;
  }
  // The window rectangle is copied before the native handling overwrites it with the client
  // rectangle.
  const RECT Window = *Proposed;
  const LONG_PTR Style = GetWindowLongPtrW(FHandle, GWL_STYLE);
  const LONG_PTR BarStyles = Style & (WS_HSCROLL | WS_VSCROLL);
  // The bar styles are removed around the native calculation so it reserves no room for the
  // system's bars. The raised flag makes the style messages this causes be swallowed.
  if (BarStyles) {
    bPreventStyleChange = true;
    SetWindowLongPtrW(FHandle, GWL_STYLE, Style & ~BarStyles);
  }
  Next(Message);
  if (BarStyles) {
    // The bar styles are added back onto the current style rather than the saved one, so other
    // style changes made meanwhile are kept.
    SetWindowLongPtrW(FHandle, GWL_STYLE, GetWindowLongPtrW(FHandle, GWL_STYLE) | BarStyles);
    bPreventStyleChange = false;
  }
  // The flags come from the style read before the bar styles were stripped.
  sBarHorz.fScrollFlags = (Style & WS_HSCROLL) ? HasBarFlag : 0;
  sBarVert.fScrollFlags = (Style & WS_VSCROLL) ? HasBarFlag : 0;

  TScrollFrameInput Input;
  Input.Window = ToRect(Window);
  Input.NativeClient = ToRect(*Proposed);
  Input.HasHorz = sBarHorz.fScrollFlags != 0;
  Input.HasVert = sBarVert.fScrollFlags != 0;
  Input.HorzThickness = BarMetric(sBarHorz, 1);
  Input.VertThickness = BarMetric(sBarVert, 1);
  Input.LeftScrollBar = fLeftScrollbar;
  const TsSkinManager* M = Manager();
  // The section's scroll border offset is used only when both the manager and the section exist.
  if (const TsGeneralData* Section = M ? M->Store().Section(FSkinData->SkinIndex) : nullptr)
    Input.ScrollBorderOffset = Section->ScrollBorderOffset;
  const TScrollFrame Result = CalcScrollFrame(Input);
  cxLeftEdge = Result.LeftEdge;
  cxRightEdge = Result.RightEdge;
  cyTopEdge = Result.TopEdge;
  cyBottomEdge = Result.BottomEdge;
  sBarHorz.fScrollVisible = Result.HorzVisible;
  sBarVert.fScrollVisible = Result.VertVisible;
  *Proposed = ToRECT(Result.Client);
  ScrollsInitialized = true;
}

void TacScrollWnd::NcPaint(TMessage& Message, const TMessageHookChain::TNext& Next) {
  if (!ScrollsInitialized) {
    // Before any CalcSize the edges are unknown, so a frame change forces one first. The window
    // may be released during it.
    SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (Destroyed) return;
  }
  Next(Message);
  if (Destroyed) return;
  SyncScrollBars(true);
}

// ---- Hit testing and the mouse ----

bool TacScrollWnd::HitTest(TMessage& Message) {
  // A hit test makes this window the manager's active control, unless the mouse is already known
  // to be above it. The check after it covers a release that happens meanwhile.
  if (TsSkinManager* M = Manager(); M && M->ActiveControl() != FHandle && !FSkinData->FMouseAbove)
    M->SetActiveControl(FHandle);
  if (Destroyed) return false;
  RECT Window{};
  GetWindowRect(FHandle, &Window);
  const POINT Screen = ScreenPoint(Message.LParam);
  const TScrollBarRects Rects = BarRects();
  // The point is made window-relative to match BarRects. A missing code leaves the hit test to the
  // native handling.
  const std::optional<int> Code =
      ScrollBarHitCode({Screen.x - Window.left, Screen.y - Window.top}, Rects, BarEnabled(sBarHorz),
                       BarEnabled(sBarVert), SizeBoxAtParentCorner(Rects.SizeBox));
  if (!Code) return false;
  Message.Result = *Code;
  return true;
}

bool TacScrollWnd::Hover(int HitCode) {
  // HotBar is 1 for the vertical bar, 0 for the horizontal one and -1 for none.
  const int Bar = HitCode == HTVSCROLL ? 1 : 0;
  // Returns true only when the hot bar changes. The hover state is then reset, and the polling
  // timer is started again, replacing any earlier one.
  if (Bar == FTracking.HotBar) return false;
  FTracking.HotPart = sbpNone;
  FTracking.PrevHotPart = sbpNone;
  FTracking.HotBarRect = Bar == 1 ? VertBarRect() : HorzBarRect();
  FTracking.HotBar = Bar;
  FHoverTimer.emplace(FHandle, HoverTimer, HoverInterval);
  return true;
}

// Each tick compares the part under the cursor with the last one. Leaving the saved bar rectangle
// ends the hover.
void TacScrollWnd::HoverTick() {
  if (fThumbTracking || FTracking.HotBar < 0) return;
  POINT Cursor{};
  GetCursorPos(&Cursor);
  TacScrollBar& Bar = FTracking.HotBar == 1 ? sBarVert : sBarHorz;
  if (PtInRect(&FTracking.HotBarRect, Cursor)) {
    FTracking.HotPart = PartAt(Bar, Cursor, false);
    if (FTracking.HotPart != FTracking.PrevHotPart) RepaintBar(Bar);
    FTracking.PrevHotPart = FTracking.HotPart;
    return;
  }
  LeaveHotBar();
}

void TacScrollWnd::LeaveHotBar() {
  // During a thumb drag the hot look is kept.
  if (fThumbTracking || FTracking.HotBar < 0) return;
  FHoverTimer.reset();
  FTracking.HotBar = -1;
  FTracking.HotPart = sbpNone;
  FTracking.PrevHotPart = sbpNone;
  RepaintBars();
}

bool TacScrollWnd::Press(TMessage& Message) {
  // Returns true to consume the button message. A click on no part goes to the native handling.
  if (Message.WParam != HTHSCROLL && Message.WParam != HTVSCROLL) return false;
  TacScrollBar& Bar = Message.WParam == HTVSCROLL ? sBarVert : sBarHorz;
  const POINT Screen = ScreenPoint(Message.LParam);
  FTracking.ScrollMessage = Bar.Vertical() ? WM_VSCROLL : WM_HSCROLL;
  FTracking.PressedBar = Bar.nBarType;
  ReadScrollInfo(Bar);
  FTracking.PressedPart = PartAt(Bar, Screen, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
  if (FTracking.PressedPart == sbpNone) return false;
  const bool Enabled = BarEnabled(Bar);
  const RECT R = Bar.Vertical() ? VertBarRect() : HorzBarRect();
  const int BarStart = Bar.Vertical() ? R.top : R.left;
  const int Along = Bar.Vertical() ? Screen.y : Screen.x;
  const auto SaveThumb = [&] {
    const TThumb Thumb = ThumbPosSize(Bar, Bar.Vertical() ? R.bottom - R.top : R.right - R.left);
    FTracking.ThumbStart = BarStart + Thumb.Start;
    FTracking.ThumbLength = Thumb.Length;
    FTracking.TrackRect = R;
  };
  switch (FTracking.PressedPart) {
    // A thumb-position click centres the thumb on the cursor in one drag step and ends at once,
    // without capture; a thumb 40 long is grabbed at 20.
    case sbpThumbPosition:
      SaveThumb();
      FTracking.GrabOffset = FTracking.ThumbLength / 2;
      DragThumbTo(Screen);
      FTracking.PressedPart = sbpNone;
      FTracking.PressedBar = -1;
      return true;
    // Starts a drag. Capture routes later moves and the release here, and the grab offset keeps
    // the thumb where it was taken, e.g. a thumb starting at 120 clicked at 135 keeps 15.
    case sbpThumbTrack:
      if (!Enabled) break;
      SaveThumb();
      fThumbTracking = true;
      Bar.ScrollInfo.nTrackPos = Bar.ScrollInfo.nPos;
      FTracking.GrabOffset = Along - FTracking.ThumbStart;
      FTracking.LastTrackPos = Bar.ScrollInfo.nPos;
      SetCapture(FHandle);
      return true;
    default:
      // Arrows and page areas show pressed, send one scroll step at once, and then start the
      // repeat timer unless that step ended the press.
      if (!Enabled) break;
      FTracking.ShownPressedPart = FTracking.PressedPart;
      RepaintBar(Bar);
      SetCapture(FHandle);
      SendScrollCode(FTracking.ScrollMessage, FTracking.PressedPart, 0);
      if (FTracking.PressedPart != sbpNone)
        FRepeatTimer.emplace(FHandle, FirstRepeatTimer, FirstRepeatInterval);
      return true;
  }
  // A click on a disabled bar is consumed without scrolling.
  FTracking.PressedPart = sbpNone;
  FTracking.PressedBar = -1;
  return true;
}

void TacScrollWnd::MouseMovePressed(POINT Screen) {
  if (fThumbTracking) {
    DragThumbTo(Screen);
    return;
  }
  TacScrollBar& Bar = FTracking.PressedBar == 1 ? sBarVert : sBarHorz;
  // The pressed part looks pressed only while the cursor is still over it, and the bar is
  // repainted only when that changes.
  const int Under = PartAt(Bar, Screen, false) == FTracking.PressedPart ? FTracking.PressedPart : sbpNone;
  if (Under == FTracking.ShownPressedPart) return;
  FTracking.ShownPressedPart = Under;
  RepaintBar(Bar);
}

void TacScrollWnd::RepeatTick(bool First) {
  if (FTracking.PressedPart == sbpNone) {
    FRepeatTimer.reset();
    return;
  }
  // A released button noticed by polling ends the press, even if the button-up message never
  // arrived.
  if (!LeftButtonDown()) {
    ReleasePress();
    return;
  }
  // The first tick swaps the slow timer for the fast repeat one. Steps are sent only while the
  // cursor is over the pressed part.
  if (First) FRepeatTimer.emplace(FHandle, RepeatTimer, RepeatInterval);
  POINT Cursor{};
  GetCursorPos(&Cursor);
  MouseMovePressed(Cursor);
  if (FTracking.ShownPressedPart == FTracking.PressedPart)
    SendScrollCode(FTracking.ScrollMessage, FTracking.PressedPart, 0);
}

void TacScrollWnd::ReleasePress() {
  const int Pressed = FTracking.PressedPart;
  const UINT Msg = FTracking.ScrollMessage;
  TacScrollBar& Bar = FTracking.PressedBar == 1 ? sBarVert : sBarHorz;
  // Cleared first: releasing the capture comes back here as WM_CAPTURECHANGED.
  FTracking.PressedPart = sbpNone;
  if (GetCapture() == FHandle) ReleaseCapture();
  // DontRepaint keeps the hooked handling of the sent messages from painting the bars partway
  // through the release.
  DontRepaint = true;
  if (fThumbTracking) {
    // A drag ends by sending the last tracked position as SB_THUMBPOSITION, then SB_ENDSCROLL,
    // with fThumbTracking cleared between the two.
    SendScrollCode(Msg, SB_THUMBPOSITION, FTracking.LastTrackPos);
    fThumbTracking = false;
    SendScrollCode(Msg, SB_ENDSCROLL, FTracking.LastTrackPos);
  } else if (Pressed != sbpNone) {
    FRepeatTimer.reset();
    SendScrollCode(Msg, SB_ENDSCROLL, 0);
  }
  DontRepaint = false;
  FTracking.ShownPressedPart = sbpNone;
  FTracking.ScrollMessage = 0;
  FTracking.PressedBar = -1;
  // The state is read again and the bar repainted only if the messages sent above didn't release
  // the object.
  if (!Destroyed) {
    ReadScrollInfo(Bar);
    RepaintBar(Bar);
  }
}

void TacScrollWnd::DragThumbTo(POINT Screen) {
  TacScrollBar& Bar = FTracking.PressedBar == 1 ? sBarVert : sBarHorz;
  const RECT& R = FTracking.TrackRect;
  const bool Vertical = Bar.Vertical();
  const int BarStart = Vertical ? R.top : R.left;
  const int BarEnd = Vertical ? R.bottom : R.right;
  const int Arrow = BarMetric(Bar, 0);
  // The thumb start comes from the cursor less the grab offset, kept within the track between the
  // arrows.
  const int Start = DraggedThumbStart(Vertical ? Screen.y : Screen.x, FTracking.GrabOffset, BarStart, BarEnd,
                                      Arrow, FTracking.ThumbLength);
  if (const TWindowDC DC(FHandle, TWindowDC::TArea::Window); DC.Get())
    DrawBar(DC.Get(), Bar, Start - BarStart);
  // The track length excludes both arrows, e.g. a bar 200 long with 17-pixel arrows gives 166.
  const int Track = BarEnd - BarStart - 2 * Arrow;
  const int P = DragPosition(Bar.State(), Start - BarStart - Arrow, Track, FTracking.ThumbLength, Vertical);
  // The position counts from nMin and is sent only when it differs from the last one.
  const int Position = Bar.ScrollInfo.nMin + P;
  if (Position == FTracking.LastTrackPos) return;
  Bar.ScrollInfo.nTrackPos = Position;
  DontRepaint = true;
  SendScrollCode(FTracking.ScrollMessage, SB_THUMBTRACK, Position);
  DontRepaint = false;
  FTracking.LastTrackPos = Position;
}

// ---- Scroll messages ----

void TacScrollWnd::SendScrollCode(UINT Msg, int Code, int Position) {
  const HWND Window = FHandle;
  const LPARAM Codes = MAKELPARAM(static_cast<WORD>(Code), static_cast<WORD>(Msg));
  // The window is asked first through SKC_BEFORE_SCROLL, with the code and message packed into
  // LParam. An answer of 1 means the full position goes in LParam.
  const bool FullPosition = SendSkinCommand(Window, SKC_BEFORE_SCROLL, Codes) == 1;
  // Otherwise, thumb tracking moves the system scroll position directly without redrawing.
  if (!FullPosition && Code == SB_THUMBTRACK)
    SetScrollPos(Window, Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, Position, FALSE);
  const WPARAM WParam =
      MAKEWPARAM(static_cast<WORD>(Code), static_cast<WORD>(std::clamp(Position, 0, 65535)));
  SendMessageW(Window, Msg, WParam, FullPosition ? Position : 0);
  // The scroll message may destroy the window, so the window is checked before the after-scroll
  // command.
  if (IsWindow(Window)) SendSkinCommand(Window, SKC_AFTER_SCROLL, Codes);
}

// ---- Painting ----

void TacScrollWnd::SyncScrollBars(bool Repaint) {
  // Updating or hidden windows are skipped. Without Repaint, only the stored scroll state is
  // refreshed.
  if (FSkinData->Updating() || !IsWindowVisible(FHandle)) return;
  ReadScrollInfo(sBarHorz);
  ReadScrollInfo(sBarVert);
  if (!Repaint) return;
  // A window DC is used so that the non-client area can be reached.
  if (const TWindowDC DC(FHandle, TWindowDC::TArea::Window); DC.Get()) DrawScrollBars(DC.Get());
}

void TacScrollWnd::RepaintBar(TacScrollBar& Bar) {
  if (FSkinData->Updating() || !IsWindowVisible(FHandle) || !FSkinData->Skinned()) return;
  if (const TWindowDC DC(FHandle, TWindowDC::TArea::Window); DC.Get()) {
    ReadScrollInfo(Bar);
    DrawBar(DC.Get(), Bar, -1);
  }
}

void TacScrollWnd::RepaintBars() { SyncScrollBars(true); }

// ThumbStart, when not negative, applies only to the vertical bar.
void TacScrollWnd::DrawScrollBars(HDC DC, int ThumbStart) {
  if (FSkinData->Updating() || !IsWindowVisible(FHandle) || !FSkinData->Skinned()) return;
  // A stale cache is rebuilt first through a skin command, which may release this object.
  if (FSkinData->CacheStale()) SendSkinCommand(FHandle, SKC_PREPARE_CACHE, 0);
  if (Destroyed) return;
  DrawBar(DC, sBarHorz, -1);
  DrawBar(DC, sBarVert, ThumbStart);
  // The size box shows only when both bars are visible.
  if (sBarHorz.fScrollVisible && sBarVert.fScrollVisible) DrawSizeBox(DC, BarRects().SizeBox);
}

void TacScrollWnd::DrawBar(HDC DC, TacScrollBar& Bar, int ThumbStart) {
  const bool Override = ThumbStart >= 0;
  // A negative ThumbStart draws from the scroll state. A given ThumbStart draws the thumb there as
  // pressed, and only this case draws during a drag or, for the vertical bar, while DontRepaint
  // holds.
  if (!Bar.fScrollVisible || (!Override && (fThumbTracking || (Bar.Vertical() && DontRepaint)))) return;
  const TsSkinManager* M = Manager();
  if (!M) return;
  const TsSkinStore& Store = M->Store();
  const bool V = Bar.Vertical();
  const TRect Rect = V ? BarRects().Vert : BarRects().Horz;
  if (!CanPaintScrollBar(Store, V, Rect.Width(), Rect.Height())) return;
  ++FBarPaints;
  // FPainting stays raised while drawing, so RepaintChangedBars does nothing until this returns.
  const TRaised Painting(FPainting);

  ReadScrollInfo(Bar);
  TScrollBarPaintState State;
  State.Vertical = V;
  State.Scroll = Bar.State();
  State.Enabled = DrawnEnabled(Bar);
  State.ArrowLength = BarMetric(Bar, 0);
  State.Thumb = ThumbPosSize(Bar, V ? Rect.Height() : Rect.Width());
  // The arrow glyph size scales with the scale percent, e.g. 150 gives 7.
  State.ArrowSize = 5 * FSkinData->ScalePercent / 100;
  State.ShiftOnPress = M->ButtonsOptions.ShiftContentOnClick ? 1 : 0;
  if (Override) {
    // The dragged thumb is drawn pressed where it is dragged, nothing else hot or pressed.
    State.Thumb.Start = ThumbStart;
    State.PressedPart = sbpThumbTrack;
  } else {
    if (FTracking.PressedBar == Bar.nBarType) State.PressedPart = FTracking.ShownPressedPart;
    if (FTracking.HotBar == Bar.nBarType) State.HotPart = FTracking.HotPart;
  }
  // This recorded state is what RepaintChangedBars compares against.
  Bar.Painted = TacScrollBar::TPainted{State.Scroll, State.Enabled};

  TBitmap32 Picture(Rect.Width(), Rect.Height());
  // The bar is composed off screen over the parent's cached background, at the bar's position in
  // parent coordinates, and then copied in one step.
  const TScrollBarBackground Background{FSkinData->ParentCacheInfo(),
                                        {FControl.Left() + Rect.Left, FControl.Top() + Rect.Top}};
  PaintScrollBar(Picture.View(), Store, Background, State);
  CopyPictureToDC(DC, Rect.Left, Rect.Top, Picture.View(), BitmapRect(Picture.View()));
}

// True when the box's bottom-right corner, in screen coordinates, matches the parent's client
// bottom-right.
bool TacScrollWnd::SizeBoxAtParentCorner(const TRect& Box) const {
  const HWND Parent = GetParent(FHandle);
  if (Box.IsEmpty() || !Parent) return false;
  RECT Window{}, Client{};
  GetWindowRect(FHandle, &Window);
  GetClientRect(Parent, &Client);
  POINT Corner{Client.right, Client.bottom};
  ClientToScreen(Parent, &Corner);
  return Window.left + Box.Right == Corner.x && Window.top + Box.Bottom == Corner.y;
}

void TacScrollWnd::DrawSizeBox(HDC DC, const TRect& Box) {
  const TsSkinManager* M = Manager();
  if (!M || Box.IsEmpty()) return;
  const TsSkinStore& Store = M->Store();
  const TacConstElementData& Element = Store.ConstData().Scrolls[0];
  TBitmap32 Picture(Box.Width(), Box.Height());
  const TBitmapView View = Picture.View();
  const TCacheInfo Parent = FSkinData->ParentCacheInfo();
  const TColor Global = Store.GetGlobalColor();
  // A scroll section below full transparency gives a flat colour, with fuchsia standing for the
  // global colour. If either bar is disabled, that colour is blended toward the control's own
  // section colour.
  if (const TsGeneralData* Section = Store.Section(Element.SkinIndex);
      Section && Section->Props[0].Transparency < 100) {
    TColor Color = Section->Props[0].Color;
    if (Color == clFuchsia) Color = Global;
    if (!BarEnabled(sBarHorz) || !BarEnabled(sBarVert)) {
      const TsGeneralData* OwnSection = Store.Section(FSkinData->SkinIndex);
      const TColor Own = OwnSection ? OwnSection->Props[0].Color : Global;
      Color = static_cast<TColor>(BlendTwoColors(static_cast<std::uint32_t>(Own),
                                                 static_cast<std::uint32_t>(Color), DisabledFadeWeight));
    }
    FillPixels(View, {0, 0, View.Width, View.Height}, Color, 255);
  } else if (Parent.Ready && !Parent.Bmp.Empty()) {
    // Otherwise the parent's cached picture shows through, offset to the box's position; without
    // it, the global colour fills the box.
    CopyPixelRect(View, {-(Parent.X + FControl.Left() + Box.Left), -(Parent.Y + FControl.Top() + Box.Top)},
                  Parent.Bmp, BitmapRect(Parent.Bmp));
  } else {
    FillPixels(View, {0, 0, View.Width, View.Height}, Global, 255);
  }
  const HWND ParentWindow = GetParent(FHandle);
  // The grip is drawn only when the parent is a top-level window and the box sits at its client
  // corner.
  const bool TopLevelParent = ParentWindow && (GetWindowLongPtrW(ParentWindow, GWL_STYLE) & WS_CHILD) == 0;
  const TsMaskData* Grip = Store.Mask(Store.ConstData().GripRightBottom);
  if (TopLevelParent && SizeBoxAtParentCorner(Box) && Grip) {
    TCacheInfo Behind;
    Behind.Bmp = View;
    Behind.Ready = true;
    PaintStateImage(View, {View.Width - Grip->Width, View.Height - Grip->Height}, 0, Behind, *Grip,
                    Store.MasterBitmap().View(), 1);
  }
  CopyPictureToDC(DC, Box.Left, Box.Top, View, {0, 0, View.Width, View.Height});
}
