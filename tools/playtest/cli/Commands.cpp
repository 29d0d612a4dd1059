/*
 * Turns a line of text into calls on the game, and what comes of them into one line of JSON.
 * `Execute` looks up the first word in `Commands` and runs the function found there on a `Call`,
 * which reads its own arguments and adds members to the answer. Whatever goes wrong is thrown and
 * becomes the answer instead. `CommandHelp` prints the same table, so a new command needs its
 * entry only there.
 */
#include "playtest/cli/Commands.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <span>

#include "playtest/Playtest.h"
#include "playtest/cli/Arguments.h"

namespace playtest {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

/// One use of a command: its arguments come in, and the members of its answer go out.
struct Call {
    Playtest& game;
    Arguments arguments;
    // The JSON type keeps the order of insertion, so `ok` stays in front of what the command adds.
    Json answer{{"ok", true}};
};

Json ToJson(std::monostate) { return nullptr; }
/// By its shortest text, or 0.1 would print with the digits of a double.
Json ToJson(float number) { return ParseDouble(fmt::format("{}", number)).value_or(number); }
Json ToJson(Vec3 point) { return {ToJson(point.x), ToJson(point.y), ToJson(point.z)}; }
// For the kinds without an overload of their own. An exact match that is no template is preferred,
// so a float still goes to the one above that shortens it.
Json ToJson(const auto& plain) { return plain; }

Json ToJson(const TextMap& map) {
    Json object = Json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return object;
}

template <class... Kinds>
Json ToJson(const std::variant<Kinds...>& value) {
    return std::visit([](const auto& held) { return ToJson(held); }, value);
}

Json ListOf(const auto& items, auto describe) {
    // Made an array from the start, so that no items give `[]` and not `null`.
    Json list = Json::array();
    for (const auto& item : items) list.push_back(describe(item));
    return list;
}

PrefValue ToSavedValue(const std::string& key, const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return value.get<float>();
    // 3000000000 is an integer in JSON but does not survive the conversion to 32 bits, so it ends
    // in the failure below, as do `true` and `null`.
    if (value.is_number_integer() && value.get<double>() == ToInt(value.get<double>())) return value.get<int>();
    throw Failure(key + " must be a 32-bit integer, a float or a string");
}

void SetKeys(Call& call) {
    // With exceptions turned off, broken text gives a value that is no object, so it meets the
    // same failure as an array would.
    const Json object = Json::parse(call.arguments.Rest(), nullptr, false);
    if (!object.is_object()) throw Failure("The keys must be a JSON object");
    // Every member is converted before anything is set, so one bad value means that no key is
    // written.
    SavedValues values;
    for (const auto& member : object.items()) values[member.key()] = ToSavedValue(member.key(), member.value());
    call.game.Set(values);
}

void Wait(Call& call) {
    // After the game has ended, waiting is time spent away from it. Before any launch it is a mistake.
    if (call.game.Elapsed() == Duration::zero()) call.game.RequireRunning();
    call.game.Wait(call.arguments.Seconds());
    // The game may end during the wait, so the answer tells whether it still runs.
    call.answer["running"] = call.game.IsRunning();
}

void TouchScreen(Call& call) {
    using enum TouchPhase;
    const TouchPhase phase = call.arguments.OneOf<TouchPhase>({{"down", Began}, {"move", Moved}, {"up", Ended}});
    // Read in a statement of its own, because C++ does not fix the order in which a function's
    // arguments are evaluated.
    const double x = call.arguments.Number();
    call.game.Touch(phase, Vec2(x, call.arguments.Number()));
}

void PressKey(Call& call) {
    const Key key = call.arguments.OneOf<Key>({{"back", Key::Back},
                                               {"space", Key::Space},
                                               {"left", Key::Left},
                                               {"right", Key::Right},
                                               {"up", Key::Up},
                                               {"down", Key::Down},
                                               {"backspace", Key::Backspace},
                                               {"enter", Key::Enter}});
    // Without a time, the key is pressed and released at once.
    call.game.Key(key, call.arguments.AtEnd() ? Duration::zero() : call.arguments.Seconds());
}

/// To a point of the floor when it is given two numbers, and else to the object of that name.
void Walk(Call& call) {
    const std::string rest = call.arguments.RequiredRest();
    const size_t gap = rest.find_first_of(" \t");
    const auto x = ParseDouble(rest.substr(0, gap));
    const auto z = gap == std::string::npos ? std::nullopt : ParseDouble(Trimmed(rest.substr(gap)));
    // "3 -2" is a point, while "12" alone or "Table 2" is taken as a name.
    if (!x || !z) return call.game.Walk(rest);
    const Vec3 point(static_cast<float>(*x), 0, static_cast<float>(*z));
    // Tested after the narrowing, since a number such as 1e300 is finite as a double but not as a
    // float.
    if (!std::isfinite(point.x) || !std::isfinite(point.z)) throw Failure(rest + " is no point of the floor");
    call.game.Walk(point);
}

void Reply(Call& call) {
    const std::string object = call.arguments.Word();
    const std::string method = call.arguments.Word();
    call.game.Reply(object, method, call.arguments.Rest());
}

void Play(Call& call) {
    // The game's list also holds earlier purchases. With three before and five after, only the
    // last two are reported, which relies on the list growing at its end.
    const size_t before = call.game.Purchases().size();
    call.game.Play(call.arguments.Seconds());
    call.answer["purchases"] = ListOf(std::span(call.game.Purchases()).subspan(before), [](const Purchase& purchase) {
        return Json{{"time", ToInt(purchase.time.count())}, {"what", purchase.what}, {"price", purchase.price}};
    });
}

void ListKeys(Call& call) {
    // An object from the start, so that without saved keys the answer has `{}` and not `null`.
    Json keys = Json::object();
    for (const auto& [key, value] : call.game.Keys()) keys[key] = ToJson(value);
    call.answer["keys"] = std::move(keys);
}

void ListTexts(Call& call) {
    call.game.RequireRunning();
    call.answer["texts"] = ListOf(ShownLabels(), [](Ref<Text> label) {
        Json entry{{"object", label->Owner()->name}, {"text", label->text}};
        const std::optional<UIArea> area = ScreenArea(label->Owner());
        const Vec2 size = area ? area->Size() : Vec2(0);
        // A label without an area on the screen is still listed, with `null` for its rect.
        entry["rect"] = area ? Json{ToJson(area->min.x), ToJson(area->min.y), ToJson(size.x), ToJson(size.y)} : Json();
        return entry;
    });
}

void ListObjects(Call& call) {
    call.game.RequireRunning();
    call.answer["objects"] = ListOf(ObjectsWith(call.arguments.RequiredRest()), [](Ref<Object> object) {
        return Json{{"name", object->name},
                    {"parent", object->Parent() ? object->Parent()->name : ""},
                    {"active", object->ActiveInHierarchy()},
                    {"position", ToJson(object->Position())}};
    });
}

void ListCalls(Call& call) {
    call.answer["calls"] = ListOf(call.game.Calls(), [](const host::BridgeCall& made) {
        return Json{{"method", made.method},
                    {"args", ListOf(made.arguments, [](const BridgeValue& value) { return ToJson(value); })}};
    });
}

void ListLog(Call& call) {
    // By `LogLevel`: the machine's problems count as errors.
    static constexpr std::array Levels{"info", "warning", "error", "exception", "error"};
    call.answer["log"] = ListOf(call.game.Log(), [](const LogEntry& entry) {
        // The level is the index, so the names must keep the order of `LogLevel`. A level beyond
        // the table makes `at` throw, and the command answers with an error.
        Json line{{"level", Levels.at(static_cast<size_t>(entry.level))}, {"text", entry.text}};
        if (!entry.stack.empty()) line["stack"] = entry.stack;
        return line;
    });
}

void Measure(Call& call) {
    const Statistics stats = call.game.Stats();
    // Merges the figures into the answer and leaves `ok` in place.
    call.answer.update(Json{{"objects", stats.objects},
                            {"rssMb", stats.rssMb},
                            {"drawMs", stats.drawMs},
                            {"triangles", stats.triangles},
                            {"drawCalls", stats.drawCalls}});
}

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    // A plain pointer is enough, as lambdas that capture nothing convert to one, and it lets the
    // table be `constexpr`.
    void (*run)(Call&);
};

constexpr auto Commands = std::to_array<Command>({
    {"settings", "JSON", "merges into the settings", [](Call& c) { c.game.MergeSettings(c.arguments.Rest()); }},
    {"set", "JSON", "writes saved keys: 1 is an integer, 1.0 a float, \"1\" a string", SetKeys},
    {"clock", "SECONDS", "sets the wall clock, in Unix time", [](Call& c) { c.game.SetClock(c.arguments.Number()); }},
    {"launch", "[SCENE]", "starts the game", [](Call& c) { c.game.Launch(c.arguments.Rest()); }},
    {"quit", "", "ends it", [](Call& c) { c.game.Quit(); }},
    {"kill", "", "ends it without its pause and quit steps", [](Call& c) { c.game.Kill(); }},
    {"pause", "", "sends it to the background", [](Call& c) { c.game.Pause(); }},
    {"resume", "", "brings it back", [](Call& c) { c.game.Resume(); }},
    {"wait", "SECONDS", "runs frames", Wait},
    {"touch", "down|move|up X Y", "a finger, in pixels from the bottom left corner", TouchScreen},
    {"key", "NAME [SECONDS]", "presses and releases a key, such as back, or holds it down so long", PressKey},
    {"tap", "NAME", "touches a control, by object name or label",
     [](Call& c) { c.game.Tap(c.arguments.RequiredRest()); }},
    {"walk", "NAME|X Z", "steers the joystick to an object, or to a point of the floor, and lets go", Walk},
    {"reply", "OBJECT METHOD TEXT", "a message from the publisher's side", Reply},
    {"play", "SECONDS", "a bot plays, and takes no advertisement rewards", Play},
    {"monkey", "SECONDS", "random walks, taps, back keys and publisher replies",
     [](Call& c) { c.game.Monkey(c.arguments.Seconds()); }},
    {"keys", "", "every saved key", ListKeys},
    {"texts", "", "every shown label, with its rect [left, bottom, width, height] in pixels as touch counts them",
     ListTexts},
    {"objects", "CLASS", "the objects with that component", ListObjects},
    {"calls", "", "the bridge calls since last asked", ListCalls},
    {"log", "", "the log since last asked", ListLog},
    {"screenshot", "FILE", "draws the frame into a PNG",
     [](Call& c) { c.game.Screenshot(c.arguments.RequiredRest()); }},
    {"stats", "", "objects, memory, and the cost of drawing a frame", Measure},
});

}  // namespace

std::string Execute(Playtest& game, std::string_view line) {
    Call call{game, Arguments(line)};
    try {
        const std::string name = call.arguments.Word();
        const auto command = std::ranges::find(Commands, name, &Command::name);
        if (command == Commands.end()) throw Failure("There is no command " + name);
        command->run(call);
    } catch (const std::exception& error) {
        // Replaces the answer as a whole, so members added before the failure do not appear next
        // to the error.
        call.answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Names and log texts may hold bytes that are
    // not valid UTF-8, and `replace` substitutes them where `dump` would otherwise throw, outside
    // the `try`.
    return call.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string CommandHelp() {
    std::string help;
    for (const Command& command : Commands) {
        // The name and its arguments are padded to 28 characters. Anything as long as that or
        // longer would run straight into its help text.
        help += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
    }
    return help;
}

}  // namespace playtest
