#include "content/TidyDiner.h"

namespace content {

engine::GameDefinition DefineGame(std::string_view) {
    return {.scenes = {{1, {"Loader", [](engine::Ref<engine::Object>) {}}}}, .firstScene = 1};
}

}  // namespace content
