#pragma once

// The messages of `KestEventMgr`, all raised by `KestGameModule`.
namespace game {

/// The back key went down.
struct PreExitGame {};
/// Raised in every frame from when the special offer is due until its panel is shown.
struct ShowSpecialOffer {};
/// An unlock earned by advertisements expired.
struct UpdateShop {};

}  // namespace game
