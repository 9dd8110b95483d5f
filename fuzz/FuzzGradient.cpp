// libFuzzer target for gradient texts: any input either parses or is refused with
// EConvertError, exactly as the plain reading of the rules below (all fields listed first)
// parses or refuses it, with the same error text; parsed points keep their invariants and
// paint, plain and textured, into small bitmaps through rectangles inside, across and
// outside them without touching memory beyond the pixels.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "skin/render/Gradient.h"
#include "skin/store/ConvertError.h"

namespace {

// The rules read the slow way: every field listed, then each point's fields by number.
TsGradArray ReferenceParse(std::string_view Text) {
  TsGradArray Points;
  if (Text.size() <= 4) return Points;
  std::vector<std::string_view> Fields;
  for (std::size_t Pos = 0; Pos < Text.size();) {
    const std::size_t End = std::min(Text.find(';', Pos), Text.size());
    if (End > Pos) Fields.push_back(Text.substr(Pos, End - Pos));
    Pos = End + 1;
  }
  const auto Field = [&](std::size_t N) {
    return N - 1 < Fields.size() ? Fields[N - 1] : std::string_view();
  };
  const auto Field32 = [&](std::size_t N) {
    const std::int64_t Value = StrToInt64(Field(N));
    if (Value < INT32_MIN || Value > INT32_MAX)
      throw EConvertError("'" + std::string(Field(N)) + "' is not a valid integer value");
    return static_cast<std::int32_t>(Value);
  };
  const auto Clamp = [](std::int64_t Value) {
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(Value, 0, 100));
  };
  if (Text.back() == '0') {
    std::int64_t Acc = 0;
    for (std::size_t I = 0; I < Fields.size() / 5; ++I) {
      TsGradPoint P;
      P.Color = TsColor::FromC(static_cast<std::uint32_t>(StrToInt64(Field(5 * I + 1))));
      P.Percent = static_cast<std::uint8_t>(std::min<std::int64_t>(100, Acc));
      P.Mode = Field32(5 * I + 4) & ~GradientSmoothBand;
      P.Index = static_cast<std::uint16_t>(I);
      Acc += Clamp(StrToInt64(Field(5 * I + 3)));
      P.Color.A = 255;
      Points.push_back(P);
    }
    if (!Points.empty() && (Points[0].Mode & GradientKindMask) == 2)
      while (Points.size() < 5) Points.push_back(Points.back());
  } else {
    const int N = static_cast<unsigned char>(Text.back()) - 64;
    for (std::size_t I = 0; static_cast<int>(I) < N; ++I) {
      TsGradPoint P;
      P.Color = TsColor::FromC(static_cast<std::uint32_t>(StrToInt64(Field(3 * I + 1))));
      P.Percent = Clamp(StrToInt64(Field(3 * I + 2)));
      P.Mode = Field32(3 * I + 3);
      P.Index = static_cast<std::uint16_t>(I);
      Points.push_back(P);
      if (P.Mode & GradientSmoothBand) Points[0].Mode |= GradientPathCorners;
    }
  }
  if (!Points.empty()) Points.back().Percent = 100;
  return Points;
}

// The points, or the error's text.
struct TOutcome {
  TsGradArray Points;
  std::optional<std::string> Error;
  bool operator==(const TOutcome&) const = default;
};

template <class TParse>
TOutcome Outcome(TParse Parse, std::string_view Text) {
  try {
    return {Parse(Text), std::nullopt};
  } catch (const EConvertError& Error) {
    return {{}, Error.what()};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  const TOutcome Parsed = Outcome(ParseGradient, Text);
  if (!(Parsed == Outcome(ReferenceParse, Text))) std::abort();
  if (Parsed.Error) return 0;
  const TsGradArray& Points = Parsed.Points;
  if (Points.capacity() * sizeof(TsGradPoint) > MaxGradientParseBytes(Size)) std::abort();
  for (const TsGradPoint& Point : Points)
    if (Point.Percent > 100) std::abort();
  if (!Points.empty() && Points.back().Percent != 100) std::abort();
  // Only the five-field format pads a four-corner gradient to its five points.
  if (!Points.empty() && Text.back() == '0' && (Points[0].Mode & GradientKindMask) == 2 && Points.size() < 5)
    std::abort();

  TBitmap32 Bitmap(7, 5);
  TBitmap32 Texture(3, 2);
  Texture.Fill(0xFF808080u);
  const TRect Rects[] = {{0, 0, 7, 5}, {-3, -2, 4, 9}, {2, 1, 40, 3}, {5, 4, 1, 1}, {-100, -100, 100, 100}};
  const int Offset = static_cast<int>(Size % 7);
  for (const TRect& Rect : Rects) {
    PaintGradient(Bitmap.View(), Rect, Points, Offset);
    PaintGradientTextured(Bitmap.View(), Rect, Points, 255, static_cast<int>(Size % 256), {1, 0, 3, 2},
                          Texture.View());
  }
  return 0;
}
