// The numbers of the game: what every kind of cell is worth, holds and costs.
//
// How the numbers were chosen
// ---------------------------
// Growth is gated by land-value sums (the 3 x 3 square for new houses and shops and for the
// first house upgrade, the 5 x 5 square above that): a new house needs a sum above 2, a new shop
// above 5, a level-1 house above 8, a level-2 house above 16, a level-3 pair above 40, a level-1
// shop above 15 and a level-2 shop pair above 50.
//
// - Open land is worth nothing: grass, bare and levelled ground, commercial land, the sea and the
//   woods all have land value 0, so nothing grows on a fresh map away from the railway.
// - Transport makes land valuable: a road or the railway is worth 3, so any grass cell with one
//   road or railway cell in its 3 x 3 square reaches 3 > 2 and a house can appear there; that is
//   why the first houses stand beside the railway and the first roads. A highway is worth 5.
//   Commercial land needs more: beside a straight road its square holds three road cells (9 > 5),
//   beside the end of a road only one (3), so shops line the roads.
// - Level-1 houses are worth 0, so houses do not spread across open grass by themselves: a house
//   upgrades (above 8 in its 3 x 3 square) only where three road cells run past it. Level-2 houses
//   (2), level-3 flats (3 per cell) and level-4 towers (4 per cell) make the land around them
//   dearer, so a street that has grown one level helps its neighbours grow the next; a 5 x 5
//   square with a road through it (15) and the house itself (2) passes 16.
// - Flats become towers above 40: that takes a neighbourhood of level-2 houses and flats around
//   a road, or the help of a school (4 per cell), a park (5) or a highway (5 per cell).
// - Shops (2, 3 and 4 for the level-2 kinds, 5 for department stores) lift each other: a level-1
//   shop beside a straight road with shop neighbours passes 15; a supermarket needs a busy
//   street, a highway or a school nearby to pass 50.
// - Factories lower the land value around them (town factory -1, factory -3): they pollute.
//
// Population: the milestones are 1,000 / 3,000 / 10,000 / 30,000 / 50,000. About half of all
// new houses are varieties that never upgrade, and only some level-2 houses find a partner to
// become flats, so the numbers grow steeply with the level: level 1 houses 8 people (12 for the
// roomier varieties), level 2 20 (30 in a small block of flats), flats 60 and towers 120 per
// cell. Shops house nobody. A simulation of the growth rules on a generated 81 x 81 map (roads
// every third row, a road column every ten, commercial strips beside some of them) gave:
//   - the land between rows 20 and 46 only (79,200 spent on roads): 1,000 people after two
//     months, 10,000 after two years, then a plateau near 23,000;
//   - the whole band between the woods and the sea, highways through the middle (141,000):
//     30,000 after about twelve years, and no further;
//   - most of the map, woods cleared and the sea filled in (274,500): 30,000 after six years and
//     50,000 after eight, levelling off near 75,000.
// So every milestone can be reached with a quarter of the 1,000,000 budget, and the castle asks
// for a town that fills most of the map. Thefts grow with the years in office and take most of
// the rest over thirty years or so; there is no income, so roads (100 to 130 a cell) and
// highways (300 to 360) stay cheap enough that a mistake never ends a game. A school costs
// 3,000, the specials 1,000, 3,000, 6,000, 10,000 and 20,000 for the castle.
//
// The indicators only inform the player: houses and shops add fire risk and crime, roads and
// factories pollution; woods, parks and laboratories take pollution away; schools, parks and
// monuments add culture; laboratories, factories and schools add technology; a police box takes
// 30 crime away, a fire brigade 30 fire risk, so a few of them keep a growing district safe.
//
// Costs count in 10,000 yen per cell. The free buildings (police box, fire brigade, laboratories,
// factories, the park) have Cost 0, which is what the tool catalogue then shows. The three kinds
// that are never placed (police station, fire station, research centre) carry only a Cost for
// the catalogue and show the sprite of the building they stand for.
//
// No record for the kind (0, 0): cells outside the map stay black, which frames the map on the
// screen and makes its edge unmistakable, and a map that holds type 0 shows the hole plainly.
#include "records.h"

#include <cstdio>
#include <stdexcept>

#include "platform/codepage.h"
#include "rules/catalogue.h"

namespace art {

namespace {

KindRecord Kind(int16_t type, int16_t sub, const char* name, int16_t landValue, int16_t population, int16_t cost) {
    KindRecord r;
    r.Type = type;
    r.Sub = sub;
    r.Name = name;
    r.LandValue = landValue;
    r.Population = population;
    r.Cost = cost;
    r.SpriteType = type;
    r.SpriteSub = sub;
    return r;
}

KindRecord& Amounts(KindRecord& r, int16_t pollution, int16_t culture, int16_t fire, int16_t crime, int16_t technology) {
    r.Pollution = pollution;
    r.Culture = culture;
    r.FireRisk = fire;
    r.Crime = crime;
    r.Technology = technology;
    return r;
}

KindRecord Footprint(KindRecord r, int spanX, int spanY, int partX, int partY) {
    r.SpanX = static_cast<int16_t>(spanX);
    r.SpanY = static_cast<int16_t>(spanY);
    r.PartX = static_cast<int16_t>(partX);
    r.PartY = static_cast<int16_t>(partY);
    return r;
}

// The two cells of a pair: origin sub 0 or 4 runs along y, 2 or 6 along x.
void AddPair(std::vector<KindRecord>& out, KindRecord r) {
    bool alongX = r.Sub == 2 || r.Sub == 6;
    out.push_back(Footprint(r, alongX ? 1 : 0, alongX ? 0 : 1, 0, 0));
    KindRecord partner = r;
    partner.Sub = static_cast<int16_t>(r.Sub + 1);
    partner.SpriteSub = partner.Sub;
    out.push_back(Footprint(partner, alongX ? 1 : 0, alongX ? 0 : 1, alongX ? 1 : 0, alongX ? 0 : 1));
}

std::vector<KindRecord> LandRecords() {
    std::vector<KindRecord> v;
    v.push_back(Kind(Land, ResidentialLand, "草地", 0, 0, 0));
    v.push_back(Kind(Land, DeepWater, "海", 0, 0, 0));
    v.push_back(Kind(Land, ShallowWater, "浅瀬", 1, 0, 0));
    v.push_back(Kind(Land, BareLand, "空き地", 0, 0, 0));
    v.push_back(Kind(Land, CommercialLand, "商業用地", 0, 0, 0));
    v.push_back(Kind(Land, LevelledLand, "整地", 0, 0, 0));
    KindRecord forest = Kind(Woodland, Forest, "林", 0, 0, 0);
    v.push_back(Amounts(forest, -1, 0, 0, 0, 0));
    KindRecord dense = Kind(Woodland, DenseForest, "森", 0, 0, 0);
    v.push_back(Amounts(dense, -2, 0, 0, 0, 0));
    return v;
}

std::vector<KindRecord> TransportRecords() {
    // Each shape is priced by how much it joins; the amounts are the same for every road and
    // for every highway, because re-shaping a neighbour does not recount it.
    static const int16_t extra[RoadShapeCount] = {10, 20, 10, 20, 30, 20, 10, 20, 10, 0, 0};
    std::vector<KindRecord> v;
    for (int16_t s = 0; s < RoadShapeCount; ++s) {
        KindRecord r = Kind(Road, s, "道路", 3, 0, static_cast<int16_t>(100 + extra[s]));
        v.push_back(Amounts(r, 1, 0, 0, 0, 0));
    }
    for (int16_t s = 0; s < RoadShapeCount; ++s) {
        KindRecord r = Kind(Road, static_cast<int16_t>(s + HighwayOffset), "高速道路", 5, 0, static_cast<int16_t>(300 + 2 * extra[s]));
        v.push_back(Amounts(r, 2, 0, 0, 0, 0));
    }
    v.push_back(Kind(Railway, RailwaySub, "線路", 3, 0, 0));
    return v;
}

std::vector<KindRecord> HouseRecords() {
    std::vector<KindRecord> v;
    for (int16_t s = 0; s <= 16; ++s) {
        // Varieties 0..5 are the common ones; 6..16 need woods, water or other houses around
        // them and are a little roomier.
        const char* name = s <= 5 ? "住宅" : (s == 7 || s == 8 || s == 9 || s == 12 || s == 13) ? "山小屋"
                                             : (s == 11 || s == 14) ? "海辺の家" : (s == 16) ? "新築住宅" : "庭付き住宅";
        KindRecord r = Kind(HouseLevel1, s, name, 0, static_cast<int16_t>(s <= 5 ? 8 : 12), 0);
        v.push_back(Amounts(r, 0, 0, 1, 0, 0));
    }
    for (int16_t s = 0; s <= 23; ++s) {
        bool flats = s % 4 == 3;
        KindRecord r = Kind(HouseLevel2, s, flats ? "アパート" : "二階建て住宅", 2, static_cast<int16_t>(flats ? 30 : 20), 0);
        v.push_back(Amounts(r, 0, 0, 1, 1, 0));
    }
    for (int16_t s : {0, 2, 4, 6}) {
        KindRecord r = Kind(HouseLevel3, s, "マンション", 3, 60, 0);
        AddPair(v, Amounts(r, 0, 0, 2, 2, 0));
    }
    for (int16_t s : {0, 2, 4, 6}) {
        KindRecord r = Kind(HouseLevel4, s, "高層マンション", 4, 120, 0);
        AddPair(v, Amounts(r, 1, 0, 3, 3, 0));
    }
    return v;
}

std::vector<KindRecord> ShopRecords() {
    std::vector<KindRecord> v;
    for (int16_t s = 0; s <= 3; ++s) {
        KindRecord r = Kind(ShopLevel1, s, "商店", 2, 0, 0);
        v.push_back(Amounts(r, 0, 0, 2, 2, 0));
    }
    for (int16_t s : {0, 2}) {
        KindRecord r = Kind(ShopLevel2Pair, s, "スーパー", 3, 0, 0);
        AddPair(v, Amounts(r, 1, 0, 3, 3, 0));
    }
    for (int16_t s = 0; s <= 3; ++s) {
        KindRecord r = Kind(ShopLevel2, s, "商店ビル", 4, 0, 0);
        v.push_back(Amounts(r, 1, 0, 3, 3, 0));
    }
    for (int16_t s : {0, 2, 4, 6}) {
        KindRecord r = Kind(ShopLevel3, s, "デパート", 5, 0, 0);
        AddPair(v, Amounts(r, 2, 1, 4, 5, 0));
    }
    return v;
}

std::vector<KindRecord> PublicRecords() {
    std::vector<KindRecord> v;
    for (int16_t s = 0; s <= 11; ++s) {
        bool first = s <= 5;
        int dx = first ? s % 2 : (s - 6) % 3, dy = first ? s / 2 : (s - 6) / 3;
        // Only the origin's Cost is read: school-1 costs 6 x 500, school-2 the same.
        KindRecord r = Kind(School, s, "学校", 4, 0, 500);
        v.push_back(Footprint(Amounts(r, 0, 5, 0, -1, 1), first ? 1 : 2, first ? 2 : 1, dx, dy));
    }
    for (int16_t s : {FacingSouth, FacingEast}) {
        KindRecord r = Kind(PoliceBox, s, "交番", 2, 0, 0);
        v.push_back(Amounts(r, 0, 0, 0, -30, 0));
    }
    KindRecord station = Kind(PoliceStation, 0, "警察署", 0, 0, 2000);
    station.SpriteType = PoliceBox;
    v.push_back(station);
    for (int16_t s : {FacingSouth, FacingEast}) {
        KindRecord r = Kind(FireBrigade, s, "消防団", 2, 0, 0);
        v.push_back(Amounts(r, 0, 0, -30, 0, 0));
    }
    KindRecord fireStation = Kind(FireStation, 0, "消防署", 0, 0, 2000);
    fireStation.SpriteType = FireBrigade;
    v.push_back(fireStation);
    KindRecord privateLab = Kind(Lab, 0, "個人研究所", 1, 0, 0);
    v.push_back(Amounts(privateLab, -2, 1, 0, 0, 10));
    KindRecord lab = Kind(Lab, 1, "研究所", 2, 0, 0);
    v.push_back(Amounts(lab, -5, 2, 0, 0, 25));
    KindRecord centre = Kind(ResearchCentre, 0, "総合研究所", 0, 0, 3000);
    centre.SpriteType = Lab;
    centre.SpriteSub = 1;
    v.push_back(centre);
    KindRecord townFactory = Kind(Factory, 0, "町工場", -1, 0, 0);
    v.push_back(Amounts(townFactory, 10, 0, 3, 0, 2));
    KindRecord factory = Kind(Factory, 1, "工場", -3, 0, 0);
    v.push_back(Amounts(factory, 30, 0, 5, 0, 5));
    KindRecord park = Kind(TownPark, 0, "町公園", 5, 0, 0);
    v.push_back(Amounts(park, -5, 10, 0, 0, 0));
    return v;
}

std::vector<KindRecord> SpecialRecords() {
    std::vector<KindRecord> v;
    KindRecord house = Kind(Monument, MayorsHouse, "市長の家", 6, 5, 1000);
    v.push_back(Amounts(house, 0, 20, 0, 0, 0));
    KindRecord villa = Kind(Monument, MayorsVilla, "市長の別荘", 6, 0, 3000);
    v.push_back(Amounts(villa, 0, 30, 0, 0, 0));
    KindRecord statue = Kind(Monument, GoddessStatue, "女神像", 8, 0, 6000);
    v.push_back(Amounts(statue, 0, 50, 0, 0, 0));
    KindRecord tower = Kind(Monument, SymbolTower, "シンボルタワー", 10, 0, 10000);
    v.push_back(Amounts(tower, 0, 80, 0, 0, 10));
    for (int16_t s = 0; s <= 3; ++s) {
        KindRecord r = Kind(Castle, s, "お城", 10, 0, 5000);  // 4 x 5000 for the whole castle
        v.push_back(Footprint(Amounts(r, 0, 50, 0, 0, 0), 1, 1, s % 2, s / 2));
    }
    return v;
}

}  // namespace

std::vector<RecordGroup> CharacterRecords() {
    return {{"土地", LandRecords()},     {"交通", TransportRecords()}, {"住宅", HouseRecords()},
            {"商業", ShopRecords()},     {"公共施設", PublicRecords()}, {"特別な建物", SpecialRecords()}};
}

std::string CharacterDataFile(const std::vector<RecordGroup>& groups, const SheetSet& sheets) {
    std::string text;
    auto line = [&](const std::string& s) { text += s + "\r\n"; };
    line("[Setting]");
    line("MapSizeX=80");
    line("MapSizeY=80");
    line("MapDisplaySize=17");
    line("MapGroup=" + std::to_string(groups.size()));
    for (size_t g = 0; g < groups.size(); ++g) {
        line("");
        line("[MapChar" + std::to_string(g + 1) + "]");
        line("Name=" + groups[g].Name);
        line("Count=" + std::to_string(groups[g].Records.size()));
        for (size_t j = 0; j < groups[g].Records.size(); ++j) {
            const KindRecord& r = groups[g].Records[j];
            const SpriteRect* rect = FindRect(sheets, r.SpriteType, r.SpriteSub);
            if (!rect) throw std::runtime_error("no sprite for the record " + r.Name);
            char key[32];
            std::snprintf(key, sizeof key, "Char%03zu", j + 1);
            std::string value = std::to_string(r.Type) + "," + std::to_string(r.Sub) + "," + r.Name;
            for (int n : {int{r.SpanX}, int{r.SpanY}, int{r.PartX}, int{r.PartY}, rect->X, rect->Y, rect->W, rect->H,
                          int{r.LandValue}, int{r.Population}, int{r.Cost}, int{r.Pollution}, int{r.Culture},
                          int{r.FireRisk}, int{r.Crime}, int{r.Technology}})
                value += "," + std::to_string(n);
            line(std::string(key) + "=" + value);
        }
    }
    bool ok = true;
    std::string ansi = Utf8ToAnsi(text, &ok);
    if (!ok) throw std::runtime_error("a name has no CP932 form");
    return ansi;
}

}  // namespace art
