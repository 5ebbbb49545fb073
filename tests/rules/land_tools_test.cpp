/*
 * Calls the five land tools through one array of function pointers and holds each call to a single
 * step on a single cell. A tool that changes its cell returns -1 and leaves one write; a refusal
 * returns 0 and writes nothing. The first test walks a table of starting kinds, the second varies
 * the kind argument and the coordinates.
 */
#include <gtest/gtest.h>

#include <optional>

#include "builders_fixture.h"

namespace rules_test {
namespace {

using LandTools = BuildersTest;

using Tool = int16_t (*)(int16_t, int16_t, int16_t);
// Both arrays, the After columns and the changeable list share this order, so a tool added or
// moved in one must follow in the others.
constexpr Tool Tools[] = {DevelopCommercial, DevelopResidential, ReclaimLand, PlantForest, DigReservoir};
const char* const ToolNames[] = {"DevelopCommercial", "DevelopResidential", "ReclaimLand", "PlantForest", "DigReservoir"};

constexpr std::nullopt_t No = std::nullopt;

TEST_F(LandTools, OneApplicationMovesACellOneRowOfTheTable) {
    struct Row {
        Kind Before;
        std::optional<Kind> After[5];  // by tool, in the order of Tools
    };
    const Row rows[] = {
        {Grass, {Commercial, No, No, Trees, No}},
        {Deep, {No, No, Shallow, No, No}},
        {Shallow, {No, No, Bare, No, No}},
        {Bare, {Levelled, Levelled, No, No, No}},
        {Commercial, {No, Grass, No, Grass, Shallow}},
        {Levelled, {Commercial, Grass, No, Grass, No}},
        {{Land, 6}, {Levelled, Levelled, No, No, No}},
        {{Land, 7}, {No, No, No, No, No}},
        {{Land, 255}, {No, No, No, No, No}},
        {Trees, {Grass, Grass, No, DenseTrees, No}},
        {DenseTrees, {Trees, Trees, No, No, No}},
        {{Woodland, 2}, {No, No, No, No, No}},
        {{Outside, 0}, {No, No, No, No, No}},
        {{Road, RoadCross}, {No, No, No, No, No}},
        {Rail, {No, No, No, No, No}},
        {{HouseLevel1, 0}, {No, No, No, No, No}},
        {{School, 0}, {No, No, No, No, No}},
        {{95, 4}, {No, No, No, No, No}},
    };
    for (const Row& row : rows)
        for (int t = 0; t < 5; ++t) {
            NewTown(20, 20, Bare);
            Place({{{7, 3}, row.Before}});
            Kind expected = row.After[t].value_or(row.Before);
            EXPECT_EQ(Tools[t](7, 3, 0), row.After[t] ? -1 : 0) << ToolNames[t] << " on " << row.Before;
            EXPECT_EQ(KindAt(7, 3), expected) << ToolNames[t] << " on " << row.Before;
            // A refusal must leave the record empty, so even rewriting the same kind fails. Write
            // equality ignores the totals flag, which ExpectTotalsExact checks instead.
            std::vector<Write> writes;
            if (row.After[t]) writes.push_back({7, 3, expected, true});
            EXPECT_EQ(Writes(), writes);
            ExpectTotalsExact();
            EXPECT_EQ(MessageLineText(), "");
        }
}

TEST_F(LandTools, OtherKindsAndCellsOutsideTheMapChangeNothing) {
    // For each tool a kind it changes with Kind 0, on every cell of the arrays.
    const Kind changeable[] = {Bare, Bare, Deep, Grass, Commercial};
    for (int t = 0; t < 5; ++t) {
        // Cells inside and beyond the map hold a kind the tool accepts, so only the arguments can
        // cause a refusal. Sizes are last indices: 20 is inside, 21 outside.
        NewTown(20, 20, changeable[t], changeable[t]);
        for (int16_t kind : {1, -1, 32767}) EXPECT_EQ(Tools[t](4, 4, kind), 0) << ToolNames[t] << " kind " << kind;
        for (auto [x, y] : {std::pair{-1, 4}, {21, 4}, {4, 21}, {101, 0}, {-32768, 32767}})
            EXPECT_EQ(Tools[t](static_cast<int16_t>(x), static_cast<int16_t>(y), 0), 0) << ToolNames[t];
        EXPECT_TRUE(Writes().empty()) << ToolNames[t];
    }
}

}  // namespace
}  // namespace rules_test
