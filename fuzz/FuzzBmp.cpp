// libFuzzer target for the bitmap file reader: any input either decodes or is refused with
// EBmpError, exactly when its size read from the headers alone is; a decoded picture has that
// size and must survive being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "gfx/codec/BmpCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TBmpImage Image;
  try {
    Image = ReadBmp(std::span(Data, Size));
  } catch (const EBmpError&) {
    try {
      ReadBmpSize(std::span(Data, Size));
    } catch (const EBmpError&) {
      return 0;
    }
    std::abort();
  }
  const TBmpSize Header = ReadBmpSize(std::span(Data, Size));
  if (Header.Width != Image.Pixels.Width() || Header.Height != Image.Pixels.Height()) std::abort();
  if (ReadBmp(WriteBmp32(Image.Pixels.View())).Pixels != Image.Pixels) std::abort();
  return 0;
}
