#include "content/scenes/RestaurantScene.h"

#include "content/templates/PieceKinds.h"

namespace content {

void AssembleRestaurant(const RestaurantPlan& plan, const Catalogues& catalogues, bool tutorial, Ref<Object> root) {
    Site site(plan, catalogues, tutorial, root);
    AddManagers(site);
    AddPlayer(site);
    AddScreens(site);
    AddGrounds(site);

    site.LayOutPieces();
    for (const auto* pieces : {&plan.fixtures, &plan.blocks}) {
        for (const Piece& piece : *pieces) FindPieceKind(piece.kind)->build(site, piece, site.ObjectOf(piece.name));
    }
    AddZoneSensors(site);
    AddCleanUp(site);
    if (tutorial) AddTutorial(site);
    site.FinishWiring();
}

}  // namespace content
