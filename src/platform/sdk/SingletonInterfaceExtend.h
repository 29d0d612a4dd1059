#pragma once

#include <memory>
#include <string_view>

#include "platform/sdk/ADAndroid.h"
#include "platform/sdk/CoreAndroid.h"
#include "platform/sdk/PayAndroid.h"
#include "platform/sdk/SocialAndroid.h"
#include "platform/sdk/TjAndroid.h"
#include "platform/sdk/ToolAndroid.h"

namespace game::Orvo {

class SingletonInterfaceExtend {
public:
    /// Creates the Android implementation that belongs to a manager's tag. The slot stays as it is when the tag is
    /// unknown, or belongs to another interface.
    template <class Interface>
    static void AssemblyCreate(std::string_view tag, std::unique_ptr<Interface>& slot) {
        Log::Info("AssemblyCreate {}", tag);
        Log::Info("AssemblyCreate platform=ANDROID");
        if (tag == "Core") Create<CoreAndroid>(slot);
        if (tag == "AD") Create<ADAndroid>(slot);
        if (tag == "Tj") Create<TjAndroid>(slot);
        if (tag == "Tool") Create<ToolAndroid>(slot);
        if (tag == "Social") Create<SocialAndroid>(slot);
        if (tag == "Pay") Create<PayAndroid>(slot);
    }

private:
    template <class Implementation, class Interface>
    static void Create([[maybe_unused]] std::unique_ptr<Interface>& slot) {
        if constexpr (std::derived_from<Implementation, Interface>) {
            slot = std::make_unique<Implementation>();
            slot->init();
        }
    }
};

}  // namespace game::Orvo
