/*
 * Makes a zone look neglected: a sheet of grime on its floor, litter scattered over it and broken
 * furniture where its pieces will stand. `AddDereliction` builds the three under one parent and
 * answers them together. The grime carries a component that wipes it around the vacuum's magnet in
 * each frame while the vacuum is on. Zone numbers count from 1, so they are lowered by 1 to index
 * the plan.
 */
#include "content/templates/Dereliction.h"

#include "content/models/Parts.h"
#include "content/models/Scenery.h"
#include "content/scenes/Site.h"
#include "content/templates/Layers.h"
#include "content/templates/Litter.h"
#include "engine/paint/Paint.h"
#include "player/StackManager.h"
#include "restaurant/cleaning/TrashBuilder.h"

namespace content {
namespace {

constexpr float GrimeHeight = 0.03f;
/// No litter falls this near to a zone's edge.
constexpr float WallClearance = 1.2f;
/// No wreck stands this near to where the player starts.
constexpr float ElbowRoom = 3.2f;

/// Erases only its own layer. A `PaintSphere` would also cut the track into the dust that gathers later.
class VacuumTrack final : public Component {
    void OnStart() override { grime = Get<PaintableTexture>(); }

    void OnFrame() override {
        constexpr float Radius = 1.35f;
        const auto stack = StackManager::Instance();
        if (stack->IsVacuumEnabled()) grime->Erase(stack->magnet->Position(), Radius);
    }

    Ref<PaintableTexture> grime;
};

Ref<Object> AddGrime(Ref<Object> parent, const Area& area) {
    const Ref<Object> grime = parent->Attach(MakeDustModel(area.Size()));
    grime->name = "Grime";
    grime->SetPosition(area.Center() + AxisY * GrimeHeight);
    grime->Add<PaintableTexture>();
    // Comes with the `PaintableTexture` on the same object, where the track looks it up when it
    // starts.
    grime->Add<VacuumTrack>();
    return grime;
}

Ref<TrashBuilder> AddLitter(Ref<Object> parent, const ZonePlan& zone) {
    // The clearance goes off both sides: a zone of 10 by 8 leaves a field of 7.6 by 5.6.
    const Vec2 size = zone.area.Size() - 2 * WallClearance;
    const Ref<Object> field = parent->AddChild("LitterField");
    field->SetPosition(zone.area.Center() + AxisY * LitterRadius);

    const auto litter = parent->AddChild("Litter")->Add<TrashBuilder>();
    litter->spawnArea = field->Add<MeshRenderer>(MeshBuilder().Plane({}, size, White).Build());
    // The plane only marks where litter may fall, so it is never drawn.
    litter->spawnArea->SetEnabled(false);
    litter->trashes = LitterTemplates();
    litter->trashCount = zone.litter;
    litter->trashScale = 1.5f;
    return litter;
}

std::vector<Ref<Object>> AddWrecks(const Site& site, int zone, Ref<Object> parent) {
    std::vector<Ref<Object>> wrecks;
    for (const Piece& piece : site.plan.blocks) {
        const bool inside = site.plan.zones.at(zone - 1).area.Contains(piece.at);
        // Passes over zone entries and whatever stands within 3.2 of the player's start.
        if (!inside || piece.kind == "zone" || glm::distance(piece.at, site.plan.start) < ElbowRoom) continue;
        // Counts the wrecks made so far, so a piece that is passed over uses up no look.
        const int look = static_cast<int>(wrecks.size());
        const Ref<Object> wreck = wrecks.emplace_back(parent->AddChild("Wreck", parent->ToLocal(piece.at)));
        // The looks take turns, and the turn is scattered between -40 and 39: the first wrecks get
        // -40, 7, -26 and 21. It is the same in each run.
        wreck->Attach(MakeWreckModel(site.theme, look % WreckLookCount), Vec3(0),
                      static_cast<float>(look * 47 % 80 - 40));
        AddPassingObstacle(wreck, Vec2(1));
    }
    return wrecks;
}

}  // namespace

Dereliction AddDereliction(const Site& site, int zone, Ref<Object> parent) {
    const ZonePlan& plan = site.plan.zones.at(zone - 1);
    return {AddGrime(parent, plan.area), AddLitter(parent, plan), AddWrecks(site, zone, parent)};
}

void AddPassingObstacle(Ref<Object> object, Vec2 size, Vec3 offset) {
    AddObstacle(object, size, offset)->navRole = NavRole::Ignored;
}

}  // namespace content
