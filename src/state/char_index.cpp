// The character lookup. The table covers the kinds the game uses (types 0..89, subs 0..255);
// every other kind, negative types included, is answered by the search, so the answer is always
// the search's.
#include "state/char_index.h"

#include "state/module_state.h"

namespace {
constexpr int TableTypes = 90;
constexpr int TableSubs = 256;
}  // namespace

int16_t CharIndexLinear(int16_t type, int16_t sub) {
    if (type >= 90) return 0;
    int count = G.CharCount < 0 ? 0 : (G.CharCount > MaxCharRecords ? MaxCharRecords : G.CharCount);
    for (int i = 1; i <= count; ++i) {
        const MapChar& r = G.MapChars[static_cast<size_t>(i)];
        if (r.Type == type && r.Sub == sub) return static_cast<int16_t>(i);
    }
    return 0;
}

int16_t CharIndex(int16_t type, int16_t sub) {
    if (type >= 90) return 0;
    if (!G.CharLookup.empty() && type >= 0 && sub >= 0 && sub < TableSubs)
        return G.CharLookup[static_cast<size_t>(type * TableSubs + sub)];
    return CharIndexLinear(type, sub);
}

void BuildCharIndexTable() {
    G.CharLookup.assign(static_cast<size_t>(TableTypes * TableSubs), 0);
    int count = G.CharCount < 0 ? 0 : (G.CharCount > MaxCharRecords ? MaxCharRecords : G.CharCount);
    // From the last record down, so that the first record of a kind is the one left standing.
    for (int i = count; i >= 1; --i) {
        const MapChar& r = G.MapChars[static_cast<size_t>(i)];
        if (r.Type >= 0 && r.Type < TableTypes && r.Sub >= 0 && r.Sub < TableSubs)
            G.CharLookup[static_cast<size_t>(r.Type * TableSubs + r.Sub)] = static_cast<int16_t>(i);
    }
}
