/*
 * Checks the order in which scenes, components, events and pools do their work, and what becomes
 * of references to destroyed objects. Most scene tests attach a component that writes its hooks
 * into a journal and compare the journal with the exact sequence expected. Destruction and scene
 * changes take effect as frames run, so tests advance the world before they look. The journal is
 * declared before the world, because hooks still write to it while the world is torn down.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "engine/base/Global.h"
#include "engine/scene/Pool.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
using test::TestWorld;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes down its hooks, and does something extra in some of them.
class Witness final : public Component {
public:
    // Keyed by the hook's name as written in the journal, without the owner's name.
    std::map<std::string, std::function<void()>> extra;

    explicit Witness(Journal& journal) : journal(journal) {}
    void Ping() { Note("ping"); }

private:
    void Note(const std::string& hook) {
        journal.push_back(Owner()->name + " " + hook);
        // The entry is written before the extra runs, so a hook that throws or causes other hooks
        // still comes first in the journal.
        if (extra.contains(hook)) extra[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool) override { Note("pause"); }
    void OnQuit() override { Note("quit"); }

    Journal& journal;
};

Journal Take(Journal& journal) { return std::exchange(journal, {}); }

TEST(Ref, GoesEmptyAtTheEndOfTheFrameAndStaysSoWhenItsSlotIsReused) {
    Journal journal;
    TestWorld world;
    const Ref<Object> parent = Spawn("parent");
    const Ref<Witness> witness = parent->AddChild("child")->Add<Witness>(journal);

    Destroy(parent);
    // Destroying only marks the objects: both references hold until the frame has ended.
    EXPECT_TRUE(parent && witness);
    world.Frames();
    // New objects are likely to take over the freed slots; the old references must not come to
    // point at them.
    for (int i = 0; i < 5; ++i) Spawn("newcomer");

    EXPECT_FALSE(parent || witness);
    EXPECT_EQ(parent, nullptr);
    EXPECT_THROW(witness->Ping(), Error);
}

/// Filled with its own mark, so that another one written over it shows.
template <size_t Size>
class Marked final : public Entity {
public:
    explicit Marked(unsigned char mark) : mark(mark) { bytes.fill(mark); }
    bool Intact() const { return std::ranges::count(bytes, mark) == Size; }

private:
    unsigned char mark;
    std::array<unsigned char, Size> bytes;
};

// Holds entities of different sizes in one list. The check refers to the entity by a plain
// pointer, so it may be called only while the entity is alive.
struct Kept {
    std::unique_ptr<Entity> entity;
    std::function<bool()> intact;
};

template <size_t Size>
Kept Make(unsigned char mark) {
    // The plain pointer stays valid after the move, since only ownership is handed on and the
    // entity stays where it is.
    auto entity = std::make_unique<Marked<Size>>(mark);
    const auto* marked = entity.get();
    return {std::move(entity), [marked] { return marked->Intact(); }};
}

TEST(Entity, KeepsItsMemoryToItselfAtEverySizeAlsoWhenTheMemoryIsUsedAgain) {
    std::vector<Kept> all;
    const auto makeSome = [&all] {
        for (int i = 0; i < 60; ++i) {
            // From a single grain to beyond what shares chunks; the marks of neighbours differ.
            for (const auto make : {&Make<1>, &Make<17>, &Make<200>, &Make<1001>, &Make<3000>})
                all.push_back(make(static_cast<unsigned char>(all.size() % 251 + 1)));
        }
    };
    makeSome();
    // Every third of 300 goes, which frees 20 of each of the five sizes. Their entries are erased
    // before the second round, so that no check reads a dead entity and new ones can take the
    // freed memory.
    for (size_t i = 0; i < all.size(); i += 3) all[i].entity.reset();
    std::erase_if(all, [](const Kept& kept) { return !kept.entity; });
    makeSome();

    EXPECT_TRUE(std::ranges::all_of(all, [](const Kept& kept) { return kept.intact(); }));
}

TEST(Scene, RunsAllCreateHooksThenTheStartUpHooksThenTheStarts) {
    Journal journal;
    const auto assemble = [&](Ref<Object> root) {
        root->AddChild("a")->Add<Witness>(journal);
        const Ref<Object> hidden = root->AddChild("hidden");
        // Hidden before the component is added, so that none of its hooks run; only a search that
        // includes hidden objects finds it.
        hidden->SetActive(false);
        hidden->Add<Witness>(journal);
        root->AddChild("b")->Add<Witness>(journal);
        journal.emplace_back("assembled");
    };
    TestWorld world(
        GameDefinition{.scenes = {{0, {"", assemble}}}, .startUpHooks = {[&] { journal.emplace_back("hook"); }}});
    world.Frames();

    EXPECT_THAT(journal, ElementsAre("assembled", "a create", "a enable", "b create", "b enable", "hook", "a start",
                                     "b start", "a frame", "b frame", "a after", "b after"));
    EXPECT_EQ(Scenes::FindAll<Witness>(Hidden::Skip).size(), 2);
    EXPECT_EQ(Scenes::FindAll<Witness>(Hidden::Include).size(), 3);
}

TEST(Scene, RunsNestedHooksInsideTheCallThatCausesThem) {
    Journal journal;
    TestWorld world([&](Ref<Object> root) {
        const Ref<Witness> first = root->AddChild("first")->Add<Witness>(journal);
        const Ref<Witness> neverShown = root->AddChild("never")->Add<Witness>(journal);
        const Ref<Witness> late = root->AddChild("late")->Add<Witness>(journal);
        late->SetActive(false);
        // The extras can be set after adding the components, because create hooks wait until the
        // whole scene is assembled.
        late->extra["create"] = [late] { late->SetActive(false); };
        // Hiding one object before its turn cancels its create hook, while showing the other runs
        // that hook at once, inside this one. It hides itself again there and so is never enabled.
        // A plain call such as Ping works even on a component that was not created.
        first->extra["create"] = [=] {
            neverShown->SetActive(false);
            late->SetActive(true);
            neverShown->Ping();
        };
    });
    EXPECT_THAT(journal, ElementsAre("first create", "late create", "never ping", "first enable"));
}

TEST(Scene, UnloadsBeforeItCreatesTheNextAndTearsPersistentObjectsDownLast) {
    Journal journal;
    const auto scene = [&](const std::string& name) {
        // The name is captured by value, since the function runs long after the parameter is gone.
        return SceneDefinition{name, [&, name](Ref<Object> root) { root->AddChild(name)->Add<Witness>(journal); }};
    };
    const SceneDefinition broken{"broken", [](Ref<Object>) { throw Error("bad data"); }};
    TestWorld world(GameDefinition{.scenes = {{0, scene("old")}, {1, scene("new")}, {2, broken}}});
    Spawn("kept")->Add<Witness>(journal)->Owner()->MakePersistent();

    Scenes::Load(2);
    world.Frames();
    EXPECT_THAT(world.TakeExceptions(), ElementsAre("bad data"));
    // The failed load leaves the old scene in place and running, as its frame hooks below show.
    EXPECT_EQ(Scenes::Current(), 0);

    Scenes::Load(1);
    journal.clear();
    world.Frames();
    // The load waits for the end of the frame: the old scene still gets its frame and after hooks,
    // and is destroyed before the new one is created.
    EXPECT_THAT(Take(journal), ElementsAre("old frame", "kept frame", "old after", "kept after", "old disable",
                                           "old destroy", "new create", "new enable"));
    world.Engine().Quit();
    EXPECT_THAT(journal, ElementsAre("new pause", "kept pause", "new quit", "kept quit", "new disable", "new destroy",
                                     "kept disable", "kept destroy"));
}

TEST(Scene, AnExceptionEndsOnlyItsHookAndCarriesAStack) {
    Journal journal;
    TestWorld world;
    Spawn("a")->Add<Witness>(journal)->extra["start"] = [] { Ref<Object>()->SetActive(true); };
    Spawn("b")->Add<Witness>(journal);
    // Drops the create and enable entries already written while spawning, so that the list below
    // begins with the starts.
    journal.clear();
    world.Frames();

    EXPECT_THAT(journal, ElementsAre("a start", "b start", "a frame", "b frame", "a after", "b after"));
    // The stack is matched by a function name of the engine, so renaming that function means
    // changing this line too.
    EXPECT_THAT(world.log.at(0).stack, HasSubstr("RunStarts"));
    EXPECT_THAT(world.TakeExceptions(), ElementsAre(HasSubstr("empty")));
}

TEST(Scene, ASecondLaunchFindsEveryStaticReset) {
    static Global<int> counter{7};
    static Ref<Object> instance;
    for (int launch = 0; launch < 2; ++launch) {
        TestWorld world;
        // The increment leaves 8 behind, so the second launch reads 7 only if the value was reset.
        EXPECT_EQ((*counter)++, 7);
        // On the second launch this still holds the reference from the first, which must be empty
        // because its object went with its world.
        EXPECT_FALSE(std::exchange(instance, Spawn("instance")));
    }
    EXPECT_EQ(Entity::LiveCount(), 0);
}

TEST(Transform, KeepsTheWorldPoseAcrossParentsAndReadsAnglesBackPositive) {
    TestWorld world;
    const Ref<Object> parent = Spawn("parent");
    parent->SetPosition({1, 2, 3});
    parent->SetEuler({0, 90, 0});
    parent->SetLocalScale(2);
    EXPECT_LT(glm::distance(parent->Forward(), AxisX), 1e-5f);

    const Ref<Object> child = Spawn("child");
    child->SetPosition({5, 2, 3});
    child->SetEuler({-20, 30, -40});
    child->SetParent(parent);
    // The child is 4 units along the world's x, which is the parent's forward. Divided by the
    // parent's scale of 2, that is 2 along local z. The local scale becomes 0.5 for the same
    // reason.
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    // Negative angles come back with 360 added: -20 as 340 and -40 as 320.
    EXPECT_LT(glm::distance(child->Euler(), Vec3(340, 30, 320)), 1e-3f);
    EXPECT_EQ(child->LocalScale(), Vec3(0.5f));

    parent->SetPosition({0, 0, 0});
    EXPECT_LT(glm::distance(child->Position(), Vec3(4, 0, 0)), 1e-5f);
    // A parent cannot be put under its own child, as that would close a loop.
    EXPECT_THROW(parent->SetParent(child), Error);
}

TEST(Event, CallsInOrderSkipsTheDeadAndMayChangeWhileRaised) {
    Journal journal;
    TestWorld world;
    Event<> event;
    const Ref<Witness> a = Spawn("a")->Add<Witness>(journal);
    const Ref<Witness> b = Spawn("b")->Add<Witness>(journal);
    const Ref<Witness> c = Spawn("c")->Add<Witness>(journal);
    // Added in an order other than that of spawning, to show that the order of adding counts.
    for (const auto& witness : {b, a, c}) event.Add(witness, &Witness::Ping);
    b->extra["ping"] = [&] { event.Remove(b, &Witness::Ping); };
    Destroy(c->Owner());
    world.Frames();
    journal.clear();

    event.Raise();
    event.Raise();
    // The first raise calls b, which removes itself without making the event skip a; the second
    // calls a alone. The destroyed c is passed over both times.
    EXPECT_THAT(Take(journal), ElementsAre("b ping", "a ping", "a ping"));
    event.Remove(a, &Witness::Ping);
    event.Raise();
    EXPECT_THAT(journal, IsEmpty());
}

TEST(Pool, ReusesWhatSurvivedAndDiscardsWhatItCannotKeep) {
    TestWorld world;
    Pool<Object> pool(
        {.create = [] { return Spawn("item"); }, .discard = [](Ref<Object> item) { Destroy(item); }, .maxKept = 2});
    const std::array items{pool.Get(), pool.Get(), pool.Get()};
    // The pool keeps two at most, so the third is discarded and its reference is empty after the
    // frame.
    for (const Ref<Object>& item : items) pool.Release(item);
    Destroy(items[1]);
    world.Frames();

    EXPECT_FALSE(items[2]);
    // The second item was destroyed while the pool kept it, so it is passed over. The first is
    // handed out again, and the next request has to create a new one.
    EXPECT_EQ(pool.Get(), items[0]);
    EXPECT_TRUE(pool.Get());
}

}  // namespace
