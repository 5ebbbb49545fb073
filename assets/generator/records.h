// The character records: names, footprints, land values, amounts and prices of every cell kind,
// and the character data file that carries them with their sprite rectangles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sheet.h"

namespace art {

struct KindRecord {
    int16_t Type = 0, Sub = 0;
    std::string Name;  // UTF-8
    int16_t SpanX = 0, SpanY = 0, PartX = 0, PartY = 0;
    int16_t LandValue = 0, Population = 0, Cost = 0;
    int16_t Pollution = 0, Culture = 0, FireRisk = 0, Crime = 0, Technology = 0;
    // The kind whose sprite the record shows: itself, or for a kind that is never placed the
    // building it stands for.
    int16_t SpriteType = 0, SpriteSub = 0;
};

struct RecordGroup {
    std::string Name;  // UTF-8, for the file's reader only
    std::vector<KindRecord> Records;
};

std::vector<RecordGroup> CharacterRecords();

// The whole character data file, in CP932 with CR LF line ends.
std::string CharacterDataFile(const std::vector<RecordGroup>& groups, const SheetSet& sheets);

}  // namespace art
