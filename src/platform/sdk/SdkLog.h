#pragma once

#include <fmt/core.h>

#include <string_view>

namespace game::Orvo {

/// A tag of the SDK's log, which is kept on the Android side. Lines are dropped once `CoreManager` is gone.
/// Tokens, login answers and request bodies never go there.
class SdkLog {
public:
    explicit constexpr SdkLog(std::string_view tag) : tag(tag) {}

    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        Write(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    void Write(std::string_view line) const;

    std::string_view tag;
};

}  // namespace game::Orvo
