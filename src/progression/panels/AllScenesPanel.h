#pragma once

#include "core/Game.h"

namespace game {

/// For developers: jumps between restaurants, and builds everything. It starts hidden; the scene binds every method.
class AllScenesPanel final : public Component {
public:
    void Area1();
    void Area2();
    void Area3();
    void OpenAllRelaxPos();
};

}  // namespace game
