#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/TidyDiner.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "host/Publisher.h"
#include "playtest/Inspect.h"

namespace playtest {

using Duration = std::chrono::duration<double>;
using SavedValues = std::map<std::string, engine::PrefValue>;

/// What was asked of the game could not be done.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    /// Empty means a temporary one.
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    engine::IVec2 screenSize{1080, 1920};
    std::function<engine::GameDefinition(std::string_view sceneName)> defineGame = content::DefineGame;
};

struct Purchase {
    /// As `Playtest::Elapsed` counts.
    Duration time;
    std::string what;
    int price = 0;
};

struct Statistics {
    int objects = 0;
    double rssMb = 0;
    double drawMs = 0;
    int triangles = 0;
    int drawCalls = 0;
};

/// The whole game without a window, on a clock of its own. The clock, the settings and the save last from one launch
/// to the next. Only one can be running at a time. Operations throw `Failure` or `SetupError`.
class Playtest {
public:
    static constexpr Duration FrameTime{1.0 / 60};

    explicit Playtest(Options options = {});
    Playtest(Playtest&&) noexcept;
    ~Playtest();

    // The surroundings, at any time

    void MergeSettings(std::string_view json);
    void SetClock(double unixSeconds);
    void Set(const SavedValues& values);
    const std::filesystem::path& DataFolder() const;

    // The game's life

    /// Runs to the end of the first frame of the scene that follows the loader.
    void Launch(std::string_view sceneName = {});
    /// False too once the game has ended itself.
    bool IsRunning() const;
    void RequireRunning() const;
    void Quit();
    /// Without the pause and quit steps.
    void Kill();
    void KillAndLaunch(std::string_view sceneName = {});
    void Pause();
    void Resume();

    // Time. While the game is in the background or has ended, only the clock moves.

    void Frames(int count = 1);
    void Wait(Duration time);
    /// Answers whether the condition came to hold in time.
    bool RunUntil(const std::function<bool()>& condition, Duration limit = Duration(10));
    /// On its clock, since it was made.
    Duration Elapsed() const;

    // Input. Each runs the frames that take it in.

    /// In pixels from the bottom left corner.
    void Touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0);
    /// Presses and releases it, at once or after holding it down that long.
    void Key(engine::Key key, Duration held = Duration::zero());
    /// Touches the control with that object name or label, scrolling to it if need be. Fails when it is hidden or
    /// covered.
    void Tap(std::string_view nameOrLabel);
    void Tap(engine::Ref<engine::Object> control);
    /// Steers the joystick round whatever is solid, to the first shown object of that name or else to its edge, and
    /// lets go. Waits while the player is held. Fails when the player does not arrive.
    void Walk(std::string_view name);
    void Walk(engine::Vec3 point);
    /// A message from the publisher's side.
    void Reply(std::string object, std::string method, std::string text);

    // Playing

    /// A bot plays, by touches alone. It takes no advertisement rewards, and can go on from any state of the game.
    void Play(Duration time);
    /// Answers whether the condition, which is asked before every frame, came to hold in time.
    bool PlayUntil(const std::function<bool()>& condition, Duration limit);
    /// The bot's, over all launches.
    const std::vector<Purchase>& Purchases() const;
    /// Random walks, taps, back keys and publisher replies, drawn from the seed. Launches the game again if it ends.
    void Monkey(Duration time);

    // Looking

    /// Also while the game is not running.
    SavedValues Keys();
    /// Fails when the key holds no value of that type.
    template <class T>
    T Saved(const std::string& key) {
        const SavedValues all = Keys();
        const auto found = all.find(key);
        if (found != all.end() && std::holds_alternative<T>(found->second)) return std::get<T>(found->second);
        throw Failure("No value of that type is saved as " + key);
    }

    /// The first object of that name, hidden or not.
    engine::Ref<engine::Object> Find(std::string_view name) const;
    /// The first such component, hidden or not: on an object of that name, or else under one.
    template <class T>
    engine::Ref<T> Find(std::string_view name) const {
        RequireRunning();
        const auto named = ObjectsNamed(name);
        for (const auto& object : named) {
            if (const auto component = object->Get<T>()) return component;
        }
        for (const auto& object : named) {
            if (const auto component = object->GetInChildren<T>(engine::Hidden::Include)) return component;
        }
        throw Failure(fmt::format("No object named {} has a {}", name, ClassName(typeid(T))));
    }

    /// Of every shown label.
    std::vector<std::string> Texts() const;
    /// Since last asked. Of a long run only the latest are kept.
    std::vector<host::BridgeCall> Calls();
    std::vector<engine::LogEntry> Log();
    /// Since last asked, whether or not `Log` has answered them.
    std::vector<engine::LogEntry> TakeExceptions();

    /// These two draw, and only they need OpenGL.
    void Screenshot(const std::filesystem::path& file);
    Statistics Stats();

private:
    void RequireForeground() const;
    void TapFirstReachable(const std::vector<engine::Ref<engine::Object>>& candidates, std::string_view name);

    struct State;
    std::unique_ptr<State> state;
};

}  // namespace playtest
