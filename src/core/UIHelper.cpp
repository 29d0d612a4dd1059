/*
 * Formats numbers and durations for display and puts up short text notices. The notice functions
 * share a template and a parent, which either Init sets and CreateNotice checks before it makes
 * anything. They only configure the notice, which then animates and removes itself, so its mode
 * and delay must be set right after it is made, before its first frame.
 */
#include "core/UIHelper.h"

#include <cmath>

#include "core/IfPresent.h"
#include "core/PopupText.h"
#include "core/UIManager.h"
#include "engine/Application.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIRect.h"
#include "tuning/IntList.h"

namespace game::UIHelper {
namespace {

// Replaces the component's own delay in the Notify that takes none.
constexpr float NoticeDelay = 0.8f;

Global<Template> notifyTextPrefab;
Ref<Object> parentTransform;

void UseNotices(Ref<Object> parent, std::string_view path) {
    *notifyTextPrefab = Resources::Load(path);
    parentTransform = parent;
}

/// Empty when there is nowhere to show it.
Ref<game::PopupText> CreateNotice(const std::string& text, PopupMode mode) {
    if (!*notifyTextPrefab || !parentTransform) return {};
    const auto notice = Instantiate(*notifyTextPrefab, parentTransform)->Get<game::PopupText>();
    notice->SetMode(mode);
    notice->SetText(text);
    return notice;
}

struct Duration {
    int hours;
    int minutes;
    int seconds;

    // Each part is rounded down: 3,725.9 gives 1 hour, then 125.9 / 60 gives 2 minutes, and the
    // remainder of 5.9 gives 5 seconds. Hours do not wrap at 24.
    explicit Duration(float total)
        : hours(ToInt(std::floor(total / 3600))),
          minutes(ToInt(std::floor(std::fmod(total, 3600.0f) / 60))),
          seconds(ToInt(std::floor(std::fmod(total, 60.0f)))) {}
};

/// The sign does not count as a digit: "-05".
std::string TwoDigits(int value) { return fmt::format("{:0{}}", value, value < 0 ? 3 : 2); }

}  // namespace

void Init() { UseNotices(OwnerOf(UIManager::Instance()->notifyCanvas), "Prefabs/UI/NotifyText"); }

void Init(Ref<Object> parent, std::string_view templateName) {
    UseNotices(parent, "Prefabs/UI/" + std::string(templateName));
}

bool Notify(const std::string& text, PopupMode mode) {
    const auto notice = CreateNotice(text, mode);
    if (notice) notice->SetDelay(NoticeDelay);
    return static_cast<bool>(notice);
}

void Notify(const std::string& text, float delay, float scale, PopupMode mode) {
    if (const auto notice = CreateNotice(text, mode)) {
        notice->SetDelay(delay);
        notice->SetScale(scale);
    }
}

void PopupText(const std::string& text, Vec3 position, PopupMode mode) {
    // The delay is not touched here, so the notice keeps the one from its template.
    if (const auto notice = CreateNotice(text, mode)) notice->Owner()->SetPosition(position);
}

std::string NumberToDisplayText(double num) { return ShortNumberText(num, 0, 2); }

std::string ShortNumberText(double num, int plainDecimals, int suffixDecimals) {
    // Negative numbers of any size also end here and get no suffix.
    if (num < 1000) return FixedText(num, plainDecimals);
    double unit = 1000;
    for (const char* suffix : {"K", "M", "B", "T", "Qd"}) {
        // For 2,350,000 the "K" step fails, as the number is not below 1,000,000; the next unit is
        // 1,000,000, and 2.35 gets an "M".
        if (num < unit * 1000) return FixedText(num / unit, suffixDecimals) + suffix;
        unit *= 1000;
    }
    return FixedText(num, suffixDecimals) + "Zil";
}

std::string GetTimeString(float timeToDisplay, TimeFormat format) {
    const Duration time(timeToDisplay);
    if (format == TimeFormat::HourMin) return fmt::format("{0}h {1}m", time.hours, time.minutes);
    const std::string withinHour = TwoDigits(time.minutes) + ':' + TwoDigits(time.seconds);
    return format == TimeFormat::MinSec ? withinHour : TwoDigits(time.hours) + ':' + withinHour;
}

std::string KestGetTimeString(float timeToDisplay) {
    const Duration time(timeToDisplay);
    // The tests use the rounded parts, so 3,599.9 seconds has 0 hours and shows as "59:59".
    if (time.hours >= 1) return GetTimeString(timeToDisplay, TimeFormat::HourMinSec);
    if (time.minutes >= 1) return GetTimeString(timeToDisplay, TimeFormat::MinSec);
    return TwoDigits(time.seconds);
}

int64_t GetCurrentTimestamp() { return ToInt64(Time::Wall()); }

std::vector<int> ConvertStrToIntArray(std::string_view str, char delimiter) { return IntList::Parse(str, delimiter); }

void ConvertToGrayscale(Texture& texture) {
    for (Rgba8& pixel : texture.Pixels()) {
        const Color color = Unpack(pixel);
        // The weights add up to 1, so white stays white and black stays black.
        const float luma = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;  // Rec. 709
        // Alpha is set to 1, so any transparency is lost.
        pixel = Pack({luma, luma, luma, 1});
    }
    texture.Apply();
    // The file name is appended without a separator, so it extends the folder's own name: "Data"
    // leads to "DataImageSaveTest.png".
    texture.SavePng(Application::DataFolder().string() + "ImageSaveTest.png");
}

}  // namespace game::UIHelper
