#include "platform/sdk/AndroidBridge.h"

namespace game::Orvo {

int CurrentPlatform() { return Services::GetBridge().IsAndroid() ? AndroidPlatform : EditorPlatform; }

void AndroidBridge::OnSingletonInit() {
    const NativeBridge& native = Services::GetBridge();
    for (const std::string_view name : {"com.sornet.game.AndroidBridge", "androidx.appcompat.app.nat.vm.AB"}) {
        if (native.HasClass(name)) {
            androidBridgeClass = name;
            break;
        }
        Log::Warning("AndroidBridge:OnsingletonInit can't find '{}'", name);
    }
    if (!native.HasActivity("currentActivity")) throw engine::Error("AndroidManger curActivity is null !");
}

BridgeValue AndroidBridge::Call(std::string_view funName, const BridgeArguments& args) {
    NativeBridge& native = Services::GetBridge();
    return androidBridgeClass.empty() ? native.CallActivity(funName, args)
                                      : native.CallStatic(androidBridgeClass, funName, args);
}

void AndroidBridge::CallActivityFun(std::string_view funName, const BridgeArguments& args) {
    Services::GetBridge().CallActivity(funName, args);
}

BridgeValue AndroidBridge::DicToMap(MapArg map) {
    if (!map || CurrentPlatform() != AndroidPlatform) return {};
    return *map;
}

}  // namespace game::Orvo
