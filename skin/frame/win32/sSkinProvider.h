// TsSkinProvider: takes over one top-level form's frame while a skin is active. It sits in
// front of the form's message handling as a message hook (the window procedure itself is
// never replaced), paints the whole window — border, title, icon, caption text, the caption
// buttons and the client background — from the skin into one cached picture, and copies
// that picture to the screen; it answers the non-client hit tests and mouse messages, lends
// its picture to the form's children, and gives the system's frame back when the skin goes.
//
// The provider routes the form's messages; its pieces live beside it, each in a file of its
// own: the form's metrics read once per message (WindowFrameMetrics, over the portable
// FrameMetrics), the painter of the frame's pictures (FramePainter), their copies to the
// screen and to the children (FramePictureCopies), the window region (FrameRegion), the
// system's frame taken and given back (SystemFrameTakeover), the caption buttons
// (CaptionButtons, over the portable CaptionButtonStates), the form's animations
// (FormAnimator), and the border window of extended borders (acBorderForm, which reaches the
// frame through BorderHost; its layout is the portable BorderFrameLayout).
//
// Sections: creation; geometry; the picture; messages.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "framework/Component.h"
#include "framework/DibSection.h"
#include "framework/MessageHookChain.h"
#include "gfx/Geometry.h"
#include "skin/frame/BorderFrameLayout.h"
#include "skin/frame/FrameHitCode.h"
#include "skin/frame/FrameItems.h"
#include "skin/frame/win32/BorderHost.h"
#include "skin/frame/win32/CaptionButtons.h"
#include "skin/frame/win32/DisabledCover.h"
#include "skin/frame/win32/FormAnimator.h"
#include "skin/frame/win32/FramePainter.h"
#include "skin/frame/win32/SystemFrameTakeover.h"
#include "skin/frame/win32/WindowFrameMetrics.h"
#include "skin/frame/win32/acBorderForm.h"
#include "skin/frame/win32/acCtrlAdapter.h"
#include "skin/render/win32/sCtrlSkinData.h"
#include "skin/store/win32/SkinChange.h"
#include "skin/store/win32/SkinCommands.h"

class TCustomForm;
class TsSkinManager;

class TsSkinProvider : public TComponent,
                       private TSkinChangeParticipant,
                       private TBorderHost,
                       private TFormAnimationHost,
                       private TCaptionButtonsHost {
 public:
  // Attaches to AForm at once; the rest of the set-up (LoadInit) runs with the first
  // non-client paint, hit test or show.
  static TsSkinProvider* CreateRT(TCustomForm* AForm);
  ~TsSkinProvider() override;

  // The form takes the skin's global colour when it is prepared.
  bool UseGlobalColor = true;
  bool FormActive = true;
  // The cover over the disabled form: its colour, and 255 minus its opacity (-1: none).
  int DisabledBlendValue = 255;
  TColor DisabledBlendColor = 0;
  // Standard controls of the form are given the skin's look where they can be.
  bool AllowSkin3rdParty = true;
  const TacCtrlAdapter* ControlAdapter() const { return Adapter ? &*Adapter : nullptr; }
  // The frame's system caption buttons; those the form does not show have no place.
  TCaptionButtons& CaptionButtons() { return FButtons; }
  // The form's frame may be carried by a border window when the manager's extended borders
  // are on.
  bool AllowExtBorders = true;
  // The border window's object while the form has extended borders; null otherwise.
  const TacBorderForm* BorderForm() const { return FBorderForm.get(); }
  // The form may show, hide and minimise animated (the manager's options decide further).
  bool AllowAnimation = true;
  // The form fades while it is dragged by its caption (the manager's options decide further).
  bool AllowBlendOnMoving = true;
  // Sees every step of this form's show, minimise, skin-change and moving animations.
  TAnimationObserver OnAnimationFrame;
  // The minimise and restore animation, once the form has been minimised animated.
  const TacMinTimer* FormTimer() const { return FAnimator.MinimizeTimer(); }
  // The fade of a caption drag while it runs.
  const TacMoveTimer* MoveTimer() const { return FAnimator.MoveTimer(); }

  // ---- Geometry: the form's window as the system sizes it now
  TFrameMetrics Metrics() const { return FrameMetricsOf(Handle()); }

  // ---- Extended borders (border window coordinates are the picture's)
  // The border window's geometry for the form as it is now.
  TBorderGeometry ExBorderGeometry() const { return ExBorderGeometry(Metrics()); }
  // The code of a screen point over the border window.
  TFrameHitCode Ex_WMNCHitTest(POINT Screen) const;

  // The skin is in use on this form.
  bool Skinned() const;

  // Opens the form's system menu at (X, Y), screen coordinates.
  void DropSysMenu(int X, int Y);

 private:
  explicit TsSkinProvider(TCustomForm* AForm);

  TCustomForm* const FForm;
  TsScrollWndData FCommonData;
  TSkinnedFormRegistration FRegistration;
  TMessageHook FHook;
  TFrameItems FItems;
  int FTitleSkinIndex = -1;
  int FCaptionSkinIndex = -1;
  TFramePainter FPainter;
  TCaptionButtons FButtons{static_cast<TCaptionButtonsHost&>(*this)};
  bool RightPressed = false;
  bool RgnChanged = true;
  bool RgnChanging = false;
  // Set up for the skin in use; a new skin clears it to prepare the form again.
  bool FPrepared = false;
  // PrepareForm takes the system's frame; RestoreSystemFrame gives it back.
  TSystemFrameTakeover FSystemFrame;
  TDisabledCover LayerForm;
  std::optional<TacCtrlAdapter> Adapter;
  // After OnAnimationFrame, which it refers to.
  TFormAnimator FAnimator{*this, OnAnimationFrame};
  // The title elements in the border window's picture.
  TFrameItems FBorderItems;
  std::unique_ptr<TacBorderForm> FBorderForm;
  // The manager whose skin change froze the form (redraw off, the old look kept on the
  // screen); null while the form is not frozen.
  const TsSkinManager* FFrozenBy = nullptr;
  TSkinChangeRegistration FSkinChangeRegistration{this};

  // ---- Creation and the skin's coming and going
  void LoadInit();
  void PrepareForm();
  // Gives the form the system's frame back.
  void RestoreSystemFrame();
  // Lets the control adapter walk the form (made when missing).
  void AdaptControls();
  void RefreshIndexes();
  TFrameForm FrameForm(const TFrameMetrics& Metrics) const;
  // Lays out the title elements for the window as it is now.
  void UpdateItems(const TFrameMetrics& Metrics);
  // Which system caption buttons the form shows, with which glyph, and which can be pressed.
  TCaptionButtonLooks ButtonLooks() const;
  const TDibSection* Cache() const;

  // ---- Painting
  // Brings the cached window picture up to date (painted again only while it is stale).
  void PaintAll(const TFrameMetrics& Metrics);
  // What the frame shows now.
  TFrameLook FrameLook(const TFrameMetrics& Metrics) const;

  // ---- Extended borders
  // The conditions for a border window hold.
  bool UseExtBorders() const;
  // Makes, updates or frees the border window as the conditions say.
  void UpdateBorderForm(bool Redraw = true);
  void FreeBorderForm();
  bool HasBorderWindow() const { return FBorderForm && FBorderForm->Handle(); }
  // What the border window asks of the frame.
  HWND FormHandle() const override { return Handle(); }
  TBorderGeometry BorderGeometry() const override { return ExBorderGeometry(); }
  void PaintBorderPicture(TDibSection& Picture, const TBorderGeometry& Geometry) override;
  TFrameHitCode BorderHitCode(POINT Screen) const override { return Ex_WMNCHitTest(Screen); }
  TFrameHitCode BorderWindowHitTest(POINT Screen) const override;
  void MouseLeftFrameElements() override { FButtons.Hover(0); }
  // What the caption buttons ask of the frame.
  const TsCommonData& FrameSkinData() const override { return FCommonData; }
  HWND ButtonWindow() const override { return HasBorderWindow() ? FBorderForm->Handle() : Handle(); }
  void RepaintButtonsInFrame() override;
  TBorderGeometry ExBorderGeometry(const TFrameMetrics& Metrics) const;
  TFrameHitCode Ex_WMNCHitTest(POINT Screen, const TFrameMetrics& Metrics) const;
  // The code HitTest gives a screen point over the border window.
  TFrameHitCode BorderCodeAt(POINT Screen, const TFrameMetrics& Metrics,
                             TFrameHitCode (*HitTest)(const TBorderHitInput&, TPoint)) const;
  TBorderHitInput ExHitInput(const TBorderGeometry& Geometry, const TFrameMetrics& Metrics,
                             TBorderButtons& Buttons) const;
  // The four frame strips of the picture onto DC (the window's).
  void PaintNonClient(HDC DC, const TFrameMetrics& Metrics);
  // The client part of the picture onto DC (client coordinates), the children's own
  // rectangles left out when ClipChildren.
  void ShowClientPart(HDC DC, bool ClipChildren, const TFrameMetrics& Metrics);
  void RepaintFrame();
  void UpdateRegion();

  // ---- Messages
  void NewWndProc(TMessage& Message, const TMessageHookChain::TNext& Next);
  bool SkinnedMessage(TMessage& Message, const TMessageHookChain::TNext& Next);
  // True: consumed.
  bool SkinCommand(TMessage& Message, const TMessageHookChain::TNext& Next);
  // Passes Message on with the window's drawing switched off, so the system's default
  // handling (caption text, activation look) never paints its own frame over ours.
  void ForwardUnpainted(TMessage& Message, const TMessageHookChain::TNext& Next);
  void WMNCPaint(TMessage& Message);
  void WMEraseBkgnd(TMessage& Message, const TMessageHookChain::TNext& Next);
  void WMPaint(TMessage& Message, const TMessageHookChain::TNext& Next);
  void WMPrint(TMessage& Message);
  void WMNCHitTest(TMessage& Message, const TMessageHookChain::TNext& Next);
  void WMNCLButtonDown(TMessage& Message, const TMessageHookChain::TNext& Next);
  // A left button release over the frame element Code: the pressed button's command when
  // it is released over that button.
  void ButtonReleased(TFrameHitCode Code);
  void WMNCActivate(TMessage& Message, const TMessageHookChain::TNext& Next);
  void WMSetText(TMessage& Message, const TMessageHookChain::TNext& Next);
  void WMSize(TMessage& Message, const TMessageHookChain::TNext& Next);
  void WMGetMinMaxInfo(TMessage& Message, const TMessageHookChain::TNext& Next);
  void AnswerBackground(BackgroundInfo& Info, const TFrameMetrics& Metrics);
  // What the form's animations ask of the frame.
  const TsSkinManager* AnimatingManager() const override;
  bool FormAllowsAnimation() const override { return AllowAnimation; }
  bool FormAllowsBlendOnMoving() const override { return AllowBlendOnMoving; }
  bool IsMainForm() const override;
  TacBorderForm* BorderWindow() const override { return FBorderForm.get(); }
  std::optional<TDibSection> NewBorderPicture(const TDibSection& Form, POINT& Origin) override;
  void TakeNewFrame() override;
  void StopButtonFades() override;
  // The skin change: the form keeps its old look on the screen until its new picture has
  // faded in over it.
  bool FreezeForSkinChange(const TsSkinManager& Manager) override;
  void EndSkinChange(const TsSkinManager& Manager, bool Animate) override;
  // Redraw back on; false when the form was not frozen.
  bool Unfreeze();
  // The hit code of a point in screen coordinates.
  TFrameHitCode HitCodeAt(POINT Screen, const TFrameMetrics& Metrics) const;
  void TellChildren(int Code);
  HWND Handle() const;
};
