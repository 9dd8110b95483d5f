// Whether the corners of a border picture hold the key colour (its CornerType 1). Each source
// picture is counted once, into a table of key pixels above and left of every point; every
// corner of every state picture is then answered in constant time, however many borders
// share the source or how large their corners are.
// Portable.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "gfx/Bitmap32.h"
#include "gfx/Geometry.h"
#include "skin/store/SkinLoadBudget.h"
#include "skin/store/sSkinData.h"

// Key pixels counted over a picture without its last row and column (the corner test never
// looks there). Most pictures hold no key pixel at all: they are scanned once and get no
// table, which for a large master bitmap would cost more than the scan.
// A table is taken from Budget before it is made.
class TKeyColorCount {
 public:
  TKeyColorCount(TConstBitmapView Source, TSkinLoadBudget& Budget);
  // A key-colour pixel in Area (clipped)?
  bool Any(TRect Area) const;
  // What the table holds (0 without one).
  std::uint64_t TableBytes() const { return FCounts.size() * sizeof(std::uint32_t); }

 private:
  void CountFrom(TConstBitmapView Source, int FirstKeyRow, TSkinLoadBudget& Budget);

  int FWidth = 0;   // counted columns
  int FHeight = 0;  // counted rows
  // (FWidth + 1) x (FHeight + 1); empty when the counted part holds no key pixel.
  std::vector<std::uint32_t> FCounts;
};

// The counts of each source picture a load asks about, made on first use; their tables are
// held against the load's budget until this goes.
class TKeyColorCorners {
 public:
  explicit TKeyColorCorners(TSkinLoadBudget& Budget) : FBudget(Budget) {}
  ~TKeyColorCorners();
  TKeyColorCorners(const TKeyColorCorners&) = delete;
  TKeyColorCorners& operator=(const TKeyColorCorners&) = delete;
  // A corner of any state picture of Picture, cut from Source, holds the key colour?
  bool HasKeyColorCorner(TConstBitmapView Source, const TsMaskData& Picture);

 private:
  TSkinLoadBudget& FBudget;
  std::unordered_map<const void*, TKeyColorCount> FCounts;
};
