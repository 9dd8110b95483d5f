// Replaces the global operator new and delete of the binary: every block is counted by its
// usable size, as malloc gives it, when it is made and when it is freed.
#include "CountingAllocator.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The counters of the whole binary: operator new is global by nature.
std::atomic<std::size_t> Held{0};
std::atomic<std::size_t> Peak{0};

void* Counted(void* Block) {
  if (Block == nullptr) return nullptr;
  const std::size_t Size = malloc_usable_size(Block);
  const std::size_t Now = Held.fetch_add(Size) + Size;
  std::size_t Before = Peak.load();
  while (Now > Before && !Peak.compare_exchange_weak(Before, Now)) {
  }
  return Block;
}

void* Allocate(std::size_t Size) {
  void* const Block = Counted(std::malloc(Size == 0 ? 1 : Size));
  if (Block == nullptr) throw std::bad_alloc();
  return Block;
}

void* AllocateAligned(std::size_t Size, std::align_val_t Alignment) {
  const auto Align = static_cast<std::size_t>(Alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t Rounded = (Size + Align - 1) / Align * Align;
  void* const Block = Counted(std::aligned_alloc(Align, Rounded == 0 ? Align : Rounded));
  if (Block == nullptr) throw std::bad_alloc();
  return Block;
}

void Free(void* Block) noexcept {
  if (Block == nullptr) return;
  Held.fetch_sub(malloc_usable_size(Block));
  std::free(Block);
}

}  // namespace

namespace CountingAllocator {

std::size_t HeldBytes() { return Held.load(); }
std::size_t PeakBytes() { return Peak.load(); }
void ResetPeak() { Peak.store(Held.load()); }

}  // namespace CountingAllocator

void* operator new(std::size_t Size) { return Allocate(Size); }
void* operator new[](std::size_t Size) { return Allocate(Size); }
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept {
  return Counted(std::malloc(Size == 0 ? 1 : Size));
}
void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept {
  return Counted(std::malloc(Size == 0 ? 1 : Size));
}
void* operator new(std::size_t Size, std::align_val_t Alignment) { return AllocateAligned(Size, Alignment); }
void* operator new[](std::size_t Size, std::align_val_t Alignment) {
  return AllocateAligned(Size, Alignment);
}
void operator delete(void* Block) noexcept { Free(Block); }
void operator delete[](void* Block) noexcept { Free(Block); }
void operator delete(void* Block, std::size_t) noexcept { Free(Block); }
void operator delete[](void* Block, std::size_t) noexcept { Free(Block); }
void operator delete(void* Block, const std::nothrow_t&) noexcept { Free(Block); }
void operator delete[](void* Block, const std::nothrow_t&) noexcept { Free(Block); }
void operator delete(void* Block, std::align_val_t) noexcept { Free(Block); }
void operator delete[](void* Block, std::align_val_t) noexcept { Free(Block); }
void operator delete(void* Block, std::size_t, std::align_val_t) noexcept { Free(Block); }
void operator delete[](void* Block, std::size_t, std::align_val_t) noexcept { Free(Block); }
