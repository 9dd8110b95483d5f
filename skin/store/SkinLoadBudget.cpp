/*
 * Comparing before subtracting keeps FLeft from wrapping below zero.
 */
#include "skin/store/SkinLoadBudget.h"

#include "skin/store/SkinError.h"

void TSkinLoadBudget::Take(std::uint64_t Bytes) {
  if (Bytes > FLeft) throw ESkinError(SSkinTooLarge);
  FLeft -= Bytes;
}
