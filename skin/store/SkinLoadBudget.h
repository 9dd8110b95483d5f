// The memory one skin load may hold at once, counted as the load takes it: the container
// file and its unpacked entries, the description and what is built from it, every decoded
// picture and the scratch its decoding needs. What would pass what is left is refused
// before it is allocated, with a plain error text, so a small hostile file cannot make a
// load take more than this, however much it declares or unpacks to.
// Portable.
#pragma once

#include <cstdint>

// With the program itself, a load stays under 256 MB.
inline constexpr std::uint64_t MaxSkinLoadBytes = std::uint64_t{224} << 20;

class TSkinLoadBudget {
 public:
  explicit TSkinLoadBudget(std::uint64_t Limit = MaxSkinLoadBytes) : FLeft(Limit) {}

  std::uint64_t Left() const { return FLeft; }
  bool Fits(std::uint64_t Bytes) const { return Bytes <= FLeft; }
  // Counts Bytes as held; throws ESkinError(SSkinTooLarge) when they do not fit (nothing is
  // counted then).
  void Take(std::uint64_t Bytes);
  // Bytes taken earlier whose memory the load has let go again.
  void GiveBack(std::uint64_t Bytes) { FLeft += Bytes; }

 private:
  std::uint64_t FLeft;
};

// Bytes held while a scratch lives: taken when made, given back when it goes.
class TBudgetScratch {
 public:
  TBudgetScratch(TSkinLoadBudget& Budget, std::uint64_t Bytes) : FBudget(Budget), FBytes(Bytes) {
    Budget.Take(Bytes);
  }
  ~TBudgetScratch() { FBudget.GiveBack(FBytes); }
  TBudgetScratch(const TBudgetScratch&) = delete;
  TBudgetScratch& operator=(const TBudgetScratch&) = delete;

 private:
  TSkinLoadBudget& FBudget;
  std::uint64_t FBytes;
};
