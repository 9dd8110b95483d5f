/*
 * Parses the value notations of a skin description. Integers go through from_chars and are then
 * held to 32 bits. The glyph, border and texture notations are read as decimal fields at fixed
 * 1-based character positions. Those fields use StrToIntStrict, so a bad field throws the
 * conversion error. The image notation and the texture's file name are instead cut into words by
 * SplitWords, and the image parser reads its numbers with StrToIntDef, so it never throws.
 */
#include "skin/store/SkinValues.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "skin/store/SkinError.h"

namespace {

// Characters [Position, Position + Length) counted from 1, cut at the end of Text.
std::string_view Field(std::string_view Text, std::size_t Position, std::size_t Length) {
  // Position 0 wraps round in the unsigned subtraction and so also gives an empty view, which
  // StrToIntStrict then refuses.
  if (Position - 1 >= Text.size()) return {};
  // substr cuts Length at the end, so a value of nine characters read at position 7 for 4 gives
  // only "0" to "9" of three characters.
  return Text.substr(Position - 1, Length);
}

int FieldInt(std::string_view Text, std::size_t Position, std::size_t Length) {
  return StrToIntStrict(Field(Text, Position, Length));
}

// "@0010@0020@0110@0220" gives the fields at 2, 7, 12 and 17: 10, 20, 110, 220.
TRect FieldRect(std::string_view Value) {
  return {FieldInt(Value, 2, 4), FieldInt(Value, 7, 4), FieldInt(Value, 12, 4), FieldInt(Value, 17, 4)};
}

// "3000000000" fits in 64 bits but not in int, so it becomes nullopt here.
std::optional<int> ToInt32(std::optional<std::int64_t> Value) {
  if (!Value || *Value < std::numeric_limits<int>::min() || *Value > std::numeric_limits<int>::max()) return {};
  return static_cast<int>(*Value);
}

}  // namespace

std::optional<std::int64_t> TryParseInteger(std::string_view Text) {
  std::int64_t Value = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  // Requiring End at the text's end refuses "12a" and " 12"; from_chars itself refuses "+12" and
  // the empty text.
  if (Error != std::errc() || End != Text.data() + Text.size()) return {};
  return Value;
}

int StrToIntDef(std::string_view Text, int Default) { return ToInt32(TryParseInteger(Text)).value_or(Default); }

int StrToIntStrict(std::string_view Text) {
  const std::optional<int> Value = ToInt32(TryParseInteger(Text));
  if (!Value) throw ConversionError(std::string(Text));
  return *Value;
}

bool ParseBoolean(std::string_view Text) { return Text == "TRUE" || Text == "1"; }

double ParseVersion(std::string_view Text) {
  double Value = 0;
  // The fixed format takes no exponent, so "1.5e2" stops after "1.5" and gives 0.
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value, std::chars_format::fixed);
  return Error == std::errc() && End == Text.data() + Text.size() ? Value : 0;
}

std::vector<std::string_view> SplitWords(std::string_view Text, char Separator, std::size_t MaxWords) {
  std::vector<std::string_view> Words;
  std::size_t Start = 0;
  // Start may equal the size, so a trailing separator still costs one pass, which finds an empty
  // word and skips it. "!F!2" with '!' gives {"F", "2"}.
  while (Start <= Text.size() && Words.size() < MaxWords) {
    std::size_t End = Text.find(Separator, Start);
    if (End == std::string_view::npos) End = Text.size();
    if (End > Start) Words.push_back(Text.substr(Start, End - Start));
    Start = End + 1;
  }
  return Words;
}

TsGlyphValue ParseGlyphValue(std::string_view Value) {
  return {FieldRect(Value), FieldInt(Value, 22, 1), FieldInt(Value, 24, 1)};
}

TsBorderValue ParseBorderValue(std::string_view Value) {
  TsBorderValue Border;
  Border.R = FieldRect(Value);
  Border.WL = FieldInt(Value, 22, 4);
  Border.WT = FieldInt(Value, 27, 4);
  Border.WR = FieldInt(Value, 32, 4);
  Border.WB = FieldInt(Value, 37, 4);
  Border.ImageCount = FieldInt(Value, 42, 1);
  Border.MaskType = FieldInt(Value, 44, 1);
  Border.DrawMode = FieldInt(Value, 46, 1);
  Border.BorderWidth = FieldInt(Value, 48, 1);
  return Border;
}

TsTextureValue ParseTextureValue(std::string_view Value) {
  TsTextureValue Texture;
  Texture.R = FieldRect(Value);
  Texture.DrawMode = FieldInt(Value, 22, 2);
  // A texture value that stops after its draw mode keeps MaskType 0.
  if (Value.size() >= 25) Texture.MaskType = FieldInt(Value, 25, 1);
  if (Value.size() > 26) {
    // The leading '~' yields an empty word, which is dropped, so the seventh word is the one after
    // the mask.
    const std::vector<std::string_view> Words = SplitWords(Value, '~', 7);
    if (Words.size() >= 7) Texture.FileName = std::string(Words[6]);
  }
  return Texture;
}

TsImageValue ParseImageValue(std::string_view Value) {
  TsImageValue Image;
  // A bare name keeps the struct's defaults, ImageCount 1 and ImgType 1.
  if (Value.find('!') == std::string_view::npos) {
    Image.FileName = std::string(Value);
    return Image;
  }
  // Nine words say all a value can say.
  const std::vector<std::string_view> Words = SplitWords(Value, '!', 9);
  const auto Word = [&](std::size_t Number) {
    // Word numbers count from 1. An empty word between two '!' is dropped, which moves the later
    // words up one place.
    return Number <= Words.size() ? StrToIntDef(Words[Number - 1], 0) : 0;
  };
  if (!Words.empty()) Image.FileName = std::string(Words[0]);
  Image.ImageCount = Word(2);
  Image.MaskType = Word(3);
  // An ImgType of 7 becomes 4, and -2 becomes 0.
  Image.ImgType = std::clamp(Word(4), 0, 4);
  // HasBorderWidths counts words only; a fifth word that is no number still sets it, with WL 0.
  Image.HasBorderWidths = Words.size() >= 5;
  if (Image.HasBorderWidths) {
    Image.WL = Word(5);
    Image.WT = Word(6);
    Image.WR = Word(7);
    Image.WB = Word(8);
  }
  if (Words.size() >= 9) Image.DrawMode = Word(9);
  return Image;
}
