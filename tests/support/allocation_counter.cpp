// Replacements of the global allocation functions that count while the calling thread asks for
// it and otherwise only allocate.
#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// glibc's own allocation functions, under the replacements of malloc, calloc and realloc below.
#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
}
#endif

namespace {

thread_local bool counting = false;
std::atomic<long> allocations{0};

void Count() {
  if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
}

// Memory for operator new, past the counting malloc so that a new counts once.
void* Allocate(std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  return std::malloc(size);
#else
  return __libc_malloc(size);
#endif
}

void* CountedNew(std::size_t size) {
  Count();
  void* memory = Allocate(size == 0 ? 1 : size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

void CountAllocations(bool on) {
  counting = on;
}

long AllocationCount() {
  return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
  return CountedNew(size);
}
void* operator new[](std::size_t size) {
  return CountedNew(size);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* malloc(std::size_t size) {
  Count();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  Count();
  return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) {
  Count();
  return __libc_realloc(memory, size);
}
}
#endif
