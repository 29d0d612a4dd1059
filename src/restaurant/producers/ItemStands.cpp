#include "restaurant/producers/ItemStands.h"

#include "engine/tween/Tween.h"

namespace game {

// The full scale must be read before the stands are shrunk. Starting from 0 is what makes `Grow`
// visible.
void ItemStands::SetUp(const std::vector<Ref<Object>>& bases, int count) {
    stands = bases;
    if (!stands.empty()) originalScale = stands.front()->LocalScale();
    for (const auto& stand : stands) stand->SetLocalScale(0);
    Grow(count);
}

// With three stands and a count of 2, the first two are shown and the third is hidden.
void ItemStands::Grow(int count) const {
    constexpr float GrowSeconds = 0.3f;
    for (int i = 0; i < std::ssize(stands); ++i) {
        stands[i]->SetActive(i < count);
        if (i < count) Tween::Scale(stands[i], originalScale, GrowSeconds).Ease(Ease::OutBack);
    }
}

}  // namespace game
