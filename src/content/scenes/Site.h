#pragma once

#include <functional>
#include <map>
#include <vector>

#include "content/data/RestaurantPlan.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {
class Block;
class BlockManager;
class CharacterMovement;
class CustomerManager;
class GameManager;
class UIManager;
}  // namespace game

namespace content {

struct Catalogues;

/// A restaurant scene while it is being assembled: what the templates share. Everything in it is still dormant, and the
/// site itself is gone before the scene wakes, so nothing that runs in play may capture it.
class Site {
public:
    const RestaurantPlan& plan;
    const Catalogues& catalogues;
    const Theme theme;
    const bool tutorial;
    const Ref<Object> root;

    // These exist before any piece is built.
    Ref<GameManager> game;
    Ref<BlockManager> blocks;
    Ref<CustomerManager> customers;
    Ref<CharacterMovement> player;
    Ref<Camera> camera;
    Ref<UIManager> hud;

    /// As the plan lists them, with the parts that each leaves out.
    struct LaidFloor {
        Ref<MeshRenderer> renderer;
        std::vector<Area> hidden;
    };
    std::vector<LaidFloor> floors;

    Site(const RestaurantPlan& plan, const Catalogues& catalogues, bool tutorial, Ref<Object> root);

    /// Gives every zone its root and every piece its object and, if it is a block, its `Block`.
    void LayOutPieces();
    /// From 1.
    Ref<Object> ZoneRoot(int zone) const;
    Ref<Object> ObjectOf(std::string_view pieceName) const;
    Ref<Block> BlockOf(std::string_view pieceName) const;
    /// In the file's order, blocks first.
    std::vector<const Piece*> PiecesOfKind(std::string_view kind) const;

    /// For wiring that needs other pieces: runs once all of them are built.
    void Later(std::function<void()> wire);
    void FinishWiring();

private:
    Ref<Object> Place(const Piece& piece);

    std::vector<Ref<Object>> zoneRoots;
    std::map<std::string, Ref<Object>, std::less<>> objects;
    std::vector<std::function<void()>> pendingWiring;
};

}  // namespace content
