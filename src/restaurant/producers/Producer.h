#pragma once

#include "restaurant/producers/ItemSource.h"

namespace game {

/// Makes an item at a fixed pace.
class Producer final : public ItemSource {
public:
    int capacity = 0;
    float GeneratorInterval = 2;
    bool hasItemAtFirst = false;

private:
    void OnStart() override;
    void OnFrame() override { Work(GeneratorInterval); }
};

}  // namespace game
