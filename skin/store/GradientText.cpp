#include "skin/store/GradientText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "skin/store/ConvertError.h"

namespace {

// The fields of a text one at a time: maximal runs of characters other than ";", empty
// ones skipped. Nothing is collected, so a text of millions of fields costs no memory.
class TFieldReader {
 public:
  explicit TFieldReader(std::string_view Text) : FText(Text) {}

  // The next field, or false at the end of the text.
  bool Next(std::string_view& Field) {
    while (FPos < FText.size()) {
      const std::size_t End = std::min(FText.find(';', FPos), FText.size());
      const std::size_t Start = FPos;
      FPos = End + 1;
      if (End > Start) {
        Field = FText.substr(Start, End - Start);
        return true;
      }
    }
    return false;
  }

 private:
  std::string_view FText;
  std::size_t FPos = 0;
};

std::int32_t Int32Of(std::string_view Field) {
  const std::int64_t Value = StrToInt64(Field);
  if (Value < INT32_MIN || Value > INT32_MAX)
    throw EConvertError("'" + std::string(Field) + "' is not a valid integer value");
  return static_cast<std::int32_t>(Value);
}

TsColor LowColor(std::int64_t Value) { return TsColor::FromC(static_cast<std::uint32_t>(Value)); }

std::uint8_t ClampPercent(std::int64_t Value) { return static_cast<std::uint8_t>(std::clamp<std::int64_t>(Value, 0, 100)); }

// Five fields a point: StartColor;EndColor;Length;Mode;Reserved. A group left incomplete at
// the end is no point, and its fields are never read; of a complete group only the colour,
// the mode and the length are read, in that order.
TsGradArray ParseFiveFieldGroups(std::string_view Text) {
  TsGradArray Points;
  TFieldReader Reader(Text);
  std::array<std::string_view, 5> Group;
  std::size_t Filled = 0;
  std::int64_t Acc = 0;
  while (Reader.Next(Group[Filled])) {
    if (++Filled < Group.size()) continue;
    Filled = 0;
    TsGradPoint& P = Points.emplace_back();
    P.Color = LowColor(StrToInt64(Group[0]));
    P.Percent = static_cast<std::uint8_t>(std::min<std::int64_t>(100, Acc));
    P.Mode = Int32Of(Group[3]) & ~GradientSmoothBand;
    P.Index = static_cast<std::uint16_t>(Points.size() - 1);
    Acc += ClampPercent(StrToInt64(Group[2]));
    P.Color.A = 255;
  }
  if (!Points.empty() && (Points[0].Mode & GradientKindMask) == 2)
    while (Points.size() < 5) Points.push_back(Points.back());
  return Points;
}

// Three fields a point (Color;Percent;Mode) for Count points; a field the text lacks reads
// as an empty, hence invalid, number.
TsGradArray ParseThreeFieldPoints(std::string_view Text, std::size_t Count) {
  TsGradArray Points(Count);
  TFieldReader Reader(Text);
  const auto NextField = [&] {
    std::string_view Field;
    Reader.Next(Field);
    return Field;
  };
  for (std::size_t I = 0; I < Points.size(); ++I) {
    TsGradPoint& P = Points[I];
    P.Color = LowColor(StrToInt64(NextField()));
    P.Percent = ClampPercent(StrToInt64(NextField()));
    P.Mode = Int32Of(NextField());
    P.Index = static_cast<std::uint16_t>(I);
    if (P.Mode & GradientSmoothBand) Points[0].Mode |= GradientPathCorners;
  }
  return Points;
}

}  // namespace

TsGradArray ParseGradient(std::string_view Text) {
  if (Text.size() <= 4) return {};
  const unsigned char Last = static_cast<unsigned char>(Text.back());
  TsGradArray Points;
  if (Last == '0') {
    Points = ParseFiveFieldGroups(Text);
  } else {
    const int Count = static_cast<int>(Last) - 64;
    if (Count <= 0) return Points;
    Points = ParseThreeFieldPoints(Text, static_cast<std::size_t>(Count));
  }
  if (!Points.empty()) Points.back().Percent = 100;
  return Points;
}

std::uint64_t MaxGradientParseBytes(std::size_t TextLength) {
  // A point of five fields takes at least nine characters and a separator before the next;
  // the four-corner kind pads to five points; the older format counts up to 255 - 64. While
  // the array grows, the old and the new block (at most twice the points) live together.
  const std::uint64_t Points = std::max<std::uint64_t>((std::uint64_t{TextLength} + 1) / 10, 191);
  return 3 * Points * sizeof(TsGradPoint);
}
