#include "skin/frame/win32/acSBAnimation.h"

#include <algorithm>

#include "framework/SystemBindings.h"
#include "gfx/PixelCopy.h"
#include "gfx/Premultiply.h"
#include "skin/frame/win32/sCaptionButton.h"
#include "skin/render/MaskPaint.h"
#include "skin/render/PixelFill.h"
#include "skin/render/win32/sCommonData.h"
#include "skin/store/win32/sSkinManager.h"

namespace {

constexpr unsigned AnimationInterval = 12;

// Minimise, maximise and close glow; help and user buttons do not.
bool IsSystemButton(int HitCode) { return HitCode == HTMINBUTTON || HitCode == HTMAXBUTTON || HitCode == HTCLOSE; }

}  // namespace

TacSBAnimation::TacSBAnimation(const TsCommonData& ASkinData, HWND AFormHandle, TsCaptionButton& Button,
                               int Iterations)
    : TTimer(nullptr), SkinData(ASkinData), FormHandle(AFormHandle), PBtnData(Button) {
  const TsSkinManager* Manager = SkinData.SkinManager();
  FFade = NewCaptionButtonFade(Iterations, Manager && Manager->Effects.AllowAnimation);
  SetEnabled(false);
  SetInterval(AnimationInterval);
  SetOnTimer([this](TObject*) { OnAnimTimer(); });
}

void TacSBAnimation::StartAnimation(int NewState, bool ToUp) {
  const int First = StartCaptionButtonFade(FFade, NewState, ToUp);
  if (First < 0) return;
  UpdateForm(First);
  FollowFade();
}

void TacSBAnimation::Restart(int Iterations, bool Up) {
  const TsSkinManager* Manager = SkinData.SkinManager();
  RestartCaptionButtonFade(FFade, PBtnData.cpState, Iterations, Up, Manager && Manager->Effects.AllowAnimation);
  FollowFade();
}

void TacSBAnimation::OnAnimTimer() {
  const TCaptionButtonTick Tick = CaptionButtonFadeTick(FFade);
  if (Tick.Blend >= 0) UpdateForm(Tick.Blend);
  if (Tick.Finished) FreeOverlay();
  FollowFade();
  // Last: the form's answer may turn this animation to a fade-out.
  if (Tick.CheckMouseLeave) CheckMouseLeave();
}

void TacSBAnimation::CheckMouseLeave() {
  POINT Cursor{};
  RECT Form{};
  if (!GetCursorPos(&Cursor) || !GetWindowRect(FormHandle, &Form)) return;
  if (PBtnData.cpRect.Contains(Cursor.x - Form.left, Cursor.y - Form.top)) return;
  FFade.Enabled = false;
  FollowFade();
  SendMessageW(FormHandle, WM_MOUSELEAVE, 0, 0);
}

void TacSBAnimation::FreeOverlay() {
  AForm.reset();
  ABmp.reset();
  FPictureState = -1;
}

int TacSBAnimation::GlowMask() const {
  const TsSkinManager* Manager = SkinData.SkinManager();
  const int Kind = PBtnData.cpGlyphType;
  if (!Manager || !Manager->Effects.AllowGlowing || FFade.CurrentState != 1 || !IsSystemButton(PBtnData.cpHitCode) ||
      Kind < 0 || Kind >= GlowingGlyphCount)
    return -1;
  const TsSkinStore& Store = Manager->Store();
  if (!Store.IsValidImgIndex(Store.ConstData().TitleGlyphs[static_cast<std::size_t>(Kind)])) return -1;
  const std::vector<int>& Glows = Store.ConstData().TitleGlows[static_cast<std::size_t>(Kind)];
  return !Glows.empty() && Store.IsValidImgIndex(Glows.front()) ? Glows.front() : -1;
}

TRect TacSBAnimation::GetFormBounds() const {
  RECT Form{};
  GetWindowRect(FormHandle, &Form);
  const TRect Button = PBtnData.cpRect.Offset(Form.left, Form.top);
  const int Glow = GlowMask();
  if (Glow < 0) return Button;
  const TsSkinStore& Store = SkinData.SkinManager()->Store();
  const int Offset = Store.ConstData().GlowMargins[static_cast<std::size_t>(PBtnData.cpGlyphType)];
  if (Offset <= 0) return Button;
  const TRect& Image = Store.Mask(Glow)->R;
  return Bounds(Button.Left - Offset, Button.Top - Offset, Image.Width(), Image.Height());
}

bool TacSBAnimation::MakeImg() {
  const TsSkinManager* Manager = SkinData.SkinManager();
  if (!Manager) return false;
  const TsSkinStore& Store = Manager->Store();
  const int Glyph = Store.ConstData().TitleGlyphs[static_cast<std::size_t>(PBtnData.cpGlyphType)];
  const TRect Bounds = GetFormBounds();
  ABmp.reset();
  std::optional<TDibSection> Made = TDibSection::Make(Bounds.Width(), Bounds.Height());
  if (!Made) return false;
  ABmp.emplace(std::move(*Made));
  const TBitmapView Picture = ABmp->Pixels();
  if (const TsMaskData* Image = Store.Mask(GlowMask())) {
    // The glow image shows the whole hot button with its glow.
    CopyPixelRect(Picture, {0, 0}, Image->Bmp ? Image->Bmp->View() : Store.MasterBitmap().View(), Image->R);
  } else if (const TsMaskData* Mask = Store.Mask(Glyph)) {
    // The glyph on transparent black: its key pixels take the picture's own, see-through ones.
    TCacheInfo Behind;
    Behind.Bmp = Picture;
    Behind.Ready = true;
    const int State = std::clamp(PBtnData.cpState, 0, std::max(0, Mask->ImageCount - 1));
    PaintStateImage(Picture, {0, 0}, State, Behind, *Mask, Store.MasterBitmap().View(), 1);
  }
  // The glow stays on the frame: what would spill over its edges (the desktop above a title
  // bar, say, or a border window's shadow) is left clear. A window with a region shows no
  // more than the region's box.
  RECT Form{};
  GetWindowRect(FormHandle, &Form);
  RECT Shown{0, 0, Form.right - Form.left, Form.bottom - Form.top};
  RECT Box{};
  if (GetWindowRgnBox(FormHandle, &Box) != ERROR) IntersectRect(&Shown, &Shown, &Box);
  const TRect Inside = TRect{Shown.left, Shown.top, Shown.right, Shown.bottom}.Offset(Form.left - Bounds.Left,
                                                                                     Form.top - Bounds.Top);
  const TRect Whole = BitmapRect(Picture);
  for (const TRect& Outside : {TRect{Whole.Left, Whole.Top, Whole.Right, Inside.Top},
                               TRect{Whole.Left, Inside.Bottom, Whole.Right, Whole.Bottom},
                               TRect{Whole.Left, Whole.Top, Inside.Left, Whole.Bottom},
                               TRect{Inside.Right, Whole.Top, Whole.Right, Whole.Bottom}})
    FillPixels(Picture, Outside, 0, 0);
  PremultiplyAlpha(Picture, DesktopCompositionEnabled());
  FPictureState = FFade.CurrentState;
  return true;
}

void TacSBAnimation::UpdateForm(int Blend) {
  FBlend = std::clamp(Blend, 0, 255);
  const auto Alpha = static_cast<BYTE>(FBlend);
  // The normal look is the frame's own: it never gets an overlay of its own.
  if (FFade.CurrentState <= 0 && !ABmp) return;
  // A fade-out keeps the look it started from; a new look needs its picture and place.
  if (AForm && ABmp && FPictureState == FFade.CurrentState) {
    UpdateLayeredPicture(AForm->Handle(), *ABmp, Alpha);
    return;
  }
  if (!MakeImg()) return;
  if (!AForm) AForm = TacGlowForm::Create();
  if (!AForm) return;
  const TRect Bounds = GetFormBounds();
  AForm->ShowAt(*ABmp, POINT{Bounds.Left, Bounds.Top}, Alpha, FormHandle);
}
