#pragma once

#include <cstdint>
#include <string_view>

#include "core/Game.h"

namespace engine {
class Texture;
}

/// Numbers and durations as the screen shows them, and short floating notices.
namespace game::UIHelper {

enum class PopupMode { Normal, WithSlideUp, ZoomOutIn, MoveUp };
enum class TimeFormat { HourMinSec, HourMin, MinSec };

/// Notices go onto the HUD's notice canvas from now on. Until then, and once their parent is gone, none is shown.
void Init();
/// The same with another parent, and a template from "Prefabs/UI/".
void Init(Ref<Object> parent, std::string_view templateName);
/// Answers whether the notice could be shown: there is nowhere to show one before the HUD has started.
bool Notify(const std::string& text, PopupMode mode);
void Notify(const std::string& text, float delay, float scale, PopupMode mode);
void PopupText(const std::string& text, Vec3 position, PopupMode mode);

/// "12", "1.5K", "2.35M".
std::string NumberToDisplayText(double num);
/// The same with the most decimals to show below 1,000 and with a suffix.
std::string ShortNumberText(double num, int plainDecimals, int suffixDecimals);
/// "01:02:05", "1h 2m" or, dropping the hours, "02:05".
std::string GetTimeString(float timeToDisplay, TimeFormat format);
/// As short as the duration allows: "23:59:59", "02:05", "59".
std::string KestGetTimeString(float timeToDisplay);

/// Whole Unix seconds.
int64_t GetCurrentTimestamp();
/// Skips the pieces that are no whole number.
std::vector<int> ConvertStrToIntArray(std::string_view str, char delimiter);
/// For developers: also writes the result as a PNG, next to the data folder.
void ConvertToGrayscale(Texture& texture);

}  // namespace game::UIHelper
