// Sprite drawing from precomputed rows: the mask-then-sprite step of MaskedSpriteBlt, for sheets
// that keep the usual convention, done as plain copies of the pixels the mask shows.
//
// A sprite rectangle whose every mask pixel is pure black (0) or white (all colour bits set) and
// whose sprite is black wherever the mask is not black needs no per-pixel AND and XOR: under a
// black mask pixel the result is the sprite pixel, under a white one the destination pixel as it
// was (Surface keeps the top byte 0, so AND with white leaves it whole). Such a rectangle is kept
// as its runs of pixels to copy, row by row, with the sprite pixels of the runs packed one after
// the other; drawing it copies the runs and skips everything between them, and reads neither sheet.
//
// Anything else takes MaskedSpriteBlt itself: a rectangle with any other pixel (a grey mask pixel,
// a coloured sprite pixel outside the shape), a rectangle that does not lie wholly inside both
// sheets, a destination that is one of the sheets, a rectangle too large to keep. The result is
// always exactly that of BitBlt(mask, SRCAND) followed by BitBlt(sprite, SRCINVERT).
//
// What is kept belongs to one pair of sheets as they are: when either sheet is another surface or
// its Version has changed, everything is dropped before drawing. Runs are kept per rectangle
// (place and size in the sheets), so a record that moves to another rectangle finds its own. The
// memory held never passes the byte budget given at construction: a rectangle whose runs would not
// fit any more takes the exact path. The number of rectangles kept is bounded too: when the table
// is full, everything is dropped and built again as sprites are drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

class SpriteRunCache {
public:
    static constexpr size_t DefaultBudgetBytes = size_t{4} << 20;
    // Largest rectangle, in pixels, that is kept; larger ones take the exact path.
    static constexpr int64_t LargestKeptArea = int64_t{1} << 16;
    // Size of the lookup table; at most three quarters of it is used between two drops.
    static constexpr size_t TableSlots = 1024;
    static constexpr size_t MostRectangles = TableSlots / 4 * 3;

    explicit SpriteRunCache(size_t budgetBytes = DefaultBudgetBytes) : budget_(budgetBytes) {}

    // Exactly MaskedSpriteBlt(dst, x, y, w, h, mask, sprite, sx, sy).
    void Draw(Surface& dst, int32_t x, int32_t y, int32_t w, int32_t h, const Surface& mask, const Surface& sprite,
              int32_t sx, int32_t sy);

    // Bytes of memory held for the kept rectangles now; never more than the budget.
    size_t BytesKept() const;
    // Rectangles kept now, with runs or marked for the exact path.
    size_t RectanglesKept() const { return kept_; }
    // Drops everything kept and frees its memory.
    void Clear();

private:
    struct Run {
        uint16_t Row;
        uint16_t Start;
        uint16_t Length;
    };
    enum class SlotState : uint8_t { Empty, Runs, Exact };
    struct Slot {
        uint64_t Key = 0;
        uint32_t FirstRun = 0;    // runs_[FirstRun] .. runs_[FirstRun + RunCount - 1], by row
        uint32_t RunCount = 0;
        uint32_t FirstPixel = 0;  // the runs' sprite pixels from pixels_[FirstPixel] on, in order
        SlotState State = SlotState::Empty;
    };

    // The kept slot for the rectangle, made when missing; nullptr when it cannot be kept.
    const Slot* Find(const Surface& mask, const Surface& sprite, int32_t sx, int32_t sy, int32_t w, int32_t h);
    // Whether the sheets keep the convention over the rectangle; if so, its runs and copied pixels.
    static bool Count(const Surface& mask, const Surface& sprite, int32_t sx, int32_t sy, int32_t w, int32_t h,
                      size_t& runs, size_t& pixels);
    // Drops everything and keeps the runs of these sheets from now on.
    void Restart(const Surface& mask, const Surface& sprite);
    void DrawRuns(Surface& dst, int32_t x, int32_t y, int32_t w, int32_t h, const Slot& slot) const;

    size_t budget_;
    // The sheets the kept runs were made from, as they were then.
    const Surface* mask_ = nullptr;
    const Surface* sprite_ = nullptr;
    uint64_t maskVersion_ = 0;
    uint64_t spriteVersion_ = 0;
    // Open addressing on the packed rectangle; empty until the first rectangle is kept.
    std::vector<Slot> slots_;
    size_t kept_ = 0;
    std::vector<Run> runs_;
    std::vector<Colour> pixels_;
};
