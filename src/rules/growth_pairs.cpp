// The shared step of house and shop growth that upgrades a whole pair.
#include "rules/catalogue.h"
#include "rules/growth.h"
#include "state/module_state.h"

bool PlanPairUpgrade(int16_t X, int16_t Y, int16_t NewType, int16_t Design, PendingCells& out) {
    if (!InsideMap(X, Y)) return false;
    int16_t sub = G.CellSub(X, Y);
    if (sub < 0 || sub > 3) return false;
    int16_t originSub = static_cast<int16_t>(IsPairOriginSub(sub) ? sub : sub - 1);
    int ox = X + PairOriginDX(sub);
    int oy = Y + PairOriginDY(sub);
    int px = ox + PairPartnerDX(originSub);
    int py = oy + PairPartnerDY(originSub);
    if (!InsideMap(ox, oy) || !InsideMap(px, py)) return false;
    // The half that is not the sampled cell must really be the other half of its pair.
    bool sampledIsOrigin = ox == X && oy == Y;
    int otherX = sampledIsOrigin ? px : ox;
    int otherY = sampledIsOrigin ? py : oy;
    int16_t otherSub = static_cast<int16_t>(sampledIsOrigin ? originSub + 1 : originSub);
    if (G.CellType(otherX, otherY) != G.CellType(X, Y) || G.CellSub(otherX, otherY) != otherSub) return false;
    out.Clear();
    out.Add(ox, oy, NewType, static_cast<int16_t>(Design + originSub));
    out.Add(px, py, NewType, static_cast<int16_t>(Design + originSub + 1));
    return true;
}
