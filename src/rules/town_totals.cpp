// Town totals, building prices, area tests and the bracketed cell write.
#include "rules/town_totals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "rules/town_display.h"
#include "state/char_index.h"
#include "state/format_big_number.h"
#include "state/module_state.h"

namespace {

CellWriteObserver writeObserver = nullptr;

const MapChar& RecordOf(int x, int y) {
    return G.MapChars[static_cast<size_t>(CharIndex(G.CellType(x, y), G.CellSub(x, y)))];
}

bool Matches(int x, int y, int16_t type, int16_t sub) {
    return InsideMap(x, y) && G.CellType(x, y) == type && (sub == -1 || G.CellSub(x, y) == sub);
}

// The largest price a record may give: a price is a 16-bit figure of the data file.
constexpr int64_t MaxSoundPrice = 32767;

}  // namespace

bool InsideMap(int X, int Y) {
    return X >= 0 && Y >= 0 && X <= G.MapSizeX && Y <= G.MapSizeY && MapLayer::InArrays(X, Y);
}

void TallyCell(int16_t X, int16_t Y, int16_t Remove) {
    if (!MapLayer::InArrays(X, Y)) return;
    const MapChar& r = RecordOf(X, Y);
    double sign = Remove != 0 ? -1.0 : 1.0;
    G.Population += sign * r.Population;
    G.Pollution += sign * r.Pollution;
    G.Crime += sign * r.Crime;
    G.FireRisk += sign * r.FireRisk;
    G.Technology += sign * r.Technology;
    G.Culture += sign * r.Culture;
    if (Remove == 0) ShownTown().CellCounted(X, Y);
}

void RecountTotals() {
    G.Population = 0;
    G.Pollution = 0;
    G.Crime = 0;
    G.FireRisk = 0;
    G.Technology = 0;
    G.Culture = 0;
    int lastX = std::min<int>(G.MapSizeX, MapArraySize - 1);
    int lastY = std::min<int>(G.MapSizeY, MapArraySize - 1);
    for (int x = 0; x <= lastX; ++x)
        for (int y = 0; y <= lastY; ++y) TallyCell(static_cast<int16_t>(x), static_cast<int16_t>(y), VbFalse);
}

double BuildCost(int16_t Type, int16_t Sub) {
    const MapChar& r = G.MapChars[static_cast<size_t>(CharIndex(Type, Sub))];
    // Worked out in full width: a record whose product leaves the 16-bit range must not wrap
    // round into a cheap or negative price. Such a price is refused and shown as it is.
    int64_t price = (int64_t{r.SpanX} + 1) * (int64_t{r.SpanY} + 1) * int64_t{r.Cost};
    bool sound = price >= 1 && price <= MaxSoundPrice;
    if (sound && G.Budget > static_cast<double>(price)) return static_cast<double>(price);
    return -static_cast<double>(std::llabs(price));
}

void ShowMoneyRefusal(double costResult) {
    ShownTown().Say("費用が足りません。\r\n" + FormatBigNumber(-costResult, 1) + "円");
}

int16_t AreaMatches(int16_t X, int16_t Y, int16_t SpanX, int16_t SpanY, int16_t Type, int16_t Sub) {
    // The first cell that fails ends the test, so a huge span stops at the map's edge.
    for (int i = 0; i <= SpanX; ++i)
        for (int j = 0; j <= SpanY; ++j)
            if (!Matches(X + i, Y + j, Type, Sub)) return VbFalse;
    return VbTrue;
}

int16_t BlockHasCells(int16_t X, int16_t Y, int16_t Type, int16_t Sub, int16_t MinCount) {
    int count = 0;
    for (int a = -1; a <= 1; ++a)
        for (int b = -1; b <= 1; ++b)
            if (Matches(X + a, Y + b, Type, Sub)) ++count;
    return count >= MinCount ? VbTrue : VbFalse;
}

int32_t SumAreaValue(int16_t X, int16_t Y, int16_t Radius) {
    // Only the part of the square inside the map adds anything, so the loops are clipped to it:
    // the same sum without walking a huge square cell by cell.
    int lastX = std::min<int>(G.MapSizeX, MapArraySize - 1);
    int lastY = std::min<int>(G.MapSizeY, MapArraySize - 1);
    int x0 = std::max(X - Radius, 0), x1 = std::min(X + Radius, lastX);
    int y0 = std::max(Y - Radius, 0), y1 = std::min(Y + Radius, lastY);
    int32_t sum = 0;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) sum += RecordOf(x, y).LandValue;
    return sum;
}

void WriteCellKind(int16_t X, int16_t Y, int16_t Type, int16_t Sub) {
    if (!MapLayer::InArrays(X, Y)) return;
    TallyCell(X, Y, VbTrue);
    G.CellType(X, Y) = Type;
    G.CellSub(X, Y) = Sub;
    TallyCell(X, Y, VbFalse);
    ShownTown().CellChanged(X, Y);
    if (writeObserver) writeObserver(X, Y);
}

void WriteCellKinds(const PendingCells& cells) {
    for (int i = 0; i < cells.Count; ++i) {
        const PendingCell& c = cells.Cells[static_cast<size_t>(i)];
        if (!MapLayer::InArrays(c.X, c.Y)) continue;
        WriteCellKind(static_cast<int16_t>(c.X), static_cast<int16_t>(c.Y), c.Type, c.Sub);
    }
}

void SetCellWriteObserver(CellWriteObserver observer) { writeObserver = observer; }

void ReportCellWrite(int16_t X, int16_t Y) {
    if (writeObserver) writeObserver(X, Y);
}
