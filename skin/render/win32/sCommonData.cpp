// Sections: construction and the window property; the skin and its indexes; lifecycle;
// the picture; the parent's picture (its background, corners, outer effects); colours; the
// message hook; the skin commands; sections under a part; hot tracking.
#include "skin/render/win32/sCommonData.h"

#include <algorithm>

#include "framework/Application.h"
#include "framework/Control.h"
#include "framework/Edit.h"
#include "framework/Form.h"
#include "framework/Label.h"
#include "framework/PrivateMessages.h"
#include "framework/WinControl.h"
#include "skin/render/BackgroundType.h"
#include "skin/render/ControlKinds.h"
#include "skin/render/MaskPaint.h"
#include "skin/render/OuterEffectPaint.h"
#include "skin/render/SectionPaint.h"
#include "skin/render/SeenThrough.h"
#include "skin/render/win32/BackgroundExchange.h"
#include "skin/render/win32/ControlLook.h"
#include "skin/render/win32/GraphicChildren.h"
#include "skin/render/StateSeeThrough.h"
#include "skin/store/SkinText.h"
#include "skin/store/win32/sSkinManager.h"

// ---- Construction and the window property ----

TsCommonData::TsCommonData(TControl* AOwner, int ACOC) : COC(ACOC), FOwnerControl(AOwner) {
  // WndProc reaches the owner's WindowProc directly, without going through the hook below.
  WndProc = [this](TMessage& Message) { FOwnerControl->WindowProc(Message); };
  // The hook runs CommonWndProc first, and the message goes down the chain to the control only
  // when that returns false.
  FHook = FOwnerControl->AddMessageHook([this](TMessage& Message, const TMessageHookChain::TNext& Next) {
    if (!CommonWndProc(Message)) Next(Message);
    // The window exists once its creation has been handled.
    if (Message.Msg == WM_CREATE) InitCommonProp();
    // Runs after the control has handled the message, and whether or not CommonWndProc took it.
    if (Message.Msg == WM_SKINCOMMAND) ForwardToChildren(Message);
  });
}

TsCommonData::~TsCommonData() {
  // Removing the window property first means the window no longer points at this object.
  RemoveCommonProp();
  // The glow's window and registry slot name this skin data.
  HideGlow(false);
  // -1 is the value these indexes take for "none" throughout the class.
  SkinIndex = BorderIndex = Texture = HotTexture = -1;
}

TWinControl* TsCommonData::OwnerWindowed() const { return dynamic_cast<TWinControl*>(FOwnerControl); }

HWND TsCommonData::OwnWindow() const {
  TWinControl* Windowed = OwnerWindowed();
  // Null when the owner is not windowed or its handle has not been made.
  return Windowed && Windowed->HandleAllocated() ? Windowed->Handle() : nullptr;
}

void TsCommonData::InitCommonProp() {
  const HWND Window = OwnWindow();
  // The property is already on this window, so there is nothing to do.
  if (!Window || Window == FPropertyWindow) return;
  // A property left on an earlier window, such as one whose handle was recreated, is removed
  // first.
  RemoveCommonProp();
  // FPropertyWindow is set only when SetPropW succeeds, so RemoveCommonProp removes only a
  // property this object set.
  if (SetPropW(Window, SkinStateProperty, static_cast<TSkinState*>(this))) FPropertyWindow = Window;
}

void TsCommonData::RemoveCommonProp() {
  // The property is removed only while the window exists and still points at this object, so a
  // property set there by other skin data stays.
  if (FPropertyWindow && IsWindow(FPropertyWindow) &&
      GetPropW(FPropertyWindow, SkinStateProperty) == static_cast<TSkinState*>(this))
    RemovePropW(FPropertyWindow, SkinStateProperty);
  FPropertyWindow = nullptr;
}

void TsCommonData::HideGlow(bool Animated) {
  // A GlowID below 0 means no glow is shown.
  if (GlowID >= 0 && Effects) Effects->HideGlow(*this, Animated);
}

void TsCommonData::StopFade() {
  if (Effects) Effects->StopFade(*this);
}

void TsCommonData::ForwardToChildren(const TMessage& Message) {
  TWinControl* Container = OwnerWindowed();
  // Forwarding needs the switch on, a windowed owner, and a command addressed to this control's
  // own window.
  if (!ForwardsSkinChanges || !Container || !IsOwnSkinCommand(OwnWindow(), Message)) return;
  switch (SkinCommandCode(Message.WParam)) {
    case SKC_SKIN_LOADED:
    case SKC_SKIN_REMOVED:
    case SKC_REPAINT:
      // Whatever manager sent it: the children may have another one.
      BroadcastToChildren(Container, Message);
      break;
    default:
      break;
  }
}

// ---- The skin and its indexes ----

TsSkinManager* TsCommonData::SkinManager() const {
  // The control's own manager is used, or else the default one.
  return FSkinManager ? FSkinManager : TsSkinManager::DefaultManager();
}

bool TsCommonData::Skinned(bool CheckSkinActive) const {
  const TsSkinManager* Manager = SkinManager();
  // Being skinned needs a live manager, a valid section index and an owner not being destroyed.
  // CheckSkinActive also needs the manager's skin to be active.
  if (!Manager || Manager->Destroying() || !Manager->Store().IsValidSkinIndex(SkinIndex)) return false;
  if (FOwnerControl->Destroying()) return false;
  return !CheckSkinActive || Manager->SkinActive();
}

void TsCommonData::SetSkinSection(const std::string& Value) {
  // The stored name is upper case and compared with the new text as given.
  if (Value == FSkinSection) return;
  HideGlow(false);
  // 'panel' after 'PANEL' does not compare equal, so it runs again and stores 'PANEL' once more.
  FSkinSection = UpperCaseAscii(Value);
  UpdateIndexes(true);
  // While loading, unparented or being destroyed, only the indexes change; Loaded sets things up
  // later.
  if (!FOwnerControl->Parent() || Loading || FOwnerControl->Loading() || FOwnerControl->Destroying()) return;
  if (OwnerWindowed()) {
    // A windowed control drops its picture and has its frame recalculated, since the new section
    // may bring another border.
    FCacheBmp.reset();
    ReframeWindow();
  }
  // During an update only the colours are refreshed; no repaint command is sent.
  if (FUpdating) {
    UpdateControlColors();
    return;
  }
  const TsSkinManager* Manager = SkinManager();
  // A valid index gets SKC_REPAINT; otherwise SKC_SKIN_REMOVED, so the control returns to
  // unskinned colours. Both carry this manager, which FromOurManager checks.
  const int Code = Manager && Manager->Store().IsValidSkinIndex(SkinIndex) ? SKC_REPAINT : SKC_SKIN_REMOVED;
  SendSkinCommandTo(FOwnerControl, Code, PackManager(Manager));
}

void TsCommonData::UpdateIndexes(bool UpdateMain) {
  // The cache is invalidated first, since any index may change below.
  InvalidateCache();
  const TsSkinManager* Manager = SkinManager();
  // Active needs the manager to be active and its store to hold at least one section.
  const bool Active = Manager && Manager->Active() && !Manager->Store().gd().empty();
  if (UpdateMain) {
    if (!Active) {
      SkinIndex = -1;
    } else if (!FSkinSection.empty()) {
      SkinIndex = Manager->Store().GetSkinIndex(FSkinSection);
    } else {
      // SKC_QUERY_DEFAULT_SECTION replies with index + 1, and 0 for none, so subtracting 1 gives
      // -1 for none.
      SkinIndex = static_cast<int>(PerformSkinCommand(FOwnerControl, SKC_QUERY_DEFAULT_SECTION, 0)) - 1;
    }
  }
  // BGType is reset so no earlier value stays when there is no section.
  BGType = 0;
  const TsGeneralData* Section = Active ? Manager->Store().Section(SkinIndex) : nullptr;
  if (!Section) {
    BorderIndex = Texture = HotTexture = -1;
    return;
  }
  const TsSkinStore& Store = Manager->Store();
  BorderIndex = Store.GetMaskIndex(SkinIndex, "BORDERSMASK");
  Texture = Store.GetTextureIndex(SkinIndex, "PATTERN");
  HotTexture = Store.GetTextureIndex(SkinIndex, "HOTPATTERN");
  const TsGenState& Normal = Section->Props[0];
  const int GradientKind =
      Normal.GradientPercent > 0 && !Normal.GradientArray.empty() ? (Normal.GradientArray[0].Mode & GradientKindMask) : -1;
  const TsMaskData* Pattern = Store.Mask(Texture);
  // The fill mode is the texture's draw mode when the normal state has an image share and the
  // texture exists; otherwise it is -1.
  const int FillMode = Normal.ImagePercent > 0 && Pattern ? Pattern->DrawMode : -1;
  BGType = BackgroundType(GradientKind, FillMode);
}

void TsCommonData::ResolveSection() {
  // An explicit name is kept. AskControl leaves the name empty, so UpdateIndexes asks the control
  // for its default section; ClassName uses the owner's class name in upper case.
  if (FSkinSection.empty()) {
    switch (SectionSourceOf(COC)) {
      case TSectionSource::Named:
        FSkinSection = NamedSectionOf(COC);
        break;
      case TSectionSource::AskControl:
        break;
      case TSectionSource::ClassName:
        FSkinSection = UpperCaseAscii(OwnerClassName);
        break;
    }
  }
  UpdateIndexes(true);
}

int TsCommonData::HotState() const {
  const HWND Window = OwnWindow();
  THotInputs In;
  In.HasControl = true;
  In.Loading = FOwnerControl->Loading();
  In.Enabled = FOwnerControl->Enabled();
  In.Focused = FFocused;
  // The window's real Win32 focus is read alongside the FFocused flag.
  In.WindowFocused = Window && GetFocus() == Window;
  In.IsPanel = COC == cocPanel;
  In.MouseAbove = FMouseAbove;
  In.NoMouseHover = SkinManager() && SkinManager()->Options.NoMouseHover;
  In.Code = COC;
  return ::HotState(In);
}

void TsCommonData::SetSectionFromList(std::initializer_list<std::string_view> Names) {
  const TsSkinManager* Manager = SkinManager();
  // Names are tried in order and the first one the store knows wins; if none is known, the index
  // stays -1. UpdateMain is false, so FSkinSection is not resolved over it.
  SkinIndex = -1;
  if (Manager)
    for (const std::string_view Name : Names)
      if ((SkinIndex = Manager->Store().GetSkinIndex(Name)) >= 0) break;
  UpdateIndexes(false);
}

// ---- Lifecycle ----

void TsCommonData::Loaded(bool UpdateColors) {
  // Loading is cleared first because Invalidate, SetSkinSection and the like skip their work while
  // it is set.
  Loading = false;
  ResolveSection();
  if (Skinned() && FOwnerControl->Parent() && !FOwnerControl->Loading()) {
    AnnounceToParentForm();
    if (UpdateColors) ApplySectionColors(false);
  }
  // The property is set whether or not the control is skinned, once a handle exists.
  InitCommonProp();
}

namespace {

// The form at the top of Control's chain of parents; null when there is none.
TCustomForm* ParentFormOf(const TControl* Control) {
  TCustomForm* Form = nullptr;
  // The last form met while walking up is kept, so a form inside a form yields the outermost one.
  for (TWinControl* Parent = Control->Parent(); Parent; Parent = Parent->Parent())
    if (auto* AsForm = dynamic_cast<TCustomForm*>(Parent)) Form = AsForm;
  return Form;
}

}  // namespace

void TsCommonData::AnnounceToParentForm() {
  if (!OwnerWindowed() || !FOwnerControl->Parent() || FOwnerControl->Loading() || !Skinned()) return;
  TCustomForm* Form = ParentFormOf(FOwnerControl);
  // SKC_ADD_CONTROL is sent only when the form's handle exists; otherwise nothing is announced.
  if (Form && Form->HandleAllocated())
    SendSkinCommand(Form->Handle(), SKC_ADD_CONTROL, PackControl(FOwnerControl));
}

void TsCommonData::BeginUpdate() {
  // Updates nest. Two BeginUpdate calls need two EndUpdate calls before FUpdating clears.
  ++FUpdateCount;
  FUpdating = true;
  CtrlSkinState |= csInUpdate;
  PerformSkinCommand(FOwnerControl, SKC_UPDATE_BEGUN, 0);
}

void TsCommonData::EndUpdate(bool Repaint) {
  // max keeps the count at 0 on an unmatched EndUpdate. Begin, Begin, End leaves 1 and returns
  // with FUpdating still set.
  FUpdateCount = std::max(FUpdateCount - 1, 0);
  if (FUpdateCount > 0) return;
  FUpdating = false;
  CtrlSkinState &= static_cast<std::uint16_t>(~csInUpdate);
  PerformSkinCommand(FOwnerControl, SKC_UPDATE_ENDED, 0);
  if (Repaint) Invalidate(true);
}

void TsCommonData::Invalidate(bool UpdateNow) {
  if (Loading || FOwnerControl->Loading() || FOwnerControl->Destroying()) return;
  InvalidateCache();
  if (const HWND Window = OwnWindow()) {
    // A hidden window only has its cache marked stale; nothing is redrawn.
    if (IsWindowVisible(Window))
      RedrawWindow(Window, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME | (UpdateNow ? RDW_UPDATENOW : 0));
  } else if (FOwnerControl->Visible()) {
    // A non-windowed control is invalidated through the framework instead.
    FOwnerControl->Invalidate();
  }
}

bool TsCommonData::Updating() const {
  if (!SkinManager()) return false;
  if (FUpdating) return true;
  if (FOwnerControl->Destroying()) return false;
  TWinControl* Parent = FOwnerControl->Parent();
  // The parent's answer (CheckUpdating there) asks its own parent in turn, so an update anywhere
  // above counts.
  return Parent && Parent->HandleAllocated() && SendSkinCommand(Parent->Handle(), SKC_QUERY_UPDATING, 0) != 0;
}

bool TsCommonData::CheckUpdating(bool Reset) {
  // Reset drops a stale flag before asking. A true answer sets FUpdating again, so later calls
  // return at once.
  if (Reset) FUpdating = false;
  if (!Updating()) return false;
  FUpdating = true;
  return true;
}

bool TsCommonData::RepaintIfMoved() const {
  // An unskinned or disabled control always counts as needing a repaint when moved.
  if (!Skinned() || !FOwnerControl->Enabled()) return true;
  TWinControl* Parent = FOwnerControl->Parent();
  // A skinned control counts only when its normal state is see-through and its parent answers
  // SKC_QUERY_CONTAINER, since what shows through then depends on position.
  if (Section()->Props[0].Transparency > 0 && Parent && Parent->HandleAllocated())
    return SendSkinCommand(Parent->Handle(), SKC_QUERY_CONTAINER, 0) != 0;
  return false;
}

void TsCommonData::ReframeWindow() {
  // Only the frame is recalculated; position, size, z-order and activation stay as they are.
  if (const HWND Window = OwnWindow())
    SetWindowPos(Window, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TsCommonData::PassToChildren(int Code, WORD Argument, LPARAM LParam) {
  TWinControl* Windowed = OwnerWindowed();
  if (!Windowed) return;
  // Indexes: a receiver may add or remove children.
  for (std::size_t I = 0; I < Windowed->Controls().size(); ++I)
    if (TControl* Child = Windowed->Controls()[I]; !Child->Destroying())
      SendSkinCommandTo(Child, Code, LParam, Argument);
}

// ---- The picture ----

void TsCommonData::PrepareCacheBitmap() {
  // Negative sizes count as 0.
  const int Width = std::max(FOwnerControl->Width(), 0);
  const int Height = std::max(FOwnerControl->Height(), 0);
  // A picture of the right size is kept as it is.
  if (FCacheBmp && FCacheBmp->Width() == Width && FCacheBmp->Height() == Height) return;
  FCacheBmp.reset();
  // If Make fails, FCacheBmp stays empty.
  if (auto Made = TDibSection::Make(Width, Height)) FCacheBmp.emplace(std::move(*Made));
}

bool TsCommonData::PictureOutOfDate() {
  // A missing picture counts as out of date without any attempt to build one.
  if (!FCacheBmp) return true;
  // A stale picture gets one rebuild through SKC_PREPARE_CACHE, and is then checked again, size
  // included.
  if (CacheStale()) PerformSkinCommand(FOwnerControl, SKC_PREPARE_CACHE, 0);
  return CacheStale() || !FCacheBmp || FCacheBmp->Width() != FOwnerControl->Width() ||
         FCacheBmp->Height() != FOwnerControl->Height();
}

int TsCommonData::MaxBorderWidth() const {
  const TsSkinManager* Manager = SkinManager();
  const TsMaskData* Border = Manager ? Manager->Store().Mask(BorderIndex) : nullptr;
  return Border ? ::MaxBorderWidth(*Border) : 0;
}

// ---- The parent's picture ----

TCacheInfo TsCommonData::ParentCacheInfo() const {
  // An unskinned control gives only a fill colour: its own normal-state colour.
  if (!Skinned()) {
    TCacheInfo Plain;
    Plain.FillColor = ControlColorOf(*this, 0);
    return Plain;
  }
  BackgroundInfo Info;
  // The framework parent is asked first; without one, the raw parent window of the control's own
  // window is asked.
  if (TWinControl* Parent = FOwnerControl->Parent()) {
    AskParentBackground(Info, Parent, false);
  } else {
    const HWND Window = OwnWindow();
    AskParentBackground(Info, Window ? GetParent(Window) : nullptr, false);
  }
  // A parent still making its picture: no information yet.
  if (Info.Kind == bkNotReady) return TCacheInfo{};
  return BackgroundToCacheInfo(Info);
}

void TsCommonData::ApplyEffectsAndCorners(TBitmapView Bitmap, int State) {
  // Colour effects run before the corners are redrawn, so the parent's pixels put into the corners
  // are not recoloured.
  ApplyColorEffects(Bitmap, SectionLookOf(*this));
  RefreshCorners(State, bcAllCorners);
}

void TsCommonData::RefreshCorners(int State, int Corners) {
  // Corners need a picture, a skin and a border mask.
  if (!FCacheBmp || !Skinned()) return;
  const TsSkinStore& Store = SkinManager()->Store();
  const TsMaskData* Mask = Store.Mask(BorderIndex);
  if (!Mask) return;
  TCacheInfo Parent = ParentCacheInfo();
  // The picture's origin lies at the control's position in the parent's.
  Parent.X += FOwnerControl->Left();
  Parent.Y += FOwnerControl->Top();
  const TsMaskData Border = BorderForCornerRefresh(*Mask);
  const TBitmapView Picture = FCacheBmp->Pixels();
  PaintBorderCorners(Picture, BitmapRect(Picture), Parent, State, Border, Store.MasterBitmap().View(), Corners);
}

bool TsCommonData::OuterEffectsOn() const {
  const TsSkinManager* Manager = SkinManager();
  // Outer effects need both the control's ovAlways setting and the manager's permission.
  return FOuterEffects.Visibility() == TacOuterVisibility::ovAlways && Manager && Manager->Effects.AllowOuterEffects;
}

void TsCommonData::InvalidateParentBackground() {
  // Nothing is sent during an update.
  if (Updating()) return;
  TWinControl* Parent = FOwnerControl->Parent();
  const HWND ParentWindow = Parent && Parent->HandleAllocated() ? Parent->Handle()
                            : OwnWindow()                        ? GetParent(OwnWindow())
                                                                 : nullptr;
  if (!ParentWindow) return;
  // SKC_BG_CHANGED marks the parent's picture stale, then SKC_PREPARE_CACHE asks it to prepare the
  // picture again.
  SendSkinCommand(ParentWindow, SKC_BG_CHANGED, 0);
  SendSkinCommand(ParentWindow, SKC_PREPARE_CACHE, 0);
}

void TsCommonData::PaintOuterEffects(TWinControl* Container, TPoint Offset) {
  // The container lends its picture, with Offset, to each shown child, which paints its outer
  // effect onto it.
  if (!Container || !FCacheBmp || !Skinned() || !SkinManager()->Effects.AllowOuterEffects) return;
  BackgroundInfo Info;
  Info.Picture = CachePicture();
  Info.Offset = Offset;
  Info.Kind = bkPicture;
  for (std::size_t I = 0; I < Container->Controls().size(); ++I) {
    TControl* Child = Container->Controls()[I];
    auto* Windowed = dynamic_cast<TWinControl*>(Child);
    // A windowed child must have a visible window; other children need only Visible.
    const bool Showing = Windowed ? Windowed->HandleAllocated() && IsWindowVisible(Windowed->Handle()) : Child->Visible();
    if (Child->Visible() && Showing)
      SendSkinCommandTo(Child, SKC_PAINT_OUTER_EFFECT, PackOuterEffectTarget(Info));
  }
}

void TsCommonData::PaintOuterEffect(const BackgroundInfo& Info, bool RestoreFirst) {
  // Painting needs a skin, the ovAlways setting and a lent picture.
  if (!Skinned() || FOuterEffects.Visibility() != TacOuterVisibility::ovAlways || Info.Picture.Empty()) return;
  const TsSkinStore& Store = SkinManager()->Store();
  // A section without an outer effect, or whose mask is missing, paints nothing.
  const std::optional<TOuterEffectLook> Look = OuterEffectOf(*Section(), Store.oe());
  const TsMaskData* Mask = Look ? Store.Mask(Look->Mask) : nullptr;
  if (!Mask) return;
  RECT Bounds{};
  // The bounds come through the owner's own command handling, which reports BoundsRect.
  SendSkinCommandTo(FOwnerControl, SKC_QUERY_BOUNDS, PackBoundsQuery(Bounds));
  const TRect Rect = OuterEffectRect({Bounds.left, Bounds.top, Bounds.right, Bounds.bottom}, Info.Offset, Look->Offsets);
  // The container lends its own picture, which it owns writable, for the effect.
  const TBitmapView Picture{const_cast<std::byte*>(Info.Picture.Row0), Info.Picture.Width, Info.Picture.Height,
                            Info.Picture.Stride};
  ::PaintOuterEffect(Picture, Rect, *Look, *Mask, Store.MasterBitmap().View(), RestoreFirst, FOuterCache);
}

// ---- Colours ----

const TsGeneralData* TsCommonData::Section() const {
  // Null whenever the control is not skinned.
  return Skinned() ? SkinManager()->Store().Section(SkinIndex) : nullptr;
}

bool TsCommonData::SeeThroughBothStates() const {
  const TsGeneralData* S = Section();
  // True only when both normal and hot (Props[0] and Props[1]) are 100 or more; hover and focus
  // then have nothing to show.
  return S && S->Props[0].Transparency >= 100 && S->Props[1].Transparency >= 100;
}

void TsCommonData::SetCustomColor(bool Value) {
  if (Value == FCustomColor) return;
  FCustomColor = Value;
  if (FOwnerControl->Loading()) return;
  // Turning it on puts back a colour saved earlier (one that is not clNone). Otherwise, and
  // whenever it is turned off, the current colour is saved. Section colours are applied after.
  if (Value && SavedColor != clNone) FOwnerControl->SetColor(SavedColor);
  else SavedColor = FOwnerControl->Color();
  ApplySectionColors(true);
}

void TsCommonData::SetCustomFont(bool Value) {
  if (Value == FCustomFont) return;
  FCustomFont = Value;
  if (FOwnerControl->Loading()) return;
  // Works as for the colour, with the font colour.
  if (Value && SavedFontColor != clNone) FOwnerControl->Font().SetColor(SavedFontColor);
  else SavedFontColor = FOwnerControl->Font().Color();
  ApplySectionColors(true);
}

bool TsCommonData::SetStateColors(int State, bool WithEffects, bool FontToo) {
  const TsGeneralData* S = Section();
  if (!S) return false;
  // The state is clamped to 0..2 without regard to the section's state count.
  const TsGenState& Props = S->Props[static_cast<std::size_t>(std::clamp(State, 0, 2))];
  TsSectionLook Look;
  Look.Manager = &SkinManager()->Store();
  Look.SkinIndex = SkinIndex;
  Look.HueOffset = FHUEOffset;
  Look.Saturation = FSaturation;
  // Colour effects apply only when WithEffects is set.
  const auto Effect = [&](TColor Color) { return WithEffects ? EffectColor(Color, Look) : Color; };
  bool Changed = false;
  // A colour is set only when it differs, so Changed reports a real change.
  if (!FCustomColor && FOwnerControl->Color() != Effect(Props.Color)) {
    FOwnerControl->SetColor(Effect(Props.Color));
    Changed = true;
  }
  if (FontToo && !FCustomFont && FOwnerControl->Font().Color() != Effect(Props.FontColor.Color)) {
    // csSettingFontColor marks the font change as the skin's own while it happens.
    CtrlSkinState |= csSettingFontColor;
    FOwnerControl->Font().SetColor(Effect(Props.FontColor.Color));
    CtrlSkinState &= static_cast<std::uint16_t>(~csSettingFontColor);
    Changed = true;
  }
  return Changed;
}

void TsCommonData::UpdateControlColors(bool NoRedrawToggle) {
  if (!Section()) return;
  const HWND Window = OwnWindow();
  const bool Toggle = !NoRedrawToggle && Window && IsWindowVisible(Window);
  // Redraw is switched off around the colour change and back on afterwards, but only for a visible
  // window.
  if (Toggle) SendMessageW(Window, WM_SETREDRAW, FALSE, 0);
  // The colours are set without effects, unlike ApplySectionColors.
  SetStateColors(HotState(), false, true);
  if (Toggle) SendMessageW(Window, WM_SETREDRAW, TRUE, 0);
}

void TsCommonData::ApplySectionColors(bool Repaint) {
  // A windowed control without a handle gets nothing yet.
  if (OwnerWindowed() && !OwnWindow()) return;
  if (!IsColorFollowsStateKind(COC) || !Section() || SeeThroughBothStates()) return;
  // Code 10 takes its font colour only with the hover switch for edits, off in this program.
  SetStateColors(0, true, COC != 10);
  if (Repaint) Invalidate(true);
}

void TsCommonData::FollowStateColors(int State) {
  const TsGeneralData* S = Section();
  // Following state colours needs at least two states.
  if (!IsColorFollowsStateKind(COC) || !S || S->States < 2 || SeeThroughBothStates()) return;
  const bool Changed = SetStateColors(State, false, true);
  const HWND Window = OwnWindow();
  // A visible window is invalidated with its frame; erasing and children are added only when a
  // colour changed.
  if (Window && IsWindowVisible(Window))
    RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | (Changed ? RDW_ERASE | RDW_ALLCHILDREN : 0));
  else if (Changed) Invalidate(false);
}

void TsCommonData::FocusChanged(bool Focused) {
  const TWinControl* Windowed = OwnerWindowed();
  // Only skinned, tab-stop windowed controls react to focus.
  if (!Skinned() || !Windowed || !Windowed->TabStop() || SeeThroughBothStates()) return;
  InvalidateCache();
  FFocused = Focused;
  // Gaining focus shows state 1; losing it returns to state 0 only when the mouse no longer makes
  // the control hot.
  if (Focused) FollowStateColors(1);
  else if (HotState() == 0) FollowStateColors(0);
}

void TsCommonData::SkinRemovedColors() {
  // An edit goes back to window colours, except where custom. Other windowed controls reset their
  // labels' font colour.
  if (auto* Edit = dynamic_cast<TCustomEdit*>(FOwnerControl)) {
    if (!FCustomColor) Edit->SetColor(clWindow);
    if (!FCustomFont) Edit->Font().SetColor(clWindowText);
    if (const HWND Window = OwnWindow()) RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
  } else if (const TWinControl* Windowed = OwnerWindowed()) {
    for (TControl* Child : Windowed->Controls())
      if (auto* Label = dynamic_cast<TCustomLabel*>(Child)) Label->Font().SetColor(clWindowText);
  }
}

// ---- The message hook ----

bool TsCommonData::CommonWndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_SKINCOMMAND:
      // A command addressed to another window gets result 0 and is marked handled, so it stops
      // here.
      if (!IsOwnSkinCommand(OwnWindow(), Message)) {
        Message.Result = 0;
        return true;
      }
      return CommonSkinCommand(Message);
    case WM_DESTROY:
      // The property is removed while the window still exists.
      RemoveCommonProp();
      return false;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      FocusChanged(Message.Msg == WM_SETFOCUS);
      return false;
    case WM_MOVE:
      if (!Skinned()) return false;
      // Moving shifts the outer effect within the parent's picture, so the parent's background is
      // redone.
      if (OuterEffectsOn()) InvalidateParentBackground();
      if (RepaintIfMoved()) {
        InvalidateCache();
        if (const HWND Window = OwnWindow()) SendSkinMessage(Window, SkinCommandMessage(SKC_REPAINT_IF_MOVED, 0, 1));
      }
      // The glow stays where it was shown.
      HideGlow(false);
      return false;
    case WM_SIZE:
      Resized();
      return false;
    case WM_UPDATEUISTATE:
      // Returning true for a skinned control keeps the message from reaching the control.
      return Skinned();
    case WM_PARENTNOTIFY:
      if (LOWORD(Message.WParam) == WM_CREATE) AnnounceToParentForm();
      return false;
    case WM_PRINT:
      // WM_PRINT is handled here only with a DC on an unskinned windowed control, by printing its
      // graphic children.
      if (!Message.WParam || Skinned() || !OwnerWindowed()) return false;
      PrintGraphicChildren(reinterpret_cast<HDC>(Message.WParam));
      return true;
    case WM_SHOWWINDOW:
      // What a fade would blend in afterwards is a picture of before.
      StopFade();
      return false;
    case CM_VISIBLECHANGED:
      // Hiding also hides the glow.
      if (Message.WParam == 0) HideGlow(false);
      VisibleChanged(Message.WParam != 0);
      return false;
    case CM_ENABLEDCHANGED:
      // Enabling or disabling clears the hover and focus flags.
      FMouseAbove = false;
      FMouseEntered = false;
      FFocused = false;
      InvalidateCache();
      if (!FOwnerControl->Enabled()) HideGlow(false);
      return false;
    case CM_MOUSEENTER:
      MouseEntered(Message.LParam);
      return false;
    case WM_MOUSEMOVE:
      // The manager's hot tracking may have taken the mouse away before the window's own
      // tracking ended (which then sends no new enter): a move over the window again is one.
      if (!FMouseEntered && CursorStillInside()) MouseEntered(0);
      return false;
    case CM_MOUSELEAVE:
      MouseLeft();
      return false;
    default:
      return false;
  }
}

void TsCommonData::Resized() {
  if (!Skinned()) return;
  InvalidateCache();
  // The glow was made for the old size.
  if (!Effects || !Effects->FadeRunning(*this)) HideGlow(false);
  if (OuterEffectsOn()) InvalidateParentBackground();
  const TsGenState& Normal = Section()->Props[0];
  // A gradient stretches with the control: what its children show of it changes.
  if (Normal.GradientPercent > 0 && !Normal.GradientArray.empty()) PassToChildren(SKC_REPAINT_IF_MOVED, 1);
}

void TsCommonData::VisibleChanged(bool Visible) {
  const TsSkinManager* Manager = SkinManager();
  // This applies only under the opMemory optimizing priority.
  if (!Manager || Manager->Options.OptimizingPriority != TacOptimizingPriority::opMemory) return;
  if (Visible) {
    // When shown again, the updating flag is cleared.
    FUpdating = false;
    return;
  }
  // Hidden, the control keeps no picture; nor do its children.
  FCacheBmp.reset();
  PassToChildren(SKC_CLEAR_CACHE);
  InvalidateCache();
}

void TsCommonData::PrintGraphicChildren(HDC DC) {
  const HWND Window = OwnWindow();
  const bool ClientEdge = Window && (GetWindowLongW(Window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
  // The client area of a window with a client edge starts 2 pixels in.
  PaintGraphicChildren(DC, OwnerWindowed(), true, ClientEdge ? TPoint{2, 2} : TPoint{0, 0});
}

bool TsCommonData::FromOurManager(const TMessage& Message) const {
  // The sender's manager is compared with this control's effective manager, default included.
  return ManagerOf(Message) == SkinManager();
}

TColor TsCommonData::SeenColor() const {
  const TColor Own = FOwnerControl->Color();
  const TsGeneralData* S = Section();
  if (!S) return Own;
  const TsSkinManager* Manager = SkinManager();
  const TsGenState& Normal = S->Props[0];
  const int T = Normal.Transparency;
  // An opaque normal state shows its own section colour.
  if (T == 0) return Normal.Color;
  TWinControl* Parent = FOwnerControl->Parent();
  // Without a parent, the control's own colour is converted through the store.
  if (!Parent) return Manager->Store().ColorToRGB(Own);
  const HWND ParentWindow = Parent->HandleAllocated() ? Parent->Handle() : nullptr;
  if (T == 100) {
    if (ParentWindow && IsSkinnedWindow(ParentWindow))
      return static_cast<TColor>(SendSkinCommand(ParentWindow, SKC_QUERY_BG_COLOR, 0));
    // An unskinned parent gives its own colour, unconverted.
    return Parent->Color();
  }
  // Asked whether or not the parent is skinned: one that does not answer gives black.
  const TColor Behind = static_cast<TColor>(
      ParentWindow ? SendSkinCommand(ParentWindow, SKC_QUERY_BG_COLOR, 0) : SendSkinCommandTo(Parent, SKC_QUERY_BG_COLOR, 0));
  // Any transparency other than 0 and 100 mixes the colour behind with the section colour,
  // weighted by T.
  return MixSeenThrough(Behind, Normal.Color, T);
}

bool TsCommonData::CommonSkinCommand(TMessage& Message) {
  // The command word carries both a code and an argument.
  const WORD Argument = SkinCommandArgument(Message.WParam);
  switch (SkinCommandCode(Message.WParam)) {
    case SKC_SKIN_LOADED:
      if (FromOurManager(Message)) {
        StopFade();
        ResolveSection();
        FCacheBmp.reset();
      }
      break;
    case SKC_SKIN_REMOVED:
      if (FromOurManager(Message)) {
        StopFade();
        // A manager being destroyed is forgotten, so SkinManager() falls back to the default one.
        if (SkinManager() && SkinManager()->Destroying()) FSkinManager = nullptr;
        BorderIndex = SkinIndex = Texture = HotTexture = -1;
        // FUpdating stays set until a later SKC_REPAINT clears it.
        FUpdating = true;
        FCacheBmp.reset();
        SkinRemovedColors();
      }
      return false;  // left to the control too
    case SKC_REPAINT:
      if (FromOurManager(Message)) {
        StopFade();
        InvalidateCache();
        FUpdating = false;
        ApplySectionColors(true);
        if (IsReframeOnRepaintKind(COC)) ReframeWindow();
        Invalidate(false);
      }
      break;
    case SKC_PARENT_UPDATED:
      // When a parent finishes updating, a flagged control that no longer updates repaints itself.
      // The message always continues to the children.
      if (FUpdating && !CheckUpdating(true)) Invalidate(false);
      PassToChildren(SKC_PARENT_UPDATED);
      break;
    case SKC_QUERY_SKINNED:
      Message.Result = 1;
      break;
    case SKC_QUERY_UPDATING:
      // A windowed control without a custom colour also reports updating while its picture cannot
      // be made current, so children wait for it.
      Message.Result = CheckUpdating() || (OwnerWindowed() && !FCustomColor && PictureOutOfDate()) ? 1 : 0;
      break;
    case SKC_SET_UPDATING:
      FUpdating = Argument == 1;
      break;
    case SKC_QUERY_HALF_VISIBLE:
      Message.Result = HalfVisible ? 1 : 0;
      break;
    case SKC_SECTION_CHANGED:
      // The name is compared as given with the stored upper-case name.
      if (const char* Changed = ChangedSectionOf(Message); Changed && FSkinSection == Changed)
        Invalidate(false);
      break;
    case SKC_SET_SECTION:
      if (const std::string* Name = SectionToSetOf(Message)) {
        SetSkinSection(*Name);
        Message.Result = 1;
      } else {
        Message.Result = 0;
      }
      break;
    case SKC_STOP_ANIMATIONS:
      // The fade ends with its timer and pictures; the next one makes a new timer.
      AnimTimer.reset();
      break;
    case SKC_BG_CHANGED:
      InvalidateCache();
      break;
    case SKC_INVALIDATE:
      Invalidate(false);
      break;
    case SKC_QUERY_CONTAINER:
      Message.Result = 1;
      break;
    case SKC_REPAINT_IF_MOVED: {
      const bool Moved = RepaintIfMoved();
      // Argument 1 asks for a redraw without erasing. Children are told only when this control is
      // itself repainted for the move.
      if (Moved) InvalidateCache();
      if (const HWND Window = OwnWindow(); Window && Argument == 1)
        RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_NOERASE | RDW_NOINTERNALPAINT);
      if (Moved) PassToChildren(SKC_REPAINT_IF_MOVED, 1);
      break;
    }
    case SKC_QUERY_BG_COLOR:
      // The colour is returned as a 32-bit value in the result.
      Message.Result = static_cast<LRESULT>(static_cast<std::uint32_t>(SeenColor()));
      break;
    case SKC_QUERY_BG_INFO:
      if (BackgroundInfo* Info = BackgroundQueryOf(Message))
        AnswerBackgroundQuery(*this, *Info, FFocused || (FMouseAbove && !IsNoHoverGlowKind(COC)) ? 1 : 0);
      break;
    case SKC_SET_HALF_VISIBLE:
      HalfVisible = true;
      break;
    case SKC_PREPARE_CACHE:
      CachePainted();
      break;
    case SKC_QUERY_SKIN_INDEX:
      if (TacSkinIndexQuery* Query = SkinIndexQueryOf(Message)) Query->SkinIndex = SkinIndex;
      break;
    case SKC_CLEAR_CACHE:
      // Without a picture, the children's pictures are left alone too.
      if (!FCacheBmp) break;
      if (TWinControl* Windowed = OwnerWindowed())
        for (TControl* Child : Windowed->Controls())
          if (auto* WindowedChild = dynamic_cast<TWinControl*>(Child); WindowedChild && WindowedChild->HandleAllocated())
            SendSkinCommand(WindowedChild->Handle(), SKC_CLEAR_CACHE, 0);
      FCacheBmp.reset();
      InvalidateCache();
      break;
    case SKC_QUERY_SKIN_STATE:
      // The pointer returned is the TSkinState base, the same one the window property holds and
      // LeaveGraphicChildren compares with.
      Message.Result = reinterpret_cast<LRESULT>(static_cast<TSkinState*>(this));
      break;
    case SKC_SET_PRINT_DC:
      PrintDC = PrintDCOf(Message);
      if (PrintDC) CtrlSkinState |= csPrinting;
      else CtrlSkinState &= static_cast<std::uint16_t>(~csPrinting);
      break;
    case SKC_PAINT_OUTER_EFFECT:
      if (const BackgroundInfo* Target = OuterEffectTargetOf(Message))
        PaintOuterEffect(*Target, (Argument & 1) != 0);
      break;
    case SKC_FRAME_CHANGED:
      if (OwnWindow()) {
        ReframeWindow();
        PassToChildren(SKC_FRAME_CHANGED);
      }
      break;
    case SKC_QUERY_STATE_SECTION: {
      TacStateSectionQuery* Query = StateSectionQueryOf(Message);
      // Unskinned, or with no query, the command is left unhandled and goes on.
      if (!Skinned() || !Query) return false;
      Message.Result = QueryStateSection(*Query);
      break;
    }
    case SKC_QUERY_APPLICATION:
      Message.Result = reinterpret_cast<LRESULT>(Application);
      break;
    case SKC_SET_SCALE:
      ScalePercent = static_cast<int>(Message.LParam);
      // The scale is stored, passed to the children, and left to the control too.
      PassToChildren(SKC_SET_SCALE, 0, Message.LParam);
      return false;  // left to the control too
    case SKC_QUERY_SCALE:
      Message.Result = ScalePercent;
      break;
    case SKC_QUERY_BOUNDS:
      if (RECT* Bounds = BoundsQueryOf(Message)) *Bounds = FOwnerControl->BoundsRect();
      break;
    case SKC_MOUSE_ENTER:
      MouseEntered(0);
      break;
    case SKC_MOUSE_LEAVE:
      MouseLeft();
      break;
    case SKC_QUERY_DEFAULT_SECTION: {
      const std::string Name = StandardSection ? StandardSection() : std::string();
      const TsSkinManager* Manager = SkinManager();
      // The reply is index + 1 so that 0 can mean none; an unknown name (-1) gives 0.
      // UpdateIndexes subtracts the 1 again.
      Message.Result = Name.empty() || !Manager ? 0 : Manager->Store().GetSkinIndex(Name) + 1;
      break;
    }
    default:
      return false;
  }
  return true;
}

// ---- Sections under a part of the control ----

namespace {

// The blue byte of the mask pixel at the centre of State's image of a masked item.
int MaskCentreBlue(const TsSkinStore& Store, const TsMaskData& Item, int State) {
  const TBitmap32& Source = Item.Bmp ? *Item.Bmp : Store.MasterBitmap();
  const int Image = std::clamp(State, 0, std::max(Item.ImageCount - 1, 0));
  // With R at (100,50), Width 20, Height 10 and State 1, X is 100+20+10 = 130 and Y is 50+10+5 =
  // 65: the centre one image height below the image row.
  const int X = Item.R.Left + Image * Item.Width + Item.Width / 2;
  const int Y = Item.R.Top + Item.Height + Item.Height / 2;
  // A point outside the bitmap gives 0.
  if (X < 0 || Y < 0 || X >= Source.Width() || Y >= Source.Height()) return 0;
  return static_cast<int>(Source.Row(Y)[X] & 0xFF);
}

}  // namespace

LRESULT TsCommonData::QueryStateSection(TacStateSectionQuery& Query) {
  const TsGeneralData& S = *Section();
  const TsSkinStore& Store = SkinManager()->Store();
  TSeeThroughInputs In;
  In.HasParent = FOwnerControl->Parent() != nullptr;
  // The state is limited to 0..States-1, and that bound is itself kept within 0..2.
  In.State = std::clamp(Query.State, 0, std::clamp(S.States - 1, 0, 2));
  In.Transparency = S.Props[static_cast<std::size_t>(In.State)].Transparency;
  if (const TsMaskData* Border = Store.Mask(BorderIndex)) {
    In.HasBorder = true;
    In.BorderDrawMode = Border->DrawMode;
    In.BorderMasked = Border->MaskType > 0;
    if (In.BorderMasked) In.MaskCentreBlue = MaskCentreBlue(Store, *Border, In.State);
  }
  // A see-through control moves the query into its parent's coordinates and returns the parent's
  // reply.
  if (IsSeeThrough(In)) {
    OffsetRect(&Query.R, FOwnerControl->Left(), FOwnerControl->Top());
    return SendSkinCommandTo(FOwnerControl->Parent(), SKC_QUERY_STATE_SECTION, PackStateSectionQuery(Query));
  }
  // A state the section lacks returns -1 with SkinIndex -1; with States 2, State 2 is one.
  Query.SkinIndex = Query.State < S.States ? SkinIndex : -1;
  return Query.State < S.States ? 1 : -1;
}

// ---- Hot tracking ----

void TsCommonData::MouseEntered(LPARAM Named) {
  TsSkinManager* Manager = SkinManager();
  // Hover needs a skin, no earlier enter, hover allowed by the manager, and a state that is not
  // see-through in both normal and hot.
  if (!Skinned() || FMouseEntered || Manager->Options.NoMouseHover || SeeThroughBothStates()) return;
  // First: the manager, told of the new hot control below, tells this one again.
  FMouseEntered = true;
  // Named is the control the mouse came into; it is not told to leave.
  LeaveGraphicChildren(Named);
  if (!IsNoHoverKind(COC)) FMouseAbove = true;
  // The manager is told this window is now the hot control, unless it already is.
  if (const HWND Window = OwnWindow(); Window && Manager->ActiveControl() != Window)
    Manager->SetActiveControl(Window);
  // The glow is shown animated, except for kinds that do not glow on hover or glow by themselves.
  if (Effects && !IsNoHoverGlowKind(COC) && !IsSelfGlowingKind(COC)) Effects->ShowGlow(*this, true);
  InvalidateCache();
  // Hover makes these kinds hot only with the hover switch for edits; HotState knows.
  if (HotState() == 1) FollowStateColors(1);
}

void TsCommonData::LeaveGraphicChildren(LPARAM Named) {
  TWinControl* Windowed = OwnerWindowed();
  if (!Windowed) return;
  // Non-windowed children learn of the mouse only from their container, which may miss a
  // quick move out of them: the mouse is now over this control, not over them.
  for (std::size_t I = 0; I < Windowed->Controls().size(); ++I) {
    TControl* Child = Windowed->Controls()[I];
    // Windowed children, the named control and children being destroyed are skipped.
    if (dynamic_cast<TWinControl*>(Child) || reinterpret_cast<LPARAM>(Child) == Named || Child->Destroying()) continue;
    // Only skinned children answer with a state pointer; a null reply skips the child.
    const auto* State = reinterpret_cast<const TSkinState*>(SendSkinCommandTo(Child, SKC_QUERY_SKIN_STATE, 0));
    // The leave carries the child itself in LParam.
    if (State && State != this && State->FMouseAbove) Child->Perform(CM_MOUSELEAVE, 0, reinterpret_cast<LPARAM>(Child));
  }
}

bool TsCommonData::CursorStillInside() const {
  const HWND Window = OwnWindow();
  POINT Cursor;
  if (!Window || !IsWindowVisible(Window) || !GetCursorPos(&Cursor)) return false;
  RECT Area;
  GetClientRect(Window, &Area);
  const LONG Style = GetWindowLongW(Window, GWL_STYLE);
  // GetClientRect leaves out scroll bars, so their widths are added back.
  if ((Style & WS_VSCROLL) != 0) Area.right += GetSystemMetrics(SM_CXVSCROLL);
  if ((Style & WS_HSCROLL) != 0) Area.bottom += GetSystemMetrics(SM_CYHSCROLL);
  POINT Local = Cursor;
  ScreenToClient(Window, &Local);
  // Only where the window itself shows: not under another window, not over a child window.
  return PtInRect(&Area, Local) && WindowFromPoint(Cursor) == Window;
}

void TsCommonData::MouseLeft() {
  // A leave while the cursor is still over the window's own area is ignored.
  if (!FMouseEntered || CursorStillInside()) return;
  FMouseEntered = false;
  // FMouseEntered is cleared before this check, so a later enter works even when the skin is gone.
  if (!Skinned() || SkinManager()->Options.NoMouseHover) return;
  if (!IsNoHoverKind(COC)) FMouseAbove = false;
  // The glow is hidden with animation, for the same kinds that showed it.
  if (!IsNoHoverGlowKind(COC) && !IsSelfGlowingKind(COC)) HideGlow(true);
  InvalidateCache();
  if (HotState() == 0) FollowStateColors(0);
}
