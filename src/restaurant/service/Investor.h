#pragma once

#include "core/Game.h"
#include "core/SavedValue.h"

namespace game {

class Block;

/// The one-time visitor who brings money and the build spot of a new zone. It comes at the first quiet moment after its
/// object is shown.
///
/// Its object carries the `NavAgent` and a collider that meets the trigger tagged "InvestorDest" on `destination`,
/// which it must be able to reach: the player is held until the visit is over. Its parent holds both, names the saved
/// flag, and is hidden when the visit has been paid. All six widgets start hidden.
class Investor final : public Component {
public:
    Ref<Image> panel;
    Ref<Image> frame;
    Ref<Text> firstTxt;
    Ref<Text> secondTxt;
    Ref<Button> okButton;
    Ref<Button> getButton;
    Ref<Object> destination;
    Ref<Block> zoneBlock;
    Ref<Animator> anim;
    int rewardAmount = 0;

    bool TutorialDone() const;
    void SetTutorialDone(bool value);

    void OnOkButton();
    void OnGetButton();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnDestroy() override;

    Routine Visit();
    void ShowOkButton();
    void ShowGetButton();
    void SendInvestorOut();
    void ZoombackToPlayer();
    SavedValue<bool> Flag() const;

    Ref<NavAgent> agent;
    Vec3 originalPos{0};
};

}  // namespace game
