#pragma once

#include "core/Game.h"

namespace game {

/// The steps that the game's windows share with the publisher layer whenever they are shown and hidden.
class GamePanel : public Component {
protected:
    enum class Role {
        /// Unknown to the game module.
        Plain,
        /// Keeps the banner away.
        Secondary,
        /// Holds back popups and the special offer, and shows the banner itself.
        FullScreen,
    };

    struct Traits {
        Role role = Role::Secondary;
        /// Reported at each showing.
        const char* offerLabel = nullptr;
        /// The native advertisement's share of the screen; 0 for none.
        float nativeShare = 0;
        /// False where only the close button takes the native advertisement down.
        bool closesNativeAd = true;
    };

    /// Seconds for which the way round an advertisement stays hidden.
    static constexpr float DeclineDelay = 2;

    explicit GamePanel(Traits traits) : traits(traits) {}

    void Hide() { SetActive(false); }

private:
    /// A panel that hides itself again here opens no advertisement.
    virtual void OnShown() {}
    /// Also runs when the scene is unloaded.
    virtual void OnHidden() {}

    void OnEnable() final;
    void OnDisable() final;

    Traits traits;
    bool announced = false;
};

}  // namespace game
