/*
 * Turns a restaurant's JSON file into a `RestaurantPlan`, and a folder of them into a sorted,
 * checked list. Small readers convert points, segments and areas; `ReadBlock` builds on
 * `ReadFixture`, which builds on `ReadDetails`. `ReadRestaurantPlan` fills the plan from top to
 * bottom, and the order matters: blocks and fixtures look at the zones already read, and blocks
 * also at `maxStars`. Errors in the form of a file surface here, while `CheckPlans` runs once the
 * whole folder is loaded.
 */
#include "content/data/RestaurantPlan.h"

#include "content/data/DataEntry.h"

namespace content {
namespace {

constexpr int MaxZones = 10;
constexpr int MaxCopies = 1000;

Vec3 ReadPoint(const DataEntry& entry) {
    const auto n = entry.Numbers(2);
    // The file gives x and z; points lie on the floor, at y = 0.
    return {n[0], 0, n[1]};
}

Segment ReadSegment(const DataEntry& entry) {
    const auto n = entry.Numbers(4);
    Segment line{{n[0], 0, n[1]}, {n[2], 0, n[3]}};
    if (line.from == line.to) entry.Fail("must join two different points");
    return line;
}

Area ReadArea(const DataEntry& entry) {
    const auto n = entry.Numbers(4);
    // The order is x, z, x, z. Equal sides are refused too, so the area's size is above zero both
    // ways.
    if (n[0] >= n[2] || n[1] >= n[3]) entry.Fail("must run from the lower x and z to the higher");
    return {{n[0], n[1]}, {n[2], n[3]}};
}

int ZoneAt(const RestaurantPlan& plan, Vec3 point) {
    // Edges belong to an area, so on a border shared by two zones the earlier one wins. A point in
    // the third area gives 2 + 1 = 3, and a point in none falls back to zone 1.
    const auto found = std::ranges::find_if(plan.zones, [&](const ZonePlan& z) { return z.area.Contains(point); });
    return found == plan.zones.end() ? 1 : static_cast<int>(found - plan.zones.begin()) + 1;
}

void ReadDetails(const DataEntry& entry, int zoneCount, Piece& piece) {
    if (entry.Has("food")) {
        // The position in this list becomes the `FoodType`, so the texts must keep the enum's
        // order. The same holds for "item" below.
        piece.food = entry["food"].OneOf<FoodType>({"Burger", "McCoffee", "Fish", "Shrimp", "Pizza", "Coffee"});
    }
    if (entry.Has("item")) {
        piece.item = entry["item"].OneOf<ServiceType>({"Hamber", "Fish", "Pizza", "Coffe", "Item5", "Item6", "Item7",
                                                       "Item8", "Item9", "Item10", "Spray", "ExtraFoodSoda",
                                                       "ExtraFoodDonut", "ExtraFoodFrenchFries"});
    }
    if (entry.Has("places")) piece.places = entry["places"].Within(2, 6);
    if (entry.Has("amount")) piece.amount = entry["amount"].Within(0, INT32_MAX);
    if (entry.Has("other")) piece.other = ReadPoint(entry["other"]);
    if (entry.Has("area")) piece.area = ReadArea(entry["area"]);
    // Zone 1 cannot be opened by a block. In a plan with a single zone the range is empty, and any
    // value fails.
    if (entry.Has("opens")) piece.opens = entry["opens"].Within(2, zoneCount);
    piece.width = entry.Get("width", 0.0f);
    piece.link = entry.Get<std::string>("link", "");
    entry.ForEach("levelCosts", [&](const DataEntry& cost) { piece.levelCosts.push_back(cost.Within(1, INT32_MAX)); });
    entry.ForEach("gates", [&](const DataEntry& gate) { piece.gates.push_back(ReadSegment(gate)); });
}

Piece ReadFixture(const DataEntry& entry, const RestaurantPlan& plan) {
    const int zoneCount = static_cast<int>(plan.zones.size());
    Piece piece{.name = entry["name"].As<std::string>(),
                .kind = entry["kind"].As<std::string>(),
                .at = ReadPoint(entry["at"]),
                .yaw = entry.Get("yaw", 0.0f),
                .parent = entry.Get<std::string>("parent", "")};
    // The zones must be complete by now, both for the range of an explicit number and for the
    // lookup by position.
    piece.zone = entry.Has("zone") ? entry["zone"].Within(1, zoneCount) : ZoneAt(plan, piece.at);
    if (entry.Has("pay")) piece.payment = entry["pay"].OneOf<Payment>({"coins", "gems", "advertisement"});
    ReadDetails(entry, zoneCount, piece);
    return piece;
}

Piece ReadBlock(const DataEntry& entry, const RestaurantPlan& plan) {
    Piece piece = ReadFixture(entry, plan);
    // A block paid for by advertisement never asks for "cost", so a file that gives one fails with
    // an unknown key.
    if (piece.payment != Payment::Advertisement) piece.cost = entry["cost"].Within(0, INT32_MAX);
    piece.stars = entry["stars"].Within(0, plan.maxStars);
    piece.zoom = entry.Get("zoom", false);
    piece.underTrash = entry.Get("underTrash", false);
    return piece;
}

/// One prop "at" a point, or "count" of them along a "line" or strewn over an "area".
void ReadProps(const DataEntry& entry, std::vector<PropPlan>& props) {
    const PropPlan first{.kind = entry["kind"].As<std::string>(),
                         .yaw = entry.Get("yaw", 0.0f),
                         .scale = entry.Get("scale", 1.0f),
                         .variant = entry.Has("variant") ? entry["variant"].Within(0, MaxCopies) : 0};
    // With "at", neither "count", "line" nor "area" is asked for, so giving one of them too is an
    // unknown key. The minimum of 2 keeps the division by `count - 1` below from dividing by zero.
    const int count = entry.Has("at") ? 1 : entry["count"].Within(2, MaxCopies);
    // The generator's one input is the number of props before this entry, so adding or removing
    // props further up can change how this one is strewn.
    Generator chance(props.size());
    for (int i = 0; i < count; ++i) {
        // The reference holds for this pass only, as the next `emplace_back` may move the props.
        PropPlan& prop = props.emplace_back(first);
        // Without a variant in the file, copies are numbered 0, 1, 2 and so on.
        if (!entry.Has("variant")) prop.variant = i;
        if (entry.Has("at")) {
            prop.at = ReadPoint(entry["at"]);
        } else if (entry.Has("line")) {
            const Segment line = ReadSegment(entry["line"]);
            // Both ends get a prop: 5 copies stand at 0, 0.25, 0.5, 0.75 and 1 of the way.
            prop.at = Lerp(line.from, line.to, static_cast<float>(i) / static_cast<float>(count - 1));
        } else {
            const Area area = ReadArea(entry["area"]);
            prop.at = {chance.Range(area.min.x, area.max.x), 0, chance.Range(area.min.y, area.max.y)};
            // Varies the entry's own scale by up to a fifth: a scale of 2 ends up between 1.6 and
            // 2.4.
            prop.scale *= chance.Range(0.8f, 1.2f);
            if (!entry.Has("yaw")) prop.yaw = chance.Range(0.0f, 360.0f);
        }
    }
}

}  // namespace

const Piece* RestaurantPlan::FindBlock(std::string_view name) const {
    // Fixtures are not searched. The pointer leads into `blocks` and goes stale when that vector
    // grows or is moved from by assignment.
    const auto found = std::ranges::find(blocks, name, &Piece::name);
    return found != blocks.end() ? &*found : nullptr;
}

void RestaurantPlan::Fail(std::string_view entry, std::string_view problem) const {
    throw SetupError(fmt::format("{}: {}: {}", file, entry, problem));
}

RestaurantPlan ReadRestaurantPlan(const std::filesystem::path& file) {
    RestaurantPlan plan{.file = file.filename()};
    DataEntry::ReadFile(file, [&](const DataEntry& root) {
        // Files count from 1 and the enum from 0, so "restaurant": 1 becomes the value 0.
        plan.restaurant = static_cast<RestaurantName>(root["restaurant"].Within(1, 4) - 1);
        plan.theme = root["theme"].OneOf<Theme>({"diner", "seaside", "piazza", "garden"});
        plan.maxStars = root["maxStars"].Within(1, INT16_MAX);
        plan.start = ReadPoint(root["start"]);
        plan.grounds = ReadArea(root["grounds"]);

        root.ForEach("zones", [&](const DataEntry& zone) {
            plan.zones.push_back(
                {ReadArea(zone["area"]), zone["litter"].Within(1, MaxCopies), zone["firstBlock"].As<std::string>()});
        });
        // Checked before the blocks and fixtures, whose zone numbers are limited by the number of
        // zones.
        if (plan.zones.empty() || plan.zones.size() > MaxZones) root.Fail("there must be from 1 to 10 zones");

        root.ForEach("blocks", [&](const DataEntry& entry) { plan.blocks.push_back(ReadBlock(entry, plan)); });
        root.ForEach("fixtures", [&](const DataEntry& entry) { plan.fixtures.push_back(ReadFixture(entry, plan)); });
        root.ForEach("floors", [&](const DataEntry& entry) {
            plan.floors.push_back({entry["kind"].As<std::string>(), ReadArea(entry["area"])});
        });
        root.ForEach("walls", [&](const DataEntry& entry) {
            plan.walls.push_back({entry["kind"].As<std::string>(), ReadSegment(entry["line"])});
        });
        root.ForEach("props", [&](const DataEntry& entry) { ReadProps(entry, plan.props); });
    });
    return plan;
}

std::vector<RestaurantPlan> LoadRestaurantPlans(const std::filesystem::path& folder) {
    std::vector<RestaurantPlan> plans;
    std::error_code unreadable;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing,
    // and ends in the `SetupError` below.
    for (const auto& file : std::filesystem::directory_iterator(folder, unreadable)) {
        if (file.path().extension() == ".json") plans.push_back(ReadRestaurantPlan(file));
    }
    if (plans.empty()) throw SetupError(fmt::format("{}: holds no restaurant", folder.string()));

    // A directory lists its files in no particular order.
    std::ranges::sort(plans, {}, &RestaurantPlan::restaurant);
    for (size_t i = 0; i < plans.size(); ++i) {
        // After sorting, position and number must agree. Files 1, 2 and 4 fail at position 2,
        // which holds the value 3; files 1 and 1 fail at position 1, which holds 0.
        if (plans[i].restaurant != static_cast<RestaurantName>(i)) {
            plans[i].Fail("restaurant", "the files must be numbered from 1, each number once");
        }
    }
    CheckPlans(plans);
    return plans;
}

}  // namespace content
