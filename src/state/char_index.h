// CharIndex: the record of a cell kind in the character table.
#pragma once

#include <cstdint>

// Index of the first record 1..CharCount with this Type and Sub, 0 when there is none; a Type of
// 90 or more never has a record. Answers from G.CharLookup when it has been built.
int16_t CharIndex(int16_t type, int16_t sub);

// The plain search from record 1 upwards, which the lookup must always agree with.
int16_t CharIndexLinear(int16_t type, int16_t sub);

// Builds G.CharLookup from the records loaded now. Call again after changing G.MapChars or
// G.CharCount, or clear G.CharLookup to go back to the search.
void BuildCharIndexTable();
