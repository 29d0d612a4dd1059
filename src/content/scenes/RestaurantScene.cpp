/*
 * Builds a restaurant by passing one Site through fixed steps. Managers, player and screens come
 * before the pieces, whose builders use the references those steps leave in the Site; wiring put
 * off by a builder runs last, when everything exists.
 */
#include "content/scenes/RestaurantScene.h"

#include "content/templates/PieceKinds.h"

namespace content {

void AssembleRestaurant(const RestaurantPlan& plan, const Catalogues& catalogues, bool tutorial, Ref<Object> root) {
    Site site(plan, catalogues, tutorial, root);
    AddManagers(site);
    AddPlayer(site);
    AddScreens(site);
    AddGrounds(site);

    AddPieces(site);
    LeaveOutTheFloorUnderRugs(site);
    AddZoneSensors(site);
    AddCleanUp(site);
    if (tutorial) AddTutorial(site);
    site.FinishWiring();
}

void AddPieces(Site& site) {
    site.LayOutPieces();
    for (const auto* pieces : {&site.plan.fixtures, &site.plan.blocks}) {
        for (const Piece& piece : *pieces) FindPieceKind(piece.kind)->build(site, piece, site.ObjectOf(piece.name));
    }
}

}  // namespace content
