/*
 * Lists the recording scenes by name, each with the function that assembles it; the table is
 * static, so the span outlives the call.
 */
#include "content/scenes/recording/RecordingScenes.h"

namespace content {

std::span<const RecordingScene> RecordingScenes() {
    static constexpr RecordingScene All[] = {
        {"BagSnake", AssembleBagSnake}, {"PushedPile", AssemblePushedPile}, {"Carpet1", AssembleCarpet1},
        {"Carpet2", AssembleCarpet2},   {"Carpet3", AssembleCarpet3},
    };
    return All;
}

}  // namespace content
