/*
 * Spoils a shipped restaurant file and checks what loading complains of. ErrorAfter works on a
 * temporary copy of the folder: it parses the seafood file, lets the caller change it, writes the
 * text back and returns the message of the SetupError. The first test runs a table of faults
 * through a single block, and the second covers faults of the file as a whole or between files.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "content/data/RestaurantPlan.h"
#include "engine/Application.h"
#include "support/TestWorld.h"

namespace {

using namespace content;
using Json = nlohmann::ordered_json;
using testing::AllOf;
using testing::HasSubstr;

std::filesystem::path ShippedFolder() { return Application::AssetFolder() / "restaurants"; }

// Gives a reference into the document, so assigning to it changes what is written out. The name
// must be in the list, because the entry found is dereferenced at once.
Json& Named(Json& list, const std::string& name) {
    return *std::find_if(list.begin(), list.end(), [&](const Json& entry) { return entry["name"] == name; });
}

/// What loading says once the seafood restaurant's file has been changed.
std::string ErrorAfter(const std::function<std::string(Json&)>& change) {
    const test::TempFolder folder;
    // Copies the other restaurants too, because names are compared across files: the clash over
    // BurgerTable1 needs 1-burger.json.
    std::filesystem::copy(ShippedFolder(), folder.Path());
    const auto file = folder.Path() / "2-seafood.json";
    Json restaurant = Json::parse(std::ifstream(file));
    // The change returns text and not JSON, which lets a case write a file that does not parse.
    std::ofstream(file) << change(restaurant);
    try {
        LoadRestaurantPlans(folder.Path());
    } catch (const SetupError& error) {
        return error.what();
    }
    return "no error";
}

TEST(RestaurantFile, AFaultInAnEntryNamesTheFileAndTheEntry) {
    struct Case {
        const char* key;
        Json value;
        const char* complaint;
    };
    const Case cases[] = {
        {"kind", "sofa", "unknown kind \"sofa\""},
        {"kind", "door", "unknown kind \"door\""},
        {"parent", "Nobody", "unknown parent \"Nobody\""},
        {"parent", "SeafoodTable2", "cycle"},
        {"food", "Pizza", "no queue has its food"},
        {"kind", "barCleaner", "its link is not a spray shelf"},
        {"at", {500, 0}, "cannot be reached"},
        {"cost", "dear", "cost: must be a whole number"},
        {"places", 9, "places: must be from 2 to 6"},
        {"colour", "red", "unknown key \"colour\""},
    };
    for (const Case& fault : cases) {
        const std::string error = ErrorAfter([&](Json& restaurant) {
            // Overwrites the key, or adds it as with "colour". The parent "SeafoodTable2" is the
            // block itself, which makes the shortest possible cycle.
            Named(restaurant["blocks"], "SeafoodTable2")[fault.key] = fault.value;
            return restaurant.dump();
        });
        EXPECT_THAT(error, AllOf(HasSubstr("2-seafood.json: SeafoodTable2"), HasSubstr(fault.complaint)));
    }
}

TEST(RestaurantFile, FaultsOfTheWholeAreFoundToo) {
    EXPECT_THAT(ErrorAfter([](Json&) { return "{\"restaurant\": 2,"; }), HasSubstr("2-seafood.json"));
    // One more than the sum of the stars.
    EXPECT_THAT(ErrorAfter([](Json& restaurant) {
                    restaurant["maxStars"] = 201;
                    return restaurant.dump();
                }),
                HasSubstr("stars add up to 200"));
    EXPECT_THAT(ErrorAfter([](Json& restaurant) {
                    Named(restaurant["blocks"], "SeafoodCashier")["kind"] = "bin";
                    return restaurant.dump();
                }),
                HasSubstr("blocks: there is no cashier"));
    EXPECT_THAT(ErrorAfter([](Json& restaurant) {
                    Named(restaurant["fixtures"], "SeafoodWater").erase("area");
                    return restaurant.dump();
                }),
                HasSubstr("SeafoodWater: it needs an area"));
    EXPECT_THAT(ErrorAfter([](Json& restaurant) {
                    Named(restaurant["fixtures"], "SeafoodTaxiStop")["name"] = "BurgerTable1";
                    return restaurant.dump();
                }),
                HasSubstr("BurgerTable1: the name is already used in 1-burger.json"));
    // A wall from (-40, 18) to (40, 18). Both inner lists are pairs led by a string, so the
    // library builds an object from them and not an array.
    EXPECT_THAT(ErrorAfter([](Json& restaurant) {
                    restaurant["walls"].push_back({{"kind", "low"}, {"line", {-40, 18, 40, 18}}});
                    return restaurant.dump();
                }),
                HasSubstr("cannot be reached"));
}

}  // namespace
