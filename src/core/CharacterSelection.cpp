/*
 * Closes the panel on either choice: the boy's button leaves the skin alone, while the girl's
 * first selects Version1 and then has the character set its skin up.
 */
#include "core/CharacterSelection.h"

#include "core/AudioManager.h"
#include "player/CharacterMovement.h"
#include "progression/shop/ShopManager.h"

namespace game {

void CharacterSelection::OnBoyClicked() { Close(); }

void CharacterSelection::OnGirlClicked() {
    ShopManager::Instance()->SetSelectedSkinVersion(VersionName::Version1);
    CharacterMovement::Instance()->InitSkin();
    Close();
}

void CharacterSelection::Close() {
    AudioManager::Play(&AudioManager::collectAllMoney);
    Destroy(Owner());
}

}  // namespace game
