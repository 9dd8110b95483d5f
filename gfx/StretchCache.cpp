#include "gfx/StretchCache.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

bool SamePixels(TConstBitmapView Kept, TConstBitmapView Source) {
  if (Kept.Width != Source.Width || Kept.Height != Source.Height) return false;
  if (Source.Empty()) return true;
  const std::size_t RowBytes = static_cast<std::size_t>(Source.Width) * sizeof(TPixel32);
  for (int Y = 0; Y < Source.Height; ++Y)
    if (std::memcmp(Kept.Row(Y), Source.Row(Y), RowBytes) != 0) return false;
  return true;
}

std::int64_t PixelsOf(TConstBitmapView Bitmap) {
  return Bitmap.Empty() ? 0 : std::int64_t{Bitmap.Width} * Bitmap.Height;
}

}  // namespace

bool TStretchCache::Matches(const TEntry& Entry, const TStretchKey& Key) {
  return Entry.Width == Key.Width && Entry.Height == Key.Height && Entry.Method == Key.Method &&
         Entry.Part.Left == Key.Part.Left && Entry.Part.Top == Key.Part.Top &&
         Entry.Part.Width == Key.Part.Width && Entry.Part.Height == Key.Part.Height &&
         SamePixels(Entry.Image.View(), Key.Image) && SamePixels(Entry.Mask.View(), Key.Mask);
}

std::shared_ptr<const TStretchedPair> TStretchCache::Find(const TStretchKey& Key) {
  const std::lock_guard<std::mutex> Guard(FLock);
  for (TEntry& Entry : FEntries)
    if (Matches(Entry, Key)) {
      Entry.LastUse = ++FClock;
      return Entry.Result;
    }
  return nullptr;
}

void TStretchCache::Keep(const TStretchKey& Key, TStretchedPair&& Result) {
  const std::int64_t Pixels =
      PixelsOf(Key.Image) + PixelsOf(Key.Mask) + PixelsOf(Result.Image.View()) + PixelsOf(Result.Mask.View());
  if (Pixels > FBudget / 4) return;
  // The copies and the entry are made before anything is let go; without room for them
  // nothing is kept and the caller has painted its own result anyway.
  TEntry Entry;
  try {
    if (!Key.Image.Empty()) CloneBitmap(Entry.Image, Key.Image);
    if (!Key.Mask.Empty()) CloneBitmap(Entry.Mask, Key.Mask);
    Entry.Result = std::make_shared<const TStretchedPair>(std::move(Result));
  } catch (const std::bad_alloc&) {
    return;
  } catch (const std::length_error&) {
    return;
  }
  Entry.Width = Key.Width;
  Entry.Height = Key.Height;
  Entry.Part = Key.Part;
  Entry.Method = Key.Method;
  Entry.Pixels = Pixels;

  const std::lock_guard<std::mutex> Guard(FLock);
  // Another thread may have kept the same stretch meanwhile.
  for (const TEntry& Kept : FEntries)
    if (Matches(Kept, Key)) return;
  while (!FEntries.empty() && (FPixels + Pixels > FBudget || FEntries.size() >= MaxEntries)) {
    const auto Oldest =
        std::min_element(FEntries.begin(), FEntries.end(),
                         [](const TEntry& A, const TEntry& B) { return A.LastUse < B.LastUse; });
    FPixels -= Oldest->Pixels;
    if (Oldest != FEntries.end() - 1) *Oldest = std::move(FEntries.back());
    FEntries.pop_back();
  }
  Entry.LastUse = ++FClock;
  try {
    FEntries.push_back(std::move(Entry));
  } catch (const std::bad_alloc&) {
    return;
  }
  FPixels += Pixels;
}

void TStretchCache::Clear() {
  std::vector<TEntry> Gone;
  {
    const std::lock_guard<std::mutex> Guard(FLock);
    Gone.swap(FEntries);
    FPixels = 0;
  }
}

std::size_t TStretchCache::EntryCount() const {
  const std::lock_guard<std::mutex> Guard(FLock);
  return FEntries.size();
}

std::int64_t TStretchCache::PixelCount() const {
  const std::lock_guard<std::mutex> Guard(FLock);
  return FPixels;
}
