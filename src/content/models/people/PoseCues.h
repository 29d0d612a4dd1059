#pragma once

#include <string_view>

#include "content/Content.h"
#include "engine/animation/Animator.h"

namespace engine {
class NavAgent;
}
namespace game {
class CharacterMovement;
class IWaterAnim;
}  // namespace game

namespace content::people {

/// The rules leave many an animator flag set after it has stopped being true. This tells the animator what the
/// character above the model is really doing, so that it can pass over those flags. A model that belongs to nobody, as
/// in the shop, gets no cues and goes by its flags alone.
class PoseCues final : public Component {
public:
    static constexpr std::string_view Moving = "CueMoving";
    static constexpr std::string_view Standing = "CueStanding";
    static constexpr std::string_view Ashore = "CueAshore";
    /// The player has no speed boost to ride on.
    static constexpr std::string_view Afoot = "CueAfoot";
    /// The player holds a machine or a stack in front.
    static constexpr std::string_view Laden = "CueLaden";

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void CueMotion(bool moves);

    Ref<Animator> animator;
    Ref<NavAgent> agent;
    Ref<IWaterAnim> swimmer;
    Ref<CharacterMovement> player;
};

}  // namespace content::people
