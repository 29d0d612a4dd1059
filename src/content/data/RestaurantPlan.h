#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "core/RestaurantName.h"
#include "player/ServiceType.h"
#include "restaurant/customers/FoodType.h"

// A restaurant's file, as it was read. docs/content.md describes the format.
namespace content {

/// A rectangle on the floor, in x and z.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    Vec3 Center() const { return {(min.x + max.x) / 2, 0, (min.y + max.y) / 2}; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec3 p) const { return p.x >= min.x && p.x <= max.x && p.z >= min.y && p.z <= max.y; }
};

struct Segment {
    Vec3 from{0};
    Vec3 to{0};

    float Length() const { return glm::distance(from, to); }
    /// The turn that lays +x along it.
    float Yaw() const { return glm::degrees(std::atan2(from.z - to.z, to.x - from.x)); }
};

enum class Payment { Coins, Gems, Advertisement };

/// Something that takes part in the game: a block, which is paid for at a build spot, or a fixture, which is just
/// there. Which of the later members count depends on its kind.
struct Piece {
    /// Part of saved keys.
    std::string name;
    std::string kind;
    Vec3 at{0};
    float yaw = 0;
    /// From 1: the zone whose area it stands in, unless the file says otherwise.
    int zone = 1;
    /// The block whose building reveals this block's spot, or shows this fixture. The first block of a zone has none.
    std::string parent;

    int cost = 0;
    int stars = 0;
    Payment payment = Payment::Coins;
    /// The camera visits its spot when that appears.
    bool zoom = false;
    /// Its spot is hidden under a pile of trash.
    bool underTrash = false;

    FoodType food{};
    int places = 2;
    ServiceType item{};
    std::vector<int> levelCosts;
    /// Coins or gems that it gives.
    int amount = 0;
    float width = 0;
    /// A second place: where a queue's guests or an investor come from, or where a machine's upgrade spot is.
    std::optional<Vec3> other;
    std::optional<Area> area;
    /// The zone that a "zone" block opens, and the ways into it that are barred until then.
    int opens = 0;
    std::vector<Segment> gates;
    /// Another piece that it works with.
    std::string link;
};

struct ZonePlan {
    Area area;
    /// Pieces of litter on the first visit.
    int litter = 0;
    /// The block whose spot appears when the zone is clean.
    std::string firstBlock;
};

struct FloorPlan {
    std::string kind;
    Area area;
};

struct WallPlan {
    std::string kind;
    Segment line;
};

struct PropPlan {
    std::string kind;
    Vec3 at{0};
    float yaw = 0;
    float scale = 1;
    int variant = 0;
};

struct RestaurantPlan {
    /// For error messages.
    std::string file;
    RestaurantName restaurant{};
    Theme theme{};
    int maxStars = 0;
    Vec3 start{0};
    /// Everybody stays inside it.
    Area grounds;

    std::vector<ZonePlan> zones;
    /// Later ones lie on top of earlier ones.
    std::vector<FloorPlan> floors;
    std::vector<WallPlan> walls;
    std::vector<PropPlan> props;
    std::vector<Piece> blocks;
    std::vector<Piece> fixtures;

    /// Null when there is none.
    const Piece* FindBlock(std::string_view name) const;
    /// Throws the `SetupError` that names this file and that entry.
    [[noreturn]] void Fail(std::string_view entry, std::string_view problem) const;
};

/// Throws `SetupError` when the file is not well formed. `CheckPlans` looks at what it means.
RestaurantPlan ReadRestaurantPlan(const std::filesystem::path& file);

/// Throws `SetupError` on an unknown kind or parent, a cycle, stars that do not add up, a spot that cannot be reached,
/// or a name used twice.
void CheckPlans(const std::vector<RestaurantPlan>& plans);
/// The step of `CheckPlans` that looks for a way from the start to every piece.
void CheckReach(const RestaurantPlan& plan);

/// Every file of the folder, checked, in the order of the restaurants' numbers.
std::vector<RestaurantPlan> LoadRestaurantPlans(const std::filesystem::path& folder);

}  // namespace content
