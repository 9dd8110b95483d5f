// Skin containers built in code for tests, fuzz seeds and the loading benchmark: no binary
// fixture is kept anywhere, every byte comes from here.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gfx/Bitmap32.h"
#include "skin/store/acSkinPackage.h"

TBytes EncodeJpeg(const TBitmap32& Pixels, int Quality);
// The same as several scans, each refining the last.
TBytes EncodeProgressiveJpeg(const TBitmap32& Pixels, int Quality);

// A picture with a different colour in every pixel (so that a wrong offset shows).
TBitmap32 PatternPicture(int Width, int Height, std::uint8_t Alpha);

// A container of the given files, Options.dat first.
TBytes PackSkin(const std::string& Options, const std::vector<std::pair<std::string, TBytes>>& Images);

// A container of the internal skin's shape: Options.dat describing every standard section,
// ButtonHuge.bmp, Master.bmp and seven PNG pictures (ten entries).
TBytes InternalShapedSkin();

// Small containers that cost a loader doing a linear search per lookup, or believing every
// declared size, far more than their size.
// S0 (COLOR=255, a border of the master) and S1 .. S(Sections-1), each naming the one
// before as PARENTCLASS.
TBytes ParentChainSkin(int Sections);
// A and B naming each other as PARENTCLASS, and S0 .. S(Sections-1) naming A.
TBytes ParentLoopSkin(int Sections);
// A Side x Side master of one colour (no key colour) and Borders borders over all of it, the
// corners of each (overlapping, nearly the whole picture) a pixel narrower than the one before.
TBytes KeyedBordersSkin(int Side, int Borders);
// Pictures I0.BMP .. and one section with a key naming each of them.
TBytes ManyPicturesSkin(int Pictures);
// Options.dat and Entries entries of EntryBytes zero bytes each, honestly declared.
TBytes BigEntriesSkin(int Entries, std::uint32_t EntryBytes);

// Hostile skins: a few KiB packed, far more unpacked, parsed or decoded.
// One section whose GRADIENTDATA is Points groups "1;1;1;0;0", ten characters each with
// their separator.
TBytes LongGradientSkin(int Points);
// Section S0 with a gradient of Points such groups, and S1 .. S(Sections-1) naming it as
// PARENTCLASS, so that each inherits the gradient.
TBytes InheritedGradientSkin(int Points, int Sections);
// Sections [S0] .. [S(Sections-1)] with no keys.
TBytes ManySectionsSkin(int Sections);
// One section holding Keys keys "K" without value.
TBytes ManyKeysSkin(int Keys);
// A 1-bit Width x Height bitmap file whose pixels all take the first colour of its table,
// Colour0 (a TColor).
TBytes OneBitBmp(int Width, int Height, std::uint32_t Colour0);
// Pictures P0.BMP .. P(Count-1).BMP, each a 1-bit Side x Side black bitmap, named in turn by
// the keys K0 .. of section S as separate images.
TBytes OneBitPicturesSkin(int Count, int Side);
// A Side x Side 1-bit master bitmap of the key colour with a border picture over all of it.
TBytes KeyColouredMasterSkin(int Side);
// One section whose key K names a separate image by a value of Words words "!A": the
// file A, which the skin lacks.
TBytes ManyWordsImageSkin(int Words);
// A Side x Side transparent PNG (8-bit RGBA) as the glow picture GLOW0 of BUTTON.
TBytes PngGlowSkin(int Side);
