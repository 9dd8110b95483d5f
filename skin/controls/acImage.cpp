/*
 * Paints a skinned image control through a cached bitmap. Paint falls back to the plain image
 * painting when skinning is off, when the common data is updating, or when Empty() holds and no
 * section is set. Otherwise it rebuilds the cache if the cache is stale, the image changed or no
 * cache exists, and then copies the cache to the canvas. ComposeCache lays the skin section over
 * the parent's background and draws the picture on top with the fit, transparency, gray and blend
 * options. The look setters and Invalidate mark the cache for rebuilding, and ReadProperty routes
 * stored properties to them.
 */
#include "skin/controls/acImage.h"

#include <algorithm>

#include "framework/core/DescriptionValues.h"
#include "skin/controls/core/ImagePicture.h"
#include "skin/render/SectionPaint.h"
#include "skin/render/win32/BackgroundExchange.h"
#include "skin/render/win32/ControlLook.h"

TsImage::TsImage(TComponent* AOwner) : TsSkinnedControl(AOwner, cocImage, "TsImage", nullptr) {}

void TsImage::Invalidate() {
  // Raised so that the next Paint rebuilds the cache even when the common data does not report it
  // stale.
  ImageChanged = true;
  TsSkinnedControl::Invalidate();
}

template <class T>
void TsImage::SetLook(T& Field, T Value) {
  if (Field == Value) return;
  Field = Value;
  FCommonData.Invalidate(false);
}

void TsImage::SetGrayed(bool Value) { SetLook(FGrayed, Value); }
void TsImage::SetReflected(bool Value) { SetLook(FReflected, Value); }
// The value is clamped before the equality check: 150 becomes 100 and -5 becomes 0.
void TsImage::SetBlend(int Value) { SetLook(FBlend, std::clamp(Value, 0, 100)); }

bool TsImage::ComposeCache() {
  FCommonData.PrepareCacheBitmap();
  if (!FCommonData.FCacheBmp) return false;
  const TBitmapView Cache = FCommonData.FCacheBmp->Pixels();
  BackgroundInfo Info;
  AskParentBackground(Info, Parent(), false);
  if (Info.Kind == bkNotReady) {
    // A parent whose background isn't ready sets FUpdating and reports failure, so Paint leaves
    // the control undrawn this time.
    FCommonData.FUpdating = true;
    return false;
  }
  // A picture background with no pixels gives nothing to lay the section on.
  if (Info.Kind == bkPicture && Info.Picture.Empty()) return false;
  // The section (the main window's images use a wholly see-through one) over what lies
  // behind the image in its parent's picture.
  PaintSection(SectionLookOf(FCommonData), {.Bitmap = Cache,
                                            .Rect = BitmapRect(Cache),
                                            .Parent = BackgroundToCacheInfo(Info),
                                            .Offset = {Left(), Top()},
                                            .HotTexture = FCommonData.HotTexture,
                                            .Texture = FCommonData.Texture});
  TImagePictureOptions Options;
  Options.Fit = {Stretch(), Proportional(), Center(), FReflected, UseFullSize};
  Options.Transparent = Transparent();
  Options.Grayed = FGrayed;
  Options.Blend = FBlend;
  DrawImagePicture(Cache, Picture().Bitmap().View(), Picture().BitCount(), Options);
  // Cleared only after a full compose, so a failed attempt is retried on the next Paint.
  ImageChanged = false;
  FCommonData.CachePainted();
  return true;
}

void TsImage::Paint() {
  if (!FCommonData.Skinned() || FCommonData.Updating() || (Empty() && FCommonData.SkinSection().empty())) {
    TImage::Paint();
    return;
  }
  if (FCommonData.CacheStale() || ImageChanged || !FCommonData.FCacheBmp) {
    FCommonData.UpdateIndexes(true);
    // A failed compose returns without copying, so no stale or missing cache reaches the canvas.
    if (!ComposeCache()) return;
  }
  BitBlt(Canvas().Handle(), 0, 0, Width(), Height(), FCommonData.FCacheBmp->DC(), 0, 0, SRCCOPY);
}

bool TsImage::ReadProperty(const std::wstring& PropertyName, const TDescriptionValue& Value) {
  if (PropertyName == L"SkinData.SkinSection") {
    // Section names are ASCII.
    const std::wstring Name = AsString(Value);
    // Each wide character is narrowed to a char by truncation.
    FCommonData.SetSkinSection(std::string(Name.begin(), Name.end()));
    return true;
  }
  // Stored directly, without the invalidation that the other look setters trigger.
  if (PropertyName == L"UseFullSize") return UseFullSize = AsBoolean(Value), true;
  if (PropertyName == L"Grayed") return SetGrayed(AsBoolean(Value)), true;
  if (PropertyName == L"Reflected") return SetReflected(AsBoolean(Value)), true;
  if (PropertyName == L"Blend") return SetBlend(AsInteger(Value)), true;
  // Names not handled here go to the base class.
  return TsSkinnedControl::ReadProperty(PropertyName, Value);
}
