// The town totals, building prices and the area tests every builder and growth rule shares, and
// the one way a rule changes a cell's kind.
//
// The six totals (Population, Pollution, Crime, FireRisk, Technology, Culture) always equal the
// sum over the cells in use of their records' amounts. Every change of a cell's kind keeps that by
// taking the cell's amounts out while it still holds its old kind and putting the new ones in
// after the write: use WriteCellKind (or WriteCellKinds for a building of several cells) rather
// than writing CellType and CellSub directly.
//
// Truth values are 16-bit: -1 true, 0 false.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int16_t VbTrue = -1;
constexpr int16_t VbFalse = 0;

// Takes the amounts of cell (X, Y)'s record out of the six totals (Remove non-zero) or puts them
// in (Remove zero); adding also tells the town display the cell was counted (its overview square
// is painted again). A cell outside the 101 x 101 map arrays is ignored.
void TallyCell(int16_t X, int16_t Y, int16_t Remove);

// Sets the six totals to 0 and adds every cell of the map in use (Budget and Rating untouched).
void RecountTotals();

// The price of the building whose origin kind is (Type, Sub): (SpanX + 1) x (SpanY + 1) x Cost of
// its record, in units of 10,000 yen. The result is the price when the price is a sound one
// (1..32767) and Budget is strictly greater than it; otherwise it is the price negated (a price
// below 0, which only a broken record gives, is negated from its magnitude), so a builder goes
// ahead only when the result is greater than 0 and shows ShowMoneyRefusal(result) otherwise.
double BuildCost(int16_t Type, int16_t Sub);

// The builders' money refusal: the assistant says "費用が足りません。" and, on the next line, the
// building's full price (-costResult) in yen. Nothing else changes.
void ShowMoneyRefusal(double costResult);

// True when every cell (X + i, Y + j), i = 0..SpanX, j = 0..SpanY, lies inside the map and has
// type Type and, unless Sub is -1, sub Sub. A negative span tests no cell and gives true.
int16_t AreaMatches(int16_t X, int16_t Y, int16_t SpanX, int16_t SpanY, int16_t Type, int16_t Sub);

// True when at least MinCount cells of the 3 x 3 block centred on (X, Y), the centre included,
// lie inside the map and have type Type and, unless Sub is -1, sub Sub.
int16_t BlockHasCells(int16_t X, int16_t Y, int16_t Type, int16_t Sub, int16_t MinCount);

// The sum of LandValue over the records of the cells within Radius of (X, Y) in both directions
// (a square of side 2 Radius + 1) that lie inside the map; 0 for a negative Radius.
int32_t SumAreaValue(int16_t X, int16_t Y, int16_t Radius);

// Whether (X, Y) lies inside the map in use (and so inside the map arrays).
bool InsideMap(int X, int Y);

// Changes the kind of cell (X, Y) in the builders' order: TallyCell remove, write CellType, write
// CellSub, TallyCell add, then the town display is told the cell changed (its picture is drawn
// again). A cell outside the map arrays is left alone.
void WriteCellKind(int16_t X, int16_t Y, int16_t Type, int16_t Sub);

// A building's cell changes gathered in full before any cell is written.
struct PendingCell {
    int32_t X = 0;
    int32_t Y = 0;
    int16_t Type = 0;
    int16_t Sub = 0;
};
struct PendingCells {
    // Room for the largest building of the catalogue, a school of six cells.
    std::array<PendingCell, 6> Cells{};
    int Count = 0;
    // False, with nothing added, when the list is full.
    bool Add(int32_t x, int32_t y, int16_t type, int16_t sub) {
        if (Count >= static_cast<int>(Cells.size())) return false;
        Cells[static_cast<size_t>(Count++)] = {x, y, type, sub};
        return true;
    }
    void Clear() { Count = 0; }
};
// Writes the pending cells in list order, each through the whole WriteCellKind sequence before
// the next one starts.
void WriteCellKinds(const PendingCells& cells);

// Called after every completed cell write with the cell written; nullptr (the default) for none.
// Lets a caller follow the order of the writes.
using CellWriteObserver = void (*)(int16_t X, int16_t Y);
void SetCellWriteObserver(CellWriteObserver observer);
// Tells the observer of a completed write made without WriteCellKind (a rule whose own order of
// tally, write and redraw differs from it).
void ReportCellWrite(int16_t X, int16_t Y);
