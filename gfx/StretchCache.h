// A small, bounded memory of stretched pictures: a picture (and its mask) stretched to a
// size is kept, keyed by the source pixels themselves and everything else the stretch
// depends on, so that the many controls painting the same skin piece at the same size
// stretch it once. Being keyed by content, a kept result can never be stale: a picture
// freed and another made at the same address simply does not match. Its owner (the skin
// store) empties it when the skin changes, to free the memory. Safe to use from several
// threads. Portable.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "gfx/Bitmap32.h"
#include "gfx/Resample.h"

// A picture and its mask stretched together; Mask is empty for a picture without one.
struct TStretchedPair {
  TBitmap32 Image;
  TBitmap32 Mask;
};

// All a stretch depends on: the source pixels (Mask may be an empty view), the whole target
// size, the part of it worked out and the way of stretching (a number the caller gives each
// method it uses).
struct TStretchKey {
  TConstBitmapView Image;
  TConstBitmapView Mask;
  std::int64_t Width = 0, Height = 0;
  TResizePart Part;
  int Method = 0;
};

class TStretchCache {
 public:
  // Pixels kept in all (sources and results) by default: 8 MiB.
  static constexpr std::int64_t DefaultPixelBudget = std::int64_t{1} << 21;
  static constexpr std::size_t MaxEntries = 64;

  explicit TStretchCache(std::int64_t PixelBudget = DefaultPixelBudget) : FBudget(PixelBudget) {}
  TStretchCache(const TStretchCache&) = delete;
  TStretchCache& operator=(const TStretchCache&) = delete;

  // The kept result for Key, or null. A result stays valid while the caller holds it, also
  // when the cache lets it go.
  std::shared_ptr<const TStretchedPair> Find(const TStretchKey& Key);
  // Keeps Result as the stretch of Key, the least recently used results making room; a
  // result that would take more than a quarter of the budget is not kept.
  void Keep(const TStretchKey& Key, TStretchedPair&& Result);
  // Lets every result go.
  void Clear();

  // What is kept now, for tests and measurements.
  std::size_t EntryCount() const;
  std::int64_t PixelCount() const;

 private:
  struct TEntry {
    TBitmap32 Image, Mask;  // copies of the source pixels: the key
    std::int64_t Width = 0, Height = 0;
    TResizePart Part;
    int Method = 0;
    std::shared_ptr<const TStretchedPair> Result;
    std::int64_t Pixels = 0;
    std::uint64_t LastUse = 0;
  };
  static bool Matches(const TEntry& Entry, const TStretchKey& Key);

  mutable std::mutex FLock;
  std::vector<TEntry> FEntries;
  std::int64_t FBudget;
  std::int64_t FPixels = 0;
  std::uint64_t FClock = 0;
};
