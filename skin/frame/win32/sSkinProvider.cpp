// Sections: creation; geometry; the skin's coming and going; the picture; on screen;
// messages; skin commands; the mouse on the frame; caption button looks; form animations;
// extended borders.
#include "skin/frame/win32/sSkinProvider.h"

#include <windowsx.h>

#include <algorithm>

#include "framework/Application.h"
#include "framework/Colors.h"
#include "framework/Form.h"
#include "framework/Handles.h"
#include "framework/PrivateMessages.h"
#include "framework/ProgramArguments.h"
#include "framework/SystemBindings.h"
#include "gfx/PixelCopy.h"
#include "skin/frame/win32/FramePictureCopies.h"
#include "skin/frame/win32/FrameRegion.h"
#include "skin/frame/win32/PreviewHandshake.h"
#include "skin/frame/win32/SysMenuDrop.h"
#include "skin/frame/win32/acGlow.h"
#include "skin/render/win32/BackgroundExchange.h"
#include "skin/render/win32/ClipChildren.h"
#include "skin/render/win32/GraphicChildren.h"
#include "skin/store/win32/sSkinManager.h"

namespace {

// The frame's skin data is of no control kind of its own: it never hovers or glows.
constexpr int cocFormFrame = 0;

// The undocumented request of the system for the system menu (Alt+Space, taskbar).
constexpr UINT WM_SYSMENUREQUEST = 0x313;

LONG_PTR StyleOf(HWND Window) { return GetWindowLongPtrW(Window, GWL_STYLE); }

// The window's visible bit switched off while it lives: the system's default handling then
// draws nothing of its own (caption text, the activation look) over the skinned frame.
class TDrawingOff {
 public:
  explicit TDrawingOff(HWND Window) : FWindow(Window), FWasVisible((StyleOf(Window) & WS_VISIBLE) != 0) {
    if (FWasVisible)
      SetWindowLongPtrW(FWindow, GWL_STYLE, StyleOf(FWindow) & ~static_cast<LONG_PTR>(WS_VISIBLE));
  }
  TDrawingOff(const TDrawingOff&) = delete;
  TDrawingOff& operator=(const TDrawingOff&) = delete;
  ~TDrawingOff() {
    if (FWasVisible && IsWindow(FWindow))
      SetWindowLongPtrW(FWindow, GWL_STYLE, StyleOf(FWindow) | WS_VISIBLE);
  }

 private:
  HWND FWindow;
  bool FWasVisible;
};

// The form's small icon, else its big one, else the class's, else the system's.
HICON FormIcon(HWND Window) {
  for (const WPARAM Kind : {WPARAM{ICON_SMALL}, WPARAM{ICON_BIG}})
    if (const auto Icon = reinterpret_cast<HICON>(SendMessageW(Window, WM_GETICON, Kind, 0))) return Icon;
  if (const auto Icon = reinterpret_cast<HICON>(GetClassLongPtrW(Window, GCLP_HICONSM))) return Icon;
  return LoadIconW(nullptr, IDI_APPLICATION);
}

}  // namespace

// ---- Creation ----

TsSkinProvider* TsSkinProvider::CreateRT(TCustomForm* AForm) { return new TsSkinProvider(AForm); }

TsSkinProvider::TsSkinProvider(TCustomForm* AForm)
    : TComponent(AForm), FForm(AForm), FCommonData(AForm, cocFormFrame), FRegistration(AForm) {
  FCommonData.SetSkinSection("FORM");
  FCommonData.Loaded(false);
  // Added after the skin data's own hook, so the frame sees every message first.
  FHook = AForm->AddMessageHook(
      [this](TMessage& Message, const TMessageHookChain::TNext& Next) { NewWndProc(Message, Next); });
  TPreviewHandshake::Process().ProviderCreated(ProgramArguments());
}

TsSkinProvider::~TsSkinProvider() {
  FHook.Reset();
  // A form being destroyed is no longer a window control: only its component part is asked.
  if (!FForm->Destroying() && FForm->HandleAllocated()) RestoreSystemFrame();
}

HWND TsSkinProvider::Handle() const { return FForm->HandleAllocated() ? FForm->Handle() : nullptr; }

bool TsSkinProvider::Skinned() const {
  return !FForm->Destroying() && FForm->HandleAllocated() && FCommonData.Skinned(true);
}

// ---- Geometry ----

TFrameForm TsSkinProvider::FrameForm(const TFrameMetrics& Metrics) const {
  const TFormBorderStyle Border = FForm->BorderStyle();
  const bool ShowIcon = FSystemFrame.HadSysMenu() &&
                        (Border == TFormBorderStyle::bsSingle || Border == TFormBorderStyle::bsSizeable);
  return FrameFormOf(Metrics, ShowIcon, ButtonLooks());
}

TCaptionButtonLooks TsSkinProvider::ButtonLooks() const {
  TCaptionButtonLooks Looks =
      CaptionButtonLooks(SysMenuFormOf(*FForm), FForm->BorderIcons().Contains(TBorderIcon::biHelp));
  // A form that came without the system menu shows no buttons, whatever its icons say.
  if (!FSystemFrame.HadSysMenu())
    for (TCaptionButtonLook& Look : Looks) Look.Visible = false;
  return Looks;
}

void TsSkinProvider::UpdateItems(const TFrameMetrics& Metrics) {
  const TFrameForm Form = FrameForm(Metrics);
  const TFrameSkinValues Skin = FrameSkinValues(FCommonData.SkinManager()->Store());
  FItems = CalcItems(Form, Skin);
  FButtons.Place(FItems, Form.Buttons);
  if (!UseExtBorders()) return;
  FBorderItems = BorderTitleItems(Form, ExBorderGeometry(Metrics), Skin);
  FButtons.Place(FBorderItems, Form.Buttons);
}

// ---- The skin's coming and going ----

void TsSkinProvider::LoadInit() {
  PrepareForm();
  AdaptControls();
}

void TsSkinProvider::PrepareForm() {
  const HWND Window = Handle();
  if (!Window || !FCommonData.Skinned(true)) return;
  RefreshIndexes();
  FSystemFrame.Take(Window);
  if (UseGlobalColor) FForm->SetColor(FCommonData.SkinManager()->Store().GetGlobalColor());
  FPrepared = true;
  FCommonData.InvalidateCache();
  RgnChanged = true;
}

void TsSkinProvider::AdaptControls() {
  if (!AllowSkin3rdParty || !Skinned()) return;
  if (!Adapter) Adapter.emplace(*FForm);
  Adapter->AddAllItems(*FCommonData.SkinManager());
}

void TsSkinProvider::RestoreSystemFrame() {
  const HWND Window = Handle();
  // A skin change that froze the form does not end for it any more.
  if (Unfreeze()) RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  FreeBorderForm();
  if (Adapter) Adapter->RemoveAllItems();
  FPainter.DropGlows();
  FCommonData.FCacheBmp.reset();
  FCommonData.InvalidateCache();
  RgnChanged = true;
  FButtons.Reset();
  FAnimator.Stop();
  LayerForm.Remove();
  if (!FSystemFrame.Taken() || !Window) return;
  FPrepared = false;
  FSystemFrame.GiveBack(Window);
}

void TsSkinProvider::RefreshIndexes() {
  const TsSkinManager* Manager = FCommonData.SkinManager();
  if (!Manager) {
    FTitleSkinIndex = FCaptionSkinIndex = -1;
    return;
  }
  FTitleSkinIndex = Manager->Store().GetSkinIndex("FORMTITLE");
  FCaptionSkinIndex = Manager->Store().GetSkinIndex("CAPTION");
}

// ---- The picture ----

void TsSkinProvider::PaintAll(const TFrameMetrics& Metrics) {
  if (!Skinned()) return;
  const int Width = Metrics.Window.Width();
  const int Height = Metrics.Window.Height();
  std::optional<TDibSection>& Bitmap = FCommonData.FCacheBmp;
  if (!Bitmap || Bitmap->Width() != Width || Bitmap->Height() != Height) {
    Bitmap.reset();
    if (std::optional<TDibSection> Made = TDibSection::Make(Width, Height)) Bitmap.emplace(std::move(*Made));
    FCommonData.InvalidateCache();
    FPainter.DropGlows();
  }
  if (!Bitmap || !FCommonData.CacheStale()) return;
  UpdateItems(Metrics);
  // With a border window the form's own title elements are out of sight: they are the border
  // window's.
  FPainter.PaintWindow(*Bitmap, FrameLook(Metrics), FItems, !UseExtBorders());
  FCommonData.CachePainted();
}

TFrameLook TsSkinProvider::FrameLook(const TFrameMetrics& Metrics) const {
  const TsSkinStore& Store = FCommonData.SkinManager()->Store();
  TFrameLook Look;
  Look.Store = &Store;
  Look.SkinIndex = FCommonData.SkinIndex;
  Look.HotTexture = FCommonData.HotTexture;
  Look.Texture = FCommonData.Texture;
  Look.TitleIndex = FTitleSkinIndex;
  Look.CaptionIndex = FCaptionSkinIndex;
  Look.Active = FormActive;
  Look.Enabled = Metrics.Enabled;
  Look.Icon = FormIcon(Handle());
  Look.Caption = FForm->Caption();
  Look.FormColor = FForm->Color();
  Look.BackColor = static_cast<TColor>(ColorToRGB(Store.GetGlobalColor()));
  Look.Buttons = ButtonLooks();
  for (int Kind = cbClose; Kind < CaptionButtonKindCount; ++Kind)
    Look.ButtonStates[static_cast<std::size_t>(Kind)] =
        FButtons.States().State(static_cast<TCaptionButtonKind>(Kind));
  Look.ButtonOverlays = FButtons.Overlays();
  return Look;
}

const TDibSection* TsSkinProvider::Cache() const {
  return FCommonData.FCacheBmp ? &*FCommonData.FCacheBmp : nullptr;
}

// ---- On screen ----

void TsSkinProvider::PaintNonClient(HDC DC, const TFrameMetrics& Metrics) {
  PaintAll(Metrics);
  if (const TDibSection* Picture = Cache(); DC && Picture && !FCommonData.CacheStale())
    CopyFrameStrips(DC, *Picture, Metrics);
}

void TsSkinProvider::ShowClientPart(HDC DC, bool ClipChildren, const TFrameMetrics& Metrics) {
  const TDibSection* Picture = Cache();
  if (!DC || !Picture || FCommonData.CacheStale()) return;
  const TSavedDCState Saved(DC);
  IntersectClipRect(DC, 0, 0, Metrics.ClientWidth, Metrics.ClientHeight);
  if (ClipChildren) {
    const TsSkinManager* Manager = FCommonData.SkinManager();
    ClipOutChildren(DC, *FForm, 0, 0, !(Manager && Manager->Options.StdImgTransparency));
  }
  CopyClientPart(DC, *Picture, Metrics);
}

void TsSkinProvider::RepaintFrame() {
  const HWND Window = Handle();
  if (!Window || !IsWindowVisible(Window)) return;
  if (HasBorderWindow()) FBorderForm->UpdateExBordersPos(true);
  const TWindowDC DC(Window, TWindowDC::TArea::Window);
  PaintNonClient(DC.Get(), Metrics());
}

void TsSkinProvider::UpdateRegion() {
  const HWND Window = Handle();
  if (RgnChanging || !Window) return;
  RgnChanging = true;
  RgnChanged = false;
  // With a border window carrying the frame, the form shows only its client area.
  if (UseExtBorders())
    SetClientRegion(Window, Metrics());
  else
    SetFrameRegion(Window, Metrics(), FCommonData.SkinManager()->Store(), FCommonData.BorderIndex,
                   FTitleSkinIndex);
  RgnChanging = false;
}

void TsSkinProvider::TellChildren(int Code) {
  // Indexes: a child may add or remove children of the form.
  for (std::size_t I = 0; I < FForm->Controls().size(); ++I)
    if (TControl* Child = FForm->Controls()[I]; !Child->Destroying()) SendSkinCommandTo(Child, Code, 0);
}

void TsSkinProvider::DropSysMenu(int X, int Y) {
  const HWND Window = Handle();
  if (!FSystemFrame.SystemMenu() || !Window) return;
  ::DropSysMenu(Window, SysMenuFormOf(*FForm), {X, Y}, FCommonData.SkinManager()->SkinnedPopups);
}

// ---- Messages ----

void TsSkinProvider::NewWndProc(TMessage& Message, const TMessageHookChain::TNext& Next) {
  if (Message.Msg == WM_SKINCOMMAND) {
    if (!SkinCommand(Message, Next)) Next(Message);
    return;
  }
  if (Message.Msg == WM_CREATE) {
    // A window made anew has the system's frame again: it is set up at its first paint.
    Next(Message);
    FPrepared = false;
    FSystemFrame.Forget();
    RgnChanged = true;
    FCommonData.InvalidateCache();
    return;
  }
  if (!Skinned() || !SkinnedMessage(Message, Next)) Next(Message);
}

bool TsSkinProvider::SkinnedMessage(TMessage& Message, const TMessageHookChain::TNext& Next) {
  switch (Message.Msg) {
    case WM_NCPAINT:
      WMNCPaint(Message);
      return true;
    case WM_ERASEBKGND:
      WMEraseBkgnd(Message, Next);
      return true;
    case WM_PAINT:
      WMPaint(Message, Next);
      return true;
    case WM_PRINT:
      WMPrint(Message);
      return true;
    case WM_PRINTCLIENT:
      Message.Result = 0;
      return true;
    case WM_NCHITTEST:
      WMNCHitTest(Message, Next);
      return true;
    case WM_NCMOUSEMOVE:
      if (FButtons.States().ShownButtonOfCode(static_cast<int>(Message.WParam)) >= 0) {
        FButtons.Hover(static_cast<int>(Message.WParam));
        // The cursor is over the border window, when there is one, not over the form.
        TRACKMOUSEEVENT Track{sizeof(Track), TME_LEAVE | TME_NONCLIENT,
                              HasBorderWindow() ? FBorderForm->Handle() : Handle(), 0};
        TrackMouseEvent(&Track);
        Message.Result = 0;
        return true;
      }
      FButtons.Hover(0);
      return false;
    case WM_NCMOUSELEAVE:
    case WM_MOUSELEAVE:
      FButtons.Leave();
      return false;
    case WM_NCLBUTTONDOWN:
      WMNCLButtonDown(Message, Next);
      return true;
    case WM_NCLBUTTONUP:
      if (!FButtons.States().Pressed()) return false;
      ButtonReleased(HitCodeAt({GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)}, Metrics()));
      Message.Result = 0;
      return true;
    case WM_LBUTTONUP: {
      if (!FButtons.States().Pressed()) return false;
      POINT Screen{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
      ClientToScreen(Handle(), &Screen);
      ButtonReleased(HitCodeAt(Screen, Metrics()));
      Message.Result = 0;
      return true;
    }
    case WM_NCLBUTTONDBLCLK:
      if (Message.WParam != HTSYSMENU) return false;
      // A double click on the icon closes the window.
      PostMessageW(Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
      Message.Result = 0;
      return true;
    case WM_NCRBUTTONDOWN:
      if (Message.WParam != HTCAPTION && Message.WParam != HTSYSMENU) return false;
      RightPressed = true;
      Message.Result = 0;
      return true;
    case WM_NCRBUTTONUP:
      if (!RightPressed) return false;
      RightPressed = false;
      FButtons.Hover(0);
      DropSysMenu(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
      Message.Result = 0;
      return true;
    case WM_SYSMENUREQUEST:
      DropSysMenu(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
      Message.Result = 0;
      return true;
    case WM_NCACTIVATE:
      WMNCActivate(Message, Next);
      return true;
    case WM_SETTEXT:
      WMSetText(Message, Next);
      return true;
    case WM_SETICON:
      ForwardUnpainted(Message, Next);
      FCommonData.InvalidateCache();
      RepaintFrame();
      return true;
    case WM_SIZE:
      WMSize(Message, Next);
      return true;
    case WM_MOVE:
      // Overlays and glows stay where they were shown: they go, the next hover makes new ones.
      FButtons.KillAnimations();
      ClearGlows();
      if (FBorderForm) FBorderForm->UpdateExBordersPos(false, FAnimator.BorderAlpha());
      return false;
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE:
      if (FBorderForm) FBorderForm->SetMoving(Message.Msg == WM_ENTERSIZEMOVE);
      return false;
    case WM_GETMINMAXINFO:
      WMGetMinMaxInfo(Message, Next);
      return true;
    case WM_WINDOWPOSCHANGED: {
      Next(Message);
      // The border window comes and goes with the form on the screen.
      const auto* Pos = reinterpret_cast<const WINDOWPOS*>(Message.LParam);
      if (Pos && (Pos->flags & SWP_SHOWWINDOW)) UpdateBorderForm();
      if (Pos && (Pos->flags & SWP_HIDEWINDOW) && FBorderForm) FBorderForm->FreeWindow();
      return true;
    }
    case WM_SETTINGCHANGE:
      FCommonData.InvalidateCache();
      return false;
    case CM_VISIBLECHANGED:
      if (Message.WParam && !FPrepared) LoadInit();
      if (!Message.WParam) {
        FAnimator.Stop();
        FButtons.KillAnimations();
        if (FBorderForm) FBorderForm->FreeWindow();
        FAnimator.Hide(Message, Next);
        FCommonData.FCacheBmp.reset();
        FCommonData.InvalidateCache();
      } else {
        FAnimator.Show(Message, Next);
        UpdateBorderForm();
      }
      if (Message.WParam) TPreviewHandshake::Process().FormShowing(*FForm);
      return true;
    case WM_SYSCOMMAND:
      return FAnimator.SysCommand(Message, Next);
    case WM_ENABLE:
      Next(Message);
      RepaintFrame();
      LayerForm.Follow(Handle(), DisabledBlendValue, DisabledBlendColor);
      return true;
    case WM_COPYDATA:
      Next(Message);
      if (TPreviewHandshake::Process().CopyData(Handle(), Message, FCommonData.SkinManager()))
        Message.Result = 1;
      return true;
    case WM_SKINPREVIEW:
      if (Message.WParam == SKINPREVIEW_CLOSE) {
        // Posted: the form may go, and its frame with it, only after this message.
        PostMessageW(Handle(), WM_CLOSE, 0, 0);
      } else if (Message.WParam == SKINPREVIEW_QUERY) {
        Message.Result = 1;
      } else {
        Next(Message);
      }
      return true;
    default:
      return false;
  }
}

void TsSkinProvider::ForwardUnpainted(TMessage& Message, const TMessageHookChain::TNext& Next) {
  const TDrawingOff Off(Handle());
  Next(Message);
}

void TsSkinProvider::WMNCPaint(TMessage& Message) {
  Message.Result = 0;
  if (!FPrepared) LoadInit();
  if (!Adapter) AdaptControls();
  if (UseExtBorders() != (FBorderForm != nullptr) && IsWindowVisible(Handle())) UpdateBorderForm();
  if (RgnChanged) UpdateRegion();
  // The system never paints its own frame: its handling is not called.
  const TWindowDC DC(Handle(), TWindowDC::TArea::Window);
  PaintNonClient(DC.Get(), Metrics());
}

void TsSkinProvider::WMEraseBkgnd(TMessage& Message, const TMessageHookChain::TNext& Next) {
  if (!IsWindowVisible(Handle())) return Next(Message);
  Message.Result = 1;
  if (FCommonData.FUpdating) return;
  const TFrameMetrics M = Metrics();
  PaintAll(M);
  ShowClientPart(reinterpret_cast<HDC>(Message.WParam), true, M);
  TellChildren(SKC_PARENT_UPDATED);
}

void TsSkinProvider::WMPaint(TMessage& Message, const TMessageHookChain::TNext& Next) {
  Message.Result = 0;
  if (!IsWindowVisible(Handle())) return Next(Message);
  if (Message.WParam) {
    // A copy of the client area into a given device context.
    const auto DC = reinterpret_cast<HDC>(Message.WParam);
    const TFrameMetrics M = Metrics();
    PaintAll(M);
    ShowClientPart(DC, false, M);
    PaintGraphicChildren(DC, FForm, true, {});
    return;
  }
  // Painting through BeginPaint validates the window, whether or not it paints now.
  const TPaintDC Paint(Handle());
  if (FCommonData.FUpdating) return;
  const TFrameMetrics M = Metrics();
  PaintAll(M);
  ShowClientPart(Paint.Get(), true, M);
  PaintGraphicChildren(Paint.Get(), FForm, true, {});
  TellChildren(SKC_PARENT_UPDATED);
}

void TsSkinProvider::WMPrint(TMessage& Message) {
  Message.Result = 0;
  const auto DC = reinterpret_cast<HDC>(Message.WParam);
  if (!DC) return;
  const TFrameMetrics M = Metrics();
  PaintAll(M);
  if (const TDibSection* Picture = Cache(); Picture && !FCommonData.CacheStale())
    PrintWindowPicture(DC, Message.LParam, *Picture, M, *FForm);
}

void TsSkinProvider::WMNCActivate(TMessage& Message, const TMessageHookChain::TNext& Next) {
  ClearGlows();
  const bool Active = Message.WParam != 0;
  if (Active != FormActive) {
    FormActive = Active;
    if (TFramePainter::ShowsActivity(FCommonData.SkinManager()->Store(), FCommonData.SkinIndex, FTitleSkinIndex,
                                     FCommonData.BorderIndex))
      FCommonData.InvalidateCache();
  }
  ForwardUnpainted(Message, Next);
  RepaintFrame();
}

void TsSkinProvider::WMSetText(TMessage& Message, const TMessageHookChain::TNext& Next) {
  FPainter.DropGlows();
  FCommonData.InvalidateCache();
  // The system's caption drawing during its own handling is never seen.
  ForwardUnpainted(Message, Next);
  RepaintFrame();
}

void TsSkinProvider::WMSize(TMessage& Message, const TMessageHookChain::TNext& Next) {
  FButtons.KillAnimations();
  Next(Message);
  const HWND Window = Handle();
  if (!IsWindowVisible(Window) || IsIconic(Window)) {
    if (FBorderForm) FBorderForm->FreeWindow();
    return;
  }
  FPainter.DropGlows();
  FCommonData.InvalidateCache();
  UpdateRegion();
  RepaintFrame();
  InvalidateRect(Window, nullptr, TRUE);
}

void TsSkinProvider::WMGetMinMaxInfo(TMessage& Message, const TMessageHookChain::TNext& Next) {
  const HWND Window = Handle();
  auto* Info = reinterpret_cast<MINMAXINFO*>(Message.LParam);
  MONITORINFO Monitor{};
  Monitor.cbSize = sizeof(Monitor);
  const int B = Metrics().BorderWidth;
  if (Info && B > 0 && !GetParent(Window) &&
      GetMonitorInfoW(MonitorFromWindow(Window, MONITOR_DEFAULTTONEAREST), &Monitor)) {
    // Maximised, the frame reaches just past the work area on every side.
    const RECT& Work = Monitor.rcWork;
    Info->ptMaxPosition = {Work.left - Monitor.rcMonitor.left - B, Work.top - Monitor.rcMonitor.top - B};
    Info->ptMaxSize = {Work.right - Work.left + 2 * B, Work.bottom - Work.top + 2 * B};
  }
  Message.Result = 0;
  Next(Message);
}

// ---- Skin commands ----

bool TsSkinProvider::SkinCommand(TMessage& Message, const TMessageHookChain::TNext& Next) {
  if (!IsOwnSkinCommand(Handle(), Message)) return false;
  const bool OurManager = ManagerOf(Message) == FCommonData.SkinManager();
  switch (SkinCommandCode(Message.WParam)) {
    case SKC_QUERY_PROVIDER:
      Message.Result = reinterpret_cast<LRESULT>(this);
      return true;
    case SKC_SKIN_LOADED:
      Next(Message);
      if (OurManager) {
        FButtons.KillAnimations();
        ClearGlows();
        RefreshIndexes();
        FPainter.DropGlows();
        // Set up again once the new skin is in use.
        FPrepared = false;
        FCommonData.InvalidateCache();
        RgnChanged = true;
      }
      return true;
    case SKC_SKIN_REMOVED:
      Next(Message);
      if (OurManager) {
        ClearGlows();
        RestoreSystemFrame();
      }
      return true;
    case SKC_STOP_ANIMATIONS:
      FButtons.KillAnimations();
      ClearGlows();
      return false;
    case SKC_REPAINT:
      if (OurManager && FCommonData.Skinned(true) && !FPrepared) PrepareForm();
      // A skin without a form section has nothing to draw the frame with: the system's is back.
      if (OurManager && !FCommonData.Skinned(true)) RestoreSystemFrame();
      if (OurManager) AdaptControls();
      FCommonData.InvalidateCache();
      RgnChanged = true;
      Next(Message);
      if (OurManager) UpdateBorderForm();
      return true;
    case SKC_PARENT_UPDATED:
      if (!Skinned()) return false;
      FCommonData.FUpdating = false;
      RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
      Message.Result = 0;
      return true;
    case SKC_SET_UPDATING:
      Next(Message);
      FCommonData.InvalidateCache();
      return true;
    case SKC_QUERY_UPDATING:
      // Unskinned, the form paints itself the system's way: no child waits for it.
      Message.Result = Skinned() && FCommonData.FUpdating ? 1 : 0;
      return true;
    case SKC_BG_CHANGED:
      FCommonData.InvalidateCache();
      return true;
    case SKC_PREPARE_CACHE:
      PaintAll(Metrics());
      return true;
    case SKC_MOUSE_LEAVE:
      FButtons.Hover(0);
      return false;
    case SKC_REPAINT_FRAME:
      if (Message.LParam == 1) FCommonData.InvalidateCache();
      RepaintFrame();
      return true;
    case SKC_QUERY_BG_INFO:
      if (!BackgroundQueryOf(Message)) return false;
      // Unskinned, the form has no picture to lend: the question stays unanswered, and the
      // asker lets the form paint its background into it or takes the form's colour.
      if (Skinned()) AnswerBackground(*BackgroundQueryOf(Message), Metrics());
      Message.Result = 0;
      return true;
    case SKC_QUERY_CLIENT_OFFSET: {
      if (!Skinned()) return false;
      const TPoint Offset = ClientOffset(Metrics());
      Message.Result = MAKELRESULT(Offset.X, Offset.Y);
      return true;
    }
    case SKC_QUERY_CLIENT_LEFT: {
      if (!Skinned()) return false;
      const int Left = ClientOffset(Metrics()).X;
      Message.Result = Left != 0 ? Left : Message.LParam;
      return true;
    }
    default:
      return false;
  }
}

void TsSkinProvider::AnswerBackground(BackgroundInfo& Info, const TFrameMetrics& Metrics) {
  PaintAll(Metrics);
  const TDibSection* Picture = Cache();
  if (!Picture || FCommonData.CacheStale()) {
    Info.Kind = bkNotReady;
    return;
  }
  LendBackground(Info, *Picture, Metrics);
}

// ---- The mouse on the frame ----

TFrameHitCode TsSkinProvider::HitCodeAt(POINT Screen, const TFrameMetrics& Metrics) const {
  if (UseExtBorders()) return Ex_WMNCHitTest(Screen, Metrics);
  return CalcHitCode(FrameForm(Metrics), FItems, WindowPoint(Metrics, {Screen.x, Screen.y}));
}

void TsSkinProvider::WMNCHitTest(TMessage& Message, const TMessageHookChain::TNext& Next) {
  if (!FPrepared) LoadInit();
  const TFrameMetrics M = Metrics();
  // With a border window the form's region is its client area: the frame is not its own.
  if (M.CaptionHeight == 0 || UseExtBorders()) return Next(Message);
  UpdateItems(M);
  const POINT Screen{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
  const TFrameHitCode Code = HitCodeAt(Screen, M);
  const bool OnButton = FindCaptionButton(FItems, WindowPoint(M, {Screen.x, Screen.y})) >= 0;
  // Only the painted elements answer for themselves; the rest is the system's.
  if (Code == hcSysMenu || OnButton) {
    Message.Result = Code;
    return;
  }
  Next(Message);
}

void TsSkinProvider::WMNCLButtonDown(TMessage& Message, const TMessageHookChain::TNext& Next) {
  switch (Message.WParam) {
    case HTSYSMENU: {
      Message.Result = 0;
      FButtons.Cancel();
      const TFrameMetrics M = Metrics();
      DropSysMenu(M.Window.Left + M.BorderWidth,
                  M.Window.Top + 2 * M.BorderWidth + FItems.FIconRect.Height());
      return;
    }
    case HTCLOSE:
    case HTMAXBUTTON:
    case HTMINBUTTON:
    case HTHELP:
      Message.Result = 0;
      FButtons.Press(static_cast<int>(Message.WParam), ButtonLooks());
      return;
    case HTCAPTION:
      if (IsZoomed(Handle()) && HasBorderWindow()) {
        Message.Result = 0;
        FBorderForm->DragMaximized({GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
        return;
      }
      FAnimator.DragCaption(Message, Next);
      return;
    default:
      // Moving by the caption, sizing by the border: the system's.
      Next(Message);
  }
}

void TsSkinProvider::ButtonReleased(TFrameHitCode Code) {
  const int Released = FButtons.Release(Code);
  const HWND Window = Handle();
  // The form may close, or change its size and state, here: nothing of it is used afterwards.
  switch (Released) {
    case cbClose:
      SendMessageW(Window, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case cbMin:
      SendMessageW(Window, WM_SYSCOMMAND, IsIconic(Window) ? SC_RESTORE : SC_MINIMIZE, 0);
      break;
    case cbMax:
      SendMessageW(Window, WM_SYSCOMMAND, IsZoomed(Window) ? SC_RESTORE : SC_MAXIMIZE, 0);
      break;
    case cbHelp:
      SendMessageW(Window, WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
      break;
    default:
      break;
  }
}

void TsSkinProvider::RepaintButtonsInFrame() {
  FCommonData.InvalidateCache();
  RepaintFrame();
}

// ---- Form animations ----

bool TsSkinProvider::IsMainForm() const { return Application && Application->MainForm() == FForm; }

const TsSkinManager* TsSkinProvider::AnimatingManager() const {
  return Skinned() ? FCommonData.SkinManager() : nullptr;
}

void TsSkinProvider::StopButtonFades() {
  FButtons.KillAnimations();
  ClearGlows();
}

bool TsSkinProvider::FreezeForSkinChange(const TsSkinManager& Manager) {
  const HWND Window = Handle();
  if (FFrozenBy || &Manager != FCommonData.SkinManager() || !Window || !IsWindowVisible(Window) ||
      IsIconic(Window) || (StyleOf(Window) & WS_CHILD) != 0)
    return false;
  SendMessageW(Window, WM_SETREDRAW, FALSE, 0);
  FFrozenBy = &Manager;
  return true;
}

bool TsSkinProvider::Unfreeze() {
  if (!FFrozenBy) return false;
  FFrozenBy = nullptr;
  if (const HWND Window = Handle()) SendMessageW(Window, WM_SETREDRAW, TRUE, 0);
  return true;
}

void TsSkinProvider::EndSkinChange(const TsSkinManager& Manager, bool Animate) {
  if (FFrozenBy != &Manager || !Unfreeze()) return;
  const HWND Window = Handle();
  RgnChanged = true;
  // A form that keeps its own frame takes its new region before its new picture is taken;
  // one whose frame a border window is to carry keeps the old region, and with it the old
  // frame, until the new look has faded in.
  if (Skinned() && !UseExtBorders()) UpdateRegion();
  if (Animate && FAnimator.Allowed()) {
    FAnimator.FadeInNewSkin();
  } else {
    RedrawWhole(Window);
    TakeNewFrame();
  }
}

void TsSkinProvider::TakeNewFrame() {
  if (RgnChanged && Skinned()) UpdateRegion();
  UpdateBorderForm();
}

std::optional<TDibSection> TsSkinProvider::NewBorderPicture(const TDibSection& Form, POINT& Origin) {
  if (!UseExtBorders()) return std::nullopt;
  // The new frame and shadow with the form's new client area in them, where the border
  // window stands.
  const HWND Window = Handle();
  const TFrameMetrics M = Metrics();
  const TBorderGeometry Geometry = ExBorderGeometry(M);
  std::optional<TDibSection> Whole = TDibSection::Make(Geometry.PictureWidth, Geometry.PictureHeight);
  if (!Whole) return std::nullopt;
  PaintBorderPicture(*Whole, Geometry);
  POINT Client{0, 0};
  ClientToScreen(Window, &Client);
  const TPoint At = WindowPoint(M, {Client.x, Client.y});
  CopyPixelRect(Whole->Pixels(), Geometry.ClientOrigin, Form.Pixels(),
                TRect{At.X, At.Y, At.X + M.ClientWidth, At.Y + M.ClientHeight});
  const TPoint Pos = BorderWindowPos(Geometry, {M.Window.Left, M.Window.Top});
  Origin = {Pos.X, Pos.Y};
  return Whole;
}

// ---- Extended borders ----

bool TsSkinProvider::UseExtBorders() const {
  const TsSkinManager* Manager = FCommonData.SkinManager();
  const HWND Window = Handle();
  if (!AllowExtBorders || !Window || !Manager || !Manager->ExtendedBorders() || !LayeredWindowsSupported() ||
      !Skinned())
    return false;
  const LONG_PTR Style = StyleOf(Window);
  return (Style & WS_CHILD) == 0 && (Style & (WS_BORDER | WS_THICKFRAME)) != 0;
}

void TsSkinProvider::UpdateBorderForm(bool Redraw) {
  // A frozen form is not visible to the system; its border window keeps the old look.
  if (FFrozenBy) return;
  if (!UseExtBorders()) return FreeBorderForm();
  if (!FBorderForm) {
    FBorderForm = std::make_unique<TacBorderForm>(static_cast<TBorderHost&>(*this));
    // The overlays and the region were made for the form's own frame.
    FButtons.KillAnimations();
    FCommonData.InvalidateCache();
    UpdateRegion();
  }
  const HWND Before = FBorderForm->Handle();
  FBorderForm->UpdateExBordersPos(Redraw);
  if (FBorderForm->Handle() != Before) FButtons.KillAnimations();
}

void TsSkinProvider::FreeBorderForm() {
  if (!FBorderForm) return;
  FButtons.KillAnimations();
  FBorderForm.reset();
  FCommonData.InvalidateCache();
  RgnChanged = true;
  if (FPrepared && Skinned()) {
    UpdateRegion();
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

TBorderGeometry TsSkinProvider::ExBorderGeometry(const TFrameMetrics& Metrics) const {
  return CalcBorderGeometry(BorderGeometryInputOf(Metrics, FCommonData.SkinManager()->Store()));
}

TBorderHitInput TsSkinProvider::ExHitInput(const TBorderGeometry& Geometry, const TFrameMetrics& Metrics,
                                           TBorderButtons& Buttons) const {
  return BorderHitInputOf(Geometry, Metrics, FCommonData.SkinManager()->Store(), FBorderItems, ButtonLooks(),
                          Buttons);
}

TFrameHitCode TsSkinProvider::Ex_WMNCHitTest(POINT Screen) const { return Ex_WMNCHitTest(Screen, Metrics()); }

TFrameHitCode TsSkinProvider::Ex_WMNCHitTest(POINT Screen, const TFrameMetrics& Metrics) const {
  return BorderCodeAt(Screen, Metrics, ::BorderHitCode);
}

TFrameHitCode TsSkinProvider::BorderWindowHitTest(POINT Screen) const {
  return BorderCodeAt(Screen, Metrics(), ::BorderWindowHitTest);
}

TFrameHitCode TsSkinProvider::BorderCodeAt(POINT Screen, const TFrameMetrics& Metrics,
                                           TFrameHitCode (*HitTest)(const TBorderHitInput&, TPoint)) const {
  const TBorderGeometry G = ExBorderGeometry(Metrics);
  const TPoint At = BorderWindowPos(G, {Metrics.Window.Left, Metrics.Window.Top});
  TBorderButtons Buttons;
  return HitTest(ExHitInput(G, Metrics, Buttons),
                 {static_cast<int>(Screen.x - At.X), static_cast<int>(Screen.y - At.Y)});
}

void TsSkinProvider::PaintBorderPicture(TDibSection& Target, const TBorderGeometry& Geometry) {
  if (!Skinned()) {
    Target.Pixels().Fill(0);
    return;
  }
  const TFrameMetrics M = Metrics();
  UpdateItems(M);
  FPainter.PaintBorder(Target, FrameLook(M), Geometry, FBorderItems, M.ClientWidth, M.ClientHeight);
}
