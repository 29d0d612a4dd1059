#pragma once

#include "content/Content.h"

// What keeps the surroundings from standing still. Each starts from the pose that its object was assembled with.
namespace content::scenery {

/// Swings to either side by `shift` and by `tilt` degrees. Neighbours are out of step.
class Sway final : public Component {
public:
    Vec3 shift{0};
    Vec3 tilt{0};
    float seconds = 4;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec3 restPosition{0};
    Quat restRotation{1, 0, 0, 0};
};

/// Rocks a model that floats.
void SetAfloat(Ref<Object> model);

/// Turns slowly about its own y.
class Whirl final : public Component {
private:
    void OnFrame() override;
};

/// Drives along the street, which runs along x, the way that it faces. It starts over where nobody can see it.
class Traffic final : public Component {
private:
    void OnFrame() override;
};

}  // namespace content::scenery
