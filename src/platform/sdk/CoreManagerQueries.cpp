// The core manager's queries whose answers need reading.

#include <pugixml.hpp>

#include "platform/sdk/CoreManager.h"
#include "platform/sdk/NativeRect.h"
#include "platform/sdk/SdkLog.h"

namespace game::Orvo {
namespace {

/// Anything shorter has no room for a key and a value.
constexpr size_t ShortestLaunchOptions = 5;

/// With the texts of the elements inside it.
std::string InnerText(pugi::xml_node element) { return pugi::xpath_query("string(.)").evaluate_string(element); }

}  // namespace

// The bridge's answer is traced before it is parsed, so the log holds the raw text even when
// FromJson fails on it.
UpdateInfo CoreManager::GetUpdateInfo() {
    const std::string text = Interface().getUpdateInfo();
    TraceCore("ApkUpdate coremanager info = {}", text);
    auto info = FromJson<UpdateInfo>(text);
    TraceCore("ApkUpdate UpdateInfo info = {}", info.server);
    return info;
}

// Reads the options with plain splitting, not a JSON parser: `{"a":"1","b":"2"}` loses its quotes,
// then its outer characters, and the pieces `a:1` and `b:2` become two entries in the order given.
// An answer that is too short gives an empty map, while a piece without a colon throws.
TextMap CoreManager::GetLaunchOption() {
    std::string text = Interface().GetLaunchOption();
    TraceCore("GetLaunchOption option 1: {}", text);
    if (text.size() < ShortestLaunchOptions) return {};
    std::erase(text, '"');
    TraceCore("GetLaunchOption option 2: {}", text);

    TextMap options;
    // The length was checked before the quotes went, so fewer than two characters may be left;
    // without this test `size() - 2` would wrap round, and `substr(1)` throws on an empty text.
    const std::string withoutBraces = text.size() < 2 ? "" : text.substr(1, text.size() - 2);
    for (const std::string& piece : Split(withoutBraces, ',')) {
        const auto parts = Split(piece, ':');
        if (parts.size() < 2) throw engine::Error("A launch option has no value");
        // The map is a plain sequence of pairs, and `emplace_back` would accept a second entry
        // with the same key.
        if (std::ranges::count(options, parts[0], &TextMap::value_type::first) > 0) {
            throw engine::Error("A launch option is given twice");
        }
        options.emplace_back(parts[0], parts[1]);
    }
    return options;
}

// An empty result means that the asset came back empty, that no element is named after the current
// channel, or that none of those holds the key. Only a file that has text but cannot be used
// throws.
std::string CoreManager::getGameConfigXmlByKey(TextArg key) {
    const std::string text = getAssetsFileData("GameConfig.xml");
    if (text.empty()) return {};
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()) || !document.child("root")) {
        throw engine::Error("GameConfig.xml is malformed, or has no element \"root\"");
    }

    for (const pugi::xml_node channel : document.child("root")) {
        // The loop also meets nodes that are not elements, such as text. A channel element without
        // the key does not end the search, so a later one of the same name can still answer.
        if (channel.type() != pugi::node_element || channel.name() != GetChannel()) continue;
        if (const pugi::xml_node entry = channel.child(std::string(key).c_str())) return InnerText(entry);
    }
    return {};
}

SafeArea CoreManager::GetScreenSafeRect() { return FromJson<SafeArea>(Interface().GetScreenSafeRect()); }

// Scales the rectangle to screen pixels before comparing it with the safe area. False also stands
// for a rectangle on no canvas.
bool CoreManager::SafeAreaCheck(Ref<UIRect> trans) {
    const SafeArea safe = GetScreenSafeRect();
    const auto measured = ConvertNativeParam(trans, TraceCore);
    if (!measured) return false;

    const NativeRect rect = measured->OnScreen();
    const Vec2 centre(rect.x, rect.y);
    // x and y are taken as the middle: at (100, 50) with size 40 by 20 the rectangle spans 80 to
    // 120 and 40 to 60. Touching the border still counts as inside.
    const Vec2 half = Vec2(rect.width, rect.height) * 0.5f;
    return glm::all(glm::greaterThanEqual(centre - half, Vec2(safe.left, safe.top))) &&
           glm::all(glm::lessThanEqual(centre + half, Vec2(safe.right, safe.bottom)));
}

}  // namespace game::Orvo
