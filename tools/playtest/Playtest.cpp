/*
 * Runs the whole game without a window, one frame of 1/60 s at a time, on a clock that Frames
 * moves. Input operations first check that the game is in the foreground, then queue their input
 * and run the frames that take it in. The engine and its host exist only between Begin and End,
 * while the clock, settings, journal, walker and bot memory stay for the next launch. The game may
 * end itself within Frames, so code that has run a frame asks IsRunning again before it touches
 * the engine.
 */
#include "playtest/Playtest.h"

#include <cmath>
#include <cstdlib>
#include <deque>
#include <optional>

#include "engine/Application.h"
#include "engine/base/Numbers.h"
#include "engine/render/Renderer.h"
#include "engine/storage/SaveFolder.h"
#include "engine/time/Clock.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UISystem.h"
#include "host/Host.h"
#include "player/CharacterMovement.h"
#include "playtest/Monkey.h"
#include "playtest/Walker.h"
#include "playtest/bot/Bot.h"
#include "tuning/TuningRanges.h"

namespace playtest {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr Duration LongestLaunch{30};
constexpr Duration LongestWalk{60};

/// Keeps the latest entries, so that a run of hours does not grow.
template <class Entry>
class Record {
public:
    // Drops the oldest entry before adding, so the 10,001st pushes out the first.
    void Add(const Entry& entry) {
        if (entries.size() == Capacity) entries.pop_front();
        entries.push_back(entry);
    }
    // Empties the record in the same step, so no entry is handed out twice.
    std::vector<Entry> Take() {
        const std::deque<Entry> taken = std::exchange(entries, {});
        return {taken.begin(), taken.end()};
    }
    const Entry* Latest() const { return entries.empty() ? nullptr : &entries.back(); }

private:
    static constexpr size_t Capacity = 10'000;
    std::deque<Entry> entries;
};

// Exceptions are recorded twice, so taking the log leaves them to be taken on their own, and a
// flood of ordinary lines cannot push them out.
struct Journal {
    Record<LogEntry> log;
    Record<LogEntry> exceptions;
    Record<host::BridgeCall> calls;

    void Hear(const LogEntry& entry) {
        log.Add(entry);
        if (entry.level == LogLevel::Exception) exceptions.Add(entry);
    }
};

// The order of the members matters: the context is made before the renderer and destroyed after
// it.
struct Painter {
    OffscreenContext context;
    Renderer renderer;
};

fs::path MakeTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "diner-playtest-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Failure("Cannot create " + pattern);
    return pattern;
}

}  // namespace

struct Playtest::State {
    Options options;
    // Read from the options before the constructor fills in a path, so it must stay declared after
    // them.
    bool folderIsTemporary = options.dataFolder.empty();
    ManualClock clock;
    host::Settings settings;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    bool hearsLog = false;
    std::optional<Painter> painter;
    std::optional<host::Host> outside;
    std::optional<Engine> game;
    Walker walker;
    BotMemory botMemory;
    Generator whims{options.seed};

    ~State() {
        End();
        std::error_code ignored;
        if (folderIsTemporary) fs::remove_all(options.dataFolder, ignored);
    }

    void Begin() {
        outside.emplace(settings, options.dataFolder, nullptr, game::TuningRanges::AllowsValue);
        // The captured pointer stays right when a Playtest is moved, since the state itself keeps
        // its place on the heap.
        outside->ListenToCalls([this](const host::BridgeCall& call) { journal->calls.Add(call); });
        game.emplace(clock, EngineOptions{.dataFolder = options.dataFolder,
                                          .seed = options.seed,
                                          .screenSize = options.screenSize,
                                          .services = outside->Services(),
                                          .logListener = std::bind_front(&Journal::Hear, journal)});
    }

    void End() {
        // The engine was given the host's services, so it goes first. Either may be empty, as when
        // Begin threw halfway.
        game.reset();
        outside.reset();
        hearsLog = false;
    }

    /// For the save between two runs, whose problems belong in the log too.
    SaveFolder OpenSave() {
        // Listens once between two runs however often the save is opened; End clears the flag for
        // the next gap.
        if (!std::exchange(hearsLog, true)) Log::Listen(std::bind_front(&Journal::Hear, journal));
        return SaveFolder(options.dataFolder);
    }

    Renderer& TheRenderer() { return (painter ? *painter : painter.emplace()).renderer; }
};

Playtest::Playtest(Options options) : state(new State{std::move(options)}) {
    if (state->folderIsTemporary) state->options.dataFolder = MakeTemporaryFolder();
}

Playtest::Playtest(Playtest&&) noexcept = default;
Playtest::~Playtest() = default;

void Playtest::MergeSettings(std::string_view json) {
    state->settings.Merge(json, "settings");
    if (IsRunning()) state->outside->MergeSettings(json);
}

void Playtest::SetClock(double unixSeconds) { state->clock.SetWallSeconds(unixSeconds); }

void Playtest::Set(const SavedValues& values) {
    if (IsRunning()) {
        for (const auto& [key, value] : values) Prefs::Set(key, value);
        return Prefs::Commit();
    }
    // Without a game the values are laid over the whole saved table, and every key is named to
    // Store, the loaded ones too: two saved and one new make three.
    SaveFolder save = state->OpenSave();
    PrefTable table = save.Load();
    for (const auto& [key, value] : values) table[key] = value;
    std::set<std::string> keys;
    for (const auto& entry : table) keys.insert(entry.first);
    if (!save.Store(keys, table)) throw Failure("The save cannot be written");
}

const fs::path& Playtest::DataFolder() const { return state->options.dataFolder; }

void Playtest::Launch(std::string_view sceneName) {
    if (IsRunning()) throw Failure("The game is already running");
    GameDefinition definition = state->options.defineGame(sceneName);
    // The first scene is copied because the definition is moved into the engine below. A game of
    // one scene has no loader to leave and counts as past it at once.
    const auto hasLeftLoader = [loader = definition.firstScene, alone = definition.scenes.size() == 1] {
        return alone || Scenes::Current() != loader;
    };
    try {
        state->Begin();
        state->game->Launch(std::move(definition));
        if (!RunUntil(hasLeftLoader, LongestLaunch)) {
            const LogEntry* cause = state->journal->exceptions.Latest();
            throw Failure("The game did not get past its loader" + (cause ? ": " + cause->text : ""));
        }
    } catch (...) {
        // Leaves no half-started game behind, so IsRunning is false and Launch can be tried again.
        state->End();
        throw;
    }
    // The condition above holds as soon as the scene has changed, or before any frame for a lone
    // scene, so one more is run.
    Frames();
}

bool Playtest::IsRunning() const { return state->game.has_value(); }

void Playtest::RequireRunning() const {
    if (!IsRunning()) throw Failure("The game is not running");
}

void Playtest::RequireForeground() const {
    RequireRunning();
    if (state->game->Paused()) throw Failure("The game is in the background");
}

void Playtest::Quit() {
    RequireRunning();
    state->game->Quit();
    state->End();
}

void Playtest::Kill() {
    RequireRunning();
    state->End();
}

void Playtest::KillAndLaunch(std::string_view sceneName) {
    Kill();
    Launch(sceneName);
}

void Playtest::Pause() {
    RequireRunning();
    state->game->SetPaused(true);
}

void Playtest::Resume() {
    RequireRunning();
    state->game->SetPaused(false);
}

void Playtest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the frame sees the new time. It goes on moving for the rest of
        // the count once the game has ended, so a wait keeps its length.
        state->clock.Advance(FrameTime.count());
        if (!IsRunning()) continue;
        state->game->Paused() ? state->outside->PollInBackground() : state->game->Frame();
        if (Application::QuitRequested()) Quit();
    }
}

// Rounds to whole frames: 0.25 s makes 15, and 0.005 s, less than half a frame, makes none.
void Playtest::Wait(Duration time) { Frames(ToInt(std::round(time / FrameTime))); }

bool Playtest::RunUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is asked before the time is looked at, so one that comes true on the last
    // frame still counts, and a limit of zero asks once.
    for (const Duration end = Elapsed() + limit; !condition(); Frames()) {
        if (Elapsed() >= end) return false;
    }
    return true;
}

Duration Playtest::Elapsed() const { return Duration(state->clock.RealSeconds()); }

void Playtest::Touch(TouchPhase phase, Vec2 point, int finger) {
    RequireForeground();
    Input::QueueTouch(finger, phase, point);
    Frames();
}

void Playtest::Key(engine::Key key, Duration held) {
    RequireForeground();
    Input::QueueKey(key, true);
    // At least one frame passes with the key down: no time gives 1, half a second 30.
    Frames(std::max(1, ToInt(std::round(held / FrameTime))));
    if (IsRunning()) Input::QueueKey(key, false);
    Frames();
}

void Playtest::Tap(std::string_view nameOrLabel) {
    RequireForeground();
    std::vector<Ref<Object>> candidates = ObjectsNamed(nameOrLabel);
    for (const Ref<Text>& label : ShownLabels()) {
        if (label->text == nameOrLabel) candidates.push_back(label->Owner());
    }
    if (candidates.empty()) throw Failure(fmt::format("No object is named {}, and no label reads so", nameOrLabel));
    TapFirstReachable(candidates, nameOrLabel);
}

void Playtest::Tap(Ref<Object> control) {
    RequireForeground();
    TapFirstReachable({control}, control->name);
}

void Playtest::TapFirstReachable(const std::vector<Ref<Object>>& candidates, std::string_view name) {
    auto target = std::ranges::find_if(candidates, IsReachable);
    if (target == candidates.end()) {
        // Scrolls only once nothing can be reached as things are. Layout runs before the second
        // look so that it judges the scrolled positions.
        target = std::ranges::find_if(candidates, [](Ref<Object> candidate) {
            const Ref<ScrollView> list = candidate->GetInParent<ScrollView>();
            if (!list || !candidate->ActiveInHierarchy()) return false;
            list->ScrollTo(candidate);
            UISystem::Layout();
            return IsReachable(candidate);
        });
    }
    if (target == candidates.end()) throw Failure(fmt::format("{} {}", name, WhyUnreachable(candidates)));

    // Another finger than `Touch` uses by default, which may be on the joystick.
    constexpr int TappingFinger = 9;
    // Kept for both touches, so the finger lifts where it came down even if the control has moved
    // in the frame between.
    const Vec2 point = *TouchPointOf(*target);
    Touch(TouchPhase::Began, point, TappingFinger);
    if (IsRunning()) Touch(TouchPhase::Ended, point, TappingFinger);
}

void Playtest::Walk(std::string_view name) {
    RequireForeground();
    const Ref<Object> shown = Scenes::Find(name, Hidden::Skip);
    // Find throws its own failure when no object has the name, so only a hidden one gets this
    // message.
    if (!shown) throw Failure(Find(name)->name + " is hidden");
    Walk(shown->Position());
}

void Playtest::Walk(Vec3 point) {
    RequireForeground();
    const auto player = game::CharacterMovement::Instance();
    // A pad may open a panel, and so hold the player, a step short of its middle.
    constexpr float PadReach = 1.5f;
    // Being held 1.2 from the point counts as arrival; held at 2, the walk waits on until its time
    // is up.
    const auto heldThere = [&] {
        return player && player->Stop() && FloorDistance(player->Position(), point) < PadReach;
    };
    const Duration end = Elapsed() + LongestWalk;
    const auto outcome = state->walker.GoTo(*this, point, [&] { return heldThere() || Elapsed() > end; });
    // Asked before LetGo runs another frame, and LetGo comes before any of the throws below, so
    // that a failed walk does not leave the thumb down.
    const bool arrived = outcome == Walker::Outcome::Arrived || heldThere();
    state->walker.LetGo(*this);
    if (arrived) return;
    if (outcome == Walker::Outcome::NoWay) throw Failure(fmt::format("No way leads to {}, {}", point.x, point.z));
    if (!player) throw Failure("The restaurant was left on the way");
    throw Failure(fmt::format("On the way to {}, {} the player was {} at {:.1f}, {:.1f}", point.x, point.z,
                              outcome == Walker::Outcome::Stuck ? "stuck" : "held", player->Position().x,
                              player->Position().z));
}

void Playtest::Reply(std::string object, std::string method, std::string text) {
    RequireRunning();
    Messages::Post(std::move(object), std::move(method), std::move(text));
    Frames();
}

void Playtest::Play(Duration time) {
    PlayUntil([] { return false; }, time);
}

bool Playtest::PlayUntil(const std::function<bool()>& condition, Duration limit) {
    RequireForeground();
    bool holds = false;
    const Duration end = Elapsed() + limit;
    Bot(*this, state->walker, state->botMemory, [&] {
        // Once the condition has held it is not asked again, so the answer stays true through the
        // bot's repeated questions. Nor is it asked after the game has ended.
        return !IsRunning() || (holds = holds || condition()) || Elapsed() >= end;
    }).Play();
    return holds;
}

const std::vector<Purchase>& Playtest::Purchases() const { return state->botMemory.purchases; }

void Playtest::Monkey(Duration time) {
    RequireForeground();
    RunMonkey(*this, state->walker, state->whims, Elapsed() + time);
}

SavedValues Playtest::Keys() {
    if (IsRunning()) return Prefs::All();
    const PrefTable table = state->OpenSave().Load();
    return {table.begin(), table.end()};
}

Ref<Object> Playtest::Find(std::string_view name) const {
    RequireRunning();
    if (const Ref<Object> found = Scenes::Find(name, Hidden::Include)) return found;
    throw Failure(fmt::format("No object is named {}", name));
}

std::vector<std::string> Playtest::Texts() const {
    RequireRunning();
    std::vector<std::string> texts;
    for (const Ref<Text>& label : ShownLabels()) texts.push_back(label->text);
    return texts;
}

std::vector<host::BridgeCall> Playtest::Calls() { return state->journal->calls.Take(); }
std::vector<LogEntry> Playtest::Log() { return state->journal->log.Take(); }

std::vector<LogEntry> Playtest::TakeExceptions() {
    // A Playtest that was moved from has no state and answers an empty list.
    return state ? state->journal->exceptions.Take() : std::vector<LogEntry>();
}

void Playtest::Screenshot(const fs::path& file) {
    RequireRunning();
    Renderer& renderer = state->TheRenderer();
    renderer.Draw();
    renderer.ReadPicture().SavePng(file);
}

Statistics Playtest::Stats() {
    RequireRunning();
    Renderer& renderer = state->TheRenderer();
    // The first drawing of a scene also uploads it, which no later frame pays for.
    renderer.Draw();
    // Measured in real time, as the game's clock stands still while drawing.
    const auto start = std::chrono::steady_clock::now();
    const RenderStats drawn = renderer.Draw();
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    return {static_cast<int>(AllObjects().size()), ResidentMegabytes(), time.count(), drawn.triangles, drawn.drawCalls};
}

}  // namespace playtest
