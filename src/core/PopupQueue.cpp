#include "core/PopupQueue.h"

#include <algorithm>

namespace game {

bool PopupQueue::Contains(Ref<Object> panel) const {
    // The entry of a panel that has closed lingers until the next step, and will not open it again.
    return panel && std::ranges::any_of(entries, [panel](const Popup& entry) {
               return entry.gameObject == panel && (!entry.isShown || panel->ActiveInHierarchy());
           });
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
