/*
 * Covers the framework's helpers: text compression, array and enum tools, paths, reflection,
 * object comparison and the containers. The small types at the top exist to be described to the
 * reflection system, and the reflection and comparison tests depend on exactly which members are
 * described and how. Tests that need logging, spawned objects or passing time create a TestWorld;
 * the others work on plain values. Several expectations pin order as well as content, so
 * reordering a description can break them.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "framework/NX_ActionHandler.h"
#include "framework/NX_BaseTypeTool.h"
#include "framework/NX_BriefDictionary.h"
#include "framework/NX_GameObjectTool.h"
#include "framework/NX_PathTools.h"
#include "framework/NX_QuickList.h"
#include "framework/NX_ReflectTool.h"
#include "framework/NX_SerializableDictionary.h"
#include "framework/NX_SerializableHashSet.h"
#include "framework/NX_StrCompressUtil.h"
#include "platform/sdk/Crypto.h"
#include "support/TestWorld.h"

namespace game::Nerox {
namespace {

using testing::ElementsAre;

// The numbers run against the declaration order, so index 0 giving Low shows that lookup goes by
// described position and not by value.
enum class Heat { Low = 5, High = 1 };
struct Saved {};

struct Appliance : Component {
    int watts = 0;
};

struct Oven final : Appliance {
    std::vector<Heat> programme;
    int serial = 0;
};

// Variations point to other recipes without owning them, so recipes can form a cycle.
struct Recipe {
    std::string title;
    std::vector<Recipe*> variations;
    std::vector<Heat> steps;
    int minutes = 0;
};

// Shares the names title and Minutes with Recipe, but Minutes is a float here and is described
// without a setter.
struct Card {
    std::string title;
    float minutes = 0;
};

// Built during static initialisation, which registers the types before the tests use them. Braced
// initialisers run left to right, so Appliance is described before Oven names it as its base.
const auto described = std::tuple{
    Describe<Heat>("Heat").Value("Low", Heat::Low).Value("High", Heat::High),
    Describe<Appliance>("Appliance").Base<Component>().Constant("Maker", "acme").Field("watts", &Appliance::watts),
    Describe<Oven>("Oven")
        .Base<Appliance>()
        .Attribute<Saved>()
        .Constant("Kind", "oven")
        .Field("programme", &Oven::programme)
        .SerializeField("serial", &Oven::serial),
    Describe<Recipe>("Recipe")
        .Field("title", &Recipe::title)
        .Field("variations", &Recipe::variations)
        .Field("steps", &Recipe::steps)
        .Property("Minutes", &Recipe::minutes, [](Recipe& recipe, int minutes) { recipe.minutes = minutes; }),
    Describe<Card>("Card").Field("title", &Card::title).Property("Minutes", &Card::minutes),
    Describe<NX_QuickList<int>>("NX_QuickList"),
};

// Keeps the order and the repeats of the input; the members must not be null.
std::vector<std::string> Names(const auto& members) {
    std::vector<std::string> names;
    for (const auto* member : members) names.push_back(member->name);
    return names;
}

TEST(Compression, RoundTripsAndReadsAStreamMadeElsewhere) {
    using namespace NX_StrCompressUtil;
    for (const std::string& text : {std::string(), std::string("汉堡店"), Crypto::RandomText(5000)}) {
        EXPECT_EQ(Decompress(Compress(text)), text);
    }
    // A fixed stream pins the format. Round trips alone would still pass if both directions
    // changed together.
    EXPECT_EQ(Decompress("H4sIAAAAAAAAA0vJzEstAgDB93YIBQAAAA=="), "diner");
}

TEST(Compression, DamagedTextIsAnError) {
    using namespace NX_StrCompressUtil;
    EXPECT_THROW(Decompress("not Base64!"), Error);
    const std::string stream = Crypto::Base64Decode(Compress("a text of some length, a text of some length"));
    // Tries each proper prefix of the stream, so a cut at any byte has to be noticed and never
    // yields partial text.
    for (size_t length = 0; length < stream.size(); ++length) {
        EXPECT_THROW(Decompress(Crypto::Base64Encode(stream.substr(0, length))), Error) << length;
    }
    std::string flipped = stream;
    // Flips a single bit in the middle while the length stays right.
    flipped[stream.size() / 2] ^= 0x10;
    EXPECT_THROW(Decompress(Crypto::Base64Encode(flipped)), Error);
}

TEST(BaseTypes, CopyWhatFitsAndFindEnumValues) {
    using namespace NX_BaseTypeTool;
    test::TestWorld world;
    std::array<int, 2> destination{};
    // Three items are asked for but two fit: the call copies those, logs a message under the given
    // name and still returns true.
    EXPECT_TRUE(ArrCopy(destination, std::vector{1, 2, 3}, 3, "menu"));
    EXPECT_THAT(destination, ElementsAre(1, 2));
    EXPECT_TRUE(world.Logged("menu ArrCopy异常："));
    EXPECT_FALSE(ArrCopy(destination, std::vector<int>(), 1, ""));

    EXPECT_EQ(GetEnumByIndex<Heat>(0), Heat::Low);
    EXPECT_EQ(GetEnumByString<Heat>("High"), Heat::High);
    // Heat has two values, so index 2 is the first one out of range; the name lookup below is
    // case-sensitive.
    EXPECT_THROW(GetEnumByIndex<Heat>(2), Error);
    EXPECT_THROW(GetEnumByString<Heat>("high"), Error);

    std::map<int, int> prices{{1, 10}};
    EXPECT_FALSE(AddIfNotHad(prices, 1, 20));
    // The empty reference in front has to be skipped, and an Oven counts as an Appliance through
    // its base.
    EXPECT_TRUE(IsArrHadType<Appliance>(std::vector<Ref<Component>>{{}, Spawn("Oven")->Add<Oven>()}));
}

TEST(Paths, GoBetweenAssetsAndFiles) {
    using namespace NX_PathTools;
    EXPECT_TRUE(ExistsAssetFile("assets/shop.json"));
    EXPECT_FALSE(ExistsAssetFile("assets"));
    EXPECT_EQ(FullPath2AssetPath(AssetPath2FullPath("assets/shop.json")), "assets/shop.json");
    EXPECT_EQ(Combine("a\\b", "c"), "a/b/c");
    std::string extension;
    // The dot in the folder name does not count, only the one in the last part.
    EXPECT_EQ(Path2FileName("x.y/shop.json", extension), "shop");
    EXPECT_EQ(extension, "json");
    // Two dots in the file name give no result, and the extension left from the call before is
    // cleared.
    EXPECT_EQ(Path2FileName("shop.old.json", extension), "");
    EXPECT_EQ(extension, "");
}

TEST(Reflection, ListsTypesFieldsAndConstants) {
    using namespace NX_ReflectTool;
    EXPECT_THAT(Names(GetAllInAssembly(TypeOf<Component>())), ElementsAre("Appliance", "Oven"));
    // Both the attribute and the type name must match: Appliance exists but does not carry Saved,
    // so it gives null.
    EXPECT_EQ(GetAttributeUserInAssembly(TypeOf<Saved>(), "Oven"), TypeOf<Oven>());
    EXPECT_EQ(GetAttributeUserInAssembly(TypeOf<Saved>(), "Appliance"), nullptr);
    // The serialised private-style field comes first, and the inherited watts is listed twice;
    // callers have to expect such repeats.
    EXPECT_THAT(Names(GetMonoSerializeField(TypeOf<Oven>())), ElementsAre("serial", "programme", "watts", "watts"));
    EXPECT_THAT(GetTypeConstantStrToList<Oven>(), ElementsAre("oven", "acme"));
    // Unlike the constant list above, this one leaves out the base's constant Maker, and it also
    // omits serial, which is only a serialised field.
    EXPECT_THAT(*GetClassFieldsNames(TypeOf<Oven>()), ElementsAre("Kind", "programme", "watts"));

    const TypeInfo* lists = TypeOf<Generic<NX_QuickList>>();
    EXPECT_TRUE(std::any_cast<std::shared_ptr<NX_QuickList<int>>>(GetDynamicInstance(lists, {TypeOf<int>()})));
    // Only the int version of the list is described, so there is nothing to create for float.
    EXPECT_THROW(GetDynamicInstance(lists, {TypeOf<float>()}), Error);
}

TEST(Reflection, CopiesMembersByName) {
    Recipe soup{.title = "Soup", .minutes = 20}, copy;
    Card card;
    NX_ReflectTool::CopyObject(Reflect(soup), Reflect(copy));
    NX_ReflectTool::CopyObject(Reflect(soup), Reflect(card));
    EXPECT_EQ(copy.minutes, 20);
    EXPECT_EQ(card.title, "Soup");
    // Recipe has an int setter for Minutes while Card supplies a float, so the copy fails instead
    // of converting.
    EXPECT_THROW(NX_ReflectTool::CopyObject(Reflect(card), Reflect(copy)), Error);
}

TEST(Reflection, TheDeepSearchSurvivesACycle) {
    Recipe soup{"Soup"}, stew{"Stew", {&soup, nullptr}};
    // Closes the cycle soup, stew, soup; the null in stew's list must be skipped too.
    soup.variations = {&stew};
    const FieldList found = NX_ReflectTool::GetSuitComplexFieldInfosInClassDeep(
        Reflect(soup), TypeOf<Recipe>(), nullptr, PublicInstance,
        [&](const FieldInfo& field, AnyRef holder) { return field.name == "title" && holder.address == &stew; },
        [](const TypeInfo* element) { return element == TypeOf<Heat>(); });
    // Stew gives its title and steps, soup only its steps, because the filter accepts a title just
    // for stew. Visiting a recipe twice would add further entries.
    EXPECT_THAT(Names(found), ElementsAre("title", "steps", "steps"));
}

TEST(ObjectComparison, ReportsEachDifferenceOnBothSides) {
    test::TestWorld world;
    const Ref<Object> a = Spawn("A"), b = Spawn("B");
    a->AddChild("Kitchen")->Add<Oven>()->serial = 7;
    const auto oven = b->AddChild("Kitchen")->Add<Oven>();
    DiffReport there, back;
    // The ovens differ in serial, 7 against 0, yet count as equal: serial is described as a
    // serialised field and not as a public one.
    EXPECT_TRUE(NX_GameObjectTool::IsObjEquals(a, b, there, back));

    oven->watts = 900;
    // Exists only under A, so it is surplus in one report and lacking in the other.
    a->AddChild("Bar");
    EXPECT_FALSE(NX_GameObjectTool::IsObjEquals(a, b, there, back));
    EXPECT_EQ(there->ToString(0),
              "【startObj】A <=> B\n"
              "    SurplusObjs【1】:A > Bar\n"
              "    DiffChildObjs【1/1】\n"
              "    【startObj】A > Kitchen <=> B > Kitchen\n"
              "        DiffComponents_Self【1】:A > Kitchen\n"
              "    【endObj】Kitchen <=> Kitchen\n"
              "【endObj】A <=> B\n");
    // The mirrored report holds A's own object, since B has none to name.
    EXPECT_THAT(back->LackObjs, ElementsAre(a->FindChild("Bar")));
    EXPECT_TRUE(world.Logged("脚本内参数对比：Kitchen.watts 不相等"));
}

TEST(ObjectComparison, ADifferenceThatOnlyOnePassSeesCounts) {
    test::TestWorld world;
    const Ref<Object> mixed = Spawn("Mixed"), twins = Spawn("Twins");
    // Mixed gets ovens with 0 and 900 watts, Twins two with 0. Each twin finds an equal in Mixed,
    // but the 900 finds none in Twins, so both directions must be checked.
    for (const int watts : {0, 900}) {
        mixed->Add<Oven>()->watts = watts;
        twins->Add<Oven>();
    }
    EXPECT_FALSE(NX_GameObjectTool::IsComponentsEquals(mixed, twins, {}, {}));
    EXPECT_FALSE(NX_GameObjectTool::IsComponentsEquals(twins, mixed, {}, {}));
}

TEST(Containers, AQuickListContainsAnItemWhileAnyCopyIsHeld) {
    NX_QuickList<std::string> list;
    list.Add("x");
    list.Add("x");
    // Removes one of the two copies, so the item is still contained until the second removal.
    EXPECT_TRUE(list.Remove("x"));
    EXPECT_TRUE(list.Contains("x"));
    EXPECT_TRUE(list.Remove("x"));
    EXPECT_FALSE(list.Contains("x"));
    EXPECT_FALSE(list.Remove("x"));
    EXPECT_THROW(NX_QuickList<Ref<Object>>().Add({}), Error);
}

TEST(Containers, ASerializableDictionaryKeepsItsListsPaired) {
    using nlohmann::json;
    // The first a wins, so 9 is dropped, and lone has no value to pair with and is dropped as
    // well.
    auto prices = json::parse(R"({"_keyList": ["a", "b", "a", "c", "lone"], "_valList": [1, 2, 9, 1]})")
                      .get<NX_SerializableDictionary<std::string, int>>();
    int value = 0;
    EXPECT_TRUE(prices.TryGetValue("a", value));
    EXPECT_EQ(value, 1);

    EXPECT_THROW(prices.Add("b", 5), Error);
    EXPECT_FALSE(prices.Remove("absent"));
    EXPECT_TRUE(prices.Remove("c"));
    // An updated key moves to the end, which is why b comes before a in the saved lists.
    prices.UpdateValue("a", 3);
    EXPECT_EQ(json(prices), json::parse(R"({"_keyList": ["b", "a"], "_valList": [2, 3]})"));
    // A null key is refused with false instead of an exception. The extra parentheses keep the
    // comma of the template arguments from splitting the macro's argument.
    EXPECT_FALSE((NX_SerializableDictionary<int*, int>().TryAdd(nullptr, 1)));
}

TEST(Containers, ASerializableSetComparesAndSubtractsAsASet) {
    using Set = NX_SerializableHashSet<int>;
    Set set;
    set.AddRange(std::vector{1, 2, 1, 3});
    const Set shuffled(std::vector{3, 3, 2, 1}), two(std::vector{2});
    EXPECT_TRUE(set.Equals(&shuffled));
    // Returns the difference as a new set; the check below still finds 1, 2 and 3 in the original.
    EXPECT_THAT(set.ExceptWith(&two).DataList(), ElementsAre(1, 3));
    EXPECT_THAT(nlohmann::json(set).get<Set>().DataList(), ElementsAre(1, 2, 3));
}

TEST(Containers, ABriefDictionaryForgetsOnceItIsLeftAlone) {
    test::TestWorld world;
    Nx_Main::NeroxMainInit();
    NX_BriefDictionary<int, int> cache(5), instant(0);
    int value = 0;
    cache.SetValue(1, 10);
    instant.SetValue(1, 10);
    // Destroyed at the end of this statement, long before its one second is over.
    std::make_unique<NX_BriefDictionary<int, int>>(1)->SetValue(1, 10);
    // The waits add up to 7.9 s, more than the lifetime of 5 s, so the read after 3 s must have
    // renewed it.
    for (const double idle : {3.0, 4.9}) {
        world.Wait(idle);
        EXPECT_TRUE(cache.TryGetValue(1, value));
    }
    world.Wait(5.1);
    EXPECT_FALSE(cache.TryGetValue(1, value));
    EXPECT_FALSE(instant.TryGetValue(1, value));
    const auto disposals = std::ranges::count(world.log, "【NX_BriefDictionary】销毁", &LogEntry::text);
    // The remaining two come from cache and instant expiring.
    EXPECT_EQ(disposals, 5) << "three at the first writes, and none from the routine of the destroyed one";
}

TEST(Containers, AnActionHandlerServesEarlyAndLateCallersFromOneJob) {
    NX_ActionHandler<int> handler;
    std::vector<int> heard;
    const auto listen = [&](int result) { heard.push_back(result); };
    handler.CallBack(listen);
    handler.Start([&] { handler.Invoke(7); });
    // The job has already run, so this one is never started and 8 is not heard.
    handler.Start([&] { handler.Invoke(8); });
    // A late caller receives the stored 7 at once, and the 9 below reaches nobody.
    handler.CallBack(listen);
    handler.Invoke(9);
    EXPECT_THAT(heard, ElementsAre(7, 7));
}

}  // namespace
}  // namespace game::Nerox
