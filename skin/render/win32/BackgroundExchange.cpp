/*
 * Carries the background question between a skinned child and its parent. A child calls
 * AskParentBackground, which resets the record and sends SKC_QUERY_BG_INFO with a pointer to it.
 * When no handler fills Kind in, the parent window is made to paint into the target DC, or a
 * reported, own or global colour is used instead. On the parent side, AnswerBackgroundQuery
 * chooses by the transparency of the asked state: a partly see-through windowed control lends its
 * cached picture, and a fully see-through window-less one forwards the question to its own parent
 * with the offset moved. An opaque one answers with a plain colour or its picture. The cached
 * picture may be rebuilt on the way through SKC_PREPARE_CACHE, and bkNotReady is reported when it
 * still cannot be made.
 */
#include "skin/render/win32/BackgroundExchange.h"

#include <algorithm>

#include "framework/Colors.h"
#include "framework/Control.h"
#include "framework/WinControl.h"
#include "skin/render/SectionPaint.h"
#include "skin/render/win32/ControlLook.h"
#include "skin/render/win32/PictureToDC.h"
#include "skin/render/win32/sCommonData.h"
#include "skin/store/win32/SkinCommands.h"
#include "skin/store/win32/sSkinManager.h"

namespace {

// Kind goes back to bkUnanswered so the caller can tell afterwards whether any handler answered.
// Area, Offset and TargetDC stay as the asker set them, because the answerer reads them.
void ResetQuestion(BackgroundInfo& Info, bool PaintNow) {
  Info.Kind = bkUnanswered;
  Info.PaintNow = PaintNow;
  Info.ColorFrame = {};
}

// An unskinned window paints its own background and content into the asker's DC, moved so
// that the asker's origin (Info.Offset in the window) lands on the DC's origin.
void MakeWindowPaintInto(HWND Window, const BackgroundInfo& Info) {
  const HDC DC = Info.TargetDC;
  if (!Window || !DC) return;
  const int Saved = SaveDC(DC);
  POINT Old;
  OffsetViewportOrgEx(DC, -Info.Offset.X, -Info.Offset.Y, &Old);
  // The clip is set in the window's coordinates. With Offset (10,5) and Area {0,0,20,20} the clip
  // is {10,5,30,25}, which the moved viewport shows at DC {0,0,20,20}.
  const TRect Area = Info.Area.Offset(Info.Offset.X, Info.Offset.Y);
  IntersectClipRect(DC, Area.Left, Area.Top, Area.Right, Area.Bottom);
  // Erasing first puts the background under the content. The DC also goes in WM_PAINT's wParam,
  // for windows that paint into a DC given there.
  SendMessageW(Window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(DC), 0);
  SendMessageW(Window, WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
  // Restoring the saved state undoes both the viewport move and the clip, so the asker's DC is
  // left as it was given.
  RestoreDC(DC, Saved);
}

// Without a default manager this falls back to a fixed colour value rather than asking any store.
TColor GlobalColor() {
  const TsSkinManager* Manager = TsSkinManager::DefaultManager();
  return Manager ? Manager->Store().GetGlobalColor() : static_cast<TColor>(0xFF00000F);
}

// HandleAllocated is checked first, so this never asks for a handle the control has not made yet;
// callers get null and skip the window messages.
HWND WindowOf(TWinControl* Control) { return Control->HandleAllocated() ? Control->Handle() : nullptr; }

// A control that is not a windowed one keeps no picture of its own to lend.
bool HasPictureBitmap(const TsCommonData& SkinData) {
  return dynamic_cast<const TWinControl*>(SkinData.FOwnerControl) != nullptr;
}

void PrepareCache(TsCommonData& SkinData) {
  // The control builds or refreshes FCacheBmp in answer to SKC_PREPARE_CACHE. Building can fail,
  // so callers check CacheStale or FCacheBmp again afterwards.
  SendSkinCommandTo(SkinData.FOwnerControl, SKC_PREPARE_CACHE, 0);
}

void AnswerPicture(TsCommonData& SkinData, BackgroundInfo& Info) {
  Info.Kind = bkPicture;
  Info.Picture = SkinData.CachePicture();
  // Offset is zeroed because the picture is the answering control's own. A pass-through control
  // that forwards the question adds its own position later (see PassQuestionOn).
  Info.Offset = {};
}

void AnswerColor(BackgroundInfo& Info, TColor Color) {
  Info.Kind = bkColor;
  Info.Color = Color;
  Info.Offset = {};
}

// The picture under the asker (its origin at Info.Offset) copied to Area of the target DC.
void PaintPictureNow(const TsCommonData& SkinData, BackgroundInfo& Info) {
  // The asker's Offset is read from the question, not zeroed. With Offset (30,12) and a 40x20
  // Area, Source is {30,12,70,32}, copied to Area's top-left corner.
  const TRect Source{Info.Offset.X, Info.Offset.Y, Info.Offset.X + Info.Area.Width(),
                     Info.Offset.Y + Info.Area.Height()};
  CopyPictureToDC(Info.TargetDC, Info.Area.Left, Info.Area.Top, SkinData.CachePicture(), Source);
  Info.Kind = bkPicture;
}


// A see-through control without a picture of its own (a window-less one) hands its
// parent's answer on, moved by its own position in that parent.
void PassQuestionOn(TsCommonData& SkinData, BackgroundInfo& Info) {
  const TControl* Control = SkinData.FOwnerControl;
  TWinControl* Parent = Control->Parent();
  // With no parent there is nobody to forward to, so the global colour is the answer.
  if (!Parent) return AnswerColor(Info, GlobalColor());
  // PaintNow is passed through, so a painting asker still gets painted by whoever finally answers.
  AskParentBackground(Info, Parent, Info.PaintNow);
  // Without a picture in the answer there is nothing to move; a colour looks the same at any
  // position.
  if (Info.Picture.Empty()) return;
  // The answer's picture belongs to the parent. For a control at (15,8) in it, Offset grows by
  // (15,8), so the asker reads that much further into the parent's picture.
  Info.Offset = {Info.Offset.X + Control->Left(), Info.Offset.Y + Control->Top()};
  // Only left and top of ColorFrame move, in the opposite direction: a left border of 3 under a
  // control at x 15 becomes -12. Right and bottom stay as they are.
  Info.ColorFrame.Left -= Control->Left();
  Info.ColorFrame.Top -= Control->Top();
}

// True when the state draws nothing but its colour: no gradient or image share, no corner images
// (indexes below 0), and no children's outer effects to carry.
bool IsPlainSection(const TsCommonData& SkinData, const TsGenState& Props) {
  const TsGeneralData& Section = *SkinData.Section();
  // A windowed control's children paint their outer effects into its picture.
  const bool OuterEffects = HasPictureBitmap(SkinData) && SkinData.OuterEffectsOn();
  return Props.GradientPercent < 1 && Props.ImagePercent < 1 && Section.ImgTL < 0 && Section.ImgTR < 0 &&
         Section.ImgBL < 0 && Section.ImgBR < 0 && !OuterEffects;
}

void AnswerOpaque(TsCommonData& SkinData, BackgroundInfo& Info, const TsGenState& Props, int State) {
  const TsSkinStore& Store = SkinData.SkinManager()->Store();
  // A plain section answers with its colour, so the child needs no picture from it.
  if (IsPlainSection(SkinData, Props)) {
    AnswerColor(Info, ControlColorOf(SkinData, State));
    // The answer stays bkColor. ColorFrame and Picture are extras that tell the child where it
    // must read border pixels from the picture instead.
    if (const TsMaskData* Border = Store.Mask(SkinData.BorderIndex)) {
      if ((Border->DrawMode & 2) == 0) {
        // The border's pixels differ from the colour: the child takes them from the picture.
        Info.ColorFrame = {Border->WL, Border->WT, Border->WR, Border->WB};
        Info.Picture = SkinData.CachePicture();
      }
    }
    return;
  }
  Info.Color = GlobalColor();
  const TControl* Control = SkinData.FOwnerControl;
  const std::optional<TDibSection>& Picture = SkinData.FCacheBmp;
  // The picture is rebuilt when it is marked stale, missing, or not the control's current size.
  // For example, a 100x30 picture for a control resized to 120x30 is dropped.
  if (SkinData.CacheStale() || !Picture || Picture->Width() != Control->Width() ||
      Picture->Height() != Control->Height()) {
    SkinData.InvalidateCache();
    // Resetting before the prepare means a failed build leaves FCacheBmp empty, which the check
    // just after detects.
    SkinData.FCacheBmp.reset();
    PrepareCache(SkinData);
    if (!SkinData.FCacheBmp) {
      // The asker must try later; PaintSectionOverParent, for one, paints nothing on bkNotReady.
      Info.Kind = bkNotReady;
      return;
    }
  }
  AnswerPicture(SkinData, Info);
}

}  // namespace

TColor ControlColorOf(const TsCommonData& SkinData, int State) {
  const TControl* Control = SkinData.FOwnerControl;
  const TColor Own = static_cast<TColor>(ColorToRGB(Control->Color()));
  // ControlColor gets the section look, the state and the control's RGB colour. The lambda
  // supplies the colour behind the control whenever ControlColor needs it.
  return ControlColor(SectionLookOf(SkinData), State, Own, [Control](bool AskAnyParent) {
    TWinControl* Parent = Control->Parent();
    // A control with no parent uses its own colour for what lies behind it.
    if (!Parent) return static_cast<TColor>(ColorToRGB(Control->Color()));
    const HWND ParentWindow = WindowOf(Parent);
    // A skinned parent (or any parent when AskAnyParent is set) is asked what it shows. Otherwise
    // the parent's own colour, converted to RGB, is used.
    if (AskAnyParent || (ParentWindow && IsSkinnedWindow(ParentWindow)))
      return static_cast<TColor>(SendSkinCommandTo(Parent, SKC_QUERY_BG_COLOR, 0));
    return static_cast<TColor>(ColorToRGB(Parent->Color()));
  });
}

// The result is true on every path; Kind tells the caller what happened.
bool AskParentBackground(BackgroundInfo& Info, TWinControl* Parent, bool PaintNow) {
  ResetQuestion(Info, PaintNow);
  // With no parent, Kind stays bkUnanswered.
  if (!Parent) return true;
  SendSkinCommandTo(Parent, SKC_QUERY_BG_INFO, PackBackgroundQuery(Info));
  // A skinned parent's hook fills Info through the pointer packed into the message. A Kind still
  // at bkUnanswered means no handler took the question.
  if (Info.Kind != bkUnanswered) return true;
  if (PaintNow) {
    MakeWindowPaintInto(WindowOf(Parent), Info);
    return true;
  }
  // A reply of 0 is treated as no reply, and the parent's own colour is used. Neither value is
  // converted to RGB here; BackgroundToCacheInfo does that later.
  const auto Reported = static_cast<TColor>(SendSkinCommandTo(Parent, SKC_QUERY_BG_COLOR, 0));
  Info.Kind = bkColor;
  Info.Color = Reported != 0 ? Reported : Parent->Color();
  return true;
}

// Follows the same steps for a bare window, and a null window is handled too. With PaintNow,
// MakeWindowPaintInto returns at once; without it, the global colour is used.
bool AskParentBackground(BackgroundInfo& Info, HWND Parent, bool PaintNow) {
  ResetQuestion(Info, PaintNow);
  if (Parent) SendSkinCommand(Parent, SKC_QUERY_BG_INFO, PackBackgroundQuery(Info));
  if (Info.Kind != bkUnanswered) return true;
  if (PaintNow) {
    MakeWindowPaintInto(Parent, Info);
  } else {
    Info.Kind = bkColor;
    Info.Color = GlobalColor();
  }
  // Every unanswered case returns false, including a null window.
  return false;
}

TCacheInfo BackgroundToCacheInfo(const BackgroundInfo& Info) {
  // ColorToRGB is passed in so that system colour values in the answer are resolved before
  // painters read them.
  return BackgroundToCacheInfo(Info, [](TColor Color) { return static_cast<TColor>(ColorToRGB(Color)); });
}

void AnswerBackgroundQuery(TsCommonData& SkinData, BackgroundInfo& Info, int State) {
  // A child asking for painting always gets the picture (the colour answers below are for
  // children that paint for themselves).
  if (Info.PaintNow) {
    // Only one prepare attempt is made. The copy runs only if the picture is no longer stale, but
    // Kind is set to bkPicture whether or not the copy ran.
    if (SkinData.CacheStale()) PrepareCache(SkinData);
    if (!SkinData.CacheStale()) PaintPictureNow(SkinData, Info);
    Info.Kind = bkPicture;
    return;
  }
  // An unskinned control, or one with a custom colour, answers with its own colour, unconverted.
  if (!SkinData.Skinned() || SkinData.FCustomColor) {
    // A form's colour is its own colour here too.
    AnswerColor(Info, SkinData.FOwnerControl->Color());
    return;
  }
  const TsGeneralData& Section = *SkinData.Section();
  // The state is capped by the section's state count and kept within 0..2. With States 1 a hot ask
  // (1) reads Props[0]; with States 3 and State 5 it reads Props[2].
  const int S = std::clamp(std::min(State, Section.States - 1), 0, 2);
  const TsGenState& Props = Section.Props[static_cast<std::size_t>(S)];
  const int T = Props.Transparency;
  // A partly see-through state (1..99) needs the child to mix with this control's picture, so only
  // a picture answer fits.
  if (T > 0 && T < 100) {
    // A window-less control has no picture to lend and answers with the fixed colour clFuchsia
    // instead.
    if (!HasPictureBitmap(SkinData)) return AnswerColor(Info, clFuchsia);
    if (!SkinData.FCacheBmp) {
      if (SkinData.CacheStale()) PrepareCache(SkinData);
      if (!SkinData.FCacheBmp) {
        // FUpdating is set so the control reports itself as still updating while the asker gets
        // bkNotReady.
        SkinData.FUpdating = true;
        Info.Kind = bkNotReady;
        return;
      }
      // Once a picture exists the question is answered again from the top. This reaches
      // AnswerPicture, because FCacheBmp is now set.
      return AnswerBackgroundQuery(SkinData, Info, State);
    }
    return AnswerPicture(SkinData, Info);
  }
  // A fully see-through state (100 and above) is handled next.
  if (T >= 100) {
    if (!HasPictureBitmap(SkinData)) return PassQuestionOn(SkinData, Info);
    if (SkinData.CacheStale()) PrepareCache(SkinData);
    // A windowed control whose picture could not be brought up to date answers with its
    // normal-state colour.
    if (SkinData.CacheStale()) return AnswerColor(Info, ControlColorOf(SkinData, 0));
    return AnswerPicture(SkinData, Info);
  }
  // Anything left is opaque: a transparency of 0 or below.
  AnswerOpaque(SkinData, Info, Props, S);
}
