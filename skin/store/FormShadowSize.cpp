/*
 * Picks the four shadow widths from three cases: extended borders off, no skin image, and the skin
 * image's draw mode.
 */
#include "skin/store/FormShadowSize.h"

#include <algorithm>
#include <cstdint>
#include <limits>

TRect FormShadowSizeOf(bool ExtendedBorders, const TsMaskData* ExBorder, int ExContentOffs, int ExDrawMode) {
  if (!ExtendedBorders) return {};
  if (ExBorder == nullptr)
    return {BuiltInShadowWidth, BuiltInShadowWidth, BuiltInShadowWidth, BuiltInShadowWidth};
  if (ExDrawMode == 1) {
    // A negative offset gives 0 on every side in draw mode 1.
    const int Offs = std::max(0, ExContentOffs);
    return {Offs, Offs, Offs, Offs};
  }
  // In 64 bits: a skin's FORMOFFSET may be any int.
  const auto Side = [ExContentOffs](int Width) {
    // Example: WL 12 with offset 5 gives 7; with offset 20 gives 0; with offset INT_MIN the 64-bit
    // difference is clamped to INT_MAX.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{Width} - ExContentOffs, 0, std::numeric_limits<int>::max()));
  };
  return {Side(ExBorder->WL), Side(ExBorder->WT), Side(ExBorder->WR), Side(ExBorder->WB)};
}
