#include "core/PopupQueue.h"

#include <algorithm>

namespace game {

bool PopupQueue::Contains(Ref<Object> panel) const {
    return panel && std::ranges::find(entries, panel, &Popup::gameObject) != entries.end();
}

void PopupQueue::Step() {
    if (entries.empty()) return;
    Popup& head = entries.front();
    const Ref<Object> panel = head.gameObject;
    if (panel && panel->ActiveInHierarchy()) return;

    if (!panel || head.isShown) {
        entries.pop_front();
    } else {
        head.isShown = true;
        panel->SetActive(true);
        Log::Error("popup {}", panel->name);
    }
}

}  // namespace game
