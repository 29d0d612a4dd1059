#pragma once

namespace game::Nerox {

enum class NX_ActionHandlerState { Prepare, Doing, Ready };

}  // namespace game::Nerox
