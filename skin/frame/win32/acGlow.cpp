#include "skin/frame/win32/acGlow.h"

#include <string>

#include "framework/SystemBindings.h"
#include "gfx/Premultiply.h"
#include "skin/frame/GlowPicture.h"
#include "skin/frame/GlowRect.h"
#include "skin/render/win32/ControlLook.h"
#include "skin/render/win32/sCommonData.h"
#include "skin/store/win32/sSkinManager.h"

TacGlowEffects GlowEffects;

namespace {

bool ValidGlow(int GlowID) {
  return GlowID >= 0 && static_cast<std::size_t>(GlowID) < GlowEffects.size() && GlowEffects[GlowID];
}

}  // namespace

TacGlowEffect::TacGlowEffect(TsCommonData& ASkinData, int AMaskIndex, int AMargin)
    : Margin(AMargin), MaskIndex(AMaskIndex), SkinData(ASkinData) {}

bool TacGlowEffect::CreateAlphaBmp(int Width, int Height) {
  const TsSkinStore& Store = SkinData.SkinManager()->Store();
  const TsMaskData* Glow = Store.Mask(MaskIndex);
  AlphaBmp.reset();
  if (auto Made = TDibSection::Make(Width, Height)) AlphaBmp.emplace(std::move(*Made));
  if (!AlphaBmp) return false;
  // A new DIB section is transparent black.
  const TBitmapView Picture = AlphaBmp->Pixels();
  PaintGlowPicture(Picture, Glow, Store.MasterBitmap().View(), SectionLookOf(SkinData));
  PremultiplyAlpha(Picture, DesktopCompositionEnabled());
  return true;
}

bool TacGlowEffect::Show(const TRect& RealRect, HWND Anchor, BYTE Alpha) {
  if (Wnd) return true;
  const TsSkinStore& Store = SkinData.SkinManager()->Store();
  const TsMaskData* Glow = Store.Mask(MaskIndex);
  if (!Glow) return false;
  const std::optional<TRect> At = GlowWindowRect(RealRect, *Glow, Margin);
  if (!At || !CreateAlphaBmp(At->Width(), At->Height())) return false;
  // A control without an owner, or of a topmost window, glows above everything.
  Wnd = TacGlowForm::Create(SkinData.FOwnerControl == nullptr);
  FAlpha = Alpha;
  return Wnd && Wnd->ShowAt(*AlphaBmp, POINT{At->Left, At->Top}, Alpha, Anchor);
}

void TacGlowEffect::SetAlpha(BYTE Alpha) {
  // The picture is given again with the new alpha: Wine keeps the old alpha when only the
  // alpha is given.
  if (Wnd && AlphaBmp && UpdateLayeredPicture(Wnd->Handle(), *AlphaBmp, Alpha)) FAlpha = Alpha;
}

int ShowGlow(const TRect& Rect, int SkinIndex, const char* MaskName, TsCommonData& SkinData, HWND Anchor, BYTE Alpha,
             int Margin) {
  const TsSkinManager* Manager = SkinData.SkinManager();
  if (!Manager || !LayeredWindowsSupported() || GetCapture()) return -1;
  const int Mask = Manager->Store().GetMaskIndex(SkinIndex, std::string(MaskName) + "0");
  if (Mask < 0) return -1;
  auto Effect = std::make_unique<TacGlowEffect>(SkinData, Mask, Margin);
  if (!Effect->Show(Rect, Anchor, Alpha)) return -1;
  GlowEffects.push_back(std::move(Effect));
  return static_cast<int>(GlowEffects.size()) - 1;
}

void ReleaseGlow(int& GlowID) {
  if (!ValidGlow(GlowID)) return;
  // Moved out first: the registry is whole again before the window goes.
  const std::unique_ptr<TacGlowEffect> Effect = std::move(GlowEffects[static_cast<std::size_t>(GlowID)]);
  GlowID = -1;
  // With no glow alive no ID is held any more: the slots can start again.
  bool AnyAlive = false;
  for (const auto& Other : GlowEffects) AnyAlive = AnyAlive || Other;
  if (!AnyAlive) GlowEffects.clear();
}

void SetGlowAlpha(int GlowID, BYTE Alpha) {
  if (ValidGlow(GlowID)) GlowEffects[static_cast<std::size_t>(GlowID)]->SetAlpha(Alpha);
}

HWND GlowWindow(int GlowID) { return ValidGlow(GlowID) ? GlowEffects[static_cast<std::size_t>(GlowID)]->Handle() : nullptr; }

int GlowAlpha(int GlowID) { return ValidGlow(GlowID) ? GlowEffects[static_cast<std::size_t>(GlowID)]->Alpha() : -1; }

const TDibSection* GlowPicture(int GlowID) {
  return ValidGlow(GlowID) ? GlowEffects[static_cast<std::size_t>(GlowID)]->Picture() : nullptr;
}

void ClearGlows() {
  TacGlowEffects Gone;
  Gone.swap(GlowEffects);
  for (const auto& Effect : Gone)
    if (Effect) Effect->SkinData.GlowID = -1;
}
