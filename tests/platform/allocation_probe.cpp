// Replaces the global allocation functions of the test program with ones that note the largest
// request while a probe is open. Every form is replaced together, so that every new and delete
// meets its own kind (also under the sanitizers, which bring their own).
#include "allocation_probe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int> openProbes{0};
std::atomic<size_t> largest{0};

void Note(size_t size) {
    if (openProbes.load(std::memory_order_relaxed) == 0) return;
    size_t seen = largest.load(std::memory_order_relaxed);
    while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

void* Allocate(size_t size) {
    Note(size);
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

AllocationProbe::AllocationProbe() {
    largest = 0;
    ++openProbes;
}
AllocationProbe::~AllocationProbe() { --openProbes; }
size_t AllocationProbe::Largest() const { return largest; }

void* operator new(size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
