/*
 * Builds in-memory skin packages for native tests: each public builder writes Options.dat text and
 * a set of pictures, and PackSkin puts Options.dat first and hands the list to WriteSkinPackage.
 * Pictures come from PatternPicture or SkinArt and are encoded with WriteBmp32, EncodePng or the
 * local libjpeg wrapper, or are assembled by hand as one-bit BMPs and raw PNG chunks. Most
 * builders push one dimension to a large count: parent chains, keys, words, gradient points,
 * pictures or unpacked sizes. BigEntriesSkin appends entries after packing and then rewrites bytes
 * 4 to 7. The functions share no state, so they can be called in any order.
 */
#include "SkinFixture.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <zlib.h>

#include <jpeglib.h>

#include "gfx/codec/BmpCodec.h"
#include "gfx/codec/LittleEndian.h"
#include "gfx/codec/PngEncode.h"
#include "skin/store/sSkinData.h"

namespace {

// Compresses into a buffer that libjpeg allocates through jpeg_mem_dest; Buffer and Size are valid
// only after jpeg_finish_compress, so the copy into Out comes after it.
TBytes Jpeg(const TBitmap32& Pixels, int Quality, bool Progressive) {
  jpeg_compress_struct Info{};
  jpeg_error_mgr Error{};
  Info.err = jpeg_std_error(&Error);
  jpeg_create_compress(&Info);
  unsigned char* Buffer = nullptr;
  unsigned long Size = 0;
  jpeg_mem_dest(&Info, &Buffer, &Size);
  Info.image_width = static_cast<JDIMENSION>(Pixels.Width());
  Info.image_height = static_cast<JDIMENSION>(Pixels.Height());
  Info.input_components = 3;
  Info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&Info);
  // TRUE forces baseline-compatible quantisation tables. Progressive mode has to be switched on
  // after jpeg_set_defaults, because the defaults reset the scan script.
  jpeg_set_quality(&Info, Quality, TRUE);
  if (Progressive) jpeg_simple_progression(&Info);
  jpeg_start_compress(&Info, TRUE);
  std::vector<JSAMPLE> Row(static_cast<std::size_t>(Pixels.Width()) * 3);
  while (Info.next_scanline < Info.image_height) {
    const TPixel32* Source = Pixels.Row(static_cast<int>(Info.next_scanline));
    for (int X = 0; X < Pixels.Width(); ++X) {
      // Bits 16–23, 8–15 and 0–7 of each pixel are written in that order to match JCS_RGB, and the
      // top byte is dropped. The buffer of one row is reused for every scanline.
      Row[3 * static_cast<std::size_t>(X)] = static_cast<JSAMPLE>(Source[X] >> 16);
      Row[3 * static_cast<std::size_t>(X) + 1] = static_cast<JSAMPLE>(Source[X] >> 8);
      Row[3 * static_cast<std::size_t>(X) + 2] = static_cast<JSAMPLE>(Source[X]);
    }
    JSAMPROW Rows[1] = {Row.data()};
    jpeg_write_scanlines(&Info, Rows, 1);
  }
  jpeg_finish_compress(&Info);
  TBytes Out(Buffer, Buffer + Size);
  jpeg_destroy_compress(&Info);
  // The output buffer was allocated by libjpeg's memory destination, not by the vector, so it is
  // released with free once Out holds a copy.
  std::free(Buffer);
  return Out;
}

}  // namespace

TBytes EncodeJpeg(const TBitmap32& Pixels, int Quality) { return Jpeg(Pixels, Quality, false); }
TBytes EncodeProgressiveJpeg(const TBitmap32& Pixels, int Quality) { return Jpeg(Pixels, Quality, true); }

// Channels wrap modulo 256: at X = 40 the first channel is 280 truncated to 24, and at Y = 3, X =
// 2 the third channel is 5.
TBitmap32 PatternPicture(int Width, int Height, std::uint8_t Alpha) {
  TBitmap32 Picture(Width, Height);
  for (int Y = 0; Y < Height; ++Y)
    for (int X = 0; X < Width; ++X)
      Picture.Row(Y)[X] = MakePixel32(static_cast<std::uint8_t>(X * 7), static_cast<std::uint8_t>(Y * 5),
                                      static_cast<std::uint8_t>(X + Y), Alpha);
  return Picture;
}

// Options.dat always comes first, and the images follow in the caller's order.
TBytes PackSkin(const std::string& Options, const std::vector<std::pair<std::string, TBytes>>& Images) {
  const TBytes OptionsBytes(Options.begin(), Options.end());
  std::vector<TacPackageEntry> Entries{{"Options.dat", OptionsBytes}};
  for (const auto& [Name, Bytes] : Images) Entries.push_back({Name, Bytes});
  return WriteSkinPackage(Entries);
}

namespace {

// One section as a skin editor writes it: colours, a gradient, a border cut from the
// master bitmap, a texture, a glyph.
std::string SectionText(const std::string& Name, int Index, int Color, const std::string& Extra) {
  // Pads to four digits, so 27 becomes "0027". Values of 10000 or more are not handled here.
  const auto Field = [](int Value) {
    std::string Text = std::to_string(Value);
    return std::string(4 - Text.size(), '0') + Text;
  };
  // Sections sit on a grid of cells 27 wide and 18 high, ten to a row. Index 13 gives X = 81 and Y
  // = 18, so its border rectangle runs from 81,18 to 108,36. Its pattern and glyph then take
  // strips at Y 200–208 and 220–228 in the same column.
  const int X = (Index % 10) * 27;
  const int Y = (Index / 10) * 18;
  std::string Text = "[" + Name + "]\n";
  Text += "STATES=3\nCOLOR=" + std::to_string(Color) + "\nHOTCOLOR=5263440\nFONTCOLOR=15724527\nHOTFONTCOLOR=16777215\n";
  Text += "TRANSPARENCY=0\nHOTTRANSPARENCY=0\nGRADIENTPERCENT=100\nHOTGRADIENTPERCENT=100\n";
  Text += "GRADIENTDATA=3618615;5263440;97;0;0;5263440;5263440;0;0;0\nHOTGRADIENTDATA=N/A\n";
  Text += "TCLEFT=-1\nTCTOP=-1\nTCRIGHT=-1\nTCBOTTOM=-1\nOUTERMODE=0\nIMAGEPERCENT=0\n";
  Text += "BORDERSMASK=^" + Field(X) + "^" + Field(Y) + "^" + Field(X + 27) + "^" + Field(Y + 18) +
          "^0000^0000^0000^0000^3^1^5^1\n";
  Text += "PATTERN=~" + Field(X) + "~" + Field(200) + "~" + Field(X + 8) + "~" + Field(208) + "~01~0\n";
  Text += "GLYPHMASK=@" + Field(X) + "@" + Field(220) + "@" + Field(X + 24) + "@" + Field(228) + "@3@1\n";
  return Text + Extra;
}

// Skin art: cells with a soft shade and a little grain, which packs about as well as
// drawn pictures do (the fixture is about as large as the internal skin's 60 KB).
TBitmap32 SkinArt(int Width, int Height, std::uint8_t Alpha) {
  TBitmap32 Picture(Width, Height);
  for (int Y = 0; Y < Height; ++Y)
    for (int X = 0; X < Width; ++X) {
      // The expression groups as ((X/9 + Y/9) % 5) * 8, so Base steps through 48, 56, 64, 72 and
      // 80 in 9-pixel blocks.
      const auto Base = static_cast<std::uint8_t>(0x30 + (X / 9 + Y / 9) % 5 * 8);
      // The largest value is 80 + 8 + 28 = 116, so the uint8 never wraps. At X = Y = 0 the shade
      // is 48 and the third channel is 52.
      const auto Shade = static_cast<std::uint8_t>(Base + Y % 9 + (X * X * 3 + Y * Y * 7 + X * Y) % 29);
      Picture.Row(Y)[X] = MakePixel32(Shade, Shade, static_cast<std::uint8_t>(Base + 4), Alpha);
    }
  return Picture;
}

}  // namespace

TBytes InternalShapedSkin() {
  std::string Options =
      "[GLOBALINFO]\nVERSION=8.10\nAUTHOR=Quorvane\nCOLOR=3355443\nMASTERBITMAP=MASTER.BMP\n"
      "BICONCLOSE=@0000@0000@0072@0050@3@1\nBICLOSEALONE=@0000@0000@0072@0050@3@1\n"
      "BICONCLOSEGLOW=1\nBICONCLOSEGLOW0=!CLOSEBTNGLOW.PNG!1!0!3!0003!0003!0003!0003!1\n"
      "BICONMAXGLOW=1\nBICONMAXGLOW0=!MAXBTNGLOW.PNG!1!0!3!0003!0003!0003!0003!1\n"
      "BICONMINGLOW=1\nBICONMINGLOW0=!MINBTNGLOW.PNG!1!0!3!0003!0003!0003!0003!1\n"
      "BICONNORMGLOW=1\nBICONNORMGLOW0=!NORMALBTNGLOW.PNG!1!0!3!0003!0003!0003!0003!1\n"
      "BITOP=3\nBIRIGHT=2\nBISPACE=-2\nTITLEHEIGHT=40\nBORDERWIDTH=16\nBORDERMODE=1\n"
      "EXBORDER=!EXTBORD.PNG!2!0!3!0026!0049!0026!0026!1\nSHADOW1COLOR=0\nSHADOW1BLUR=1\nSHADOW1OFFSET=1\n"
      "FADINGENABLED=1\nFADINGITERATIONS=15\nI=0\n";
  // One section is written per entry of acSectionNames, except ssTransparent. ssButton gets glow
  // keys, ssButtonHuge gets a HUGEMASK naming BUTTONHUGE.BMP, and ssEdit gets a different COLOR.
  for (int I = 0; I < SectionCount; ++I) {
    if (I == ssTransparent) continue;
    std::string Extra;
    if (I == ssButton) Extra = "GLOW=1\nGLOWMARGIN=3\nGLOW0=!EDITGLOW.PNG!1!0!3!0008!0008!0009!0008!1\n";
    if (I == ssButtonHuge) Extra = "HUGEMASK=!BUTTONHUGE.BMP!3!1!0!0004!0004!0004!0004!5\n";
    Options += SectionText(acSectionNames[static_cast<std::size_t>(I)], I, I == ssEdit ? 3355443 : 4210752, Extra);
  }

  // 280×240 covers all ten 27-wide columns of SectionText.
  TBitmap32 Master = SkinArt(280, 240, 255);
  // The top-left 4×4 block is overwritten with a single fixed colour, while the rest of the master
  // stays as SkinArt shading.
  for (int Y = 0; Y < 4; ++Y)
    for (int X = 0; X < 4; ++X) Master.Row(Y)[X] = MakePixel32(255, 0, 255, 255);
  // The entry names are in mixed case while Options spells them in capitals. Spare.png is named by
  // no key in Options.
  const std::vector<std::pair<std::string, TBytes>> Images{
      {"ButtonHuge.bmp", WriteBmp32(SkinArt(81, 54, 255).View())},
      {"Master.bmp", WriteBmp32(Master.View())},
      {"CloseBtnGlow.png", EncodePng(SkinArt(30, 30, 128))},
      {"MaxBtnGlow.png", EncodePng(SkinArt(30, 30, 128))},
      {"MinBtnGlow.png", EncodePng(SkinArt(30, 30, 128))},
      {"NormalBtnGlow.png", EncodePng(SkinArt(30, 30, 128))},
      {"EditGlow.png", EncodePng(SkinArt(30, 30, 96))},
      {"ExtBord.png", EncodePng(SkinArt(106, 76, 200))},
      {"Spare.png", EncodePng(SkinArt(16, 16, 255))},
  };
  return PackSkin(Options, Images);
}

namespace {

// Like the Field lambda, but numbers longer than four digits come back unpadded, e.g. 12345 stays
// "12345".
std::string Field4(int Value) {
  std::string Text = std::to_string(Value);
  return std::string(4 - std::min<std::size_t>(4, Text.size()), '0') + Text;
}

// One zlib stream of Size zero bytes, packed a MiB at a time.
TBytes ZeroStream(std::uint32_t Size) {
  z_stream Z{};
  if (deflateInit(&Z, Z_DEFAULT_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit");
  // Input is fed from one shared 1 MiB block of zeros, and output is drained in 64 KiB pieces.
  // Each pass appends only the bytes deflate actually produced, up to next_out.
  const std::vector<Bytef> Zeros(1u << 20);
  TBytes Out;
  std::vector<Bytef> Chunk(1u << 16);
  std::uint32_t Left = Size;
  int Result = Z_OK;
  do {
    if (Z.avail_in == 0 && Left > 0) {
      Z.next_in = const_cast<Bytef*>(Zeros.data());
      Z.avail_in = std::min<std::uint32_t>(Left, static_cast<std::uint32_t>(Zeros.size()));
      Left -= Z.avail_in;
    }
    Z.next_out = Chunk.data();
    Z.avail_out = static_cast<uInt>(Chunk.size());
    // Z_FINISH is requested once all input has been handed over, and the loop keeps calling until
    // deflate reports Z_STREAM_END. With Size = 0 the first call already finishes an empty stream.
    Result = deflate(&Z, Left == 0 ? Z_FINISH : Z_NO_FLUSH);
    Out.insert(Out.end(), Chunk.data(), Z.next_out);
  } while (Result != Z_STREAM_END);
  deflateEnd(&Z);
  return Out;
}

}  // namespace

TBytes ParentChainSkin(int Sections) {
  // Only S0 carries a colour and a border. Every later section inherits through PARENTCLASS from
  // the one before, so S(n−1) reaches S0 after n−1 steps. Sections ≤ 1 leaves S0 alone.
  std::string Options = "[GLOBALINFO]\nMASTERBITMAP=MASTER.BMP\n[S0]\nCOLOR=255\n"
                        "BORDERSMASK=^0000^0000^0006^0006^0002^0002^0002^0002^1^0^0^0\n";
  for (int I = 1; I < Sections; ++I)
    Options += std::string("[S") + std::to_string(I) + std::string("]\nPARENTCLASS=S") + std::to_string(I - 1) + "\n";
  return PackSkin(Options, {{"Master.bmp", WriteBmp32(PatternPicture(6, 6, 255).View())}});
}

TBytes ParentLoopSkin(int Sections) {
  // A and B name each other as parent, and every S section points into that cycle. The package
  // holds Options.dat only.
  std::string Options = "[A]\nPARENTCLASS=B\n[B]\nPARENTCLASS=A\nCOLOR=255\n";
  for (int I = 0; I < Sections; ++I) Options += std::string("[S") + std::to_string(I) + "]\nPARENTCLASS=A\n";
  return PackSkin(Options, {});
}

TBytes KeyedBordersSkin(int Side, int Borders) {
  std::string Options = "[GLOBALINFO]\nMASTERBITMAP=MASTER.BMP\n[S]\n";
  for (int I = 0; I < Borders; ++I) {
    // Each key Bn spans the whole Side×Side master, with all four corner sizes set to Side − n.
    // For Side = 100, B3 uses 0097.
    const std::string Corner = Field4(Side - I);
    Options += std::string("B") + std::to_string(I) + "=^0000^0000^" + Field4(Side) + "^" + Field4(Side) + "^" + Corner + "^" +
               Corner + "^" + Corner + "^" + Corner + "^1^0^0^0\n";
  }
  TBitmap32 Master(Side, Side);
  Master.View().Fill(MakePixel32(10, 20, 30, 255));
  return PackSkin(Options, {{"Master.bmp", WriteBmp32(Master.View())}});
}

TBytes ManyPicturesSkin(int Pictures) {
  std::string Options = "[S]\n";
  std::vector<std::pair<std::string, TBytes>> Images;
  // The same 2×2 BMP bytes are stored under every name. Options refers to In.BMP, while the
  // entries are named In.bmp.
  const TBytes Picture = WriteBmp32(PatternPicture(2, 2, 255).View());
  for (int I = 0; I < Pictures; ++I) {
    Options += std::string("K") + std::to_string(I) + std::string("=I") + std::to_string(I) + ".BMP\n";
    Images.emplace_back(std::string("I") + std::to_string(I) + ".bmp", Picture);
  }
  return PackSkin(Options, Images);
}

TBytes BigEntriesSkin(int Entries, std::uint32_t EntryBytes) {
  // Entries are appended in the form: 32-bit name length, name, 32-bit EntryBytes, deflated zeros.
  // The declared size is the unpacked size, and the length of the stream itself is not written.
  TBytes Out = PackSkin("[S]\n", {});
  const TBytes Stream = ZeroStream(EntryBytes);
  for (int I = 0; I < Entries; ++I) {
    const std::string Name = std::string("E") + std::to_string(I) + ".BMP";
    PutU32(Out, static_cast<std::uint32_t>(Name.size()));
    Out.insert(Out.end(), Name.begin(), Name.end());
    PutU32(Out, EntryBytes);
    Out.insert(Out.end(), Stream.begin(), Stream.end());
  }
  const auto Count = static_cast<std::uint32_t>(Entries + 1);
  // Bytes 4 to 7 are overwritten, low byte first, with Entries + 1, which counts the appended
  // entries plus the Options.dat entry PackSkin wrote.
  for (std::size_t At = 0; At < 4; ++At) Out[4 + At] = static_cast<std::uint8_t>(Count >> (8 * At));
  return Out;
}

namespace {

std::string GradientGroups(int Points) {
  std::string Text;
  Text.reserve(static_cast<std::size_t>(Points) * 10);
  // Groups are joined by ';', so Points = 2 gives "1;1;1;0;0;1;1;1;0;0". The reserve of 10 per
  // point covers the 9- or 10-character pieces.
  for (int I = 0; I < Points; ++I) Text += I == 0 ? "1;1;1;0;0" : ";1;1;1;0;0";
  return Text;
}

void PutBigEndian32(TBytes& Out, std::uint32_t Value) {
  for (int Shift = 24; Shift >= 0; Shift -= 8) Out.push_back(static_cast<std::uint8_t>(Value >> Shift));
}

// A PNG chunk: length, type, data, CRC over type and data.
void PutChunk(TBytes& Out, const char* Type, const TBytes& Data) {
  PutBigEndian32(Out, static_cast<std::uint32_t>(Data.size()));
  const std::size_t TypeAt = Out.size();
  Out.insert(Out.end(), Type, Type + 4);
  Out.insert(Out.end(), Data.begin(), Data.end());
  // zlib crc32 seeded with 0 covers the four type bytes and the data, but not the length, as PNG
  // requires.
  const uLong Crc = crc32(0, Out.data() + TypeAt, static_cast<uInt>(Out.size() - TypeAt));
  PutBigEndian32(Out, static_cast<std::uint32_t>(Crc));
}

}  // namespace

TBytes LongGradientSkin(int Points) {
  return PackSkin("[S]\nGRADIENTDATA=" + GradientGroups(Points) + "\n", {});
}

TBytes InheritedGradientSkin(int Points, int Sections) {
  // The long gradient lives only in S0, and every other section reaches it through PARENTCLASS.
  std::string Options = "[S0]\nGRADIENTDATA=" + GradientGroups(Points) + "\n";
  for (int I = 1; I < Sections; ++I)
    Options += std::string("[S") + std::to_string(I) + std::string("]\nPARENTCLASS=S0\n");
  return PackSkin(Options, {});
}

TBytes ManySectionsSkin(int Sections) {
  std::string Options;
  for (int I = 0; I < Sections; ++I) Options += std::string("[S") + std::to_string(I) + std::string("]\n");
  return PackSkin(Options, {});
}

TBytes ManyKeysSkin(int Keys) {
  std::string Options = "[S]\n";
  Options.reserve(Options.size() + 2 * static_cast<std::size_t>(Keys));
  // Each line is a bare "K" with no '=' and no value.
  for (int I = 0; I < Keys; ++I) Options += "K\n";
  return PackSkin(Options, {});
}

TBytes ManyWordsImageSkin(int Words) {
  std::string Options = "[S]\nK=";
  Options.reserve(Options.size() + 2 * static_cast<std::size_t>(Words) + 1);
  // The single value is "!A" repeated Words times.
  for (int I = 0; I < Words; ++I) Options += "!A";
  return PackSkin(Options + "\n", {});
}

TBytes OneBitBmp(int Width, int Height, std::uint32_t Colour0) {
  // Rows are padded to whole 32-bit words: Width 33 needs 33 bits, which round up to 8 bytes.
  const std::uint32_t RowBytes = (static_cast<std::uint32_t>(Width) + 31) / 32 * 4;
  // 14-byte file header, 40-byte info header and a two-entry colour table of 4 bytes each give 62.
  const std::uint32_t PixelOffset = 14 + 40 + 2 * 4;
  TBytes Out{'B', 'M'};
  PutU32(Out, PixelOffset + RowBytes * static_cast<std::uint32_t>(Height));
  PutU32(Out, 0);
  PutU32(Out, PixelOffset);
  PutU32(Out, 40);
  PutU32(Out, static_cast<std::uint32_t>(Width));
  // The positive height makes the rows bottom-up. Planes is 1 and bit count is 1.
  PutU32(Out, static_cast<std::uint32_t>(Height));
  PutU16(Out, 1);
  PutU16(Out, 1);
  for (int Field = 0; Field < 6; ++Field) PutU32(Out, 0);  // BI_RGB, sizes, resolution, colours
  // The table holds blue, green, red, 0: entry 0 is Colour0, entry 1 white.
  for (const std::uint32_t Colour : {Colour0, 0xFFFFFFu}) {
    Out.push_back(static_cast<std::uint8_t>(Colour >> 16));
    Out.push_back(static_cast<std::uint8_t>(Colour >> 8));
    Out.push_back(static_cast<std::uint8_t>(Colour));
    Out.push_back(0);
  }
  // Every pixel bit is zero, so each pixel takes colour-table entry 0, Colour0.
  Out.resize(Out.size() + static_cast<std::size_t>(RowBytes) * static_cast<std::size_t>(Height), 0);
  return Out;
}

TBytes OneBitPicturesSkin(int Count, int Side) {
  std::string Options = "[S]\n";
  std::vector<std::pair<std::string, TBytes>> Images;
  for (int I = 0; I < Count; ++I) {
    const std::string Number = std::to_string(I);
    // Each key names a one-bit picture whose pixels all use colour 0.
    Options += std::string("K") + Number + std::string("=!P") + Number + std::string(".BMP!1!0!1\n");
    Images.emplace_back(std::string("P") + Number + std::string(".BMP"), OneBitBmp(Side, Side, 0));
  }
  return PackSkin(Options, Images);
}

TBytes KeyColouredMasterSkin(int Side) {
  const std::string Options = "[GLOBALINFO]\nMASTERBITMAP=MASTER.BMP\n[S]\nBORDERSMASK=^0000^0000^" +
                              Field4(Side) + "^" + Field4(Side) + "^0004^0004^0004^0004^1^0^0^0\n";
  // The master is one solid colour, all of it entry 0 (0xFF00FF), and the border takes 4-pixel
  // corners from it.
  return PackSkin(Options, {{"Master.bmp", OneBitBmp(Side, Side, 0xFF00FFu)}});
}

TBytes PngGlowSkin(int Side) {
  TBytes Png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  TBytes Header;
  PutBigEndian32(Header, static_cast<std::uint32_t>(Side));
  PutBigEndian32(Header, static_cast<std::uint32_t>(Side));
  // Width and height are big-endian, followed by bit depth 8, colour type 6, compression 0, filter
  // 0 and interlace 0.
  Header.insert(Header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, filters, no interlace
  PutChunk(Png, "IHDR", Header);
  // Every row: filter 0 and transparent black pixels.
  PutChunk(Png, "IDAT",
           ZeroStream((4 * static_cast<std::uint32_t>(Side) + 1) * static_cast<std::uint32_t>(Side)));
  PutChunk(Png, "IEND", {});
  // The single glow picture is referenced from the BUTTON section as GLOW.PNG and stored as
  // Glow.png.
  return PackSkin("[BUTTON]\nGLOW=1\nGLOW0=!GLOW.PNG!1!0!3!0008!0008!0008!0008!1\n", {{"Glow.png", Png}});
}
