#include "skin/frame/BorderGeometryDrag.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

constexpr int TitleGrip = 8;  // the cursor lands this far below the restored window's top
constexpr int TopZone = 24;   // near the top the window snaps to the area's top instead

int ClampInt(std::int64_t Value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

bool DragRestoreStarts(TPoint Pressed, TPoint Cursor) {
  const std::int64_t Dx = std::llabs(std::int64_t{Cursor.X} - Pressed.X);
  const std::int64_t Dy = std::llabs(std::int64_t{Cursor.Y} - Pressed.Y);
  return std::max(Dx, Dy) > DragRestoreThreshold;
}

TPoint DragRestoreTopLeft(TPoint Cursor, int RestoredWidth, int AreaTop) {
  const std::int64_t Left = std::int64_t{Cursor.X} - std::max(0, RestoredWidth) / 2;
  const std::int64_t Top = std::int64_t{Cursor.Y} - AreaTop < TopZone ? std::int64_t{AreaTop} - TitleGrip
                                                                      : std::int64_t{Cursor.Y} - TitleGrip;
  return {ClampInt(Left), ClampInt(Top)};
}

int MinTopCoord(int AreaTop, int WindowTop) {
  return ClampInt(std::max<std::int64_t>(0, std::int64_t{AreaTop} - WindowTop));
}
