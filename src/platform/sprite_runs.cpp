// Sprites drawn as runs of copied pixels, with the exact two-copy path wherever the runs would not
// give the same pixels.
#include "platform/sprite_runs.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr Colour ColourBits = 0x00FFFFFF;

// Where a run stands for (d AND m) XOR s exactly. A black mask pixel gives s whatever d holds; a
// mask pixel with every colour bit set over a black sprite pixel gives d, since d's top byte is 0
// (Surface's invariant).
bool Copies(Colour m) { return m == 0; }
bool Skips(Colour m, Colour s) { return (m & ColourBits) == ColourBits && s == 0; }

// The rectangle as a table key; every part fits 16 bits (Find checks).
uint64_t KeyOf(int32_t sx, int32_t sy, int32_t w, int32_t h) {
    return static_cast<uint64_t>(sx) | static_cast<uint64_t>(sy) << 16 | static_cast<uint64_t>(w) << 32 |
           static_cast<uint64_t>(h) << 48;
}

size_t SlotOf(uint64_t key) {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (SpriteRunCache::TableSlots - 1);
}
size_t NextSlot(size_t i) { return (i + 1) & (SpriteRunCache::TableSlots - 1); }

// A sheet whose pixels are all there: the rectangle's rows can be addressed directly.
bool Whole(const Surface& s) {
    return s.Width >= 0 && s.Height >= 0 &&
           s.Pixels.size() == static_cast<size_t>(s.Width) * static_cast<size_t>(s.Height);
}

// The capacity `v` needs for `n` more elements: doubled when it grows, so that keeping many
// rectangles stays linear, or just enough when `tight`.
template <typename V>
size_t CapacityFor(const V& v, size_t n, bool tight) {
    size_t need = v.size() + n;
    if (need <= v.capacity()) return v.capacity();
    return tight ? need : std::max(need, 2 * v.capacity());
}

// Copies n pixels between distinct buffers in a few fixed-size moves, the second of each pair
// ending at the run's end and overlapping the first: few branches, no loop for a sprite's width.
inline void CopyPixels(Colour* d, const Colour* s, size_t n) {
    auto move = [d, s](size_t at, size_t count) { std::memcpy(d + at, s + at, count * sizeof(Colour)); };
    if (n >= 16) {
        size_t i = 0;
        for (; i + 16 < n; i += 16) move(i, 16);
        move(n - 16, 16);
    } else if (n >= 8) {
        move(0, 8);
        move(n - 8, 8);
    } else if (n >= 4) {
        move(0, 4);
        move(n - 4, 4);
    } else if (n >= 2) {
        move(0, 2);
        move(n - 2, 2);
    } else if (n == 1) {
        d[0] = s[0];
    }
}

}  // namespace

void SpriteRunCache::Draw(Surface& dst, int32_t x, int32_t y, int32_t w, int32_t h, const Surface& mask,
                          const Surface& sprite, int32_t sx, int32_t sy) {
    if (&dst != &mask && &dst != &sprite) {
        const Slot* slot = Find(mask, sprite, sx, sy, w, h);
        if (slot && slot->State == SlotState::Runs) {
            DrawRuns(dst, x, y, w, h, *slot);
            return;
        }
    }
    MaskedSpriteBlt(dst, x, y, w, h, mask, sprite, sx, sy);
}

size_t SpriteRunCache::BytesKept() const {
    return slots_.capacity() * sizeof(Slot) + runs_.capacity() * sizeof(Run) + pixels_.capacity() * sizeof(Colour);
}

void SpriteRunCache::Clear() {
    std::vector<Slot>().swap(slots_);
    std::vector<Run>().swap(runs_);
    std::vector<Colour>().swap(pixels_);
    kept_ = 0;
    mask_ = sprite_ = nullptr;
    maskVersion_ = spriteVersion_ = 0;
}

void SpriteRunCache::Restart(const Surface& mask, const Surface& sprite) {
    Clear();
    mask_ = &mask;
    sprite_ = &sprite;
    maskVersion_ = mask.Version();
    spriteVersion_ = sprite.Version();
}

const SpriteRunCache::Slot* SpriteRunCache::Find(const Surface& mask, const Surface& sprite, int32_t sx, int32_t sy,
                                                 int32_t w, int32_t h) {
    if (w <= 0 || h <= 0 || sx < 0 || sy < 0 || w > UINT16_MAX || h > UINT16_MAX || sx > UINT16_MAX || sy > UINT16_MAX)
        return nullptr;
    if (&mask != mask_ || &sprite != sprite_ || mask.Version() != maskVersion_ || sprite.Version() != spriteVersion_)
        Restart(mask, sprite);

    // A rectangle is kept only after the checks below, for these very sheets (their Version
    // stands for their pixels and their size); drawing a kept one reads neither sheet.
    uint64_t key = KeyOf(sx, sy, w, h);
    if (!slots_.empty()) {
        for (size_t i = SlotOf(key);; i = NextSlot(i)) {
            const Slot& s = slots_[i];
            if (s.State == SlotState::Empty) break;
            if (s.Key == key) return &s;
        }
    }

    // Only a rectangle wholly inside both sheets: then no sheet clips it, and each row of it is
    // one stretch of each sheet's pixels.
    if (int64_t{sx} + w > std::min(mask.Width, sprite.Width) || int64_t{sy} + h > std::min(mask.Height, sprite.Height))
        return nullptr;
    if (!Whole(mask) || !Whole(sprite)) return nullptr;

    // A new rectangle; too large a one is marked for the exact path without a look at its pixels.
    // The limits on the area and the number of rectangles keep every index within 32 bits.
    size_t runs = 0, pixels = 0;
    bool keepRuns = static_cast<int64_t>(w) * h <= LargestKeptArea && Count(mask, sprite, sx, sy, w, h, runs, pixels);
    if (kept_ >= MostRectangles) Restart(mask, sprite);  // a full table: start again, same sheets
    if (slots_.empty()) {
        if (TableSlots * sizeof(Slot) > budget_) return nullptr;  // no room even for the table
        slots_.assign(TableSlots, Slot{});
    }
    // The runs only while they fit the budget; past it, new rectangles take the exact path.
    size_t runsCapacity = 0, pixelsCapacity = 0;
    if (keepRuns) {
        keepRuns = false;
        for (bool tight : {false, true}) {
            runsCapacity = CapacityFor(runs_, runs, tight);
            pixelsCapacity = CapacityFor(pixels_, pixels, tight);
            if (slots_.capacity() * sizeof(Slot) + runsCapacity * sizeof(Run) + pixelsCapacity * sizeof(Colour) <= budget_) {
                keepRuns = true;
                break;
            }
        }
    }

    size_t i = SlotOf(key);
    while (slots_[i].State != SlotState::Empty) i = NextSlot(i);
    Slot& slot = slots_[i];
    slot.Key = key;
    ++kept_;
    if (!keepRuns) {
        slot.State = SlotState::Exact;
        return &slot;
    }
    runs_.reserve(runsCapacity);
    pixels_.reserve(pixelsCapacity);
    slot.FirstRun = static_cast<uint32_t>(runs_.size());
    slot.RunCount = static_cast<uint32_t>(runs);
    slot.FirstPixel = static_cast<uint32_t>(pixels_.size());
    for (int32_t row = 0; row < h; ++row) {
        const Colour* m = mask.Row(sy + row) + sx;
        const Colour* s = sprite.Row(sy + row) + sx;
        for (int32_t c = 0; c < w;) {
            if (!Copies(m[c])) {
                ++c;
                continue;
            }
            int32_t start = c;
            while (c < w && Copies(m[c])) pixels_.push_back(s[c++]);
            runs_.push_back(Run{static_cast<uint16_t>(row), static_cast<uint16_t>(start), static_cast<uint16_t>(c - start)});
        }
    }
    slot.State = SlotState::Runs;
    return &slot;
}

bool SpriteRunCache::Count(const Surface& mask, const Surface& sprite, int32_t sx, int32_t sy, int32_t w, int32_t h,
                           size_t& runs, size_t& pixels) {
    runs = pixels = 0;
    for (int32_t row = 0; row < h; ++row) {
        const Colour* m = mask.Row(sy + row) + sx;
        const Colour* s = sprite.Row(sy + row) + sx;
        bool inRun = false;
        for (int32_t c = 0; c < w; ++c) {
            bool copies = Copies(m[c]);
            if (!copies && !Skips(m[c], s[c])) return false;
            if (copies) {
                ++pixels;
                if (!inRun) ++runs;
            }
            inRun = copies;
        }
    }
    return true;
}

void SpriteRunCache::DrawRuns(Surface& dst, int32_t x, int32_t y, int32_t w, int32_t h, const Slot& slot) const {
    // Clipping to the destination only: the rectangle lies wholly inside both sheets.
    int64_t col0 = std::max<int64_t>(0, -int64_t{x}), col1 = std::min<int64_t>(w, int64_t{dst.Width} - x);
    int64_t row0 = std::max<int64_t>(0, -int64_t{y}), row1 = std::min<int64_t>(h, int64_t{dst.Height} - y);
    if (col0 >= col1 || row0 >= row1) return;
    dst.Touch();
    auto stride = static_cast<size_t>(dst.Width);
    const Run* run = runs_.data() + slot.FirstRun;
    const Run* end = run + slot.RunCount;
    const Colour* px = pixels_.data() + slot.FirstPixel;
    if (col0 == 0 && col1 == w && row0 == 0 && row1 == h) {
        // Wholly inside the destination (x, y >= 0): every run as it is.
        Colour* corner = dst.Pixels.data() + static_cast<size_t>(y) * stride + static_cast<size_t>(x);
        for (; run != end; px += run->Length, ++run) CopyPixels(corner + run->Row * stride + run->Start, px, run->Length);
        return;
    }
    for (; run != end; px += run->Length, ++run) {
        if (run->Row < row0 || run->Row >= row1) continue;
        int64_t a = std::max<int64_t>(run->Start, col0), b = std::min<int64_t>(run->Start + run->Length, col1);
        if (a >= b) continue;
        // Within the destination: y + Row and x + a are both >= 0 here.
        size_t at = static_cast<size_t>(y + run->Row) * stride + static_cast<size_t>(x + a);
        CopyPixels(dst.Pixels.data() + at, px + (a - run->Start), static_cast<size_t>(b - a));
    }
}
