// The shipped game in its last restaurant, fully built and busy. docs/architecture.md has the budgets.
// Launches and memory are only true of a fresh process, so scripts/measure runs each of these in one of its own.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>

#include "BareFrame.h"
#include "content/scenes/LoaderScene.h"
#include "content/scenes/RestaurantScene.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "engine/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "player/CharacterMovement.h"
#include "playtest/Playtest.h"
#include "restaurant/building/Block.h"
#include "restaurant/building/BlockManager.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerManager.h"

namespace {

using namespace content;
using namespace std::chrono_literals;
using playtest::Playtest;
using playtest::ResidentMegabytes;

constexpr IVec2 ScreenSize{540, 960};
constexpr int FramesPerMinute = 3600;
/// Where the most tables are in view.
constexpr Vec3 ThickOfIt{0, 0, 24};

// A restaurant stays full only when guests are seated as fast as tables are left, so the busy one seats them four times
// as often, lets them stay six times as long, and has half as many again waiting outside. Its tables gather as much
// trash in a stay as by default, its assistants clear them quickly, and its extra food is made in no time.
constexpr float SeatingStep = 0.15f;
constexpr int StaySeconds = 90;
constexpr float TrashInterval = StaySeconds / 15.0f;
constexpr int MostQueued = 30;
constexpr auto Tuning = R"({"tuning": {"I_CLEANER_BASE_CAPACITY": 30, "F_CLEANER_BASE_SPEED": 6,
    "F_CLEANER_BASE_WASH_TIME": 0.3, "F_EXTRA_FOOD_BASE_GENERATE_TIME": 0.2, "I_EXTRA_FOOD_BASE_CAPACITY": 10}})";
/// It opens empty, and by then the first guests have come and gone, and the tables have been full for a while.
constexpr auto Opening = 200s;

std::vector<RestaurantPlan> Plans() { return LoadRestaurantPlans(Application::AssetFolder() / "restaurants"); }

/// Marks everything as built and clean, with guests at every table unless told otherwise.
void FinishRestaurant(Playtest& game, const RestaurantPlan& plan, bool seated = true) {
    const int index = static_cast<int>(plan.restaurant);
    playtest::SavedValues save{
        {"IFGO", 0}, {"TutStep", 13}, {"Loader_ISRMPD", 1}, {"CurrentLevelIndex", index}, {"LDRCT", "9999999999"}};
    for (const Piece& block : plan.blocks) {
        save[fmt::format("Restaurant{}_Z{}_Done", index + 1, block.zone)] = 1;
        save["Builder_" + block.name + "_Unlocked"] = 1;
        save["Building_" + block.name + "_Unlocked"] = 1;
        save[block.name + "_HasCustomer"] = seated ? 1 : 0;
        if (block.opens != 0) save["INV_Tut_Done_" + block.name + "Investor"] = 1;
    }
    game.Set(save);
}

/// Widens the grounds by copies of the dining room. There are fewer foods than copies may be wanted, so neighbouring
/// copies share a food, and the first of them its queue.
RestaurantPlan Multiplied(RestaurantPlan plan, int times) {
    constexpr int Foods = static_cast<int>(FoodType::Coffee) + 1;
    const std::set<std::string> copied{"queue", "table", "vipTable", "hammocks", "assistant", "bin"};
    const float width = plan.grounds.Size().x;
    const auto group = [times](int copy) { return copy * Foods / times; };
    plan.grounds.max.x += width * static_cast<float>(times - 1);
    for (std::vector<Piece>* pieces : {&plan.blocks, &plan.fixtures}) {
        for (const Piece& original : std::vector(*pieces)) {
            for (int i = 1; i < times && copied.contains(original.kind); ++i) {
                if (original.kind == "queue" && group(i) == group(i - 1)) continue;
                const Vec3 shift = AxisX * width * static_cast<float>(i);
                Piece& copy = pieces->emplace_back(original);
                copy.name += fmt::format("Copy{}", i);
                copy.food = static_cast<FoodType>((static_cast<int>(original.food) + group(i)) % Foods);
                copy.at += shift;
                if (copy.other) *copy.other += shift;
            }
        }
    }
    return plan;
}

void KeepBusy(Ref<Object> root) {
    const auto customers = root->GetInChildren<CustomerManager>(Hidden::Include);
    customers->customerProcessDelay = SeatingStep;
    customers->customerEatTime = StaySeconds;
    customers->maxQCount = MostQueued;
    root->GetInChildren<GameManager>(Hidden::Include)->trashGeneratorInterval = TrashInterval;
}

void AddWaitingGuests() {
    const auto customers = CustomerManager::Instance();
    for (const FoodType food : customers->foodTypes) {
        for (int i = BlockManager::Instance()->CustomerCapacityByFoodType(food) / 2; i > 0; --i)
            customers->CreateNewCustomer(food);
    }
}

/// The player stands among the tables, and everyone else is at work.
Playtest OpenBusyRestaurant(int timesTheCustomers = 1) {
    RestaurantPlan plan = Multiplied(Plans().back(), timesTheCustomers);
    plan.start = ThickOfIt;
    const auto define = [plan](std::string_view scene) {
        GameDefinition game = DefineGame(scene);
        SceneDefinition& last = game.scenes.at(FirstRestaurantIndex + static_cast<int>(plan.restaurant));
        last = {last.name, [plan, catalogues = LoadCatalogues(Application::AssetFolder())](Ref<Object> root) {
                    AssembleRestaurant(plan, catalogues, false, root);
                    KeepBusy(root);
                }};
        return game;
    };
    Playtest game({.screenSize = ScreenSize, .defineGame = define});
    game.MergeSettings(Tuning);
    FinishRestaurant(game, plan, false);
    // The robot has been bought, so it keeps the floor clean for good.
    game.Set({{"CBPur", 1}});
    game.Launch();
    AddWaitingGuests();
    game.Wait(Opening);
    return game;
}

double CustomersPresent() {
    return static_cast<double>(std::ranges::count_if(CustomerManager::Instance()->AllCustomers(), [](auto customer) {
        return customer->CurrentStatus() != Customer::Status::Entrance;
    }));
}

/// Of the tables, sunbeds and other places where guests sit.
double SeatsInUse() {
    const auto& blocks = BlockManager::Instance()->UnlockedBlocks();
    const auto seats = std::ranges::count_if(blocks, [](auto block) { return block->CustomerCapacity() > 0; });
    const auto used =
        std::ranges::count_if(blocks, [](auto block) { return block->CustomerCapacity() > 0 && block->IsBusy(); });
    return seats == 0 ? 0 : static_cast<double>(used) / static_cast<double>(seats);
}

double ObjectCount() { return static_cast<double>(playtest::AllObjects().size()); }

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

RenderStats DrawNextFrame(Playtest& game, Renderer& renderer) {
    game.Frames();
    return renderer.Draw();
}

void FailOnExceptions(benchmark::State& state, Playtest& game) {
    if (const auto thrown = game.TakeExceptions(); !thrown.empty()) state.SkipWithError(thrown.front().text.c_str());
}

void GameSimulatedFrame(benchmark::State& state) {
    Playtest game = OpenBusyRestaurant(static_cast<int>(state.range()));
    double customers = 0;
    double seatsInUse = 0;
    for ([[maybe_unused]] auto iteration : state) {
        game.Frames();
        customers += CustomersPresent();
        seatsInUse += SeatsInUse();
    }
    state.counters["customers"] = {customers, benchmark::Counter::kAvgIterations};
    state.counters["seatsInUse"] = {seatsInUse, benchmark::Counter::kAvgIterations};
    state.counters["rssMb"] = ResidentMegabytes();
    FailOnExceptions(state, game);
}
BENCHMARK(GameSimulatedFrame)->Arg(1)->Arg(4)->Arg(16)->Iterations(FramesPerMinute)->Unit(benchmark::kMillisecond);

/// Simulated, and drawn to the last pixel.
void GameDrawnFrame(benchmark::State& state) {
    const OffscreenContext context;
    Renderer renderer;
    Playtest game = OpenBusyRestaurant();
    RenderStats most = renderer.Draw();
    std::vector<double> times;
    double seatsInUse = 0;
    double triangles = 0;
    for ([[maybe_unused]] auto iteration : state) {
        times.push_back(Milliseconds([&] {
            const RenderStats drawn = DrawNextFrame(game, renderer);
            most = {std::max(most.triangles, drawn.triangles), std::max(most.drawCalls, drawn.drawCalls)};
            triangles += drawn.triangles;
        }));
        seatsInUse += SeatsInUse();
    }
    std::ranges::sort(times);
    state.counters["p99Ms"] = times[times.size() * 99 / 100];
    state.counters["seatsInUse"] = {seatsInUse, benchmark::Counter::kAvgIterations};
    state.counters["triangles"] = {triangles, benchmark::Counter::kAvgIterations};
    state.counters["mostTriangles"] = most.triangles;
    state.counters["mostDrawCalls"] = most.drawCalls;
    state.counters["rssMb"] = ResidentMegabytes();
    FailOnExceptions(state, game);
}
BENCHMARK(GameDrawnFrame)->Iterations(FramesPerMinute)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// The wall's and the process's time of each frame, in milliseconds. The process's includes the driver's threads.
struct Timings {
    std::vector<double> wall;
    std::vector<double> processor;
    std::vector<double> thread;

    template <class Work>
    void Take(Work work) {
        const auto processorNow = [] {
            timespec now{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
            return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
        };
        const auto threadNow = [] {
            timespec now{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
            return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
        };
        const double processorStart = processorNow(), threadStart = threadNow();
        wall.push_back(Milliseconds(work));
        processor.push_back(processorNow() - processorStart);
        thread.push_back(threadNow() - threadStart);
    }
    static double Mean(const std::vector<double>& times) {
        return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    }
    /// Of the slowest 1 %: the fastest of them.
    static double Slowest(std::vector<double> times) {
        std::ranges::sort(times);
        return times[times.size() * 99 / 100];
    }
};

/// The game and the bare libraries take turns of this many frames, so that both meet the same load on the machine.
constexpr int TurnFrames = 30;
constexpr int TurnsInAZone = 20;
/// For the camera to follow the player to the middle of a zone.
constexpr auto SettlingTime = 2s;

/// Each restaurant with every block built and a guest at every table, with the player in the middle of each zone in
/// turn. There the bare libraries draw as many triangles as the game does, at the same size and with the same samples.
/// The counters compare the two: `times` for the mean, `p99Times` for the slowest 1 % and `cpuTimes` for the process's
/// time, which the driver's threads spend.
void GameDrawnRestaurant(benchmark::State& state) {
    const OffscreenContext context;
    Renderer renderer;
    const RestaurantPlan plan = Plans().at(static_cast<size_t>(state.range() - 1));
    Playtest game({.screenSize = ScreenSize});
    FinishRestaurant(game, plan);
    game.Set({{"CBPur", 1}});
    game.Launch();
    Timings drawn, bare;
    double triangles = 0;
    int mostDrawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const ZonePlan& zone : plan.zones) {
            CharacterMovement::Instance()->Owner()->SetPosition(zone.area.Center());
            game.Wait(SettlingTime);
            double seen = 0;
            for (int frame = 0; frame < TurnFrames; ++frame) seen += DrawNextFrame(game, renderer).triangles;
            const bare::Frame baseline(static_cast<int>(seen / TurnFrames), ScreenSize.x, ScreenSize.y);
            for (int turn = 0; turn < TurnsInAZone; ++turn) {
                for (int frame = 0; frame < TurnFrames; ++frame) {
                    drawn.Take([&] {
                        const RenderStats stats = DrawNextFrame(game, renderer);
                        triangles += stats.triangles;
                        mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls);
                    });
                }
                for (int frame = 0; frame < TurnFrames; ++frame) bare.Take([&] { baseline.Draw(); });
            }
        }
    }
    const double mean = Timings::Mean(drawn.wall), slowest = Timings::Slowest(drawn.wall);
    state.SetIterationTime(mean / 1000);
    state.counters["p99Ms"] = slowest;
    state.counters["bareMs"] = Timings::Mean(bare.wall);
    state.counters["bareP99Ms"] = Timings::Slowest(bare.wall);
    state.counters["times"] = mean / Timings::Mean(bare.wall);
    state.counters["p99Times"] = slowest / Timings::Slowest(bare.wall);
    state.counters["gameMainMs"] = Timings::Mean(drawn.thread);
    state.counters["bareMainMs"] = Timings::Mean(bare.thread);
    state.counters["gameCpuMs"] = Timings::Mean(drawn.processor);
    state.counters["bareCpuMs"] = Timings::Mean(bare.processor);
    state.counters["cpuTimes"] = Timings::Mean(drawn.processor) / Timings::Mean(bare.processor);
    state.counters["triangles"] = triangles / static_cast<double>(drawn.wall.size());
    state.counters["mostDrawCalls"] = mostDrawCalls;
    FailOnExceptions(state, game);
}
BENCHMARK(GameDrawnRestaurant)->DenseRange(1, 4)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From nothing, not even a GL context, to the restaurant's first picture.
void GameLaunch(benchmark::State& state) {
    Playtest game({.screenSize = ScreenSize});
    FinishRestaurant(game, Plans().back());
    std::optional<OffscreenContext> context;
    std::optional<Renderer> renderer;
    for ([[maybe_unused]] auto iteration : state) {
        context.emplace();
        renderer.emplace();
        game.Launch();
        renderer->Draw();
    }
    FailOnExceptions(state, game);
}
BENCHMARK(GameLaunch)->Iterations(1)->Unit(benchmark::kMillisecond);

/// From the first restaurant to the last: the frame between the fades, and the one after it, both drawn.
void GameChangeOfRestaurant(benchmark::State& state) {
    const OffscreenContext context;
    Renderer renderer;
    const std::vector<RestaurantPlan> plans = Plans();
    Playtest game({.screenSize = ScreenSize});
    FinishRestaurant(game, plans.back());
    FinishRestaurant(game, plans.front());
    game.Launch();
    game.Wait(1s);
    const auto frame = [&] { DrawNextFrame(game, renderer); };
    for ([[maybe_unused]] auto iteration : state) {
        Loader::Instance()->LoadArea(plans.back().restaurant);
        double loading = 0;
        for (const int left = Scenes::Current(); Scenes::Current() == left;) loading = Milliseconds(frame);
        state.SetIterationTime((loading + Milliseconds(frame)) / 1000);
    }
    state.counters["rssMb"] = ResidentMegabytes();
    FailOnExceptions(state, game);
}
BENCHMARK(GameChangeOfRestaurant)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The slowest frame of each panel's first opening, when its pictures are made.
void GameFirstOpeningOfPanels(benchmark::State& state) {
    const OffscreenContext context;
    Renderer renderer;
    Playtest game = OpenBusyRestaurant();
    renderer.Draw();
    for ([[maybe_unused]] auto iteration : state) {
        for (const char* button : {"UpgradeButton", "ShopButton", "StoreButton", "QuestButton", "SettingsButton"}) {
            game.Tap(button);
            double slowest = 0;
            for (int frame = 0; frame < 30; ++frame) {
                slowest = std::max(slowest, Milliseconds([&] { DrawNextFrame(game, renderer); }));
            }
            state.counters[button] = slowest;
            game.Tap("Close");
            game.Wait(1s);
        }
    }
    state.counters["rssMb"] = ResidentMegabytes();
    FailOnExceptions(state, game);
}
BENCHMARK(GameFirstOpeningOfPanels)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The bot plays. With the argument 1, a frame is drawn every few seconds.
void GameFourHours(benchmark::State& state) {
    std::optional<OffscreenContext> context;
    std::optional<Renderer> renderer;
    if (state.range() != 0) {
        context.emplace();
        renderer.emplace();
    }
    Playtest game = OpenBusyRestaurant();
    int hour = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto end = game.Elapsed() + 1h; game.Elapsed() < end;) {
            game.Play(10s);
            game.Log();
            game.Calls();
            if (renderer) renderer->Draw();
        }
        state.counters[fmt::format("objects{}h", ++hour)] = ObjectCount();
        state.counters[fmt::format("rssMb{}h", hour)] = ResidentMegabytes();
    }
    FailOnExceptions(state, game);
}
BENCHMARK(GameFourHours)->Arg(0)->Arg(1)->Iterations(4)->Unit(benchmark::kSecond);

}  // namespace
