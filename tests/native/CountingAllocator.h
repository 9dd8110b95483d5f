// What a test binary allocates through operator new, counted: the bytes held now and the
// most held since the last reset. The binary that links CountingAllocator.cpp has its global
// operator new and delete replaced by counting ones. The C libraries' own allocations
// (zlib's window, libpng's and libjpeg's rows) do not pass through operator new and are not
// counted.
#pragma once

#include <cstddef>

namespace CountingAllocator {

std::size_t HeldBytes();
std::size_t PeakBytes();
// From now on the peak is measured afresh, starting from what is held now.
void ResetPeak();

}  // namespace CountingAllocator
